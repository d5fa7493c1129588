// Writes a synthesised signal as a 16-bit PCM mono WAV file, mastered for playback in the game.
#pragma once

#include "Synth.h"

#include <QString>

namespace snd {

struct Mastering {
    float peak = 0.89f;    // about -1 dBFS, so nothing clips after rounding
    float fadeIn = 0.003f; // seconds; short fades keep the first and last samples at zero
    float fadeOut = 0.015f;
    bool seamlessLoop = false; // loops keep their ends untouched: they were rendered to join up
    // Loudness of the loudest 100 ms, relative to full scale: sounds of one family are matched on
    // it so a buzz is not louder than a chime. Zero leaves the level to the peak alone.
    float loudness = 0.0f;
    // Reach the loudness whatever the peaks, holding them under `peak` with a limiter; otherwise
    // the peak caps the gain and a spiky sound may stay below the loudness.
    bool limit = false;
    float tailFloor = 0.0008f; // a tail quieter than this share of the peak is cut off
    float maxLength = 0.0f;    // seconds; a longer sound fades out to end there (zero: no limit)
    int rate = kRate;          // samples per second of the file; lower rates are resampled to
};

// Normalises, fades and quantises `s`; returns false when the file cannot be written.
bool writeWav(const QString& path, Signal s, const Mastering& m = {});

} // namespace snd
