/*
 * Reads notes and chords from text, places rendered notes on a beat grid and mixes them into two
 * buffers, one dry and one feeding the reverb. Melodies go through add(), as do the parts that
 * callers place from forEachChord(). The random offsets in add() come from one running sequence,
 * so inserting or reordering calls shifts the timing and level of later notes. Rendering works on
 * copies and leaves the song unchanged.
 */
#include "Song.h"

#include <algorithm>
#include <sstream>

namespace snd {

int noteNumber(const std::string& name) {
    if (name.empty() || name[0] == 'r')
        return -1;
    static const int base[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    // Expects a capital A to G. C4 is 60, and Bb4 is 11 - 1 + 60 = 70.
    int n = base[(name[0] - 'A') % 7];
    size_t i = 1;
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i)
        n += name[i] == '#' ? 1 : -1;
    const int octave = i < name.size() ? name[i] - '0' : 4;
    return n + 12 * (octave + 1);
}

std::vector<Chord> parseChords(const std::string& text) {
    std::vector<Chord> out;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        const size_t colon = token.find(':');
        const std::string name = token.substr(0, colon);
        Chord c;
        c.beats = colon == std::string::npos ? 4.0f : std::stof(token.substr(colon + 1));
        // Accidentals belong to the root and the rest is the quality: "Bb" is a major chord on Bb,
        // "Gm7" is G with "m7".
        size_t q = 1;
        while (q < name.size() && (name[q] == '#' || name[q] == 'b'))
            ++q;
        c.root = noteNumber(name.substr(0, q) + "4");
        const std::string quality = name.substr(q);
        if (quality == "m")
            c.intervals = {0, 3, 7};
        else if (quality == "7")
            c.intervals = {0, 4, 7, 10};
        else if (quality == "m7")
            c.intervals = {0, 3, 7, 10};
        else if (quality == "maj7")
            c.intervals = {0, 4, 7, 11};
        else if (quality == "sus4")
            c.intervals = {0, 5, 7};
        else if (quality == "dim")
            c.intervals = {0, 3, 6};
        else
            c.intervals = {0, 4, 7};
        out.push_back(c);
    }
    return out;
}

Song::Song(float bpm, float beatsPerBar) : bpm_(bpm), beatsPerBar_(beatsPerBar) {}

void Song::add(const Signal& note, float atBeat, float gain, float send) {
    // A player is never exactly on the grid: a few milliseconds and a few per cent of loudness
    // either way, from a fixed seed, keep the parts from sounding mechanical.
    const int at = std::max(0, samples(seconds(atBeat)) + samples(0.004 * human_.next()));
    gain *= 1.0f + 0.06f * human_.next();
    mixInto(dry_, note, at, gain);
    mixInto(send_, note, at, gain * send);
}

float Song::melody(const std::string& notes, float startBeat, const Voice& voice, float gain,
                   float send, float legato) {
    std::istringstream in(notes);
    std::string token;
    float beat = startBeat;
    while (in >> token) {
        const size_t colon = token.find(':');
        // A token needs its length: without a colon the whole token goes to stof, which throws on
        // a note name.
        const float beats = std::stof(token.substr(colon + 1));
        const int n = noteNumber(token.substr(0, colon));
        if (n >= 0) {
            // Notes on strong beats are played a little louder, as a musician phrases them.
            const float accent = std::fmod(beat, beatsPerBar_) < 0.01f ? 1.0f : 0.85f;
            add(voice(midiToHz(static_cast<float>(n)), seconds(beats * legato), accent), beat, gain,
                send);
        }
        // Advances by the written length, whatever the legato, and for rests too.
        beat += beats;
    }
    return beat;
}

void Song::forEachChord(const std::vector<Chord>& chords, float startBeat,
                        const std::function<void(const Chord&, float)>& fn) const {
    float beat = startBeat;
    for (const Chord& c : chords) {
        fn(c, beat);
        beat += c.beats;
    }
}

Signal Song::mixdown(float reverbRoom) const {
    Signal wet = reverb(send_, reverbRoom, 0.35f, samples(2.5));
    Signal out = dry_;
    mixInto(out, wet, 0, 1.0f);
    return out;
}

Signal Song::renderOnce(float reverbRoom) const {
    Signal out = mixdown(reverbRoom);
    // Trim the silent end of the reverb tail.
    size_t end = out.size();
    const float p = peak(out);
    // The threshold is about 56 dB below the peak. In a silent song p is 0, so nothing is trimmed.
    while (end > 0 && std::fabs(out[end - 1]) < p * 0.0015f)
        --end;
    out.resize(std::min(out.size(), end + samples(0.05)));
    return out;
}

Signal Song::renderLoop(float loopBeats, float reverbRoom) const {
    const Signal full = mixdown(reverbRoom);
    Signal out(samples(seconds(loopBeats)), 0.0f);
    // Wraps the tail round to the start: in a 30 s loop, sound at 30.4 s is added at 0.4 s, so the
    // repeat joins up. loopBeats must be above zero for the modulo.
    for (size_t i = 0; i < full.size(); ++i)
        out[i % out.size()] += full[i];
    return out;
}

} // namespace snd
