/*
 * Synthesises the sounds as sample buffers from filtered noise, sine sweeps and instruments. The
 * helpers at the top make one burst or a run of notes; the effects lay such pieces on a timeline,
 * with samples() turning a start in seconds into an offset for mixInto. Nine of the fourteen
 * finish in withEcho, and soundEffects() gathers them in number order.
 */
#include "Effects.h"

#include "Instruments.h"

#include <algorithm>

namespace snd {

namespace {

Signal silence(double seconds) {
    return Signal(samples(seconds), 0.0f);
}

// Filtered noise whose band centre glides from `fromHz` to `toHz`: swishes, slides and flicks.
Signal sweptNoise(float length, float fromHz, float toHz, float q, float decay, uint32_t seed) {
    Signal s(samples(length));
    Noise n(seed);
    float low = 0, band = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float k = t / length;
        // The glide is geometric, even to the ear: from 1200 to 4200 Hz the halfway point is about
        // 2245 Hz, not 2700. Both ends must be above zero.
        const float hz = fromHz * std::pow(toHz / fromHz, k);
        // A state-variable filter: low and band carry over between samples, and band is the
        // output. A larger q narrows the band; the centre must stay well below kRate or the filter
        // turns unstable.
        const float f = 2.0f * std::sin(kPi * hz / kRate);
        low += f * band;
        const float high = n.next() - low - band / q;
        band += f * high;
        s[i] = band * window(t, length, 0.004f) * std::exp(-t / decay);
    }
    return s;
}

// The pitch starts at 1.6 times hz and drops within a few hundredths of a second, so 110 Hz begins
// at 176. Phase is summed because the frequency changes.
Signal thump(float hz, float vel) {
    Signal s(samples(0.12));
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        phase += kTwoPi * hz * (1.0f + 0.6f * std::exp(-t / 0.01f)) / kRate;
        s[i] = vel * strike(t, 0.0008f, 0.025f) * std::sin(phase);
    }
    return s;
}

// The reverb is computed from the dry sound before the two are mixed, so amount scales the echo
// alone.
Signal withEcho(Signal s, float roomSize, float amount, float tail = 0.8f) {
    Signal wet = reverb(s, roomSize, 0.4f, samples(tail));
    mixInto(s, wet, 0, amount);
    return s;
}

// Note k starts at k * step, and notes overlap when noteLen exceeds step; s starts empty and
// relies on mixInto to lengthen it.
Signal arpeggio(std::initializer_list<int> notes, float step, float noteLen, float vel) {
    Signal s;
    int k = 0;
    for (int n : notes)
        mixInto(s, bell(midiToHz(static_cast<float>(n)), noteLen, vel), samples(step * k++));
    return s;
}

Signal windowClosed() { // 1: two soft wooden notes falling
    Signal s = marimba(midiToHz(79), 0.8f);
    mixInto(s, marimba(midiToHz(72), 0.9f), samples(0.09));
    return withEcho(s, 0.7f, 0.6f);
}

Signal roundAnnounced() { // 2: bright rising arpeggio
    return withEcho(arpeggio({72, 76, 79, 84}, 0.085f, 0.5f, 0.9f), 0.8f, 0.8f);
}

Signal firstLead() { // 3: "your move": two quick high chimes
    Signal s = bell(midiToHz(88), 0.1f, 0.8f);
    mixInto(s, bell(midiToHz(93), 0.18f, 0.9f), samples(0.11));
    return withEcho(s, 0.7f, 0.5f);
}

Signal shuffle() { // 4: a riffle of the deck closed by a tap on the table
    Signal s = silence(1.0);
    Noise jitter(404);
    float t = 0.02f;
    for (int k = 0; k < 46; ++k) {
        // Gaps shrink from about 22 to 11 ms, so the riffle speeds up. They add up to about 0.76
        // s, which leaves room for the settling noise and the tap in the one second buffer.
        const float gap = 0.022f - 0.011f * k / 46.0f + 0.002f * jitter.next();
        Signal click = sweptNoise(0.012f, 3800.0f, 2500.0f, 1.6f, 0.004f, 500 + k);
        mixInto(s, click, samples(t), 0.55f + 0.25f * jitter.next());
        t += gap;
    }
    Signal settle = sweptNoise(0.08f, 1800.0f, 900.0f, 0.9f, 0.03f, 999);
    mixInto(s, settle, samples(t + 0.05f), 0.8f);
    mixInto(s, thump(110.0f, 0.9f), samples(t + 0.06f));
    return s;
}

Signal cardPlayed() { // 5: a swish across the cloth and a soft slap
    Signal s = sweptNoise(0.16f, 1200.0f, 4200.0f, 1.1f, 0.12f, 55);
    mixInto(s, sweptNoise(0.05f, 2600.0f, 1400.0f, 1.3f, 0.015f, 56), samples(0.15), 1.4f);
    mixInto(s, thump(150.0f, 0.6f), samples(0.15));
    return s;
}

Signal cardTurned() { // 6: the crisp flick of a card turning over
    Signal s = sweptNoise(0.035f, 5000.0f, 3000.0f, 2.5f, 0.01f, 66);
    mixInto(s, sweptNoise(0.05f, 2200.0f, 3400.0f, 2.0f, 0.015f, 67), samples(0.045), 0.8f);
    return s;
}

Signal pointsWon() { // 7: a coin-like two-note sparkle, short as it is heard at most clashes
    Signal s = chime(midiToHz(83), 0.35f, 0.8f);
    mixInto(s, chime(midiToHz(88), 0.5f, 1.0f), samples(0.075));
    // An octave above the second note, quiet and 5 ms behind it, so it colours that note.
    mixInto(s, chime(midiToHz(100), 0.4f, 0.25f), samples(0.08));
    return withEcho(s, 0.55f, 0.45f, 0.15f);
}

Signal refused() { // 8: a dull low double buzz
    Signal s = silence(0.32);
    for (int k = 0; k < 2; ++k) {
        Signal b(samples(0.11));
        // Each buzz has a fresh oscillator and filter, so nothing carries over. They last 0.11 s
        // and start 0.14 s apart, leaving 30 ms of silence.
        Oscillator o;
        Svf f;
        for (size_t i = 0; i < b.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            b[i] = f.lowpass(o.square(110.0f - 8.0f * k), 700.0f, 0.9f) * window(t, 0.11f, 0.01f);
        }
        mixInto(s, b, samples(0.14 * k));
    }
    return s;
}

Signal switchedOn() { // 9: a bright pop sliding upwards
    Signal s(samples(0.14));
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        phase += kTwoPi * (420.0f + 9000.0f * t) / kRate;
        s[i] = strike(t, 0.002f, 0.05f) * (std::sin(phase) + 0.2f * std::sin(2 * phase));
    }
    return withEcho(s, 0.6f, 0.4f);
}

Signal tick() { // 10: a light wooden tick
    Signal s = woodblock(1900.0f, 0.9f);
    mixInto(s, woodblock(2850.0f, 0.3f), 0);
    return s;
}

Signal gluvetAnnounced() { // 11: a drum roll swelling into a bright chord
    Signal s = silence(1.6);
    for (int k = 0; k < 18; ++k)
        mixInto(s, snare(1100 + k, 0.25f + 0.04f * k), samples(0.035 * k), 0.8f);
    // The chord falls where a nineteenth stroke would: 18 * 0.035 = 0.63 s. A change to the roll's
    // count or spacing must be carried over here.
    const float at = 0.63f;
    mixInto(s, cymbal(1200, 1.2f, 0.9f), samples(at));
    for (int n : {62, 66, 69, 74})
        mixInto(s, brass(midiToHz(static_cast<float>(n)), 0.55f, 0.9f), samples(at), 0.5f);
    mixInto(s, timpani(midiToHz(38), 1.0f), samples(at));
    return withEcho(s, 0.8f, 0.6f);
}

Signal gluvetCompleted() { // 12: a fast run up to a ringing major chord with sparkles
    Signal s = arpeggio({67, 71, 74, 79, 83, 86}, 0.055f, 0.3f, 0.8f);
    const int at = samples(0.33);
    for (int n : {67, 71, 74, 79})
        mixInto(s, brass(midiToHz(static_cast<float>(n)), 0.6f, 0.8f), at, 0.45f);
    // Multiplying by 0.1 first avoids integer division; the bells start 0.025, 0.125 and 0.2 s
    // after the chord.
    for (int n : {91, 95, 98})
        mixInto(s, bell(midiToHz(static_cast<float>(n)), 0.3f, 0.3f),
                at + samples(0.1 * (n - 90) / 4));
    return withEcho(s, 0.82f, 0.7f);
}

Signal gameWon() { // 13: a short victory fanfare
    Signal s;
    const struct {
        int note;
        float at, len;
    } line[] = {{67, 0.0f, 0.12f}, {67, 0.15f, 0.12f}, {67, 0.3f, 0.12f}, {72, 0.45f, 0.55f},
                {67, 1.05f, 0.2f}, {72, 1.3f, 0.2f},   {76, 1.55f, 1.3f}};
    for (const auto& n : line)
        mixInto(s, brass(midiToHz(static_cast<float>(n.note)), n.len, 0.95f), samples(n.at), 0.7f);
    for (int n : {60, 64, 67, 72})
        mixInto(s, strings(midiToHz(static_cast<float>(n)), 1.3f, 0.7f), samples(1.55), 0.4f);
    // The drum marks the held notes at 0.45 and 1.55 s; these times repeat the table's and must
    // move with them.
    mixInto(s, timpani(midiToHz(36), 1.0f), samples(0.45));
    mixInto(s, timpani(midiToHz(36), 1.0f), samples(1.55));
    mixInto(s, cymbal(1300, 2.0f, 0.8f), samples(1.55));
    return withEcho(s, 0.85f, 0.6f);
}

Signal gameLost() { // 14: the sad descending trombone
    Signal s;
    const int notes[] = {58, 57, 56, 55};
    for (int k = 0; k < 4; ++k) {
        const float len = k < 3 ? 0.42f : 1.3f;
        Signal n = brass(midiToHz(static_cast<float>(notes[k])), len, 0.6f);
        if (k == 3) { // the last one wobbles down as it dies away
            // The brass note gives only its length here. The saw sinks 0.6 of a semitone a second,
            // wavering by 3% six times a second, and the filter closes with the envelope so that
            // the tone dulls as it fades.
            Signal w(n.size());
            Oscillator o;
            Svf f;
            for (size_t i = 0; i < w.size(); ++i) {
                const float t = static_cast<float>(i) / kRate;
                const float hz =
                    midiToHz(55.0f - 0.6f * t) * (1.0f + 0.03f * std::sin(kTwoPi * 6 * t));
                w[i] = f.lowpass(o.saw(hz), 500.0f + 900.0f * adsr(t, len, 0.05f, 0.3f, 0.6f, 0.2f),
                                 1.2f) *
                       adsr(t, len, 0.05f, 0.3f, 0.7f, 0.2f) * 0.3f;
            }
            n = w;
        }
        mixInto(s, n, samples(0.5 * k), 0.8f);
    }
    return withEcho(s, 0.7f, 0.4f);
}

} // namespace

// The index is the sound number less one, so inserting an effect renumbers those after it.
std::vector<Signal> soundEffects() {
    return {windowClosed(),    roundAnnounced(),  firstLead(), shuffle(),    cardPlayed(),
            cardTurned(),      pointsWon(),       refused(),   switchedOn(), tick(),
            gluvetAnnounced(), gluvetCompleted(), gameWon(),   gameLost()};
}

} // namespace snd
