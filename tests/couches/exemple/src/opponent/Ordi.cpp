// Uses the table objects that its library reaches only through the engine's link.
#include "opponent/Ordi.h"

#include "engine/Moteur.h"
#include "table/Carte.h"
