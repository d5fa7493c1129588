// A test bench that uses the opponent without linking it.
#include "Banc.h"
#include "opponent/Ordi.h"
