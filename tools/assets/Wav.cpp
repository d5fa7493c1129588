#include "Wav.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace snd {

namespace {

void put16(QByteArray& out, int v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

void put32(QByteArray& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void applyFades(Signal& s, const Mastering& m) {
    const int in = std::min<int>(samples(m.fadeIn), static_cast<int>(s.size()) / 2);
    const int out = std::min<int>(samples(m.fadeOut), static_cast<int>(s.size()) / 2);
    for (int i = 0; i < in; ++i)
        s[i] *= static_cast<float>(i) / in;
    for (int i = 0; i < out; ++i)
        s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

// Drops the inaudible end of a reverb tail, keeping a few milliseconds for the fade.
void trimTail(Signal& s, float threshold) {
    size_t end = s.size();
    while (end > 0 && std::fabs(s[end - 1]) < threshold)
        --end;
    s.resize(std::min(s.size(), end + samples(0.01)));
}

float loudestWindowRms(const Signal& s) {
    const size_t w = samples(0.05);
    double best = 0, sum = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        sum += double(s[i]) * s[i];
        if (i >= w)
            sum -= double(s[i - w]) * s[i - w];
        best = std::max(best, sum);
    }
    return static_cast<float>(std::sqrt(best / w));
}

// Removes any DC offset: a high-pass for one-shot sounds; a loop only loses its mean, which
// keeps its ends joined.
void removeDc(Signal& s, bool loop) {
    if (loop) {
        double mean = 0;
        for (float v : s)
            mean += v;
        mean /= std::max<size_t>(s.size(), 1);
        for (float& v : s)
            v -= static_cast<float>(mean);
        return;
    }
    Biquad::highpass(20.0f, 0.7f).run(s);
}

} // namespace

bool writeWav(const QString& path, Signal s, const Mastering& m) {
    removeDc(s, m.seamlessLoop);
    const float p = peak(s);
    if (p > 0) {
        float gain = m.peak / p;
        const float rms = loudestWindowRms(s);
        if (m.loudness > 0 && rms > 0)
            gain = std::min(gain, m.loudness / rms);
        scale(s, gain);
    }
    if (!m.seamlessLoop) {
        trimTail(s, m.peak * m.tailFloor);
        applyFades(s, m);
    }

    const uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
    QByteArray out;
    out.reserve(44 + dataBytes);
    out.append("RIFF");
    put32(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.append("data");
    put32(out, dataBytes);
    for (float v : s)
        put16(out, static_cast<int>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));

    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(out) == out.size();
}

} // namespace snd
