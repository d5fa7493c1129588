// Core, linked publicly, is used here only. "table/Canevas.h" is the windows' own file beside
// this one, not the table objects, which the windows do not link.
#include "windows/Fenetre.h"

#include "core/Fautif.h"
#include "table/Canevas.h"
