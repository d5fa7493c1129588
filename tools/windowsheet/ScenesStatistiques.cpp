// The statistics window.
#include "Vitrine.h"

#include "windows/players/FenetreStatistiques.h"

std::vector<Scene> ScenesStatistiques() {
    return {{"statistics.png", [](Vitrine& v) {
                 v.Panneau();
                 return v.Montrer(Statistiques());
             }}};
}
