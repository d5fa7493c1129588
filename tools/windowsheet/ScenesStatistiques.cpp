// The statistics window: no game recorded yet, a chosen profile with several games, and every
// profile together.
#include "Vitrine.h"

#include "windows/players/FenetreStatistiques.h"

std::vector<Scene> ScenesStatistiques() {
    return {
        {"statistics-no-games.png",
         [](Vitrine& v) {
             // The rows are deleted before the panel is rebuilt and the window shown, so games
             // added earlier to this database don't count.
             v.OublierParties();
             v.Panneau();
             return v.Montrer(Statistiques());
         }},
        {"statistics-profile.png",
         [](Vitrine& v) {
             v.AjouterProfil(1, "Marie", "Dupont");
             // Of these four results the second alone, 12 to 33, has the player behind.
             v.AjouterPartie(1, 35, 20, "2026-03-09 21:15:40");
             v.AjouterPartie(1, 12, 33, "2026-03-10 18:02:11");
             v.AjouterPartie(1, 34, 21, "2026-03-11 20:45:03");
             v.AjouterPartie(1, 33, 30, "2026-03-12 22:10:59");
             // MiPartie leaves IDJ at 1, the profile that owns the games above.
             v.MiPartie(1);
             return v.Montrer(Statistiques());
         }},
        {"statistics-everyone.png",
         [](Vitrine& v) {
             v.AjouterProfil(2, "Jonas", "Keller");
             v.AjouterPartie(0, 32, 29, "2026-03-13 09:30:00");
             v.AjouterPartie(2, 15, 32, "2026-03-14 14:12:45");
             v.AjouterPartie(2, 40, 8, "2026-03-15 16:20:05");
             // Panneau puts IDJ back to -1, so no profile is chosen here.
             v.Panneau();
             return v.Montrer(Statistiques());
         }},
    };
}
