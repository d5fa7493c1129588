#pragma once

// A table header on core, which its library links publicly: nothing wrong, though no target
// lists it.
#include "core/Fautif.h"
