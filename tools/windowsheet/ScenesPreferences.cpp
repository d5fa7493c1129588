// The preferences window, which opens only during a game.
#include "Vitrine.h"

#include "windows/settings/FenetrePreferences.h"

std::vector<Scene> ScenesPreferences() {
    return {{"preferences.png", [](Vitrine& v) {
                 v.MiPartie(0);
                 return v.Montrer(Preferences());
             }}};
}
