/*
 * Counts face-up cards by passing Compter a test on CC; TroisCartesGluvet turns a count of 1 or 2
 * into 0.
 */
#include "engine/CartesMontrees.h"

namespace Moteur {

int NombreDeCouleur(const Cartes& cartes, int s) {
    return Compter(cartes, [s](const Carte& c) { return c.CC == s; });
}

int NombreCartesGluvet(const Cartes& cartes, int s) {
    return Compter(cartes, [s](const Carte& c) { return c.CC == s && c.EstCarteGluvet(); });
}

int TroisCartesGluvet(const Cartes& cartes, int s) {
    return NombreCartesGluvet(cartes, s) == 3 ? 3 : 0;
}

} // namespace Moteur
