// The synthesiser's instruments. Each call renders one note, release tail included, as a buffer
// that starts at the note's onset; callers mix the notes where they belong.
#pragma once

#include "Synth.h"

namespace snd {

// Pitched instruments: hz is the fundamental, dur the held length in seconds, vel 0..1.
Signal bell(float hz, float dur, float vel = 1.0f);
// A small bell struck once, its ring dying away in about `ring` seconds.
Signal chime(float hz, float ring, float vel = 1.0f);
Signal marimba(float hz, float vel = 1.0f);
Signal electricPiano(float hz, float dur, float vel = 1.0f);
Signal pluck(float hz, float dur, float brightness, uint32_t seed, float vel = 1.0f);
Signal bass(float hz, float dur, float vel = 1.0f);
Signal pad(float hz, float dur, float vel = 1.0f);
Signal strings(float hz, float dur, float vel = 1.0f);
Signal brass(float hz, float dur, float vel = 1.0f);
Signal flute(float hz, float dur, float vel = 1.0f);
Signal musicBox(float hz, float vel = 1.0f);

// Percussion.
Signal kick(float vel = 1.0f);
Signal snare(uint32_t seed, float vel = 1.0f);
Signal hat(uint32_t seed, bool open, float vel = 1.0f);
Signal shaker(uint32_t seed, float vel = 1.0f);
Signal timpani(float hz, float vel = 1.0f);
Signal woodblock(float hz, float vel = 1.0f);
Signal cymbal(uint32_t seed, float dur, float vel = 1.0f);

} // namespace snd
