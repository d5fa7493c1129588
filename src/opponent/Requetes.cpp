#include "opponent/Balayage.h"
#include "opponent/Ordi.h"

using namespace Ordi::Balayage;

namespace {

bool CarteGluvetDe(const Carte& c, int s) {
    return c.CC == s && c.EstCarteGluvet();
}

int TroisOuRien(int n) {
    return n == 3 ? 3 : 0;
}

} // namespace

namespace Ordi {

int IA__SelectionnerCarteGluvet(int s) {
    return IndexDAbord(CartesOrdi(), [s](const Carte& c) { return CarteGluvetDe(c, s); });
}

bool IA_CarteOrdiMaitre(int v, int s) {
    return IndexDAbord(CartesJoueur(), [=](const Carte& c) { return c.CC == s && c.CV > v; }) < 0;
}

int IA_CarteOrdiVisible(int v, int s) {
    return IndexDAbord(CartesOrdi(), [=](const Carte& c) { return c.CC == s && c.CV == v; });
}

int IA__NombreCarteJoueurDeCouleur(int s) {
    return Compter(CartesJoueur(), [s](const Carte& c) { return c.CC == s; });
}

int IA__NombreCartesGluvetOrdi(int s) {
    return Compter(CartesOrdi(), [s](const Carte& c) { return CarteGluvetDe(c, s); });
}

int IA__TroisMinCartesGluvetOrdi(int s) {
    return TroisOuRien(IA__NombreCartesGluvetOrdi(s));
}

int IA__TroisMinCartesGluvetJoueur(int s) {
    return TroisOuRien(
        Compter(CartesJoueur(), [s](const Carte& c) { return CarteGluvetDe(c, s); }));
}

} // namespace Ordi
