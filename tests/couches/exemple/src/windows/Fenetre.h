#pragma once

// A header the start-up includes, on the engine its library links privately.
#include "engine/Moteur.h"
