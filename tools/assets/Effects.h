// The fourteen short sound effects, in the order of their sound numbers 1 to 14.
#pragma once

#include "Synth.h"

#include <vector>

namespace snd {

std::vector<Signal> soundEffects();

} // namespace snd
