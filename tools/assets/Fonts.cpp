/*
 * Registers the fonts with Qt and turns short texts into outlines of a given capital height.
 * loadFonts() fills the map of family names, which textPath() then reads, so it must run first,
 * once the Qt application object exists.
 */
#include "Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <cstdio>
#include <map>

namespace gfx {

namespace {

struct FontFile {
    Typeface face;
    const char* path;
    const char* fallback;
};

const FontFile kFiles[] = {
    {Typeface::ClassicSerif, "/usr/share/fonts/opentype/urw-base35/C059-Bold.otf", "DejaVu Serif"},
    {Typeface::Grotesque, "/usr/share/fonts/opentype/urw-base35/NimbusSans-Bold.otf",
     "DejaVu Sans"},
    {Typeface::Geometric, "/usr/share/fonts/opentype/urw-base35/URWGothic-Demi.otf", "DejaVu Sans"},
    {Typeface::Sans, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "DejaVu Sans"},
};

std::map<Typeface, QString>& families() {
    static std::map<Typeface, QString> map;
    return map;
}

} // namespace

bool loadFonts() {
    bool all = true;
    for (const FontFile& f : kFiles) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(f.path));
        const QStringList names =
            id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        // Covers a file that could not be added, where id is -1, as well as one without families.
        // The loop goes on with the fallback, and the caller learns of it from the return value.
        if (names.isEmpty()) {
            std::fprintf(stderr, "font file missing: %s (run tools/setup.sh)\n", f.path);
            families()[f.face] = QString::fromLatin1(f.fallback);
            all = false;
        } else {
            families()[f.face] = names.first();
        }
    }
    return all;
}

QPainterPath textPath(const QString& text, Typeface face, qreal capHeight, QPointF centre) {
    QFont font(families()[face]);
    font.setPixelSize(100);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Scale from a reference capital so that every rank has the same visual height.
    QPainterPath ref;
    ref.addText(0, 0, font, QStringLiteral("H"));
    // The text is laid out at 100 pixels and scaled by the height of H: if H measures 72 units, a
    // capHeight of 50 gives k = 0.69. Measuring the text itself would shrink a Q with its tail.
    const qreal k = capHeight / ref.boundingRect().height();
    QTransform t;
    t.scale(k, k);
    path = t.map(path);
    const QRectF box = path.boundingRect();
    // Centres the drawn outline, not the baseline or the advance width.
    return path.translated(centre - box.center());
}

} // namespace gfx
