// The top-players window.
#include "Vitrine.h"

#include "windows/players/FenetreMeilleursJoueurs.h"

std::vector<Scene> ScenesMeilleursJoueurs() {
    return {{"top-players.png", [](Vitrine& v) {
                 v.Panneau();
                 return v.Montrer(MeilleursJoueurs());
             }}};
}
