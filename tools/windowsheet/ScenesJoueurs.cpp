// The players window.
#include "Vitrine.h"

#include "windows/players/FenetreJoueurs.h"

std::vector<Scene> ScenesJoueurs() {
    return {{"players.png", [](Vitrine& v) {
                 v.Panneau();
                 return v.Montrer(Joueurs());
             }}};
}
