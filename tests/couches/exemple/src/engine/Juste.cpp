// An engine file with nothing wrong in it, for test_couches_exemple.
#include "engine/Moteur.h"
#include "table/Carte.h"

#include <QString>
