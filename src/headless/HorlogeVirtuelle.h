#pragma once

#include "core/Minuterie.h"

#include <cstdint>
#include <vector>

// A clock that moves only when told to. Its timers fire in due order, so a whole game's
// delayed actions and animation ticks run in milliseconds of real time.
class HorlogeVirtuelle {
public:
    class Minuteur : public Minuterie {
    public:
        explicit Minuteur(HorlogeVirtuelle& h) : mHorloge(h) {}
        std::int64_t Echeance() const { return mEcheance; }
        void Declencher(); // the clock reached the due time

    protected:
        void Rearm() override;

    private:
        HorlogeVirtuelle& mHorloge;
        std::int64_t mEcheance = -1; // -1 while off
    };

    std::int64_t Maintenant() const { return mMaintenant; }
    // Fires every timer due up to now + ms, in order of due time, and stops at now + ms.
    void Avancer(std::int64_t ms);
    // Jumps to the next due time and fires that timer; false when no timer is armed.
    bool Suivant();
    // The next due time, or -1 when nothing is armed.
    std::int64_t ProchaineEcheance() const;
    void Enregistrer(Minuteur* m) { mMinuteurs.push_back(m); }

private:
    Minuteur* Prochain() const;
    std::int64_t mMaintenant = 0;
    std::vector<Minuteur*> mMinuteurs;
};
