// The about window, over the panel.
#include "Vitrine.h"

#include "windows/settings/FenetreAPropos.h"

std::vector<Scene> ScenesAPropos() {
    return {{"about.png", [](Vitrine& v) {
                 v.Panneau();
                 return v.Montrer(APropos());
             }}};
}
