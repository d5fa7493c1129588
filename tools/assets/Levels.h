// Loudness of a sound as the game's mix hears it, and levelling to a target without clipping.
#pragma once

#include "Synth.h"

namespace snd {

// RMS of the loudest 100 ms of `s` at `rate` samples per second; a shorter sound counts as
// padded with silence to 100 ms, so a click is not taken for a loud sound.
float loudness(const Signal& s, int rate);

// Scales `s` so that its loudness is `target` and no sample exceeds `ceiling`: peaks that the
// gain would push past the ceiling are held down by a look-ahead limiter, whose gain falls
// smoothly in the 1.5 ms before a peak and recovers over about 40 ms.
void levelTo(Signal& s, int rate, float target, float ceiling);

} // namespace snd
