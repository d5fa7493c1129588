/*
 * Runs the delayed steps of a game on one shared timer. Enchainer finds a step's delay and action
 * in kSuites, ActionApresDelais stores the action in NA and arms the timer, and
 * tDelaisActionJeu_Action carries out whatever NA then holds. With a single timer and a single NA,
 * a new request replaces one still pending.
 */
#include "engine/Moteur.h"

#include "core/Jeu.h"

#include <array>

namespace Moteur {

namespace {

struct Suite {
    Etape etape;
    int delai; // ms
    Action action;
};

// Step, delay, next action.
constexpr std::array kSuites{
    Suite{Etape::JoueurMene, 1000, kOrdiJoue},
    Suite{Etape::JoueurSuit, 1000, kComparer},
    Suite{Etape::OrdiSuit, 1500, kComparer},
    Suite{Etape::JoueurGagne, 1000, kJoueurPrend},
    Suite{Etape::OrdiGagne, 1000, kOrdiPrend},
    Suite{Etape::OrdiReprend, 2000, kOrdiJoue},
    Suite{Etape::RoundPrepare, 3500, kChangerBrasseur},
    Suite{Etape::PartieDecidee, 7000, kFin},
};

constexpr bool UneLigneParEtape() {
    for (std::size_t i = 0; i < kSuites.size(); ++i)
        if (static_cast<std::size_t>(kSuites[i].etape) != i)
            return false;
    // Matching indices alone would accept a table cut short; requiring PartieDecidee in the last
    // row rules that out. Enchainer relies on this when it indexes by step without a check.
    return kSuites.back().etape == Etape::PartieDecidee;
}
static_assert(UneLigneParEtape(), "one row per step, in the order of Etape");

} // namespace

void Enchainer(Etape etape) {
    const Suite& s = kSuites[static_cast<std::size_t>(etape)];
    ActionApresDelais(s.action, s.delai);
}

void ActionApresDelais(Action code, int ms) {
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
    // An action code without a case does nothing, and the timer stays off.
    default:
        break;
    }
}

} // namespace Moteur
