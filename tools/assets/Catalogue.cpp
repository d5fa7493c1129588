#include "Catalogue.h"

#include "Birds.h"
#include "Buttons.h"
#include "CardBacks.h"
#include "CardFaces.h"
#include "Effects.h"
#include "Emblems.h"
#include "Music.h"
#include "Png.h"
#include "Wav.h"

#include <QDir>
#include <QImage>

#include <cmath>
#include <cstdio>
#include <functional>
#include <future>
#include <utility>
#include <vector>

namespace assets {

namespace {

// Paints a picture at a scale: 1 for the picture itself, 2 for its high-density twin.
using Painter = std::function<QImage(qreal scale)>;
using Picture = std::pair<QString, Painter>;

// The fixed-size pictures, drawn at their size and again at twice their size.
std::vector<Picture> interfacePictures() {
    using gfx::Glyph;
    using gfx::Look;
    auto button = [](Glyph g, Look l) {
        return [g, l](qreal k) { return gfx::sideButton(g, l, k); };
    };
    auto medal = [](int place) { return [place](qreal k) { return gfx::medal(place, k); }; };
    return {
        {"Icon Gluvet 0256h.png", gfx::applicationIcon},
        {"iAProposOff.png", button(Glyph::About, Look::Off)},
        {"iAProposOn.png", button(Glyph::About, Look::On)},
        {"iAvecSonOn.png", button(Glyph::SoundOn, Look::On)},
        {"iAvecSonOff.png", button(Glyph::SoundOn, Look::Off)},
        {"iDealer.png", gfx::dealerChip},
        {"iJoueursOff.png", button(Glyph::Players, Look::Off)},
        {"iJoueursOn.png", button(Glyph::Players, Look::On)},
        {"iLivreOn.png", button(Glyph::Book, Look::On)},
        {"iLivreOff.png", button(Glyph::Book, Look::Off)},
        {"iPreferences.png", button(Glyph::Preferences, Look::Inactive)},
        {"iPreferencesOn.png", button(Glyph::Preferences, Look::On)},
        {"iPreferencesOff.png", button(Glyph::Preferences, Look::Off)},
        {"iRound.png", gfx::roundBadge},
        {"iSansSonOff.png", button(Glyph::SoundOff, Look::Off)},
        {"iSansSonOn.png", button(Glyph::SoundOff, Look::On)},
        {"iStatOff.png", button(Glyph::Statistics, Look::Off)},
        {"iStatOn.png", button(Glyph::Statistics, Look::On)},
        {"iTopOff.png", button(Glyph::Top, Look::Off)},
        {"iTopOn.png", button(Glyph::Top, Look::On)},
        {"iOr.png", medal(1)},
        {"iArgent.png", medal(2)},
        {"iBronze.png", medal(3)},
        {"iSupprimerOff.png", [](qreal k) { return gfx::deleteButton(false, k); }},
        {"iSupprimerOn.png", [](qreal k) { return gfx::deleteButton(true, k); }},
        {"iValiderOff.png", [](qreal k) { return gfx::saveButton(false, k); }},
        {"iValiderOn.png", [](qreal k) { return gfx::saveButton(true, k); }},
    };
}

// The sheets, drawn at their size only: the table scales their cells whatever the screen.
std::vector<Picture> sheets(Group g) {
    if (g == Group::Backs)
        return {{"iCD.png", [](qreal) { return gfx::backSheet(); }}};
    if (g == Group::Faces)
        return {{"iCFA.png", [](qreal) { return gfx::faceSheet(1); }},
                {"iCFC.png", [](qreal) { return gfx::faceSheet(2); }},
                {"iCFM.png", [](qreal) { return gfx::faceSheet(3); }},
                {"iCFN.png", [](qreal) { return gfx::faceSheet(4); }}};
    return {};
}

QStringList numbered(const char* prefix, int count) {
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << QStringLiteral("%1%2.wav")
                     .arg(QLatin1String(prefix))
                     .arg(n, 2, 10, QLatin1Char('0'));
    return names;
}

// Each picture is drawn and compressed on a thread of its own: the four face sheets take most of
// the time, and they do not depend on each other.
bool writePictures(const std::vector<Picture>& pictures, const QString& dir, bool withTwin) {
    std::vector<std::future<bool>> written;
    for (const auto& [name, paint] : pictures)
        written.push_back(std::async(std::launch::async, [&, name = name, paint = paint] {
            bool ok = gfx::writePng(paint(1), dir + QLatin1Char('/') + name);
            if (withTwin)
                ok = gfx::writePng(paint(2), dir + QLatin1Char('/') + twiceAsSharp(name)) && ok;
            return ok;
        }));
    bool ok = true;
    for (auto& w : written)
        ok = w.get() && ok;
    return ok;
}

// Every one-shot sound (effects and birds) is levelled to one loudness, and the music sits 4 dB
// above it: the tunes carry the panel and the windows, and a card being played is never lost
// under them. Both are loudest-100 ms RMS relative to full scale.
constexpr float kOneShotDbfs = -14.5f;
constexpr float kMusicDbfs = -10.5f;
// The music is most of the game's download: it is written at 32 kHz, which keeps everything up to
// about 14 kHz, where the tunes have little left to lose.
constexpr int kMusicRate = 32000;

float fromDb(float db) {
    return std::pow(10.0f, db / 20.0f);
}

bool saveSounds(const QStringList& names, const std::vector<snd::Signal>& sounds,
                const QString& dir, const std::function<snd::Mastering(const QString&)>& master) {
    bool ok = true;
    for (int k = 0; k < names.size(); ++k) {
        if (!snd::writeWav(dir + QLatin1Char('/') + names[k], sounds[k], master(names[k]))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(names[k]));
            ok = false;
        }
    }
    return ok;
}

// Effects and birds reach the common loudness whatever their peaks and lose the inaudible end of
// their echoes, so a short effect stays short. The points sound, heard at most clashes, stays
// under 0.8 s.
snd::Mastering oneShot(const QString& name) {
    snd::Mastering m;
    m.loudness = fromDb(kOneShotDbfs);
    m.limit = true;
    m.tailFloor = 0.004f;
    if (name == QLatin1String("S07.wav"))
        m.maxLength = 0.8f;
    return m;
}

snd::Mastering music(const QString& name) {
    snd::Mastering m;
    m.loudness = fromDb(kMusicDbfs);
    m.fadeOut = 0.4f;
    m.rate = kMusicRate;
    m.seamlessLoop = name == QLatin1String("M01.wav") || name == QLatin1String("M04.wav");
    return m;
}

} // namespace

QStringList fileNames(Group g) {
    switch (g) {
    case Group::Effects:
        return numbered("S", 14);
    case Group::Music:
        return numbered("M", 5);
    case Group::Birds:
        return numbered("A", 10);
    case Group::Interface: {
        QStringList names;
        for (const Picture& p : interfacePictures())
            names << p.first << twiceAsSharp(p.first);
        return names;
    }
    default: {
        QStringList names;
        for (const Picture& p : sheets(g))
            names << p.first;
        return names;
    }
    }
}

QString twiceAsSharp(const QString& name) {
    QString twin = name;
    return twin.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
}

bool groupFromName(const QString& name, Group* out) {
    static const std::pair<const char*, Group> names[] = {
        {"faces", Group::Faces},     {"backs", Group::Backs}, {"interface", Group::Interface},
        {"effects", Group::Effects}, {"music", Group::Music}, {"birds", Group::Birds}};
    for (const auto& [n, g] : names)
        if (name == QLatin1String(n)) {
            *out = g;
            return true;
        }
    return false;
}

bool writeGroup(Group g, const QString& dir) {
    QDir().mkpath(dir);
    switch (g) {
    case Group::Effects:
        return saveSounds(fileNames(g), snd::soundEffects(), dir, oneShot);
    case Group::Music: {
        const std::vector<snd::Signal> tunes = {snd::panelTheme(), snd::aboutWaltz(),
                                                snd::rulesPolka(), snd::statisticsNocturne(),
                                                snd::championsFanfare()};
        return saveSounds(fileNames(g), tunes, dir, music);
    }
    case Group::Birds:
        return saveSounds(fileNames(g), snd::birdCalls(), dir, oneShot);
    case Group::Interface:
        return writePictures(interfacePictures(), dir, true);
    default:
        return writePictures(sheets(g), dir, false);
    }
}

} // namespace assets
