// A small sequencer: notes are placed on a beat grid, mixed into a dry bus and a reverb send,
// and the tune is rendered either with its tail (played once) or folded into a seamless loop.
#pragma once

#include "Synth.h"

#include <functional>
#include <string>
#include <vector>

namespace snd {

// Renders one note: frequency, held length in seconds, velocity.
using Voice = std::function<Signal(float hz, float dur, float vel)>;

struct Chord {
    int root = 60;              // MIDI note of the root, octave 4
    std::vector<int> intervals; // semitones above the root, root included
    float beats = 4;
};

// "C#5" -> 73; "r" (rest) -> -1.
int noteNumber(const std::string& name);
// "C:4 Am:4 G7:2 Fmaj7:2" -> chords; qualities: m, 7, m7, maj7, sus4, dim.
std::vector<Chord> parseChords(const std::string& text);

class Song {
public:
    Song(float bpm, float beatsPerBar);

    float seconds(float beat) const { return beat * 60.0f / bpm_; }
    float beatsPerBar() const { return beatsPerBar_; }

    void add(const Signal& note, float atBeat, float gain, float send);
    // Plays "E5:1 r:.5 G5:1.5 ..." (pitch:beats) from startBeat; returns the beat after the last.
    float melody(const std::string& notes, float startBeat, const Voice& voice, float gain,
                 float send, float legato = 0.92f);
    // Calls fn(chord, startBeat) for each chord of the progression, from startBeat on.
    void forEachChord(const std::vector<Chord>& chords, float startBeat,
                      const std::function<void(const Chord&, float)>& fn) const;

    // Once: the whole tune with its reverb tail. Loop: exactly loopBeats long, the tails folded
    // back to the start so the last sample flows into the first.
    Signal renderOnce(float reverbRoom) const;
    Signal renderLoop(float loopBeats, float reverbRoom) const;

private:
    float bpm_, beatsPerBar_;
    Signal dry_, send_;
    Noise human_{0x5eed};
    Signal mixdown(float reverbRoom) const;
};

} // namespace snd
