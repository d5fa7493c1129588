#pragma once

#include <functional>

// A timer as the game sees it: a period, a mode and one action. The game table window backs
// it with a QTimer; the tests back it with a virtual clock so that a game plays instantly.
class Minuterie {
public:
    enum class Mode { Off, Single, Multiple };

    virtual ~Minuterie() = default;

    Mode GetMode() const { return mMode; }
    int Period() const { return mPeriod; }
    // Setting Single always starts a fresh countdown (a new delayed action replaces the pending
    // one); setting Multiple on a repeating timer leaves its rhythm alone.
    void SetMode(Mode m);
    void SetPeriod(int ms);
    void SetAction(std::function<void()> action) { mAction = std::move(action); }

protected:
    // Called by the backend when the period has run out. A single-shot timer is Off before
    // its action runs, so the action may arm it again.
    void Fire();
    virtual void Rearm() = 0; // the mode or period changed: start (or stop) the countdown

private:
    Mode mMode = Mode::Off;
    int mPeriod = 1000;
    std::function<void()> mAction;
};
