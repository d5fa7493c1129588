// The rules engine calling the computer's move directly instead of through the game table.
#include "opponent/Ordi.h"
