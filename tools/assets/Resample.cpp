#include "Resample.h"

#include <numeric>

namespace snd {

namespace {

constexpr int kHalfTaps = 32; // input samples on each side of an output sample

// The kernel for every fractional position an output sample can fall on: `phases` rows of
// 2 * kHalfTaps taps, each row normalised to unit gain so a steady level stays steady.
std::vector<float> kernel(int phases, double cutoff) {
    std::vector<float> taps(static_cast<size_t>(phases) * 2 * kHalfTaps);
    for (int p = 0; p < phases; ++p) {
        const double frac = static_cast<double>(p) / phases;
        double sum = 0;
        float* row = &taps[static_cast<size_t>(p) * 2 * kHalfTaps];
        for (int j = 0; j < 2 * kHalfTaps; ++j) {
            const double t = (j - kHalfTaps + 1) - frac; // distance from the output position
            const double x = kPi * cutoff * t;
            const double sinc = t == 0 ? 1.0 : std::sin(x) / x;
            const double w = 0.42 + 0.5 * std::cos(kPi * t / kHalfTaps) +
                             0.08 * std::cos(2 * kPi * t / kHalfTaps); // Blackman
            row[j] = static_cast<float>(sinc * w);
            sum += row[j];
        }
        for (int j = 0; j < 2 * kHalfTaps; ++j)
            row[j] = static_cast<float>(row[j] / sum);
    }
    return taps;
}

} // namespace

Signal resample(const Signal& s, int rate, bool loop) {
    if (s.empty())
        return {};
    const int g = std::gcd(kRate, rate);
    const int up = rate / g, down = kRate / g; // output k lies at input k * down / up
    const std::vector<float> taps = kernel(up, 0.9 * rate / kRate);
    const long long n = static_cast<long long>(s.size());
    Signal out(static_cast<size_t>(n * up / down));
    for (size_t k = 0; k < out.size(); ++k) {
        const long long position = static_cast<long long>(k) * down;
        const long long base = position / up;
        const float* row = &taps[static_cast<size_t>(position % up) * 2 * kHalfTaps];
        const long long first = base - kHalfTaps + 1;
        float acc = 0;
        if (first >= 0 && first + 2 * kHalfTaps <= n) { // away from the ends: no index to wrap
            const float* in = &s[static_cast<size_t>(first)];
            for (int j = 0; j < 2 * kHalfTaps; ++j)
                acc += in[j] * row[j];
        } else {
            for (int j = 0; j < 2 * kHalfTaps; ++j) {
                long long i = first + j;
                if (loop)
                    i = ((i % n) + n) % n;
                else if (i < 0 || i >= n)
                    continue;
                acc += s[static_cast<size_t>(i)] * row[j];
            }
        }
        out[k] = acc;
    }
    return out;
}

} // namespace snd
