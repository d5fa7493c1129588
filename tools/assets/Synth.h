// Building blocks of the sound synthesiser: oscillators, filters, envelopes and a small reverb.
// Everything works on mono float buffers at one fixed rate and is fully deterministic.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace snd {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;

using Signal = std::vector<float>;

inline int samples(double seconds) {
    return static_cast<int>(seconds * kRate + 0.5);
}
inline float midiToHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

// Seeded xorshift noise, so every run of the generator produces the same bytes.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1u) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ & 0xFFFFFF) / 8388608.0f - 1.0f;
    }
    float uniform(float lo, float hi) { return lo + (hi - lo) * (next() * 0.5f + 0.5f); }

private:
    uint32_t state_;
};

// Direct-form biquad; the constructors follow the usual audio-cookbook formulas.
class Biquad {
public:
    static Biquad lowpass(float hz, float q);
    static Biquad highpass(float hz, float q);
    static Biquad bandpass(float hz, float q);
    float process(float x) {
        const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }
    void run(Signal& s) {
        for (float& v : s)
            v = process(v);
    }

private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
    static Biquad make(float b0, float b1, float b2, float a0, float a1, float a2);
};

// Chamberlin state-variable filter whose cutoff may change every sample (filter sweeps).
class Svf {
public:
    float lowpass(float x, float hz, float q);

private:
    float low_ = 0, band_ = 0;
};

// Band-limited sawtooth and square using polyBLEP corrections; the phase runs in [0, 1).
class Oscillator {
public:
    float saw(float hz);
    float square(float hz, float width = 0.5f);
    float sine(float hz);
    float phase() const { return phase_; }

private:
    float phase_ = 0;
    void advance(float inc) {
        phase_ += inc;
        if (phase_ >= 1.0f)
            phase_ -= 1.0f;
    }
};

// Attack-decay-sustain-release envelope evaluated at time t (seconds) for a note held `hold` s.
float adsr(float t, float hold, float a, float d, float s, float r);
// Exponential decay with a short linear attack, the shape of struck and plucked sounds.
float strike(float t, float attack, float decay);
// Smooth 0..1..0 window over [0, len] with cosine edges of `edge` seconds.
float window(float t, float len, float edge);

void mixInto(Signal& dst, const Signal& src, int offset, float gain = 1.0f);
void scale(Signal& s, float gain);
float peak(const Signal& s);

// Mono Schroeder-Moorer reverb (damped combs into allpasses); returns the wet signal only.
Signal reverb(const Signal& dry, float room, float damp, int tailSamples);

} // namespace snd
