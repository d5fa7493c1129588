#pragma once

// The headless table reaching past core.
#include "core/Fautif.h"
#include "table/Carte.h"
