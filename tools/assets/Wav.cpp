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

} // namespace

bool writeWav(const QString& path, Signal s, const Mastering& m) {
    const float p = peak(s);
    if (p > 0)
        scale(s, m.peak / p);
    if (!m.seamlessLoop) {
        trimTail(s, m.peak * 0.0008f);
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
