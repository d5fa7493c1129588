/*
 * Generates, filters, shapes and mixes mono float signals, and adds a reverb to them. The filters
 * and oscillators carry state from one sample to the next, so separate sounds need separate
 * objects and samples must go in order, while the envelopes depend on their arguments alone.
 * Frequencies become per-sample steps through kRate, so a buffer at another rate would be filtered
 * at the wrong frequencies.
 */
#include "Synth.h"

#include <algorithm>

namespace snd {

// Dividing by a0 here lets process do without it, so a0 must not be zero. The filter starts with
// zeroed delays, that is from silence.
Biquad Biquad::make(float b0, float b1, float b2, float a0, float a1, float a2) {
    Biquad f;
    f.b0_ = b0 / a0;
    f.b1_ = b1 / a0;
    f.b2_ = b2 / a0;
    f.a1_ = a1 / a0;
    f.a2_ = a2 / a0;
    return f;
}

Biquad Biquad::lowpass(float hz, float q) {
    const float w = kTwoPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return make((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::highpass(float hz, float q) {
    const float w = kTwoPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return make((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::bandpass(float hz, float q) {
    const float w = kTwoPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return make(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Svf::lowpass(float x, float hz, float q) {
    // Capped at kRate / 6 = 7350 Hz, where f reaches 2 * sin(pi / 6) = 1; a higher cutoff would
    // push the loop below towards instability.
    const float f = 2.0f * std::sin(kPi * std::min(hz, kRate / 6.0f) / kRate);
    const float damp = 1.0f / std::max(q, 0.5f);
    for (int pass = 0; pass < 2; ++pass) { // two passes at half step keep high cutoffs stable
        low_ += 0.5f * f * band_;
        const float high = x - low_ - damp * band_;
        band_ += 0.5f * f * high;
    }
    return low_;
}

// Smooths a jump over one sample on either side of the phase wrap, `dt` being the phase step. At t
// = 0 it returns -1, which turns the saw's -1 into 0, the middle of its jump; near t = 1 it
// returns almost 1, which brings the saw's 1 down to 0 too.
static float polyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Oscillator::saw(float hz) {
    const float dt = hz / kRate;
    const float v = 2.0f * phase_ - 1.0f - polyBlep(phase_, dt);
    advance(dt);
    return v;
}

float Oscillator::square(float hz, float width) {
    const float dt = hz / kRate;
    float v = phase_ < width ? 1.0f : -1.0f;
    v += polyBlep(phase_, dt);
    // Shifts the falling edge onto the wrap so that the same correction fits it: with width 0.25,
    // a phase of 0.25 becomes 1.0 and then 0.
    float shifted = phase_ + (1.0f - width);
    if (shifted >= 1.0f)
        shifted -= 1.0f;
    v -= polyBlep(shifted, dt);
    advance(dt);
    return v;
}

float Oscillator::sine(float hz) {
    const float v = std::sin(kTwoPi * phase_);
    advance(hz / kRate);
    return v;
}

float adsr(float t, float hold, float a, float d, float s, float r) {
    if (t < 0)
        return 0;
    // For x from zero up, an attack or decay of zero length skips its branch, so neither division
    // meets a zero.
    auto held = [&](float x) {
        if (x < a)
            return x / a;
        if (x < a + d)
            return 1.0f - (1.0f - s) * (x - a) / d;
        return s;
    };
    if (t < hold)
        return held(t);
    // The release starts from the level reached at `hold`, so a note let go during its attack does
    // not jump: with a = 0.1 and hold = 0.05 it falls from 0.5.
    const float level = held(hold);
    const float k = (t - hold) / r;
    return k >= 1.0f ? 0.0f : level * (1.0f - k) * (1.0f - k);
}

float strike(float t, float attack, float decay) {
    if (t < 0)
        return 0;
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / decay);
}

float window(float t, float len, float edge) {
    if (t < 0 || t > len)
        return 0;
    if (t < edge)
        return 0.5f - 0.5f * std::cos(kPi * t / edge);
    if (t > len - edge)
        return 0.5f - 0.5f * std::cos(kPi * (len - t) / edge);
    return 1;
}

void mixInto(Signal& dst, const Signal& src, int offset, float gain) {
    // A negative offset drops the whole source rather than cutting its start.
    if (offset < 0)
        return;
    if (dst.size() < offset + src.size())
        dst.resize(offset + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i)
        dst[offset + i] += gain * src[i];
}

void scale(Signal& s, float gain) {
    for (float& v : s)
        v *= gain;
}

float peak(const Signal& s) {
    float p = 0;
    for (float v : s)
        p = std::max(p, std::fabs(v));
    return p;
}

namespace {

class Comb {
public:
    // The length must be above zero, since process indexes the buffer and takes a remainder by its
    // size.
    Comb(int length, float feedback, float damp) : buf_(length, 0.0f), fb_(feedback), damp_(damp) {}
    float process(float x) {
        const float out = buf_[pos_];
        // A one-pole low-pass inside the feedback path: the higher damp_ is, the faster the high
        // frequencies die away with each trip round the buffer.
        store_ = out * (1 - damp_) + store_ * damp_;
        buf_[pos_] = x + store_ * fb_;
        pos_ = (pos_ + 1) % buf_.size();
        return out;
    }

private:
    std::vector<float> buf_;
    float fb_, damp_, store_ = 0;
    size_t pos_ = 0;
};

class Allpass {
public:
    explicit Allpass(int length) : buf_(length, 0.0f) {}
    float process(float x) {
        const float b = buf_[pos_];
        const float out = -x + b;
        buf_[pos_] = x + b * 0.5f;
        pos_ = (pos_ + 1) % buf_.size();
        return out;
    }

private:
    std::vector<float> buf_;
    size_t pos_ = 0;
};

} // namespace

Signal reverb(const Signal& dry, float room, float damp, int tailSamples) {
    // Delays in samples, 1116 being about 25 ms. They differ so that the echoes do not pile up at
    // the same instants.
    const int combLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    const int allpassLengths[] = {556, 441, 341, 225};
    std::vector<Comb> combs;
    for (int n : combLengths)
        combs.emplace_back(n, room, damp);
    std::vector<Allpass> allpasses;
    for (int n : allpassLengths)
        allpasses.emplace_back(n);
    // The loop runs on past the end of `dry` with zero input, so the echoes ring out for
    // tailSamples more. `room` is the comb feedback and must stay below 1 for them to fade.
    Signal wet(dry.size() + tailSamples, 0.0f);
    for (size_t i = 0; i < wet.size(); ++i) {
        const float x = i < dry.size() ? dry[i] * 0.015f : 0.0f;
        float acc = 0;
        for (Comb& c : combs)
            acc += c.process(x);
        for (Allpass& a : allpasses)
            acc = a.process(acc);
        wet[i] = acc;
    }
    return wet;
}

} // namespace snd
