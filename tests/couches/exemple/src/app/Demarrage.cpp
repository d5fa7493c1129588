// The start-up links the engine but uses only the windows.
#include "windows/Fenetre.h"
