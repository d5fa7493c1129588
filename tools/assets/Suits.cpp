/*
 * Gives the number of pips and the label of a rank, and builds the suit symbols and the card
 * border as painter paths. The symbols are made once in a 100 x 100 box and kept in a static
 * table, from which suitPath scales, turns and moves a copy. The label and shape tables are
 * indexed by enum value, so reordering Suit or Rank means reordering them as well.
 */
#include "Suits.h"

#include <QTransform>

namespace gfx {

int pipCount(Rank r) {
    switch (r) {
    case Rank::Ten:
        return 10;
    case Rank::Nine:
        return 9;
    case Rank::Eight:
        return 8;
    case Rank::Seven:
        return 7;
    case Rank::Ace:
        return 1;
    default:
        return 0;
    }
}

QString rankLabel(Rank r) {
    // In the order of the enum, not of strength: Ace has the value 2 and so takes the third entry.
    static const char* labels[] = {"10", "9", "A", "K", "Q", "J", "8", "7"};
    return QString::fromLatin1(labels[static_cast<int>(r)]);
}

namespace {

// Each outline is drawn in a 100 x 100 box with the point or stem downwards.
QPainterPath heart() {
    QPainterPath p;
    p.moveTo(50, 97);
    p.cubicTo(30, 76, 0, 56, 0, 30);
    p.cubicTo(0, 11, 12, 1, 27, 1);
    p.cubicTo(39, 1, 47, 9, 50, 19);
    p.cubicTo(53, 9, 61, 1, 73, 1);
    p.cubicTo(88, 1, 100, 11, 100, 30);
    p.cubicTo(100, 56, 70, 76, 50, 97);
    p.closeSubpath();
    return p;
}

QPainterPath spade() {
    QPainterPath p;
    p.moveTo(50, 0);
    p.cubicTo(68, 22, 100, 38, 100, 60);
    p.cubicTo(100, 75, 89, 84, 76, 84);
    p.cubicTo(66, 84, 58, 79, 54, 72);
    p.cubicTo(55, 84, 60, 93, 72, 100);
    p.lineTo(28, 100);
    p.cubicTo(40, 93, 45, 84, 46, 72);
    p.cubicTo(42, 79, 34, 84, 24, 84);
    p.cubicTo(11, 84, 0, 75, 0, 60);
    p.cubicTo(0, 38, 32, 22, 50, 0);
    p.closeSubpath();
    return p;
}

QPainterPath club() {
    // Each lobe is united separately: overlapping sub-paths would leave holes where they cross.
    auto lobe = [](qreal x, qreal y) {
        QPainterPath e;
        e.addEllipse(QPointF(x, y), 24, 24);
        return e;
    };
    QPainterPath stem;
    stem.moveTo(45, 40);
    stem.lineTo(55, 40);
    stem.cubicTo(55, 80, 60, 92, 72, 100);
    stem.lineTo(28, 100);
    stem.cubicTo(40, 92, 45, 80, 45, 40);
    stem.closeSubpath();
    QPainterPath core;
    core.addRect(38, 40, 24, 24);
    // The side lobes stop at x 48 and start at x 52, so they do not touch; the square, x 38 to 62,
    // bridges the middle.
    return lobe(50, 25)
        .united(lobe(24, 58))
        .united(lobe(76, 58))
        .united(core)
        .united(stem)
        .simplified();
}

QPainterPath diamond() {
    QPainterPath p;
    p.moveTo(50, 0);
    p.quadTo(66, 28, 88, 50);
    p.quadTo(66, 72, 50, 100);
    p.quadTo(34, 72, 12, 50);
    p.quadTo(34, 28, 50, 0);
    p.closeSubpath();
    return p;
}

} // namespace

QPainterPath suitPath(Suit s, qreal height, QPointF centre, bool flipped) {
    static const QPainterPath shapes[] = {spade(), club(), diamond(), heart()};
    const QPainterPath& base = shapes[static_cast<int>(s)];
    // The call written last acts first: the box centre moves to the origin, then come the turn,
    // the scaling and the move to `centre`. At height 50 the tip (50, 0) lands 25 pixels above the
    // centre, or 25 below when flipped.
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(height / 100.0, height / 100.0);
    if (flipped)
        t.rotate(180);
    t.translate(-50, -50);
    return t.map(base);
}

QPainterPath cardOutline(qreal inset, qreal radius) {
    QPainterPath p;
    p.addRoundedRect(QRectF(inset, inset, kCardWidth - 2 * inset, kCardHeight - 2 * inset), radius,
                     radius);
    return p;
}

} // namespace gfx
