#pragma once

#include <functional>

class QApplication;

// The program's start-up and exit, in the order the game has them; main() runs them around the
// event loop.
namespace Demarrage {

enum class Etape {
    Traductions,  // the user's language table, before any text is taken
    BarreDeMenus, // the one menu bar, built before the open event and any window
    Ouverture,    // the application's open event: a fresh random generator and the two fonts
    BaseJoueurs,  // the player database made ready, with its first profile when new: once the
                  // game table window is shown, before the panel's tiles are read
    FenetreJeu,   // the game table window built and shown on the player-selection panel
};

// Before the application object is made: what start-up can begin without it, the database
// key's derivation (it needs only the installation's folders).
void Preparer();

// Start-up up to the first window shown. `apres`, when given, is called after each step (the
// program's icon is set along with the translations).
void Demarrer(QApplication& app, const std::function<void(Etape)>& apres = {});

// At exit, while the application object still exists: the game table window, then the cached
// sounds.
void Terminer();

} // namespace Demarrage
