/*
 * Paints four small emblems as images, from the back layer forwards, so that later shapes hide the
 * edges of earlier ones. Each function takes a canvas, draws in fixed units whatever the scale,
 * and returns the image. Suit symbols and letters come as painter paths and are filled like the
 * other shapes, while the icon reuses a finished card back and two card faces.
 */
#include "Emblems.h"

#include "Canvas.h"
#include "CardBacks.h"
#include "CardFaces.h"
#include "Fonts.h"
#include "Suits.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

constexpr qreal kPi = 3.14159265358979;

} // namespace

QImage dealerChip(qreal scale) {
    QImage img = canvas(56, 56, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(28, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawEllipse(c + QPointF(0, 1.5), 26, 26);
    p.setBrush(QColor(0xb3, 0x12, 0x2a));
    p.drawEllipse(c, 26, 26);
    // Edge spots, as on a casino chip.
    p.setBrush(QColor(0xfb, 0xf7, 0xee));
    // Eight spots 45 degrees apart, each 0.32 radians wide, about 18 degrees, from radius 19 to
    // the rim at 26. The face drawn later has radius 17, which leaves a thin red ring inside them.
    for (int k = 0; k < 8; ++k) {
        QPainterPath spot;
        const qreal a0 = k * kPi / 4 - 0.16, a1 = k * kPi / 4 + 0.16;
        spot.moveTo(c + QPointF(std::cos(a0), std::sin(a0)) * 19);
        spot.lineTo(c + QPointF(std::cos(a0), std::sin(a0)) * 26);
        spot.lineTo(c + QPointF(std::cos(a1), std::sin(a1)) * 26);
        spot.lineTo(c + QPointF(std::cos(a1), std::sin(a1)) * 19);
        spot.closeSubpath();
        p.drawPath(spot);
    }
    QRadialGradient face(c + QPointF(-5, -6), 22);
    face.setColorAt(0, QColor(0xff, 0xff, 0xfb));
    face.setColorAt(1, QColor(0xe8, 0xe0, 0xcc));
    p.setBrush(face);
    p.setPen(QPen(QColor(0xd9, 0xa2, 0x26), 1.6));
    p.drawEllipse(c, 17, 17);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1b, 0x1b, 0x1f));
    p.drawPath(textPath(QStringLiteral("D"), Typeface::ClassicSerif, 17, c));
    return img;
}

QImage roundBadge(qreal scale) {
    QImage img = canvas(96, 128, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A shield with a pointed foot, gold rimmed, on a cream field.
    QPainterPath shield;
    shield.moveTo(8, 14);
    shield.quadTo(48, 2, 88, 14);
    shield.lineTo(88, 82);
    shield.cubicTo(88, 102, 66, 114, 48, 124);
    shield.cubicTo(30, 114, 8, 102, 8, 82);
    shield.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(shield.translated(0, 2));
    QLinearGradient rim(0, 0, 96, 128);
    rim.setColorAt(0, QColor(0xf6, 0xd7, 0x7a));
    rim.setColorAt(0.5, QColor(0xc8, 0x94, 0x2a));
    rim.setColorAt(1, QColor(0xf0, 0xc8, 0x5c));
    p.setBrush(rim);
    p.drawPath(shield);
    // Shrinks the shield for the cream field. Qt applies the last call first: a point is moved by
    // (-48, -62), scaled, then moved back by (48, 64). The corner (8, 14) lands on (12.8, 20.8)
    // and the foot (48, 124) on (48, 119.8), so the gold rim is wider at the top.
    QTransform inset;
    inset.translate(48, 64);
    inset.scale(0.88, 0.9);
    inset.translate(-48, -62);
    QLinearGradient field(0, 10, 0, 120);
    field.setColorAt(0, QColor(0xff, 0xfb, 0xee));
    field.setColorAt(1, QColor(0xf1, 0xe4, 0xc4));
    p.setBrush(field);
    p.drawPath(inset.map(shield));
    // The four suits in a row across the top, the point of the shield keeps a small spade.
    const QColor black(0x1b, 0x1b, 0x1f), red(0xc4, 0x12, 0x2a);
    for (int s = 0; s < 4; ++s) {
        p.setBrush(isRed(static_cast<Suit>(s)) ? red : black);
        p.drawPath(suitPath(static_cast<Suit>(s), 11, QPointF(27 + 14 * s, 22)));
    }
    p.setPen(QPen(QColor(0xc8, 0x94, 0x2a), 1.2));
    // The two lines bound the space for the number; the lower is shorter as the shield narrows
    // there.
    p.drawLine(QPointF(20, 32), QPointF(76, 32));
    p.drawLine(QPointF(26, 104), QPointF(70, 104));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc8, 0x94, 0x2a));
    p.drawPath(suitPath(Suit::Diamond, 9, QPointF(48, 112)));
    return img;
}

QImage medal(int place, qreal scale) {
    QImage img = canvas(64, 88, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor metals[][3] = {
        {QColor(0xff, 0xea, 0x8a), QColor(0xe0, 0xaa, 0x2a), QColor(0x9a, 0x6a, 0x10)},
        {QColor(0xfa, 0xfb, 0xfd), QColor(0xb8, 0xbe, 0xc8), QColor(0x70, 0x76, 0x82)},
        {QColor(0xf6, 0xc0, 0x90), QColor(0xc0, 0x74, 0x3a), QColor(0x7a, 0x40, 0x18)}};
    // The clamp covers the table alone: 0 takes gold and 5 takes bronze, while the numeral drawn
    // below is place as given.
    const QColor* m = metals[std::clamp(place, 1, 3) - 1];
    // Ribbon: two crossing straps.
    const QColor straps[] = {QColor(0xb8, 0x1c, 0x2c), QColor(0x1f, 0x4f, 0xa8)};
    // d mirrors the strap about x = 32: side 0 runs from the top right to the lower left, side 1
    // the other way and over it. Both end at y = 38, where the disc, whose top is at 35, covers
    // their ends.
    for (int side = 0; side < 2; ++side) {
        QPainterPath strap;
        const qreal d = side ? 1 : -1;
        strap.moveTo(32 - d * 24, 0);
        strap.lineTo(32 - d * 10, 0);
        strap.lineTo(32 + d * 8, 38);
        strap.lineTo(32 - d * 6, 38);
        strap.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(straps[side]);
        p.drawPath(strap);
        p.setBrush(QColor(255, 255, 255, 60));
        QPainterPath stripe;
        stripe.moveTo(32 - d * 18, 0);
        stripe.lineTo(32 - d * 15, 0);
        stripe.lineTo(32 + d * 2, 38);
        stripe.lineTo(32 - d * 1, 38);
        stripe.closeSubpath();
        p.drawPath(stripe);
    }
    const QPointF c(32, 60);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(c + QPointF(0, 1.5), 25, 25);
    QRadialGradient disc(c + QPointF(-8, -9), 30);
    disc.setColorAt(0, m[0]);
    disc.setColorAt(0.6, m[1]);
    disc.setColorAt(1, m[2]);
    p.setBrush(disc);
    p.setPen(QPen(m[2], 1.4));
    p.drawEllipse(c, 25, 25);
    p.setPen(QPen(m[0], 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 19.5, 19.5);
    p.setPen(Qt::NoPen);
    p.setBrush(m[2]);
    // The numeral is drawn twice, dark and slightly offset, then pale on top, which makes it look
    // raised.
    p.drawPath(textPath(QString::number(place), Typeface::ClassicSerif, 22, c + QPointF(0.8, 1)));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawPath(textPath(QString::number(place), Typeface::ClassicSerif, 22, c));
    return img;
}

QImage applicationIcon(qreal scale) {
    QImage img = canvas(256, 256, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QRadialGradient felt(QPointF(128, 110), 170);
    felt.setColorAt(0, QColor(0x2e, 0x8a, 0x55));
    felt.setColorAt(1, QColor(0x0f, 0x45, 0x28));
    p.setPen(QPen(QColor(0xd9, 0xb0, 0x4c), 5));
    p.setBrush(felt);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    // Three cards fanned from a point below the middle.
    const QImage cards[] = {cardBack(6), cardFace(1, Rank::Jack, Suit::Heart),
                            cardFace(1, Rank::Ace, Suit::Spade)};
    const qreal angles[] = {-22, 0, 22};
    // Later cards cover earlier ones, so the ace on the right lies on top; save and restore stop
    // the transforms from adding up.
    for (int k = 0; k < 3; ++k) {
        p.save();
        // Read from the last call up: the card is centred with its bottom edge 40 units above the
        // origin, shrunk, turned and moved to (128, 226). The pivot thus lies 16 units below each
        // card, which spreads the fan. In another order the cards would turn about another point.
        p.translate(128, 226);
        p.rotate(angles[k]);
        p.scale(0.4, 0.4);
        p.translate(-kCardWidth / 2.0, -kCardHeight - 40);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRoundedRect(QRectF(6, 8, kCardWidth, kCardHeight), 16, 16);
        p.drawImage(0, 0, cards[k]);
        p.restore();
    }
    return img;
}

} // namespace gfx
