#include "engine/Moteur.h"

namespace Moteur {
void SQLEnregistrerPartie() {}
} // namespace Moteur
