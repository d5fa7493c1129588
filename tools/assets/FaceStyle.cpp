/*
 * Fills in the four style records that steer how card faces are drawn, and hands them out by set
 * number. The four-colour and large-index styles start as copies of the classic one, so a change
 * to classic() reaches both wherever they do not override it; modernFlat() sets its fields from
 * nothing.
 */
#include "FaceStyle.h"

namespace gfx {

namespace {

const QColor kBlack(0x1b, 0x1b, 0x1f);
const QColor kRed(0xc4, 0x12, 0x2a);
const QColor kBlue(0x1d, 0x4f, 0xb8);
const QColor kGreen(0x16, 0x80, 0x3c);

void classicCostumes(FaceStyle& s) {
    const QColor blue(0x2c, 0x4f, 0xa3), red(0xc8, 0x1a, 0x2c), gold(0xea, 0xb8, 0x36);
    const QColor dark(0x25, 0x22, 0x2a);
    s.costume[0] = {blue, red, gold, QColor(0x3a, 0x2a, 0x1e)};
    s.costume[1] = {red, blue, gold, QColor(0x5a, 0x3c, 0x22)};
    s.costume[2] = {gold, red, blue, QColor(0x8a, 0x55, 0x2a)};
    s.costume[3] = {red, gold, dark, QColor(0xa8, 0x70, 0x38)};
    s.line = QColor(0x1c, 0x18, 0x1a);
}

FaceStyle classic() {
    // The struct has no default values for its numbers and flags, so a new field must be set here
    // and in modernFlat() or it holds garbage.
    FaceStyle s;
    s.ink[0] = s.ink[1] = kBlack;
    s.ink[2] = s.ink[3] = kRed;
    s.paper = QColor(0xff, 0xfd, 0xf7);
    s.paperShade = QColor(0xf4, 0xef, 0xe2);
    s.edge = QColor(0x9a, 0x94, 0x88);
    s.indexFace = Typeface::ClassicSerif;
    s.indexCap = 50;
    s.indexSuit = 36;
    s.indexMaxWidth = 46;
    s.indexCentre = QPointF(32, 43);
    s.pipSize = 48;
    s.pipSpreadX = 53;
    // Top and bottom rows add up to 412 in each set, so the pips stay centred on y = 206.
    s.pipTop = 82;
    s.pipBottom = 330;
    s.aceSize = 150;
    s.flat = false;
    s.notchedCourt = false;
    classicCostumes(s);
    return s;
}

FaceStyle fourColour() {
    FaceStyle s = classic();
    // Suits 0 and 3 keep the classic black and red, so each suit now has its own colour.
    s.ink[1] = kGreen;
    s.ink[2] = kBlue;
    s.indexFace = Typeface::Grotesque;
    s.paper = QColor(0xff, 0xff, 0xff);
    s.paperShade = QColor(0xf1, 0xf3, 0xf5);
    s.edge = QColor(0x8c, 0x93, 0x9c);
    return s;
}

FaceStyle largeIndex() {
    FaceStyle s = classic();
    s.indexFace = Typeface::Sans;
    s.indexCap = 60;
    s.indexSuit = 44;
    s.indexMaxWidth = 58;
    s.indexCentre = QPointF(40, 44);
    // Pips in narrow columns between the big indices, with a clear margin around each index.
    s.pipSize = 34;
    s.pipSpreadX = 33;
    s.pipTop = 84;
    s.pipBottom = 328;
    s.aceSize = 120;
    s.notchedCourt = true;
    s.paper = QColor(0xff, 0xff, 0xff);
    s.paperShade = QColor(0xf7, 0xf7, 0xf2);
    return s;
}

FaceStyle modernFlat() {
    FaceStyle s;
    // Deep enough to read at 4.5 : 1 or better on the paper, as a 7-pixel index must at the
    // smallest window.
    s.ink[0] = QColor(0x27, 0x35, 0x4a);
    s.ink[1] = QColor(0x0f, 0x7a, 0x6d);
    s.ink[2] = QColor(0xbd, 0x51, 0x00);
    s.ink[3] = QColor(0xd0, 0x2e, 0x48);
    s.paper = s.paperShade = QColor(0xfc, 0xfc, 0xfa);
    s.edge = QColor(0xc9, 0xcd, 0xd3);
    s.indexFace = Typeface::Geometric;
    s.indexCap = 48;
    s.indexSuit = 32;
    s.indexMaxWidth = 50;
    s.indexCentre = QPointF(33, 42);
    s.pipSize = 50;
    s.pipSpreadX = 54;
    s.pipTop = 84;
    s.pipBottom = 328;
    s.aceSize = 170;
    s.flat = true;
    s.notchedCourt = true;
    // Runs after the inks are set, since robe and panel derive from them; lighter(150) makes the
    // panel a brighter tone of the robe.
    for (int k = 0; k < kSuits; ++k) {
        const QColor ink = s.ink[k];
        s.costume[k] = {ink, ink.lighter(150), QColor(0xf6, 0xc4, 0x4a), QColor(0x4a, 0x3b, 0x33)};
    }
    s.line = Qt::transparent;
    return s;
}

} // namespace

const FaceStyle& faceStyle(int set) {
    static const FaceStyle styles[] = {classic(), fourColour(), largeIndex(), modernFlat()};
    // Sets 1 to 4 map to 0 to 3; other numbers wrap round, 5 to the first and 0 to the last, so
    // the index stays in range. The table is built on the first call and lasts until exit, so the
    // reference may be kept.
    return styles[(set - 1) & 3];
}

} // namespace gfx
