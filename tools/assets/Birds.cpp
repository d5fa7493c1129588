/*
 * Synthesises ten farm-bird calls from oscillators and noise. Each call is a list of timed
 * syllables plus one voice description; utter varies each syllable slightly, renders it sample by
 * sample, mixes it in at its start time and then adds an echo to the whole. Within a syllable the
 * signal runs from pitch contour to oscillator, through hoarseness, breath and roll-off, into the
 * resonances and last the envelope. The noise generators all start from constant seeds, so a call
 * comes out the same on each run, and changing a seed or the order of the draws changes the sound.
 */
#include "Birds.h"

#include <algorithm>

namespace snd {

namespace {

// One uttered syllable: a pitch contour through three points (start, middle, end) and an
// envelope; an optional trill modulates pitch and loudness together, as a gobble or coo does.
struct Syllable {
    // Both in seconds; the start counts from the beginning of the call, so syllables may overlap.
    float at, len;
    // In hertz, and above zero, because contour takes their logarithms.
    float f0Start, f0Mid, f0End;
    // Attack and release are seconds and divisors in the envelope, so both must be above zero.
    float attack = 0.01f, release = 0.03f, gain = 1.0f;
    // trillPitch is a relative swing, 0.12 meaning 12 percent up and down; trillLevel is the share
    // of loudness lost at the trough, so 0.95 leaves 5 percent.
    float trillHz = 0, trillPitch = 0, trillLevel = 0;
};

struct Formant {
    float hz, q, gain;
};

// The bird's voice: a buzzy syrinx source (or a near-pure whistle) through fixed resonances.
struct Timbre {
    // May be empty: the voice is then heard through direct alone.
    std::vector<Formant> formants;
    float rasp = 0;   // noise modulation of the source: hoarseness
    float jitter = 0; // random pitch wander, relative
    float breath = 0; // unvoiced noise added to the source
    bool whistle = false;
    float direct = 0.2f; // share of the source heard without the resonances
    float cutoff = 3500; // the source's harmonics roll off above this, as in a real throat
    float roughness = 0; // a voice breaking into half its pitch, the rasp of a crow or a honk
};

// Pitch at k, the elapsed share of the syllable from 0 to 1. Two half-cosine eases meet at the
// middle point, level there, so the pitch has no corner. Working on logarithms makes the glide
// even to the ear: from 430 to 560 Hz, k = 0.25 gives the geometric mean, about 491 Hz.
float contour(const Syllable& s, float k) {
    const float a = std::log(s.f0Start), b = std::log(s.f0Mid), c = std::log(s.f0End);
    const float e = k < 0.5f ? a + (b - a) * (0.5f - 0.5f * std::cos(kPi * 2 * k))
                             : b + (c - b) * (0.5f - 0.5f * std::cos(kPi * (2 * k - 1)));
    return std::exp(e);
}

// Renders one syllable without its start time, which utter applies when mixing. The filters and
// oscillators are created anew here, so nothing rings over from the syllable before.
Signal renderSyllable(const Syllable& s, const Timbre& tb, uint32_t seed) {
    Signal out(samples(s.len));
    Noise noise(seed);
    Biquad raspFilter = Biquad::lowpass(90.0f, 0.7f);
    Biquad jitterFilter = Biquad::lowpass(25.0f, 0.7f);
    Oscillator osc, sub;
    Biquad roll1 = Biquad::lowpass(tb.cutoff, 0.7f),
           roll2 = Biquad::lowpass(tb.cutoff * 1.3f, 0.6f);
    std::vector<Biquad> formants;
    for (const Formant& f : tb.formants)
        formants.push_back(Biquad::bandpass(f.hz, f.q));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float k = t / s.len;
        const float trill = s.trillHz > 0 ? std::sin(kTwoPi * s.trillHz * t) : 0.0f;
        // Each sample takes three draws from one generator, for wander, hoarseness and breath,
        // even where their amounts are zero. Setting an amount to zero therefore leaves the other
        // two with the same noise.
        const float wander = 1.0f + tb.jitter * 8.0f * jitterFilter.process(noise.next());
        const float hz = contour(s, k) * (1.0f + s.trillPitch * trill) * wander;
        const float hoarse = 1.0f + tb.rasp * 6.0f * raspFilter.process(noise.next());
        float src =
            tb.whistle ? osc.sine(hz) + 0.08f * std::sin(2 * kTwoPi * osc.phase()) : osc.saw(hz);
        // The second oscillator runs an octave below and keeps its own phase; hoarseness makes its
        // level waver too.
        if (tb.roughness > 0)
            src += tb.roughness * sub.saw(hz * 0.5f) * (0.6f + 0.4f * hoarse);
        src = src * hoarse + tb.breath * noise.next();
        // A whistle has hardly any harmonics to tame, so it skips the two roll-off filters.
        if (!tb.whistle)
            src = roll2.process(roll1.process(src));
        float voiced = tb.direct * src;
        for (size_t f = 0; f < formants.size(); ++f)
            voiced += tb.formants[f].gain * formants[f].process(src);
        // The lowest of full level, the attack ramp and the release ramp wins. With a length of
        // 0.16, attack 0.02 and release 0.04, the level is full from 0.02 to 0.12 s; if the ramps
        // add up to more than the length, it never gets there. The trill factor is 1 at the crest
        // and 1 - trillLevel at the trough.
        const float env = std::min({1.0f, t / s.attack, (s.len - t) / s.release}) *
                          (1.0f - s.trillLevel * 0.5f * (1.0f - trill));
        out[i] = s.gain * std::max(env, 0.0f) * voiced;
    }
    return out;
}

// Builds a whole call; outdoor sets how loud the echo is against the dry sound.
Signal utter(const std::vector<Syllable>& syllables, const Timbre& tb, uint32_t seed,
             float outdoor = 0.25f) {
    Signal s;
    uint32_t n = seed;
    Noise vary(seed * 7919u);
    // Taken by value, so the variations below leave the caller's list alone. One pitch factor
    // moves all three points, which keeps the shape of the contour.
    for (Syllable sy : syllables) {
        // No bird says a syllable twice the same: a little pitch and length apart each time.
        const float pitch = 1.0f + 0.025f * vary.next();
        sy.f0Start *= pitch;
        sy.f0Mid *= pitch;
        sy.f0End *= pitch;
        sy.len *= 1.0f + 0.06f * vary.next();
        // Each syllable gets the next seed, so equal syllables still differ in their noise. The
        // calls' seeds lie 100 apart, which keeps these runs of seeds from meeting.
        mixInto(s, renderSyllable(sy, tb, n++), samples(sy.at));
    }
    // Silence at the end gives the echo room to die away.
    s.resize(s.size() + samples(0.1), 0.0f);
    // A little space around the call, as heard across a farmyard.
    Signal wet = reverb(s, 0.45f, 0.6f, samples(0.3));
    // Scales the echo by its measured peak: at outdoor 0.25 it peaks at 0.125 of the dry call. The
    // floor avoids dividing by zero when the echo is silent.
    const float gain = 0.5f * outdoor * peak(s) / std::max(peak(wet), 1e-6f);
    mixInto(s, wet, 0, gain);
    return s;
}

Signal rooster() {
    Timbre tb{.formants = {{950, 3, 1.0f}, {2100, 4, 0.8f}, {3400, 5, 0.4f}},
              .rasp = 0.35f,
              .jitter = 0.01f,
              .breath = 0.05f,
              .whistle = false,
              .direct = 0.15f,
              .cutoff = 4200,
              .roughness = 0.3f};
    return utter({{0.00f, 0.16f, 430, 560, 600, 0.02f, 0.04f, 0.8f},
                  {0.20f, 0.12f, 560, 640, 620, 0.02f, 0.03f, 0.7f},
                  {0.36f, 0.20f, 640, 760, 700, 0.02f, 0.03f, 0.9f},
                  {0.58f, 0.14f, 700, 720, 650, 0.02f, 0.03f, 0.8f},
                  {0.76f, 1.30f, 620, 820, 520, 0.05f, 0.35f, 1.0f, 7, 0.02f, 0.2f}},
                 tb, 101);
}

// Four unevenly spaced clucks, a short lead-in, then a longer cackle that jumps to 720 Hz.
Signal hen() {
    Timbre tb{.formants = {{750, 3, 1.0f}, {1700, 4, 0.6f}, {2900, 5, 0.3f}},
              .rasp = 0.25f,
              .jitter = 0.01f,
              .breath = 0.04f,
              .whistle = false,
              .direct = 0.2f};
    std::vector<Syllable> s;
    const float clucks[] = {0.0f, 0.22f, 0.40f, 0.62f};
    for (float at : clucks)
        s.push_back({at, 0.07f, 360, 330, 300, 0.005f, 0.03f, 0.7f});
    s.push_back({0.84f, 0.08f, 380, 420, 400, 0.01f, 0.02f, 0.7f});
    s.push_back({0.95f, 0.42f, 450, 720, 560, 0.02f, 0.15f, 1.0f});
    return utter(s, tb, 201);
}

Signal chicks() {
    Timbre tb{.formants = {},
              .rasp = 0.0f,
              .jitter = 0.004f,
              .breath = 0.0f,
              .whistle = true,
              .direct = 1.0f};
    std::vector<Syllable> s;
    Noise r(303);
    float t = 0;
    for (int k = 0; k < 17; ++k) {
        // The base cycles through 3200, 3700 and 4200 Hz before the random shift, so neighbouring
        // peeps sound like different chicks.
        const float base = 3200.0f + 500.0f * (k % 3) + 150.0f * r.next();
        const bool rising = k % 4 == 3;
        // The braces fix the order of the draws, length before loudness, so the sequence stays
        // reproducible.
        s.push_back({t, 0.10f + 0.03f * r.next(), rising ? base * 0.8f : base * 1.25f,
                     rising ? base * 1.15f : base * 1.05f, rising ? base : base * 0.85f, 0.008f,
                     0.03f, 0.55f + 0.2f * r.next()});
        // A draw of 0 gives a step of 0.12 s; smaller steps can let peeps overlap.
        t += 0.09f + 0.06f * (r.next() * 0.5f + 0.5f);
    }
    return utter(s, tb, 301, 0.15f);
}

// Five quacks, each lower, shorter and softer: the last starts from a base of 212 Hz, lasts 0.15 s
// and has gain 0.52.
Signal duck() {
    Timbre tb{.formants = {{1100, 5, 1.0f}, {1750, 6, 0.9f}, {2700, 5, 0.5f}},
              .rasp = 0.45f,
              .jitter = 0.015f,
              .breath = 0.06f,
              .whistle = false,
              .direct = 0.05f,
              .cutoff = 2800,
              .roughness = 0.25f};
    std::vector<Syllable> s;
    for (int k = 0; k < 5; ++k) {
        const float f = 260.0f - 12.0f * k;
        s.push_back(
            {0.27f * k, 0.19f - 0.01f * k, f * 1.05f, f, f * 0.8f, 0.01f, 0.08f, 1.0f - 0.12f * k});
    }
    return utter(s, tb, 401);
}

// Each of the two full honks starts 0.01 s before its short lead-in ends, so the voice breaks
// upward without a gap.
Signal goose() {
    Timbre tb{.formants = {{900, 3.5f, 1.0f}, {2000, 4, 0.7f}, {3100, 5, 0.4f}},
              .rasp = 0.3f,
              .jitter = 0.01f,
              .breath = 0.05f,
              .whistle = false,
              .direct = 0.15f,
              .cutoff = 3500,
              .roughness = 0.2f};
    return utter({{0.00f, 0.08f, 360, 420, 500, 0.01f, 0.02f, 0.6f},
                  {0.07f, 0.32f, 520, 560, 470, 0.01f, 0.1f, 1.0f},
                  {0.55f, 0.07f, 360, 420, 500, 0.01f, 0.02f, 0.6f},
                  {0.61f, 0.36f, 530, 570, 460, 0.01f, 0.12f, 1.0f},
                  {1.20f, 0.30f, 500, 540, 430, 0.02f, 0.12f, 0.7f}},
                 tb, 501);
}

// One long falling syllable; the 15.5 Hz trill chops it into about 17 gobbles in 1.1 s, nearly
// silent between them.
Signal turkey() {
    Timbre tb{.formants = {{1200, 4, 1.0f}, {2400, 5, 0.6f}},
              .rasp = 0.2f,
              .jitter = 0.01f,
              .breath = 0.03f,
              .whistle = false,
              .direct = 0.2f};
    return utter({{0.0f, 1.1f, 720, 560, 420, 0.03f, 0.2f, 1.0f, 15.5f, 0.12f, 0.95f}}, tb, 601);
}

// Six two-note cries 0.28 s apart, a short high note and then a longer, louder, lower one.
Signal guineaFowl() {
    Timbre tb{.formants = {{1500, 3, 1.0f}, {2800, 4, 0.8f}, {4200, 5, 0.4f}},
              .rasp = 0.6f,
              .jitter = 0.02f,
              .breath = 0.25f,
              .whistle = false,
              .direct = 0.15f,
              .cutoff = 5000};
    std::vector<Syllable> s;
    for (int k = 0; k < 6; ++k) {
        const float at = 0.28f * k;
        s.push_back({at, 0.05f, 1300, 1450, 1350, 0.004f, 0.015f, 0.7f});
        s.push_back({at + 0.075f, 0.11f, 1150, 1250, 1000, 0.006f, 0.04f, 1.0f});
    }
    return utter(s, tb, 701);
}

// A whistle that also has a resonance, added on top of the full direct sound; the fast 28 Hz trill
// makes the middle coo purr.
Signal pigeon() {
    Timbre tb{.formants = {{600, 1.5f, 0.6f}},
              .rasp = 0.0f,
              .jitter = 0.003f,
              .breath = 0.01f,
              .whistle = true,
              .direct = 1.0f};
    return utter({{0.00f, 0.38f, 330, 400, 420, 0.06f, 0.08f, 0.8f},
                  {0.42f, 0.55f, 430, 420, 370, 0.04f, 0.1f, 1.0f, 28, 0.015f, 0.6f},
                  {1.05f, 0.70f, 390, 360, 320, 0.05f, 0.3f, 0.9f, 9, 0.01f, 0.2f}},
                 tb, 801, 0.15f);
}

// The second note of each cry starts where the first nominally ends, dropping from 1120 to 900 Hz.
Signal peacock() {
    Timbre tb{.formants = {{1300, 3, 1.0f}, {2600, 4, 0.7f}, {3900, 5, 0.3f}},
              .rasp = 0.15f,
              .jitter = 0.008f,
              .breath = 0.03f,
              .whistle = false,
              .direct = 0.25f,
              .cutoff = 4500,
              .roughness = 0.12f};
    std::vector<Syllable> s;
    for (int k = 0; k < 2; ++k) {
        const float at = 0.9f * k;
        s.push_back({at, 0.22f, 820, 1050, 1120, 0.02f, 0.03f, 0.85f});
        s.push_back({at + 0.22f, 0.45f, 900, 760, 600, 0.01f, 0.15f, 1.0f});
    }
    return utter(s, tb, 901, 0.3f);
}

// Three quick notes with a longer gap after the first, given twice.
Signal quail() {
    Timbre tb{.formants = {},
              .rasp = 0.0f,
              .jitter = 0.002f,
              .breath = 0.02f,
              .whistle = true,
              .direct = 1.0f};
    std::vector<Syllable> s;
    for (int k = 0; k < 2; ++k) {
        const float at = 0.8f * k;
        s.push_back({at, 0.09f, 2300, 3300, 2700, 0.006f, 0.03f, 1.0f});
        s.push_back({at + 0.26f, 0.07f, 2400, 3100, 2700, 0.005f, 0.025f, 0.8f});
        s.push_back({at + 0.40f, 0.08f, 2400, 3200, 2750, 0.005f, 0.03f, 0.9f});
    }
    return utter(s, tb, 1001, 0.2f);
}

} // namespace

// Position is bird number minus one, so reordering the list renumbers the birds.
std::vector<Signal> birdCalls() {
    return {rooster(), hen(),        chicks(), duck(),    goose(),
            turkey(),  guineaFowl(), pigeon(), peacock(), quail()};
}

} // namespace snd
