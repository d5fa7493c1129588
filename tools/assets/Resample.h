// Sample-rate conversion for the music, which is written at a lower rate than it is synthesised
// at to keep the game's download small.
#pragma once

#include "Synth.h"

namespace snd {

// `s`, sampled at kRate, converted to `rate` (lower) with a windowed-sinc low-pass below the
// new Nyquist frequency. A loop is treated as circular, so its ends still join without a click;
// its length must then convert to a whole number of samples.
Signal resample(const Signal& s, int rate, bool loop);

} // namespace snd
