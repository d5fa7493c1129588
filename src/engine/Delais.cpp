#include "engine/Moteur.h"

#include "core/Jeu.h"

namespace Moteur {

void ActionApresDelais(int code, int ms) {
    Jeu().Etat().NA = code;
    Minuterie& t = Jeu().tDelaisActionJeu();
    t.SetPeriod(ms);
    t.SetMode(Minuterie::Mode::Single);
}

void tDelaisActionJeu_Action() {
    // Off first: the action run below usually schedules its successor.
    Jeu().tDelaisActionJeu().SetMode(Minuterie::Mode::Off);
    switch (Jeu().Etat().NA) {
    case kChangerBrasseur:
        ChangerBrasseurEtJouer();
        break;
    case kComparer:
        ComparerCartesJouer();
        break;
    case kOrdiJoue:
        Jeu().JouerCarteOrdi();
        break;
    case kOrdiPrend:
        OrdiPrendLevee();
        break;
    case kJoueurPrend:
        JoueurPrendLevee();
        break;
    case kFin:
        FinDePartie();
        break;
    default:
        break;
    }
}

} // namespace Moteur
