// The ten farm-bird calls heard during a game, bird numbers 1 to 10: rooster, hen, chicks, duck,
// goose, turkey, guinea fowl, pigeon, peacock and quail.
#pragma once

#include "Synth.h"

#include <vector>

namespace snd {

std::vector<Signal> birdCalls();

} // namespace snd
