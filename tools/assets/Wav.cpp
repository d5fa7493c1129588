/*
 * Turns a signal into a 16-bit mono WAV file. writeWav removes DC, resamples if needed, trims and
 * fades one-shot sounds, sets the level, then builds the header and samples in memory and writes
 * them in one go. Loops skip the trim and the fades, which would spoil the join between their
 * ends.
 */
#include "Wav.h"

#include "Levels.h"
#include "Resample.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace snd {

namespace {

// Low byte first, as WAV requires. Negative samples keep their two's complement bits, so -1 gives
// FF FF.
void put16(QByteArray& out, int v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

void put32(QByteArray& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

int at(double seconds, int rate) {
    return static_cast<int>(seconds * rate + 0.5);
}

void applyFades(Signal& s, const Mastering& m) {
    if (m.maxLength > 0 && s.size() > size_t(at(m.maxLength, m.rate)))
        s.resize(at(m.maxLength, m.rate));
    // Each fade is held to half the sound so that the two cannot overlap: 100 samples leave at
    // most 50 for each.
    const int in = std::min<int>(at(m.fadeIn, m.rate), static_cast<int>(s.size()) / 2);
    const int out = std::min<int>(at(m.fadeOut, m.rate), static_cast<int>(s.size()) / 2);
    for (int i = 0; i < in; ++i)
        s[i] *= static_cast<float>(i) / in;
    for (int i = 0; i < out; ++i)
        s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

// Drops the inaudible end of a reverb tail, keeping a few milliseconds for the fade.
void trimTail(Signal& s, float threshold, int rate) {
    // A silent sound has a threshold of zero, and no sample is below that, so it keeps its length.
    size_t end = s.size();
    while (end > 0 && std::fabs(s[end - 1]) < threshold)
        --end;
    s.resize(std::min(s.size(), end + at(0.01, rate)));
}

void level(Signal& s, const Mastering& m) {
    if (m.loudness > 0 && m.limit) {
        levelTo(s, m.rate, m.loudness, m.peak);
        return;
    }
    const float p = peak(s);
    if (p <= 0)
        return;
    // The smaller gain wins. With peak 0.5 the default allows 1.78, but a loudness of 0.1 aimed at
    // 0.15 allows only 1.5.
    float gain = m.peak / p;
    const float now = loudness(s, m.rate);
    if (m.loudness > 0 && now > 0)
        gain = std::min(gain, m.loudness / now);
    scale(s, gain);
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
    // Has to come before resampling, because the high-pass computes its coefficients for kRate.
    removeDc(s, m.seamlessLoop);
    if (m.rate != kRate)
        s = resample(s, m.rate, m.seamlessLoop);
    // Trimmed and faded first, so the level is that of the sound as it will be heard.
    if (!m.seamlessLoop) {
        trimTail(s, peak(s) * m.tailFloor, m.rate);
        applyFades(s, m);
    }
    level(s, m);

    const uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
    QByteArray out;
    out.reserve(44 + dataBytes);
    out.append("RIFF");
    // The field counts the bytes after itself: the 44-byte header less the first 8, plus the data.
    put32(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, static_cast<uint32_t>(m.rate));
    put32(out, static_cast<uint32_t>(m.rate) * 2);
    put16(out, 2);
    put16(out, 16);
    out.append("data");
    put32(out, dataBytes);
    for (float v : s)
        put16(out, static_cast<int>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));

    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // An error (-1) and a short write both differ from the full size, so both report failure.
    return f.write(out) == out.size();
}

} // namespace snd
