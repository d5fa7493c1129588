/*
 * Draws the card backs and lays them side by side on one sheet. Each back starts as a blank card;
 * its pattern is then painted through a clip in the shape of the inner panel, and a border goes on
 * after the clip is lifted. The patterns freely draw past the panel and count on that clip, and
 * they inherit the painter's pen and brush, so each sets what it needs. Later shapes cover earlier
 * ones, which makes the painting order part of each design.
 */
#include "CardBacks.h"

#include "Fonts.h"
#include "Suits.h"
#include "Synth.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace gfx {

namespace {

// Space between the card's edge and the patterned panel; the outer border line runs inside it.
constexpr qreal kMargin = 13;
const QRectF kPanel(kMargin, kMargin, kCardWidth - 2 * kMargin, kCardHeight - 2 * kMargin);

QPainterPath panelPath() {
    QPainterPath p;
    p.addRoundedRect(kPanel, 9, 9);
    return p;
}

void lattice(QPainter& p) {
    p.fillRect(kPanel, QColor(0xa3, 0x16, 0x2b));
    // A wide dark pass, then a thin light one on the same lines, gives edged ribbons. Doing all
    // the dark lines first keeps them from cutting through the light ones where they cross.
    for (int pass = 0; pass < 2; ++pass) {
        p.setPen(
            QPen(pass ? QColor(0xf3, 0xc6, 0xc0) : QColor(0x7a, 0x0c, 0x1c), pass ? 1.1 : 3.2));
        for (int k = -30; k < 30; ++k) {
            const qreal x = k * 18.0;
            // Moving as far across as down makes the lines run at 45 degrees, so they must start
            // well left of the card to reach its lower part.
            p.drawLine(QPointF(x, 0), QPointF(x + kCardHeight, kCardHeight));
            p.drawLine(QPointF(x, kCardHeight), QPointF(x + kCardHeight, 0));
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf3, 0xc6, 0xc0));
    // Rows are 9 apart and odd rows shift by half of the 18-unit step. For j = -1 the remainder is
    // -1, a shift to the left that lands on the same staggered grid.
    for (int i = -12; i < 28; ++i)
        for (int j = -2; j < 30; ++j)
            p.drawEllipse(QPointF(i * 18 + (j % 2) * 9, j * 9.0), 1.4, 1.4);
    // A monogram medallion in the middle of the lattice.
    const QPointF c(kCardWidth / 2.0, kCardHeight / 2.0);
    p.setBrush(QColor(0xa3, 0x16, 0x2b));
    p.setPen(QPen(QColor(0xf3, 0xc6, 0xc0), 3));
    p.drawEllipse(c, 50, 68);
    p.setPen(QPen(QColor(0xf3, 0xc6, 0xc0), 1.2));
    p.drawEllipse(c, 43, 61);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf3, 0xc6, 0xc0));
    p.drawPath(textPath(QStringLiteral("G"), Typeface::ClassicSerif, 56, c));
    for (int s = 0; s < 4; ++s) {
        // Values 0 and 1 go above the monogram, 2 and 3 below, left before right. The cast needs
        // the four suits to be numbered 0 to 3.
        const QPointF at = c + QPointF(0, s < 2 ? -47 : 47) + QPointF(s % 2 ? 12 : -12, 0);
        p.drawPath(suitPath(static_cast<Suit>(s), 11, at));
    }
}

void rosettes(QPainter& p) {
    QRadialGradient g(kCardWidth / 2.0, kCardHeight / 2.0, 260);
    g.setColorAt(0, QColor(0x2a, 0x52, 0xa8));
    g.setColorAt(1, QColor(0x12, 0x26, 0x5c));
    p.fillRect(kPanel, g);
    // Without this the circles would be filled with the card's cream colour, still set from
    // cardBack, and hide each other.
    p.setBrush(Qt::NoBrush);
    const qreal r = 22;
    p.setPen(QPen(QColor(0xb8, 0xd0, 0xff, 200), 1.3));
    for (int row = -1; row < 14; ++row)
        for (int col = -1; col < 9; ++col) {
            // Centres are about 38.1 apart in a row, and just as far from their nearest neighbours
            // in the next row. At that spacing three neighbouring circles of radius 22 meet in one
            // point, which forms the petals.
            const QPointF c(col * r * std::sqrt(3.0) + (row % 2) * r * std::sqrt(3.0) / 2,
                            row * r * 1.5);
            p.drawEllipse(c, r, r);
        }
    p.setPen(QPen(QColor(0xe8, 0xc8, 0x6a), 2.2));
    p.drawEllipse(QPointF(kCardWidth / 2.0, kCardHeight / 2.0), 62, 62);
    // Only the inner disc is filled, so the pattern still shows in the 8-unit band inside the gold
    // ring.
    p.setBrush(QColor(0x12, 0x26, 0x5c));
    p.drawEllipse(QPointF(kCardWidth / 2.0, kCardHeight / 2.0), 54, 54);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0xc8, 0x6a));
    for (int s = 0; s < 4; ++s) {
        // Quarter turns starting at -45 degrees put the suits on the diagonals, about 17 units
        // across and down from the centre, the first at the upper right.
        const qreal a = s * 3.14159265 / 2 - 3.14159265 / 4;
        p.drawPath(suitPath(
            static_cast<Suit>(s), 30,
            QPointF(kCardWidth / 2.0 + 24 * std::cos(a), kCardHeight / 2.0 + 24 * std::sin(a))));
    }
}

void tartan(QPainter& p) {
    p.fillRect(kPanel, QColor(0x1d, 0x5a, 0x36));
    // Paints one direction of stripes in a repeat of 44 units. The colours are translucent, so the
    // second direction mixes with the first at the crossings as woven threads do.
    auto bands = [&](bool vertical) {
        for (int k = 0; k < 14; ++k) {
            const qreal at = k * 44.0;
            auto band = [&](qreal off, qreal w, QColor c) {
                QRectF r = vertical ? QRectF(at + off, 0, w, kCardHeight)
                                    : QRectF(0, at + off, kCardWidth, w);
                p.fillRect(r, c);
            };
            band(0, 16, QColor(0x14, 0x2a, 0x5a, 150));
            // In the third repeat, k = 2, this thin stripe runs from 110 to 113.
            band(22, 3, QColor(0xe8, 0xc0, 0x3a, 170));
            band(32, 8, QColor(0x0c, 0x24, 0x18, 140));
            band(40, 2, QColor(0xd0, 0x2a, 0x2a, 190));
        }
    };
    bands(true);
    bands(false);
    // Fine twill: diagonal hatching gives the cloth its weave.
    p.setPen(QPen(QColor(0, 0, 0, 28), 1));
    for (int k = -60; k < 60; ++k)
        p.drawLine(QPointF(k * 4.0, 0), QPointF(k * 4.0 + kCardHeight, kCardHeight));
}

void deco(QPainter& p) {
    p.fillRect(kPanel, QColor(0x14, 0x14, 0x18));
    const QColor gold(0xd9, 0xb0, 0x4c);
    p.setPen(QPen(gold, 1.2));
    // The same fan at both ends: 25 rays at 7.5 degree steps from a point 8 units inside the
    // panel, the lower one turned upward by the sign of dy.
    for (int end = 0; end < 2; ++end) {
        const QPointF o(kCardWidth / 2.0, end ? kPanel.bottom() - 8 : kPanel.top() + 8);
        for (int k = 0; k <= 24; ++k) {
            const qreal a = 3.14159265 * k / 24;
            const qreal dy = end ? -std::sin(a) : std::sin(a);
            p.drawLine(o, o + QPointF(std::cos(a) * 300, dy * 300));
        }
        p.setBrush(QColor(0x14, 0x14, 0x18));
        // Largest first, because each filled disc covers what lies under it; the other way round
        // only the outermost ring would remain.
        for (int ring = 3; ring >= 1; --ring)
            p.drawEllipse(o, ring * 22.0, ring * 22.0);
        p.setBrush(Qt::NoBrush);
    }
    // The central lozenge with a spade in gold.
    QPainterPath lozenge;
    const QPointF c(kCardWidth / 2.0, kCardHeight / 2.0);
    lozenge.moveTo(c + QPointF(0, -70));
    lozenge.lineTo(c + QPointF(52, 0));
    lozenge.lineTo(c + QPointF(0, 70));
    lozenge.lineTo(c + QPointF(-52, 0));
    lozenge.closeSubpath();
    // A dark fill keeps the rays from running behind the spade.
    p.setBrush(QColor(0x14, 0x14, 0x18));
    p.setPen(QPen(gold, 2.5));
    p.drawPath(lozenge);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(suitPath(Suit::Spade, 52, c));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 2));
    p.drawRoundedRect(kPanel.adjusted(7, 7, -7, -7), 5, 5);
}

// Ten corners 36 degrees apart, alternating between r and 0.42 r, give five points; the first one
// is straight up, as y grows downward.
QPainterPath star(QPointF c, qreal r) {
    QPainterPath s;
    for (int k = 0; k < 10; ++k) {
        const qreal a = -3.14159265 / 2 + k * 3.14159265 / 5;
        const qreal rr = k % 2 ? r * 0.42 : r;
        const QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        if (k == 0)
            s.moveTo(pt);
        else
            s.lineTo(pt);
    }
    s.closeSubpath();
    return s;
}

void nightSky(QPainter& p) {
    QLinearGradient g(0, 0, 0, kCardHeight);
    g.setColorAt(0, QColor(0x2a, 0x12, 0x5a));
    g.setColorAt(1, QColor(0x5c, 0x1e, 0x78));
    p.fillRect(kPanel, g);
    // The fixed seed gives the same sky on each run; another draw inside the loop would move the
    // stars after it.
    snd::Noise rng(2024);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 70; ++k) {
        // These ranges and the moon's position are plain numbers, so a change of card size does
        // not carry over to them.
        const QPointF c(rng.uniform(10, 260), rng.uniform(10, 402));
        const qreal r = rng.uniform(2.0, 7.5);
        p.setBrush(QColor(0xff, 0xec, 0xb0, static_cast<int>(rng.uniform(120, 255))));
        p.drawPath(star(c, r));
    }
    // A crescent moon.
    QPainterPath moon;
    moon.addEllipse(QPointF(135, 206), 46, 46);
    QPainterPath bite;
    // The bite lies 20 right and 14 up from the moon's centre and reaches past its edge there,
    // leaving the crescent thickest at the lower left.
    bite.addEllipse(QPointF(155, 192), 40, 40);
    p.setBrush(QColor(0xff, 0xe9, 0xa8));
    // Cut out as a shape, since painting the bite over the moon would leave a flat patch on the
    // gradient and the stars.
    p.drawPath(moon.subtracted(bite));
}

void farmyard(QPainter& p) {
    p.fillRect(kPanel, QColor(0xf4, 0xe6, 0xc4));
    // Rays of a rising sun behind the emblem.
    const QPointF c(kCardWidth / 2.0, kCardHeight / 2.0);
    p.setPen(Qt::NoPen);
    // Every second sector of 15 degrees is filled, so 12 rays alternate with 12 gaps.
    for (int k = 0; k < 24; k += 2) {
        QPainterPath ray;
        const qreal a0 = k * 3.14159265 / 12, a1 = (k + 1) * 3.14159265 / 12;
        ray.moveTo(c);
        ray.lineTo(c + QPointF(std::cos(a0), std::sin(a0)) * 320);
        ray.lineTo(c + QPointF(std::cos(a1), std::sin(a1)) * 320);
        ray.closeSubpath();
        p.setBrush(QColor(0xe9, 0xc9, 0x8a));
        p.drawPath(ray);
    }
    // Two discs, the smaller in the background colour, leave a ring 8 units wide and clear the
    // rays from behind the bird.
    p.setBrush(QColor(0xc2, 0x4e, 0x1c));
    p.drawEllipse(c, 78, 78);
    p.setBrush(QColor(0xf4, 0xe6, 0xc4));
    p.drawEllipse(c, 70, 70);
    // A point is first enlarged by 1.12 and then moved, so the silhouette's x = 50 lands on the
    // card's centre line: 50 x 1.12 = 56.
    QTransform t;
    t.translate(c.x() - 56, c.y() - 58);
    t.scale(1.12, 1.12);
    p.setBrush(QColor(0x5a, 0x2a, 0x12));
    p.drawPath(t.map(roosterSilhouette()));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xc2, 0x4e, 0x1c), 3));
    p.drawRoundedRect(kPanel.adjusted(8, 8, -8, -8), 6, 6);
    p.setPen(QPen(QColor(0xc2, 0x4e, 0x1c), 1.2));
    p.drawRoundedRect(kPanel.adjusted(14, 14, -14, -14), 4, 4);
}

// Overlapping discs in rows 13 units apart, odd rows shifted by half a disc width. Each row covers
// the lower part of the one above, so painting from top to bottom is what makes the scales.
void waves(QPainter& p) {
    p.fillRect(kPanel, QColor(0x0e, 0x6e, 0x78));
    const qreal r = 26;
    for (int row = 0; row < 36; ++row)
        for (int col = -1; col < 7; ++col) {
            const QPointF c(col * 2 * r + (row % 2) * r, row * r / 2.0);
            // Radii 26, 19.5, 13 and 6.5, largest first since each is filled; even rings take the
            // background colour and separate the pale ones.
            for (int ring = 4; ring >= 1; --ring) {
                p.setPen(Qt::NoPen);
                p.setBrush(ring % 2 ? QColor(0xe6, 0xf4, 0xf2) : QColor(0x0e, 0x6e, 0x78));
                p.drawEllipse(c, r * ring / 4.0, r * ring / 4.0);
            }
        }
}

void chevrons(QPainter& p) {
    p.fillRect(kPanel, QColor(0x6a, 0x2a, 0x16));
    const QColor colours[] = {QColor(0xe8, 0x8a, 0x2a), QColor(0xf4, 0xd2, 0x8a),
                              QColor(0x6a, 0x2a, 0x16), QColor(0xb8, 0x4a, 0x1e)};
    const qreal step = 30;
    for (int k = -2; k < 20; ++k) {
        QPainterPath z;
        const qreal y = k * step;
        z.moveTo(0, y);
        for (int i = 0; i <= 10; ++i)
            z.lineTo(i * 30.0, y + (i % 2 ? 16 : 0));
        // Returns along the same zigzag 15 units lower. Bands start 30 apart, so background of the
        // same width shows between them.
        for (int i = 10; i >= 0; --i)
            z.lineTo(i * 30.0, y + (i % 2 ? 16 : 0) + step * 0.5);
        z.closeSubpath();
        p.setPen(Qt::NoPen);
        // Adding 4 keeps the index from going negative, as k starts at -2. The third colour equals
        // the background, so every fourth band reads as a wider gap.
        p.setBrush(colours[(k + 4) % 4]);
        p.drawPath(z);
    }
}

// Two lines in the design's own colour; n indexes the table directly and must be 1 to 8.
void border(QPainter& p, int n) {
    static const QColor lines[] = {QColor(0xa3, 0x16, 0x2b), QColor(0x12, 0x26, 0x5c),
                                   QColor(0x1d, 0x5a, 0x36), QColor(0x14, 0x14, 0x18),
                                   QColor(0x3a, 0x16, 0x5a), QColor(0xc2, 0x4e, 0x1c),
                                   QColor(0x0e, 0x6e, 0x78), QColor(0x6a, 0x2a, 0x16)};
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(lines[n - 1], 2));
    p.drawPath(panelPath());
    p.setPen(QPen(lines[n - 1], 1));
    QPainterPath inner;
    // Despite its name this line lies outside the panel, 5 units out and so 8 from the card's
    // edge.
    inner.addRoundedRect(kPanel.adjusted(-5, -5, 5, 5), 12, 12);
    p.drawPath(inner);
}

} // namespace

// Drawn in a box of about 100 units with its own origin at the top left; the caller scales and
// places it.
QPainterPath roosterSilhouette() {
    QPainterPath b;
    b.setFillRule(Qt::WindingFill);
    // Body and breast.
    b.moveTo(30, 52);
    b.cubicTo(30, 74, 48, 84, 64, 82);
    b.cubicTo(78, 80, 84, 66, 80, 50);
    b.cubicTo(78, 40, 74, 34, 74, 26);
    b.lineTo(64, 26);
    b.cubicTo(62, 38, 56, 46, 44, 46);
    b.cubicTo(38, 46, 34, 46, 30, 52);
    b.closeSubpath();
    // Head, comb, beak and wattle.
    b.addEllipse(QPointF(70, 22), 9, 9);
    QPainterPath comb;
    comb.moveTo(62, 16);
    comb.cubicTo(62, 6, 66, 8, 67, 12);
    comb.cubicTo(68, 3, 73, 4, 73, 11);
    comb.cubicTo(76, 4, 81, 7, 78, 16);
    comb.closeSubpath();
    b.addPath(comb);
    QPainterPath beak;
    beak.moveTo(78, 19);
    beak.lineTo(88, 23);
    beak.lineTo(78, 26);
    beak.closeSubpath();
    b.addPath(beak);
    b.addEllipse(QPointF(76, 32), 3, 5);
    // Tail: three sweeping feathers.
    for (int k = 0; k < 3; ++k) {
        QPainterPath f;
        // Moves each feather's tip down and to the left: (14, 14), (11.9, 21), then (9.8, 28). All
        // three share the same root on the body.
        const qreal d = k * 7;
        f.moveTo(36, 56);
        f.cubicTo(18 - d, 46 - d, 6 - d, 30 - d * 0.5, 14 - d * 0.3, 14 + d);
        f.cubicTo(16 - d, 30, 28, 42, 42, 48);
        f.closeSubpath();
        b.addPath(f);
    }
    // Legs.
    b.addRect(52, 80, 3.5, 12);
    b.addRect(62, 80, 3.5, 12);
    b.addRect(46, 91, 12, 3);
    b.addRect(60, 91, 12, 3);
    return b;
}

// Paints back n at the full card size, with transparency outside the card's outline.
QImage cardBack(int n) {
    QImage img(kCardWidth, kCardHeight, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = cardOutline();
    p.setPen(QPen(QColor(0x9a, 0x94, 0x88), 1.5));
    p.setBrush(QColor(0xfd, 0xfb, 0xf5));
    p.drawPath(outline);
    // Keeps the unclipped state, so the restore below lifts the clip before the border is drawn;
    // its outer line would otherwise be cut away.
    p.save();
    p.setClipPath(panelPath());
    switch (n) {
    case 1:
        lattice(p);
        break;
    case 2:
        rosettes(p);
        break;
    case 3:
        tartan(p);
        break;
    case 4:
        deco(p);
        break;
    case 5:
        nightSky(p);
        break;
    case 6:
        farmyard(p);
        break;
    case 7:
        waves(p);
        break;
    default:
        chevrons(p);
        break;
    }
    p.restore();
    border(p, n);
    return img;
}

// Back n goes into column n - 1. The loop hands each number up to kColumns to cardBack, so that
// count must stay within the 8 border colours.
QImage backSheet() {
    QImage sheet(kCardWidth * kColumns, kCardHeight, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    for (int n = 1; n <= kColumns; ++n)
        p.drawImage((n - 1) * kCardWidth, 0, cardBack(n));
    return sheet;
}

} // namespace gfx
