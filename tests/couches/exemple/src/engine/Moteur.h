#pragma once

// The engine's header, on the table objects its library links publicly: nothing wrong.
#include "table/Carte.h"
