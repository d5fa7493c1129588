#pragma once

#include "core/NumerosSons.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

#include <optional>

class HoteAuxiliaires;

// What the six auxiliary windows (players, statistics, top players, preferences, how to play,
// about) share: a fixed-size window over the game table window, without close, minimise or
// maximise buttons, tinted with the table colour; it silences the table when it opens, plays its
// own music, closes itself when it loses the focus and hands the sound back to the table when it
// closes. One is open at a time. Each window gives its own list of opening steps as a Modele and
// adds its own steps through the three hooks; nothing here pauses the game, whose timers keep
// running behind it.
class FenetreAuxiliaire : public QWidget {
    Q_OBJECT
public:
    enum class Cadre {
        Document, // a title bar showing the window's title
        Boite,    // a plain box, without title bar; the window draws its own title
    };

    struct Modele {
        Cadre cadre;
        QSize taille; // fixed; the how-to-play window changes its height when it opens
        int teinte;   // the background: the table colour tinted by this much
        std::optional<Musique> musique; // the window's own music, if it has one
        bool stoperEffets;              // the opening also stops the effects
    };

    // The window's opening, once, right after it is built: the background, the window's own
    // loading, the table silenced, the window's music and its last opening steps.
    void Event_Open();
    // Focus loss: the window closes, unless the focus went to a pop-up menu, a tooltip or a
    // question box of its own, or comes back before the event loop turns. A window manager that
    // offers a minimise button anyway gets the same close: no window stays hidden but alive.
    void Event_Deactivate();
    // The common close (music stopped, effect 1, then the panel music when no profile is chosen,
    // else the birds armed once when both the main sound and the birds are on), then the
    // window's own closing steps. Runs once, at the first close.
    void Event_Close();

    // Closes every auxiliary window still open over the table. A window that lost the focus
    // closes only once the event loop turns, and the click on the table that took the focus may
    // ask for a window first (under a platform menu bar a menu command does so while the last
    // one is still active): the table's commands, and the accessors before they build another
    // window, close the last one first. The next window then shows what that close did (the
    // panel's tiles) and keeps its own music.
    static void FermerOuvertes();

    // Closed or closing: the window's accessor then builds a new one.
    bool Fermee() const { return mFermee; }
    const Modele& Reglages() const { return mModele; }

    void DefinirCouleurFond(const QColor& couleur);
    QColor CouleurFond() const;

protected:
    FenetreAuxiliaire(const QString& nom, const QString& titre, const Modele& modele);

    // The window's own steps, at their places in the opening and the closing.
    virtual void Charger() {}
    virtual void Ouvert() {}
    virtual void Ferme() {}

    // The game table window the auxiliary window stands over: the installed game table, as
    // only the game table window is one with windows over it. An auxiliary window reached
    // without it is a programming error, reported on stderr before the program aborts.
    static HoteAuxiliaires& Table();

    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool FocusChezSoi() const;

    Modele mModele;
    bool mFermee = false;
};

// The single window of class T: the one open, or a new one built and opened when there is none
// or the last one is closing (it is destroyed once its close has run). Another auxiliary window
// still open closes before the new one is built.
template <class T> T& FenetreUnique() {
    static QPointer<T> instance;
    if (!instance || instance->Fermee()) {
        FenetreAuxiliaire::FermerOuvertes();
        instance = new T;
        instance->Event_Open();
    }
    return *instance;
}
