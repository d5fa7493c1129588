#include "Levels.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace snd {

namespace {

// The smallest value of `v` within `radius` samples of each position.
Signal slidingMinimum(const Signal& v, int radius) {
    const int n = static_cast<int>(v.size());
    Signal out(v.size());
    std::deque<int> window; // indices whose values increase from front to back
    int next = 0;
    for (int i = 0; i < n; ++i) {
        for (; next < n && next <= i + radius; ++next) {
            while (!window.empty() && v[window.back()] >= v[next])
                window.pop_back();
            window.push_back(next);
        }
        while (window.front() < i - radius)
            window.pop_front();
        out[i] = v[window.front()];
    }
    return out;
}

// Gain per sample that keeps `s` under `ceiling`. Each sample's gain is the mean of the minimum
// needed within `radius` of it, so the mean never exceeds what the peak itself needs.
Signal limiterGain(const Signal& s, int rate, float ceiling) {
    const int radius = std::max(1, static_cast<int>(0.0015 * rate));
    Signal need(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        need[i] = std::min(1.0f, ceiling / std::max(std::fabs(s[i]), 1e-9f));
    Signal held = slidingMinimum(need, radius);
    const float recover = 1.0f - std::exp(-1.0f / (0.04f * rate));
    for (size_t i = 1; i < held.size(); ++i)
        held[i] = std::min(held[i], held[i - 1] + (1.0f - held[i - 1]) * recover);
    // Beyond the ends the held gain goes on as at the ends, which keeps the mean within bounds.
    const int n = static_cast<int>(s.size()), width = 2 * radius + 1;
    Signal padded(s.size() + 2 * radius, held.front());
    std::copy(held.begin(), held.end(), padded.begin() + radius);
    std::fill(padded.end() - radius, padded.end(), held.back());
    double sum = 0;
    for (int j = 0; j < width; ++j)
        sum += padded[j];
    Signal gain(s.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            sum += padded[i + 2 * radius] - padded[i - 1];
        gain[i] = static_cast<float>(std::min(1.0, sum / width));
    }
    return gain;
}

} // namespace

float loudness(const Signal& s, int rate) {
    const size_t w = static_cast<size_t>(0.1 * rate);
    double best = 0, sum = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        sum += double(s[i]) * s[i];
        if (i >= w)
            sum -= double(s[i - w]) * s[i - w];
        best = std::max(best, sum);
    }
    return static_cast<float>(std::sqrt(best / w));
}

void levelTo(Signal& s, int rate, float target, float ceiling) {
    const float start = loudness(s, rate);
    if (start <= 0)
        return;
    // Limiting lowers the loudness a little, so the gain is raised and the original limited
    // again until the result lands on the target.
    const Signal original = s;
    float gain = target / start;
    for (int pass = 0; pass < 12; ++pass) {
        s = original;
        scale(s, gain);
        if (peak(s) > ceiling) {
            const Signal g = limiterGain(s, rate, ceiling);
            for (size_t i = 0; i < s.size(); ++i)
                s[i] *= g[i];
        }
        const float now = loudness(s, rate);
        if (now <= 0 || std::fabs(std::log(now / target)) < 0.005f) // within 0.05 dB
            return;
        gain *= target / now;
    }
}

} // namespace snd
