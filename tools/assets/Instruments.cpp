/*
 * Computes notes and drum hits sample by sample: sums of decaying sines for bells and bars, FM for
 * the electric piano, a noise-fed delay line for plucked strings, filtered saws for bass, pad,
 * strings and brass, and filtered noise for much of the percussion. Each buffer's length is fixed
 * before its loop runs; for held notes it is the duration plus a release tail. Oscillators,
 * filters and noise sources are local to a call and carry state from one sample to the next, so
 * notes can be rendered in any order but the samples within one cannot.
 */
#include "Instruments.h"

#include <algorithm>

namespace snd {

namespace {

// Sum of sine partials, each with its own frequency ratio, level and decay time.
struct Partial {
    float ratio, level, decay;
};

Signal partials(float hz, float length, std::initializer_list<Partial> list, float vel,
                float attack = 0.002f) {
    Signal s(samples(length), 0.0f);
    for (const Partial& p : list) {
        const float f = hz * p.ratio;
        // A sine above half the sample rate would fold back as a wrong, lower pitch, so partials
        // near that limit are dropped. The 9.2 partial of a 2000 Hz marimba note lies at 18400 Hz
        // and needs a kRate of about 40900 to be kept.
        if (f > kRate * 0.45f)
            continue;
        const float w = kTwoPi * f / kRate;
        for (size_t i = 0; i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            s[i] += vel * p.level * strike(t, attack, p.decay) * std::sin(w * i);
        }
    }
    return s;
}

// Vibrato that fades in after the attack, as a player would add it.
float vibrato(float t, float rate, float depth, float delay) {
    // The depth is zero until `delay` and full 0.3 s later. The result is a factor for the
    // frequency: a depth of 0.004 swings it between 0.996 and 1.004.
    const float amount = std::clamp((t - delay) / 0.3f, 0.0f, 1.0f);
    return 1.0f + depth * amount * std::sin(kTwoPi * rate * t);
}

} // namespace

Signal bell(float hz, float dur, float vel) {
    // Very short notes still ring like a bell: a dur of 0.1 counts as 0.3, which gives a 1.5 s
    // buffer and a decay of 0.57 s for the fundamental.
    const float d = std::max(dur, 0.3f);
    return partials(hz, d + 1.2f,
                    {{1.0f, 1.0f, 0.9f * d + 0.3f},
                     {2.0f, 0.45f, 0.5f * d + 0.15f},
                     {3.01f, 0.22f, 0.25f * d + 0.1f},
                     {4.17f, 0.12f, 0.12f},
                     {5.43f, 0.07f, 0.07f}},
                    vel * 0.5f, 0.001f);
}

Signal chime(float hz, float ring, float vel) {
    const float tau = ring / 5; // the fundamental falls by about 43 dB over `ring`
    return partials(hz, ring,
                    {{1.0f, 1.0f, tau},
                     {2.0f, 0.45f, tau * 0.6f},
                     {3.01f, 0.22f, tau * 0.35f},
                     {4.17f, 0.12f, tau * 0.2f}},
                    vel * 0.5f, 0.001f);
}

Signal marimba(float hz, float vel) {
    // The upper partials decay in 0.05 s and 0.012 s against 0.28 s for the fundamental, so they
    // are heard only as the knock of the mallet.
    return partials(hz, 0.9f, {{1.0f, 1.0f, 0.28f}, {3.93f, 0.35f, 0.05f}, {9.2f, 0.1f, 0.012f}},
                    vel * 0.6f, 0.0015f);
}

Signal musicBox(float hz, float vel) {
    return partials(
        hz, 1.6f,
        {{1.0f, 1.0f, 0.7f}, {3.0f, 0.25f, 0.2f}, {5.2f, 0.2f, 0.06f}, {8.0f, 0.08f, 0.02f}},
        vel * 0.45f, 0.001f);
}

Signal electricPiano(float hz, float dur, float vel) {
    // Two-operator FM: the modulation index decays faster than the tone, so the bark fades.
    const float len = dur + 0.6f;
    Signal s(samples(len));
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The release factor is 1 at t == dur, so it sets in without a step. The 0.6 s tail is
        // five of its time constants, which leaves under one per cent at the end of the buffer.
        const float env = strike(t, 0.003f, 1.6f) * (t < dur ? 1.0f : std::exp(-(t - dur) / 0.12f));
        // The index also grows with vel, so a harder note is brighter and not just louder: it
        // starts at 2.0 for vel 1 and at 1.2 for vel 0.5.
        const float index = (0.4f + 1.6f * vel) * std::exp(-t / 0.35f);
        const float mod = std::sin(kTwoPi * hz * t) * index;
        const float tine = 0.12f * vel * std::exp(-t / 0.03f) * std::sin(kTwoPi * hz * 14.0f * t);
        s[i] = vel * 0.5f * env * (std::sin(kTwoPi * hz * t + mod) + tine);
    }
    return s;
}

Signal pluck(float hz, float dur, float brightness, uint32_t seed, float vel) {
    // Karplus-Strong string: a noise burst circulating in a damped delay line.
    const int period = std::max(2, static_cast<int>(kRate / hz + 0.5f));
    Noise noise(seed);
    std::vector<float> line(period);
    // Brightness 0 to 1 puts the cutoff at 2 to 16 times the pitch, up to 12 kHz: 220 Hz at 0.5
    // gives 1980 Hz.
    Biquad shape = Biquad::lowpass(std::min(hz * (2.0f + 14.0f * brightness), 12000.0f), 0.7f);
    for (float& v : line)
        v = shape.process(noise.next());
    const float len = dur + 0.25f;
    Signal s(samples(len));
    int pos = 0;
    float last = 0;
    // Applied once per trip, not per second, so high notes die away sooner. Brightness 1 gives
    // 0.996, brightness 0 gives 0.992.
    const float loss = 0.996f - 0.004f * (1.0f - brightness);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float out = line[pos];
        // Averaging neighbouring samples is a gentle low-pass, so each trip takes more from the
        // high harmonics than from the low ones, as on a real string.
        const float avg = 0.5f * (out + last);
        last = out;
        // After dur the string is damped: 0.95 halves the level in about 14 trips, some 64 ms at
        // 220 Hz.
        line[pos] = avg * (t < dur ? loss : 0.95f);
        pos = (pos + 1) % period;
        s[i] = vel * 0.6f * out * window(t, len, 0.002f);
    }
    return s;
}

Signal bass(float hz, float dur, float vel) {
    const float len = dur + 0.15f;
    Signal s(samples(len));
    Oscillator o;
    Svf f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = adsr(t, dur, 0.005f, 0.25f, 0.6f, 0.1f);
        const float tone = 0.8f * std::sin(kTwoPi * hz * t) + 0.35f * o.saw(hz);
        // The cutoff starts at 1200 Hz and sinks towards 300 Hz, passing about 630 Hz after 0.08
        // s, so the saw gives a bright attack and the sine carries the rest.
        s[i] = vel * 0.7f * env * f.lowpass(tone, 300.0f + 900.0f * std::exp(-t / 0.08f), 0.8f);
    }
    return s;
}

Signal pad(float hz, float dur, float vel) {
    const float len = dur + 0.8f;
    Signal s(samples(len));
    Oscillator a, b, c;
    Svf f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = adsr(t, dur, 0.35f, 0.4f, 0.8f, 0.7f);
        // Two saws 0.4 per cent either side of the pitch beat slowly against each other, about 3.5
        // times a second at 440 Hz. The third adds a slightly sharp octave.
        const float tone = a.saw(hz * 0.996f) + b.saw(hz * 1.004f) + 0.5f * c.saw(hz * 2.001f);
        s[i] = vel * 0.18f * env * f.lowpass(tone, 900.0f + 500.0f * env, 0.7f);
    }
    return s;
}

Signal strings(float hz, float dur, float vel) {
    const float len = dur + 0.5f;
    Signal s(samples(len));
    Oscillator a, b;
    Svf f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = adsr(t, dur, 0.12f, 0.2f, 0.85f, 0.4f);
        const float v = vibrato(t, 5.2f, 0.004f, 0.2f);
        const float tone = a.saw(hz * v * 0.998f) + b.saw(hz * v * 1.003f);
        // Adding hz keeps the cutoff above the fundamental at any pitch, so high notes are not
        // muffled.
        s[i] = vel * 0.22f * env * f.lowpass(tone, 1800.0f + hz, 0.6f);
    }
    return s;
}

Signal brass(float hz, float dur, float vel) {
    // The filter opens with the breath envelope, which gives the brassy "blat" of the attack.
    const float len = dur + 0.25f;
    Signal s(samples(len));
    Oscillator a, b;
    Svf f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = adsr(t, dur, 0.04f, 0.15f, 0.75f, 0.18f);
        const float v = vibrato(t, 5.5f, 0.006f, 0.25f);
        const float tone = a.saw(hz * v) + 0.6f * b.saw(hz * v * 1.005f);
        // At 440 Hz and vel 1 the cutoff runs from 860 Hz with env at 0 to 3500 Hz with env at 1;
        // at vel 0.5 it reaches only 2180 Hz, so soft notes stay darker.
        const float cutoff = hz * (1.5f + 6.0f * env * vel) + 200.0f;
        s[i] = vel * 0.35f * env * f.lowpass(tone, cutoff, 1.1f);
    }
    return s;
}

Signal flute(float hz, float dur, float vel) {
    const float len = dur + 0.2f;
    Signal s(samples(len));
    // The seed comes from the pitch, 4400 for 440 Hz, so a repeated note starts from the same
    // breath noise.
    Noise breath(static_cast<uint32_t>(hz * 10));
    Biquad air = Biquad::bandpass(hz * 2.0f, 2.0f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = adsr(t, dur, 0.06f, 0.1f, 0.85f, 0.15f);
        const float v = vibrato(t, 5.0f, 0.005f, 0.3f);
        const float ph = kTwoPi * hz * v * t;
        const float tone = std::sin(ph) + 0.25f * std::sin(2 * ph) + 0.08f * std::sin(3 * ph);
        s[i] = vel * 0.45f * env * (tone + 0.35f * air.process(breath.next()));
    }
    return s;
}

Signal kick(float vel) {
    Signal s(samples(0.45));
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float f = 48.0f + 110.0f * std::exp(-t / 0.03f);
        // The pitch drops from 158 Hz towards 48 Hz, so the phase is summed step by step;
        // multiplying the current f by t would not sound at f while it is falling.
        phase += kTwoPi * f / kRate;
        s[i] = vel * 0.9f * strike(t, 0.001f, 0.16f) * std::sin(phase);
    }
    return s;
}

Signal snare(uint32_t seed, float vel) {
    Signal s(samples(0.3));
    Noise n(seed);
    Biquad hp = Biquad::highpass(1200.0f, 0.7f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float body = 0.5f * strike(t, 0.001f, 0.05f) * std::sin(kTwoPi * 185.0f * t);
        s[i] = vel * 0.5f * (body + 0.7f * strike(t, 0.001f, 0.07f) * hp.process(n.next()));
    }
    return s;
}

Signal hat(uint32_t seed, bool open, float vel) {
    Signal s(samples(open ? 0.35 : 0.08));
    Noise n(seed);
    Biquad hp = Biquad::highpass(7000.0f, 0.8f);
    // Goes with the buffer length above: the open hat has 0.35 s for a decay of 0.12 s, the closed
    // one 0.08 s for 0.018 s. Lengthen one and the other must follow.
    const float decay = open ? 0.12f : 0.018f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        s[i] = vel * 0.3f * strike(t, 0.0005f, decay) * hp.process(n.next());
    }
    return s;
}

Signal shaker(uint32_t seed, float vel) {
    Signal s(samples(0.12));
    Noise n(seed);
    Biquad bp = Biquad::bandpass(6000.0f, 1.2f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The 0.12 is the buffer's length again, so both have to change together.
        s[i] = vel * 0.35f * window(t, 0.12f, 0.04f) * bp.process(n.next());
    }
    return s;
}

Signal timpani(float hz, float vel) {
    Signal s = partials(hz, 1.6f, {{1.0f, 1.0f, 0.6f}, {1.5f, 0.5f, 0.4f}, {1.99f, 0.25f, 0.25f}},
                        vel * 0.7f, 0.003f);
    // The stick noise has a fixed seed, so strokes differ only in pitch and vel.
    Noise n(77);
    Biquad lp = Biquad::lowpass(600.0f, 0.7f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        s[i] += vel * 0.3f * strike(t, 0.001f, 0.04f) * lp.process(n.next());
    }
    return s;
}

Signal woodblock(float hz, float vel) {
    return partials(hz, 0.25f, {{1.0f, 1.0f, 0.04f}, {2.7f, 0.4f, 0.015f}}, vel * 0.8f, 0.0008f);
}

Signal cymbal(uint32_t seed, float dur, float vel) {
    Signal s(samples(dur));
    Noise n(seed);
    Biquad hp = Biquad::highpass(4500.0f, 0.6f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The decay is a third of dur, so roughly 5 per cent of the level is left at the end of
        // the buffer and the ending is left to the window.
        s[i] = vel * 0.25f * strike(t, 0.002f, dur / 3.0f) * window(t, dur, 0.01f) *
               hp.process(n.next());
    }
    return s;
}

} // namespace snd
