/*
 * Answers the rules' questions about the cards on show, either by giving the shared scan a small
 * test on suit and rank or by handing one side's cards to the engine's counters.
 */
#include "opponent/Balayage.h"
#include "opponent/Ordi.h"

using namespace Ordi::Balayage;

namespace Ordi {

int IA__SelectionnerCarteGluvet(int s) {
    return IndexDAbord(CartesOrdi(),
                       [s](const Carte& c) { return c.CC == s && c.EstCarteGluvet(); });
}

// Finding no stronger card means master, so the result is also true when the human shows nothing
// in the suit. An ace (12) fails against a 9 (13).
bool IA_CarteOrdiMaitre(int v, int s) {
    return IndexDAbord(CartesJoueur(), [=](const Carte& c) { return c.CC == s && c.CV > v; }) < 0;
}

int IA_CarteOrdiVisible(int v, int s) {
    return IndexDAbord(CartesOrdi(), [=](const Carte& c) { return c.CC == s && c.CV == v; });
}

int IA__NombreCarteJoueurDeCouleur(int s) {
    return Moteur::NombreDeCouleur(CartesJoueur(), s);
}

int IA__NombreCartesGluvetOrdi(int s) {
    return Moteur::NombreCartesGluvet(CartesOrdi(), s);
}

int IA__TroisMinCartesGluvetOrdi(int s) {
    return Moteur::TroisCartesGluvet(CartesOrdi(), s);
}

int IA__TroisMinCartesGluvetJoueur(int s) {
    return Moteur::TroisCartesGluvet(CartesJoueur(), s);
}

} // namespace Ordi
