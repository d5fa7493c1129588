/*
 * Composes the tunes as text and code: each function sets up a Song with a tempo and bar length,
 * lays a melody over it, walks the chord list to add the accompaniment, and renders the result
 * once or as a loop. Melody and chords are separate strings that meet only through their beat
 * counts, so lengthening one means lengthening the other. Loop lengths and last-bar numbers are
 * also written by hand and must follow the chord list. Noise seeds derive from beat and part or
 * are constants, so they do not change from run to run.
 */
#include "Music.h"

#include "Instruments.h"
#include "Song.h"

namespace snd {

namespace {

// Chord tones placed in the octave starting at `lowest`, so voicings move smoothly.
std::vector<float> voicing(const Chord& c, int lowest) {
    // The tones keep the order of the chord's intervals, not of their pitch: F with lowest 57
    // starts as 65, 69, 72 and comes out as 65, 57, 60.
    std::vector<float> hz;
    for (int iv : c.intervals) {
        int n = c.root + iv;
        while (n < lowest)
            n += 12;
        while (n >= lowest + 12)
            n -= 12;
        hz.push_back(midiToHz(static_cast<float>(n)));
    }
    return hz;
}

float rootHz(const Chord& c, int octaveShift) {
    return midiToHz(static_cast<float>(c.root + 12 * octaveShift));
}

float fifthHz(const Chord& c, int octaveShift) {
    // Index 2 is the fifth in the chords used here; the chord must have at least three intervals.
    return midiToHz(static_cast<float>(c.root + c.intervals[2] + 12 * octaveShift));
}

uint32_t seedOf(float beat, int lane) {
    // The lane keeps parts that play on the same beat from sharing one noise. Beat 2.5 in lane 3
    // gives 160 * 31 + 3 + 7 = 4970; lanes below 31 cannot run into those of the next 64th of a
    // beat.
    return static_cast<uint32_t>(beat * 64) * 31u + lane + 7u;
}

Voice fluteVoice() {
    return [](float hz, float d, float v) { return flute(hz, d, v); };
}
Voice brassVoice() {
    return [](float hz, float d, float v) { return brass(hz, d, v); };
}

} // namespace

Signal panelTheme() {
    Song song(96, 4);
    // Twelve chords of four beats make 48 beats, the length of the melody and of the loop rendered
    // at the end.
    const auto chords = parseChords("F Dm Bb C F Am Bb C7 Dm Bb Gm7 C7");
    song.melody("C5:.5 A4:.5 C5:1 F5:1.5 E5:.5 D5:1.5 C5:.5 A4:2 "
                "Bb4:.5 C5:.5 D5:1 F5:1 D5:1 C5:3 r:1 "
                "C5:.5 A4:.5 C5:1 F5:1.5 G5:.5 A5:1.5 G5:.5 E5:2 "
                "F5:1 D5:1 Bb4:1 D5:1 C5:1 E5:1 G5:1 Bb5:1 "
                "A5:1.5 F5:.5 D5:2 G5:1.5 F5:.5 D5:2 F5:1 Bb4:1 D5:1 F5:1 E5:2 G4:1 r:1",
                0, fluteVoice(), 0.45f, 0.5f);
    song.forEachChord(chords, 0, [&](const Chord& c, float b) {
        // Electric piano comping on 1 and the "and" of 2 over a soft pad, bass on 1 and 3, light
        // kit.
        for (float hz : voicing(c, 57)) {
            song.add(electricPiano(hz, song.seconds(1.3f), 0.6f), b, 0.5f, 0.35f);
            song.add(electricPiano(hz, song.seconds(1.8f), 0.45f), b + 1.5f, 0.42f, 0.35f);
        }
        for (float hz : voicing(c, 50))
            song.add(pad(hz, song.seconds(3.6f), 0.5f), b, 0.22f, 0.5f);
        song.add(bass(rootHz(c, -2), song.seconds(1.8f)), b, 0.85f, 0.05f);
        song.add(bass(fifthHz(c, -2), song.seconds(0.9f)), b + 2, 0.6f, 0.05f);
        // A short root an octave higher, half a beat before the bar ends, leads into the next
        // chord.
        song.add(bass(rootHz(c, -1), song.seconds(0.45f), 0.7f), b + 3.5f, 0.45f, 0.05f);
        for (int beat = 0; beat < 4; ++beat) {
            // `beat` counts from 0, so the kick falls on 1 and 3 and the snare on 2 and 4.
            if (beat % 2 == 0)
                song.add(kick(0.8f), b + beat, 0.55f, 0.0f);
            else
                song.add(snare(seedOf(b + beat, 1), 0.55f), b + beat, 0.35f, 0.2f);
            song.add(shaker(seedOf(b + beat, 2), 0.7f), b + beat, 0.25f, 0.1f);
            song.add(shaker(seedOf(b + beat, 3), 0.45f), b + beat + 0.5f, 0.25f, 0.1f);
        }
    });
    // Whatever rings past beat 48 is folded onto the start, so the last C7 fades under the first
    // F.
    return song.renderLoop(48, 0.82f);
}

Signal aboutWaltz() {
    Song song(84, 3);
    // Each chord needs its ":3", as a chord without a length lasts four beats and would drift from
    // the waltz melody. Ten bars make 30 beats.
    const auto chords = parseChords("C:3 Am:3 F:3 G:3 C:3 Em:3 F:3 G7:3 C:3 C:3");
    // The music box rings for a fixed time, so the adapter drops the note's held length.
    song.melody(
        "E5:1 G5:1 C6:1 B5:1.5 A5:.5 E5:1 F5:1 A5:1 C6:1 B5:2 G5:1 "
        "C6:1 G5:1 E5:1 G5:1.5 F5:.5 E5:1 D5:1 F5:1 A5:1 G5:1 F5:1 D5:1 "
        "E5:1.5 D5:.5 C5:1 C5:3",
        0, [](float hz, float, float v) { return musicBox(hz, v); }, 0.7f, 0.45f);
    song.forEachChord(chords, 0, [&](const Chord& c, float b) {
        const auto tones = voicing(c, 55);
        song.add(pluck(rootHz(c, -1), song.seconds(2.8f), 0.5f, seedOf(b, 1)), b, 0.6f, 0.3f);
        // The two strokes fall on beats 2 and 3 of the bar, each with its own lane so that the
        // repeat is not an exact copy.
        for (int i = 0; i < 2; ++i)
            for (float hz : tones)
                song.add(pluck(hz, song.seconds(0.9f), 0.4f, seedOf(b, 2 + i), 0.7f), b + 1 + i,
                         0.3f, 0.35f);
        for (float hz : voicing(c, 48))
            song.add(strings(hz, song.seconds(2.9f), 0.5f), b, 0.25f, 0.6f);
    });
    return song.renderOnce(0.86f);
}

Signal rulesPolka() {
    Song song(120, 4);
    const auto chords = parseChords("G C D G Em C A7 D7 G C D7 G");
    song.melody(
        "D5:.5 B4:.5 D5:.5 G5:.5 B5:1 G5:1 E5:.5 G5:.5 E5:.5 C5:.5 E5:1 r:1 "
        "F#5:.5 A5:.5 F#5:.5 D5:.5 A5:1 F#5:1 G5:.5 F#5:.5 E5:.5 D5:.5 B4:2 "
        "B4:.5 E5:.5 G5:.5 B5:.5 A5:1 G5:1 E5:.5 G5:.5 C6:.5 G5:.5 E5:2 "
        "C#5:.5 E5:.5 G5:.5 A5:.5 G5:1 E5:1 F#5:1 A5:1 C6:1 A5:1 "
        "B5:.5 A5:.5 G5:.5 D5:.5 B4:1 D5:1 E5:.5 G5:.5 C6:.5 E6:.5 D6:1 C6:1 "
        "A5:.5 F#5:.5 D5:.5 F#5:.5 A5:1 C6:1 B5:1 G5:1 G4:1 r:1",
        0, [](float hz, float, float v) { return marimba(hz, v); }, 0.8f, 0.25f, 1.0f);
    int bar = 0;
    song.forEachChord(chords, 0, [&](const Chord& c, float b) {
        // The callback is not told which bar it is in, so they are counted here; 12 must equal the
        // number of chords. The last bar leaves out the second bass note and the chord on beat
        // four, and a string chord holds its last two beats instead.
        const bool last = ++bar == 12;
        // Oom-pah: plucked bass on 1 and 3, short chords on 2 and 4.
        song.add(pluck(rootHz(c, -2), song.seconds(0.6f), 0.35f, seedOf(b, 1)), b, 0.9f, 0.1f);
        if (!last)
            song.add(pluck(fifthHz(c, -2), song.seconds(0.6f), 0.35f, seedOf(b, 2)), b + 2, 0.8f,
                     0.1f);
        // Offsets count from 0, so 1 and 3 are the second and fourth beats.
        for (int off : {1, 3}) {
            if (last && off == 3)
                continue;
            for (float hz : voicing(c, 55))
                song.add(pluck(hz, song.seconds(0.25f), 0.6f, seedOf(b + off, 3)), b + off, 0.35f,
                         0.2f);
        }
        song.add(woodblock(1400.0f, 0.6f), b + 1, 0.25f, 0.1f);
        song.add(woodblock(1100.0f, 0.5f), b + 3, 0.25f, 0.1f);
        if (last)
            for (float hz : voicing(c, 55))
                song.add(strings(hz, song.seconds(2.0f), 0.6f), b + 2, 0.35f, 0.6f);
    });
    return song.renderOnce(0.75f);
}

Signal statisticsNocturne() {
    Song song(80, 4);
    const auto chords = parseChords("Am F C G Am F Dm E7");
    song.melody(
        "E5:2 C5:1 A4:1 F5:2 E5:1 C5:1 G5:3 E5:1 D5:3 r:1 "
        "E5:1 A5:1 G5:1 E5:1 F5:1.5 E5:.5 C5:2 D5:1 F5:1 A5:1 F5:1 E5:1 G#5:1 B5:1 G#5:1",
        0, [](float hz, float d, float v) { return bell(hz, d, v); }, 0.55f, 0.6f);
    song.forEachChord(chords, 0, [&](const Chord& c, float b) {
        const auto tones = voicing(c, 57);
        // Rolling eighth-note arpeggio up and down the chord.
        const int order[] = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int i = 0; i < 8; ++i) {
            // The third and seventh notes, the tops of the figure, go up an octave: Am plays 57,
            // 60, 76, 60 and repeats. The order uses only the first three tones, so the seventh of
            // E7 is heard from the pad alone.
            const float hz = tones[order[i] % tones.size()] * (i == 2 || i == 6 ? 2.0f : 1.0f);
            song.add(electricPiano(hz, song.seconds(0.6f), 0.4f), b + 0.5f * i, 0.28f, 0.5f);
        }
        for (float hz : voicing(c, 48))
            song.add(pad(hz, song.seconds(3.9f), 0.6f), b, 0.45f, 0.6f);
        song.add(bass(rootHz(c, -2), song.seconds(3.5f), 0.6f), b, 0.6f, 0.1f);
        for (int beat = 0; beat < 4; ++beat)
            song.add(hat(seedOf(b + beat, 4), false, 0.5f), b + beat + 0.5f, 0.25f, 0.2f);
    });
    // Eight chords of four beats give the 32; a longer loop would end in silence, a shorter one
    // would fold the last bars over the first.
    return song.renderLoop(32, 0.88f);
}

Signal championsFanfare() {
    Song song(112, 4);
    const auto chords = parseChords("C F C G Am F G C");
    song.melody("G4:.75 G4:.25 C5:1 E5:1 G5:1 A5:1.5 G5:.5 F5:1 A5:1 "
                "G5:1.5 E5:.5 C5:1 E5:1 D5:2 B4:.75 B4:.25 D5:1 "
                "E5:1.5 C5:.5 A4:1 C5:1 F5:1.5 A5:.5 C6:1 A5:1 G5:1 F5:1 E5:1 D5:1 C5:4",
                0, brassVoice(), 0.7f, 0.35f);
    int bar = 0;
    song.forEachChord(chords, 0, [&](const Chord& c, float b) {
        // 8 is the number of chords and has to follow it, or the closing chord comes in the wrong
        // bar or not at all.
        const bool last = ++bar == 8;
        for (float hz : voicing(c, 52))
            song.add(strings(hz, song.seconds(last ? 4.0f : 3.8f), 0.7f), b, 0.45f, 0.5f);
        song.add(timpani(rootHz(c, -2), 0.9f), b, 0.6f, 0.3f);
        song.add(bass(rootHz(c, -2), song.seconds(1.8f), 0.7f), b, 0.5f, 0.1f);
        // The early return leaves the final bar without the second timpani stroke and the march
        // snare, so the closing chord rings out under the cymbal.
        if (last) {
            song.add(cymbal(91, 3.0f, 1.0f), b, 0.6f, 0.4f);
            for (float hz : voicing(c, 60))
                song.add(brass(hz, song.seconds(3.5f), 0.8f), b, 0.4f, 0.4f);
            return;
        }
        song.add(timpani(fifthHz(c, -2), 0.6f), b + 2, 0.5f, 0.3f);
        // March snare: a quarter, two eighths and a flam on beat four.
        for (float at : {0.0f, 1.0f, 1.5f, 2.0f, 3.0f, 3.25f, 3.5f})
            song.add(snare(seedOf(b + at, 5), at == 0 ? 0.8f : 0.5f), b + at, 0.35f, 0.25f);
    });
    return song.renderOnce(0.84f);
}

} // namespace snd
