/*
 * Tidies the application name, derives colours, limits combining marks, looks up fonts and cuts
 * cells out of picture sheets. The functions keep no state between calls, so they need no set
 * order. The two-form helpers split the work: the short form fetches its input from Qt, the long
 * one computes on what it is given. Contraste rests on Luminance, and TexteLisible rests on
 * Contraste.
 */
#include "core/Utilites.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>

#include <algorithm>
#include <cmath>
#include <string>

namespace Utilites {

QString NomApp(const QString& nomAffiche) {
    const auto titre = [](const QString& s) {
        QString r = s.toLower();
        bool debut = true;
        for (QChar& c : r) {
            if (debut && c.isLetter())
                c = c.toUpper();
            debut = c.isSpace();
        }
        return r;
    };
    // "Valdrime.debug" loses "debug" to become "Valdrime.", and the next line takes out the dot. A
    // letter is capitalised only at the start or just after a space, and the rest is lowered.
    QString nom = titre(nomAffiche.toLower().remove(QStringLiteral("debug")));
    return titre(nom.toLower().remove(QLatin1Char('.')));
}

QString NomApp() {
    const QString exe = QCoreApplication::instance()
                            ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                            : QStringLiteral("Valdrime");
    return NomApp(exe);
}

int PlusPetitEntier(int a, int b) {
    return a < b ? a : b;
}

QColor Teinte(const QColor& couleur, int n) {
    float h = 0, s = 0, v = 0;
    couleur.toHsv().getHsvF(&h, &s, &v);
    if (h < 0) // Qt's hue of a grey
        h = 0;
    // n = 25 adds 0.25 to both, so a value of 0.9 stops at 1.0; a negative n lowers them. A grey
    // has no saturation, so a positive n tints it with hue 0, which is red.
    const float d = static_cast<float>(n / 100.0);
    return QColor::fromHsvF(h, std::clamp(s + d, 0.0f, 1.0f), std::clamp(v + d, 0.0f, 1.0f), 1.0f);
}

namespace {

// The relative luminance of an sRGB colour (WCAG 2).
double Luminance(const QColor& c) {
    const auto lineaire = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = c.toRgb();
    return 0.2126 * lineaire(rgb.redF()) + 0.7152 * lineaire(rgb.greenF()) +
           0.0722 * lineaire(rgb.blueF());
}

} // namespace

double Contraste(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TexteLisible(const QColor& fond) {
    const QColor noir(Qt::black), blanc(Qt::white);
    // Black reaches 4.5 from a luminance of 0.175: (0.175 + 0.05) / 0.05. White would give 1.05 /
    // 0.225, about 4.67, at that point, so black is kept even where white is slightly stronger.
    if (Contraste(noir, fond) >= 4.5)
        return noir;
    return Contraste(blanc, fond) > Contraste(noir, fond) ? blanc : noir;
}

QString BornerAccents(const QString& texte) {
    std::u32string garde;
    garde.reserve(static_cast<size_t>(texte.size()));
    int accents = kAccentsParLettre; // none may come before the first character
    for (const char32_t code : texte.toUcs4()) {
        const bool accent = QChar::isMark(code);
        // Any unmarked character restarts the count. A letter followed by five marks counts 1 to 5
        // and keeps the first three; a leading mark starts from the limit, counts 4 and is
        // dropped.
        accents = accent ? accents + 1 : 0;
        if (!accent || accents <= kAccentsParLettre)
            garde += code;
    }
    return QString::fromUcs4(garde.data(), static_cast<qsizetype>(garde.size()));
}

bool PoliceDisponible(const QString& nom, const QStringList& familles) {
    return std::any_of(familles.cbegin(), familles.cend(), [&nom](const QString& f) {
        return f.compare(nom, Qt::CaseInsensitive) == 0;
    });
}

bool PoliceDisponible(const QString& nom) {
    return PoliceDisponible(nom, QFontDatabase::families());
}

std::shared_ptr<QImage> Decouper(const std::shared_ptr<const QImage>& feuille, int colonne,
                                 int rangee, int colonnes, int rangees) {
    if (!feuille || feuille->isNull() || colonnes < 1 || rangees < 1)
        return nullptr;
    if (colonne < 1 || colonne > colonnes || rangee < 1 || rangee > rangees)
        return nullptr;
    // Rounded down: a sheet 100 pixels wide in 3 columns gives cells of 33, and the last pixel
    // column belongs to no cell.
    const int w = static_cast<int>(static_cast<double>(feuille->width()) / colonnes);
    const int h = static_cast<int>(static_cast<double>(feuille->height()) / rangees);
    if (w < 1 || h < 1)
        return nullptr;
    // The cell's pixels stay the sheet's: the picture reads them in place and keeps the sheet
    // alive as long as it lives. Its data are read-only, so a change to it changes a copy.
    const uchar* coin = feuille->constBits() +
                        static_cast<qsizetype>(h) * (rangee - 1) * feuille->bytesPerLine() +
                        static_cast<qsizetype>(w) * (colonne - 1) * (feuille->depth() / 8);
    if (feuille->depth() % 8 != 0) // pixels smaller than a byte cannot be addressed: copied
        return std::make_shared<QImage>(feuille->copy(w * (colonne - 1), h * (rangee - 1), w, h));
    // QImage does not own an outside buffer, so this heap-held pointer keeps the sheet alive until
    // the cleanup function deletes it. The sheet's own bytesPerLine is passed because each row of
    // the cell is a full sheet row from the next.
    auto* garde = new std::shared_ptr<const QImage>(feuille);
    auto cellule = std::make_shared<QImage>(
        coin, w, h, feuille->bytesPerLine(), feuille->format(),
        [](void* g) { delete static_cast<std::shared_ptr<const QImage>*>(g); }, garde);
    // Indexed pixels are only positions in a colour table, which does not come with the buffer and
    // has to be set separately.
    if (feuille->format() == QImage::Format_Indexed8)
        cellule->setColorTable(feuille->colorTable());
    cellule->setDevicePixelRatio(feuille->devicePixelRatio());
    return cellule;
}

} // namespace Utilites
