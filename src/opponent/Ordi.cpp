#include "opponent/Ordi.h"

// First cut: the chain and the queries arrive with the table objects they read.
namespace Ordi {

void JouerCarteOrdi() {}

int IASelection() { return -1; }

int IA__TroisMinCartesGluvetJoueur(int) { return 0; }

} // namespace Ordi
