// The game table window alone: the panel with a few profiles, and a game under way.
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
    };
}
