#include "Catalogue.h"

#include "Birds.h"
#include "Buttons.h"
#include "CardBacks.h"
#include "CardFaces.h"
#include "Effects.h"
#include "Emblems.h"
#include "Music.h"
#include "Wav.h"

#include <QDir>
#include <QImage>
#include <QImageWriter>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace assets {

namespace {

using Painter = std::function<QImage()>;
using Picture = std::pair<QString, Painter>;

std::vector<Picture> interfacePictures() {
    using gfx::Glyph;
    using gfx::Look;
    auto button = [](Glyph g, Look l) { return [g, l] { return gfx::sideButton(g, l); }; };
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
        {"iOr.png", [] { return gfx::medal(1); }},
        {"iArgent.png", [] { return gfx::medal(2); }},
        {"iBronze.png", [] { return gfx::medal(3); }},
        {"iSupprimerOff.png", [] { return gfx::deleteButton(false); }},
        {"iSupprimerOn.png", [] { return gfx::deleteButton(true); }},
        {"iValiderOff.png", [] { return gfx::saveButton(false); }},
        {"iValiderOn.png", [] { return gfx::saveButton(true); }},
    };
}

std::vector<Picture> pictures(Group g) {
    if (g == Group::Backs)
        return {{"iCD.png", gfx::backSheet}};
    if (g == Group::Faces)
        return {{"iCFA.png", [] { return gfx::faceSheet(1); }},
                {"iCFC.png", [] { return gfx::faceSheet(2); }},
                {"iCFM.png", [] { return gfx::faceSheet(3); }},
                {"iCFN.png", [] { return gfx::faceSheet(4); }}};
    if (g == Group::Interface)
        return interfacePictures();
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

bool savePng(const QImage& img, const QString& path) {
    // QImageWriter adds no time stamp or text chunk, so identical pictures give identical files.
    QImageWriter w(path, "png");
    w.setCompression(9);
    if (!w.write(img.convertToFormat(QImage::Format_ARGB32))) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                     qPrintable(w.errorString()));
        return false;
    }
    return true;
}

bool saveSounds(const QStringList& names, const std::vector<snd::Signal>& sounds,
                const QString& dir, const snd::Mastering& m) {
    bool ok = true;
    for (int k = 0; k < names.size(); ++k) {
        snd::Mastering mk = m;
        if (names[k] == QLatin1String("M01.wav") || names[k] == QLatin1String("M04.wav"))
            mk.seamlessLoop = true;
        if (!snd::writeWav(dir + QLatin1Char('/') + names[k], sounds[k], mk)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(names[k]));
            ok = false;
        }
    }
    return ok;
}

// Effects and birds are levelled on loudness and lose the inaudible end of their echoes, so a
// short effect stays short.
snd::Mastering loudnessMatched(float loudness) {
    snd::Mastering m;
    m.loudness = loudness;
    m.tailFloor = 0.004f;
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
    default: {
        QStringList names;
        for (const Picture& p : pictures(g))
            names << p.first;
        return names;
    }
    }
}

QStringList allPictureNames() {
    return fileNames(Group::Faces) + fileNames(Group::Backs) + fileNames(Group::Interface);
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
        return saveSounds(fileNames(g), snd::soundEffects(), dir, loudnessMatched(0.25f));
    case Group::Music: {
        const std::vector<snd::Signal> tunes = {snd::panelTheme(), snd::aboutWaltz(),
                                                snd::rulesPolka(), snd::statisticsNocturne(),
                                                snd::championsFanfare()};
        snd::Mastering m;
        m.fadeOut = 0.4f;
        return saveSounds(fileNames(g), tunes, dir, m);
    }
    case Group::Birds:
        return saveSounds(fileNames(g), snd::birdCalls(), dir, loudnessMatched(0.25f));
    default: {
        bool ok = true;
        for (const Picture& p : pictures(g))
            ok = savePng(p.second(), dir + QLatin1Char('/') + p.first) && ok;
        return ok;
    }
    }
}

} // namespace assets
