// The game table window alone: the panel with a few profiles, a game just dealt, and the same
// game six clashes later.
#include "Vitrine.h"

std::vector<Scene> ScenesTable() {
    return {
        {"table-panel.png",
         [](Vitrine& v) {
             v.AjouterProfil(1, "Marie", "Dupont");
             v.AjouterProfil(2, "Jonas", "Keller");
             v.Panneau();
             return v.Photo();
         }},
        {"table-game.png",
         [](Vitrine& v) {
             v.MiPartie(0);
             return v.Photo();
         }},
        {"table-mid-game.png",
         [](Vitrine& v) {
             v.MiPartie(0);
             v.Jouer(6);
             return v.Photo();
         }},
    };
}
