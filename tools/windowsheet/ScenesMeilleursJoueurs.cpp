// The top-players window: no game recorded yet, then the three best results, one of them by a
// player whose name is too wide for its column, two of them tied.
#include "Vitrine.h"

#include "windows/players/FenetreMeilleursJoueurs.h"

std::vector<Scene> ScenesMeilleursJoueurs() {
    return {
        {"top-players-no-games.png",
         [](Vitrine& v) {
             v.OublierParties();
             v.Panneau();
             return v.Montrer(MeilleursJoueurs());
         }},
        {"top-players.png",
         [](Vitrine& v) {
             v.AjouterProfil(3, "Maximiliane-Eleonore", "Wolfenschiessen-Oberhausen");
             v.AjouterProfil(4, "Jo", "Li");
             v.AjouterPartie(3, 41, 30, "2026-04-02 20:01:15");
             v.AjouterPartie(4, 38, 12, "2026-04-03 19:45:00");
             v.AjouterPartie(0, 38, 35, "2026-04-04 08:05:30");
             v.AjouterPartie(4, 20, 32, "2026-04-05 12:00:00");
             v.Panneau();
             return v.Montrer(MeilleursJoueurs());
         }},
    };
}
