#pragma once

// Included by the simulator, on the engine its library links privately.
#include "engine/Moteur.h"
