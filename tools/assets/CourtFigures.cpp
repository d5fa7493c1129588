/*
 * Paints the picture of a court card as two half figures, the second being the first turned by 180
 * degrees. drawCourt lays the background, then for each half sets a clip and a scale and lets a
 * Figure paint itself in fixed design units, and finally rules lines over the joins. Within a
 * figure the parts are painted from back to front, with rank and suit choosing the shapes and the
 * style choosing the colours. Flat styles get plain areas of colour, while the others also get
 * outlines, shading and ruled lines.
 */
#include "CourtFigures.h"

#include <QLinearGradient>

#include <algorithm>

namespace gfx {

namespace {

// The half figure is designed in a 160 x 166 box: the head near the top, the chest down to the
// frame's middle line at y = 166.
constexpr qreal kW = 160, kH = 166;
// The costume runs on below the middle line, under the diagonal where the other half takes over.
constexpr qreal kBody = kH + 44;

const QColor kSkin(0xf6, 0xd5, 0xb3);
const QColor kWhite(0xfb, 0xf8, 0xf0);

// One upright half figure. The painter must already be moved, scaled and clipped for it. Painter
// and style are held by reference and must outlive the object, while the suit's costume is a copy.
// Most parts leave their pen and brush set on the painter, so a part that sets none draws with
// those of the part before it.
class Figure {
public:
    Figure(QPainter& p, const FaceStyle& st, Rank r, Suit s)
        : p_(p), st_(st), rank_(r), suit_(s), c_(st.costume[static_cast<int>(s)]) {}

    // The order is the layering, since each part covers what is already there. Long hair lies over
    // the robe but under the face, the beard over the chin, the headwear over the top of the head,
    // and the hand over the object it holds.
    void draw() {
        robe();
        if (rank_ == Rank::Queen)
            longHair();
        face();
        if (rank_ == Rank::King)
            beard();
        headwear();
        attribute();
        emblem();
    }

private:
    QPainter& p_;
    const FaceStyle& st_;
    Rank rank_;
    Suit suit_;
    Costume c_;

    // The outline is centred on the path's edge, so half of `width` falls outside the shape. Flat
    // styles have no outline and ignore `width`.
    void fill(const QPainterPath& path, const QColor& colour, qreal width = 1.6) {
        p_.setBrush(colour);
        if (st_.flat)
            p_.setPen(Qt::NoPen);
        else
            p_.setPen(QPen(st_.line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p_.drawPath(path);
    }

    void stroke(const QPainterPath& path, const QColor& colour, qreal width) {
        p_.setBrush(Qt::NoBrush);
        p_.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p_.drawPath(path);
    }

    // Symmetrical about x = 80: a point at x has its twin at 160 - x, such as 58 and 102. A change
    // on one side needs the same change on the other.
    QPainterPath shoulders() const {
        QPainterPath b;
        b.moveTo(6, kBody);
        b.lineTo(7, 140);
        b.cubicTo(9, 118, 28, 106, 58, 99);
        b.lineTo(102, 99);
        b.cubicTo(132, 106, 151, 118, 153, 140);
        b.lineTo(154, kBody);
        b.closeSubpath();
        return b;
    }

    // Shaded fill for the printed look: lighter down the middle of the figure, darker at its sides.
    QBrush shaded(const QColor& c) const {
        if (st_.flat)
            return c;
        // The ramp spans the whole figure and not the shape being filled, so robe and panel share
        // one light. The foot of the panel, from x = 42 to 118, takes only the stretch from 0.26
        // to 0.74 and is spared the darkest ends.
        QLinearGradient g(0, 0, kW, 0);
        g.setColorAt(0, c.darker(125));
        g.setColorAt(0.5, c.lighter(112));
        g.setColorAt(1, c.darker(125));
        return g;
    }

    void robe() {
        const QPainterPath body = shoulders();
        p_.setBrush(shaded(c_.robe));
        p_.setPen(st_.flat ? QPen(Qt::NoPen) : QPen(st_.line, 1.6));
        p_.drawPath(body);
        sleeves();
        // Centre panel of the costume, widening towards the middle line.
        QPainterPath panel;
        panel.moveTo(62, 101);
        panel.lineTo(98, 101);
        panel.lineTo(118, kBody);
        panel.lineTo(42, kBody);
        panel.closeSubpath();
        // Only the brush is set here. The panel is outlined with the pen that sleeves() left, the
        // trim colour at 3.2, so moving or changing that call alters this outline. The two long
        // sides are then covered by the trim bands.
        p_.setBrush(shaded(c_.panel));
        p_.drawPath(panel);
        pattern(panel);
        // Braided trim bands along the panel's edges.
        QPainterPath trims;
        trims.moveTo(62, 101);
        trims.lineTo(42, kBody);
        trims.moveTo(98, 101);
        trims.lineTo(118, kBody);
        // The dark line is 7.5 wide and the trim laid over it 5, which leaves 1.25 of dark edge on
        // either side of the band.
        if (!st_.flat)
            stroke(trims, st_.line, 7.5);
        stroke(trims, c_.trim, 5);
        beads(QLineF(61, 106, 43, kBody), st_.flat ? c_.panel.lighter(130) : kWhite);
        beads(QLineF(99, 106, 117, kBody), st_.flat ? c_.panel.lighter(130) : kWhite);
        collar();
    }

    void sleeves() {
        // Folds of the sleeves: darker strokes that give the shoulders their roundness.
        QPainterPath folds;
        // Each stroke is paired with its mirror image at 160 - x. All of them run on to kBody,
        // because the diagonal shows a part of the costume below the middle line on one side.
        folds.moveTo(20, 118);
        folds.cubicTo(28, 132, 30, 150, 28, kH);
        folds.lineTo(28, kBody);
        folds.moveTo(140, 118);
        folds.cubicTo(132, 132, 130, 150, 132, kH);
        folds.lineTo(132, kBody);
        folds.moveTo(12, 136);
        folds.cubicTo(16, 146, 17, 156, 16, kH);
        folds.lineTo(16, kBody);
        folds.moveTo(148, 136);
        folds.cubicTo(144, 146, 143, 156, 144, kH);
        folds.lineTo(144, kBody);
        stroke(folds, c_.robe.darker(150), 2.2);
        QPainterPath edge;
        edge.moveTo(22, 116);
        edge.cubicTo(30, 130, 33, 150, 31, kH);
        edge.lineTo(31, kBody);
        edge.moveTo(138, 116);
        edge.cubicTo(130, 130, 127, 150, 129, kH);
        edge.lineTo(129, kBody);
        stroke(edge, c_.trim, 3.2);
    }

    void beads(const QLineF& along, const QColor& colour) {
        p_.setPen(Qt::NoPen);
        p_.setBrush(colour);
        // Thirteen beads, as both ends of the line get one. Along the panel's edges, about 105.5
        // long, they stand about 8.8 apart.
        for (int k = 0; k <= 12; ++k)
            p_.drawEllipse(along.pointAt(k / 12.0), 1.5, 1.5);
    }

    void pattern(const QPainterPath& area) {
        // The card's suit repeated over the panel, the printed ornament of the costume.
        p_.save();
        // The clip is intersected with the one drawCourt set. Replacing it would let the motifs
        // run past the diagonal into the other half, and without the restore at the end the rest
        // of the figure would be confined to the panel.
        p_.setClipPath(area, Qt::IntersectClip);
        p_.setPen(Qt::NoPen);
        p_.setBrush(st_.flat ? c_.robe : c_.trim);
        for (int row = 0; row < 8; ++row)
            for (int col = -1; col < 5; ++col) {
                // Odd rows shift by 6.5, half the column step of 13, to stagger the motifs.
                // Centres run from x = 46 to 117.5 and from y = 114 to 201.5, which suits the
                // panel near its wide foot; higher up the clip cuts off what overhangs.
                const QPointF c(59 + col * 13 + (row % 2) * 6.5, 114 + row * 12.5);
                p_.drawPath(suitPath(suit_, 7.5, c));
            }
        p_.restore();
    }

    void collar() {
        QPainterPath col;
        if (rank_ == Rank::King) { // ermine collar
            col.moveTo(34, 104);
            col.cubicTo(50, 118, 110, 118, 126, 104);
            col.cubicTo(112, 96, 48, 96, 34, 104);
            col.closeSubpath();
            fill(col, kWhite);
            p_.setPen(Qt::NoPen);
            // A style whose line colour has zero alpha would give invisible spots, so a darkened
            // robe colour stands in for it.
            p_.setBrush(st_.line.alpha() ? st_.line : c_.robe.darker(160));
            for (int k = 0; k < 6; ++k)
                p_.drawEllipse(QPointF(46 + k * 13.5, 106 + (k % 2) * 3), 1.8, 2.6);
        } else if (rank_ == Rank::Queen) { // square neckline with pearls
            col.moveTo(60, 99);
            col.lineTo(64, 114);
            col.lineTo(96, 114);
            col.lineTo(100, 99);
            col.closeSubpath();
            fill(col, kSkin);
            p_.setPen(Qt::NoPen);
            p_.setBrush(kWhite);
            for (int k = 0; k < 7; ++k)
                p_.drawEllipse(QPointF(64 + k * 5.3, 104 + 3.2 * std::sin(k * 0.52)), 2.1, 2.1);
        } else { // pleated ruff
            // Each pleat is a path of its own, so that it covers the edge of the one before. The
            // pleats are 14 wide at a step of 10, and in a single path the default odd-even fill
            // would leave their overlaps empty.
            for (int k = 0; k < 7; ++k) {
                QPainterPath r;
                r.addEllipse(QPointF(50 + k * 10, 101), 7, 5);
                fill(r, kWhite, 1.2);
            }
        }
    }

    void longHair() {
        QPainterPath h;
        h.moveTo(56, 50);
        h.cubicTo(44, 74, 48, 96, 38, 112);
        h.lineTo(60, 106);
        h.lineTo(100, 106);
        h.lineTo(122, 112);
        h.cubicTo(112, 96, 116, 74, 104, 50);
        h.closeSubpath();
        fill(h, c_.hair);
    }

    void face() {
        QPainterPath neck;
        neck.addRect(70, 82, 20, 18);
        fill(neck, kSkin.darker(106));
        // Painted before the head, which then hides the inner part of both ellipses. The left one
        // spans x = 53 to 67 and the head begins at 57, so only a narrow strip shows. The jack's
        // curls come after the head instead and lie on top of it.
        if (rank_ == Rank::King) { // hair at the temples, under the crown
            QPainterPath hair;
            hair.addEllipse(QPointF(60, 58), 7, 14);
            hair.addEllipse(QPointF(100, 58), 7, 14);
            fill(hair, c_.hair, 1.2);
        }
        QPainterPath head;
        head.moveTo(80, 36);
        head.cubicTo(96, 36, 103, 48, 103, 62);
        head.cubicTo(103, 78, 92, 90, 80, 90);
        head.cubicTo(68, 90, 57, 78, 57, 62);
        head.cubicTo(57, 48, 64, 36, 80, 36);
        head.closeSubpath();
        fill(head, kSkin);
        // Features need a visible ink in each style, and flat styles take a fixed dark brown for
        // it in place of their line colour.
        const QColor ink = st_.flat ? QColor(0x3a, 0x2c, 0x28) : st_.line;
        // Eyes with their whites and irises, brows, nose and mouth, in a few sure strokes.
        for (qreal x : {71.5, 88.5}) {
            QPainterPath eye;
            eye.moveTo(x - 5, 61);
            eye.quadTo(x, 57, x + 5, 61);
            eye.quadTo(x, 64, x - 5, 61);
            p_.setPen(QPen(ink, 1.0));
            p_.setBrush(kWhite);
            p_.drawPath(eye);
            p_.setPen(Qt::NoPen);
            p_.setBrush(QColor(0x3a, 0x5a, 0x8a));
            // Both irises sit 0.5 to the right of their eye's centre, so the two eyes look the
            // same way.
            p_.drawEllipse(QPointF(x + 0.5, 60.8), 2.1, 2.1);
            p_.setBrush(ink);
            p_.drawEllipse(QPointF(x + 0.5, 60.8), 0.9, 0.9);
        }
        QPainterPath lines;
        lines.moveTo(66, 54.5);
        lines.quadTo(71.5, 51.5, 77, 54);
        lines.moveTo(83, 54);
        lines.quadTo(88.5, 51.5, 94, 54.5);
        lines.moveTo(80.5, 60);
        lines.cubicTo(79, 66, 77, 70, 80, 71.5);
        lines.lineTo(83, 71);
        stroke(lines, ink, 1.4);
        QPainterPath mouth;
        mouth.moveTo(74.5, 77.5);
        mouth.quadTo(80, 81, 85.5, 77.5);
        stroke(mouth, rank_ == Rank::Queen ? QColor(0xc2, 0x2a, 0x3a) : ink.lighter(140),
               rank_ == Rank::Queen ? 2.4 : 1.6);
        p_.setPen(Qt::NoPen);
        p_.setBrush(QColor(0xee, 0x8a, 0x7a, 90));
        p_.drawEllipse(QPointF(67, 71), 4.5, 3);
        p_.drawEllipse(QPointF(93, 71), 4.5, 3);
        if (rank_ == Rank::Jack) { // short curls at the temples
            QPainterPath curls;
            curls.addEllipse(QPointF(58, 60), 5.5, 10);
            curls.addEllipse(QPointF(102, 60), 5.5, 10);
            fill(curls, c_.hair, 1.2);
        }
    }

    void beard() {
        QPainterPath b;
        // The beard's upper edge dips to y = 82 in the middle, below the mouth that face() drew at
        // about 79, and the moustache ends above it at 76.5. The mouth therefore stays visible
        // between the two.
        b.moveTo(59, 66);
        b.cubicTo(60, 96, 72, 104, 80, 106);
        b.cubicTo(88, 104, 100, 96, 101, 66);
        b.cubicTo(96, 78, 90, 82, 80, 82);
        b.cubicTo(70, 82, 64, 78, 59, 66);
        b.closeSubpath();
        fill(b, c_.hair);
        QPainterPath m;
        m.moveTo(70, 76);
        m.cubicTo(74, 72, 78, 73, 80, 75);
        m.cubicTo(82, 73, 86, 72, 90, 76);
        m.cubicTo(86, 78, 82, 77, 80, 76.5);
        m.cubicTo(78, 77, 74, 78, 70, 76);
        fill(m, c_.hair, 1.0);
    }

    // Hair over the crown of the head with a parting, under the tiara or the cap.
    void fringe() {
        QPainterPath h;
        h.moveTo(57, 62);
        h.cubicTo(55, 42, 66, 34, 80, 34);
        h.cubicTo(94, 34, 105, 42, 103, 62);
        h.cubicTo(100, 52, 92, 46, 82, 47);
        h.lineTo(80, 44);
        h.lineTo(78, 47);
        h.cubicTo(68, 46, 60, 52, 57, 62);
        h.closeSubpath();
        fill(h, c_.hair, 1.2);
    }

    void headwear() {
        // The fringe has to come first, as the cap or the tiara covers its top. A king has none;
        // his hair shows at the temples and in the beard.
        if (rank_ != Rank::King)
            fringe();
        if (rank_ == Rank::Jack) {
            cap();
            return;
        }
        const bool king = rank_ == Rank::King;
        const qreal base = king ? 44 : 46, top = king ? 10 : 22;
        QPainterPath crown;
        crown.moveTo(56, base);
        const int points = king ? 5 : 7;
        for (int k = 0; k <= points; ++k) {
            const qreal x = 56 + 48.0 * k / points;
            // Counting from k = 0 gives one peak more than `points`. A king's six alternate
            // between y = 10 and 18. A queen's eight rise towards the middle: 22 + 3 * 3.5 = 32.5
            // at the ends and 22 + 3 * 0.5 = 23.5 at the two in the centre.
            const qreal peak = top + (king ? (k % 2 ? 8 : 0) : 3 * std::abs(k - points / 2.0));
            // The control point lies midway between two peaks and 10 above the base, which scoops
            // out the gap. Between a king's peaks at 10 and 18, with the control at 34, the curve
            // passes y = 24 at its midpoint. The first peak is reached by a straight line up from
            // the base.
            if (k > 0)
                crown.quadTo(x - 24.0 / points, base - 10, x, peak);
            else
                crown.lineTo(x, peak);
        }
        crown.lineTo(104, base);
        crown.closeSubpath();
        // value() is the largest of red, green and blue, from 0 to 255. A trim of 120 or less is
        // too dark for a crown, so a trim of (100, 20, 20), with a value of 100, gives way to the
        // fixed gold.
        fill(crown, c_.trim.value() > 120 ? c_.trim : QColor(0xea, 0xb8, 0x36));
        QPainterPath band;
        band.addRoundedRect(QRectF(54, base - 4, 52, 9), 3, 3);
        fill(band, QColor(0xd9, 0xa2, 0x26));
        // Jewels: a red stone in the middle of the band, pearls on the points.
        p_.setPen(Qt::NoPen);
        p_.setBrush(QColor(0xc8, 0x1a, 0x2c));
        p_.drawEllipse(QPointF(80, base + 0.5), 3.2, 3.2);
        p_.setBrush(QColor(0x2c, 0x4f, 0xa3));
        p_.drawEllipse(QPointF(66, base + 0.5), 2.4, 2.4);
        p_.drawEllipse(QPointF(94, base + 0.5), 2.4, 2.4);
        p_.setBrush(kWhite);
        // The pearls find the peaks by the same formulas as the loop that drew the crown; change
        // both together, or the pearls leave their points.
        for (int k = 0; k <= points; ++k) {
            const qreal x = 56 + 48.0 * k / points;
            const qreal peak = top + (king ? (k % 2 ? 8 : 0) : 3 * std::abs(k - points / 2.0));
            p_.drawEllipse(QPointF(x, peak), 2.6, 2.6);
        }
        if (!king) { // a veil falling from the tiara behind the hair
            QPainterPath veil;
            veil.moveTo(104, base + 2);
            veil.cubicTo(122, 60, 126, 90, 132, 112);
            veil.lineTo(120, 112);
            veil.cubicTo(116, 90, 112, 66, 102, base + 8);
            veil.closeSubpath();
            // An alpha of 200 lets what is already painted beneath show faintly through the veil,
            // in flat styles too.
            fill(veil, QColor(c_.panel.red(), c_.panel.green(), c_.panel.blue(), 200), 1.2);
        }
    }

    void cap() {
        QPainterPath brim;
        brim.addEllipse(QPointF(80, 44), 32, 8);
        QPainterPath crown;
        crown.moveTo(54, 44);
        crown.cubicTo(52, 20, 108, 14, 108, 40);
        crown.closeSubpath();
        fill(crown, c_.panel);
        // Painted after the crown of the cap, so that it hides the cap's lower edge.
        fill(brim, c_.robe);
        // A feather sweeping back from the cap.
        QPainterPath feather;
        feather.moveTo(98, 34);
        feather.cubicTo(120, 14, 136, 14, 146, 22);
        feather.cubicTo(134, 24, 120, 30, 102, 40);
        feather.closeSubpath();
        fill(feather, c_.trim.value() > 120 ? c_.trim : kWhite);
    }

    // An open folding fan held before the shoulder, for the queens of spades and clubs.
    void fan() {
        const QPointF pivot(118, 140);
        QPainterPath leaf;
        leaf.moveTo(pivot);
        // Angles are in degrees, anticlockwise from three o'clock. Starting at 40 and sweeping 100
        // ends at 140, so the fan opens evenly about the vertical.
        leaf.arcTo(QRectF(pivot.x() - 34, pivot.y() - 34, 68, 68), 40, 100);
        leaf.closeSubpath();
        fill(leaf, c_.trim.value() > 120 ? c_.trim : kWhite);
        QPainterPath ribs;
        for (int k = 0; k <= 8; ++k) {
            // Nine ribs, 12.5 degrees apart, over the same sweep as the leaf. The sine is negated
            // because y grows downwards: the first rib, at 40 degrees, ends near (143.3, 118.8),
            // up and to the right of the pivot. At 33 long it stops just inside the leaf's radius
            // of 34.
            const qreal a = (40 + 100.0 * k / 8) * 3.14159265 / 180;
            ribs.moveTo(pivot);
            ribs.lineTo(pivot + QPointF(std::cos(a) * 33, -std::sin(a) * 33));
        }
        stroke(ribs, st_.flat ? c_.robe : st_.line, 0.9);
        QPainterPath edge;
        // Moves to the start of the arc without drawing. With arcTo alone, the empty path would
        // first run a line from the origin to the fan.
        edge.arcMoveTo(QRectF(pivot.x() - 30, pivot.y() - 30, 60, 60), 40);
        edge.arcTo(QRectF(pivot.x() - 30, pivot.y() - 30, 60, 60), 40, 100);
        stroke(edge, c_.panel, 2.2);
    }

    // An upright sword held by the grip, for the kings of spades and hearts.
    void sword() {
        QPainterPath blade;
        blade.moveTo(127.5, 2);
        blade.lineTo(131.5, 12);
        blade.lineTo(131.5, 116);
        blade.lineTo(123.5, 116);
        blade.lineTo(123.5, 12);
        blade.closeSubpath();
        fill(blade, QColor(0xd8, 0xdc, 0xe4), 1.2);
        QPainterPath fuller;
        fuller.moveTo(127.5, 14);
        fuller.lineTo(127.5, 112);
        stroke(fuller, QColor(0x9a, 0xa2, 0xb0), 1.2);
        QPainterPath guard;
        guard.addRoundedRect(QRectF(115, 116, 25, 5), 2, 2);
        guard.addRect(125.5, 121, 4, 22);
        guard.addEllipse(QPointF(127.5, 146), 4, 4);
        fill(guard, QColor(0xd9, 0xa2, 0x26), 1.2);
    }

    // Each branch paints the object and only places the hand, centred on the part to be gripped;
    // the shared fill at the end paints the hand last, so that it closes over the object. A new
    // branch must add its own ellipse, or its figure holds nothing.
    void attribute() {
        QPainterPath hand;
        if (rank_ == Rank::King && (suit_ == Suit::Spade || suit_ == Suit::Heart)) {
            sword();
            hand.addEllipse(QPointF(127.5, 128), 8, 7);
        } else if (rank_ == Rank::King) { // sceptre with an orb
            QPainterPath staff;
            staff.addRect(125, 22, 5, kBody - 22);
            fill(staff, QColor(0xd9, 0xa2, 0x26), 1.2);
            QPainterPath orb;
            orb.addEllipse(QPointF(127.5, 18), 8, 8);
            fill(orb, QColor(0xea, 0xb8, 0x36));
            QPainterPath cross;
            cross.addRect(126, 3, 3, 9);
            cross.addRect(122.5, 6, 10, 3);
            fill(cross, QColor(0xea, 0xb8, 0x36), 1.0);
            hand.addEllipse(QPointF(127.5, 128), 8, 7);
        } else if (rank_ == Rank::Queen && (suit_ == Suit::Spade || suit_ == Suit::Club)) {
            fan();
            hand.addEllipse(QPointF(118, 140), 7, 6);
        } else if (rank_ == Rank::Queen) { // a rose held before the chest
            QPainterPath stem;
            stem.moveTo(112, 150);
            stem.cubicTo(116, 130, 120, 118, 122, 104);
            stroke(stem, QColor(0x2f, 0x7a, 0x3a), 3);
            QPainterPath leaf;
            leaf.moveTo(117, 124);
            leaf.cubicTo(126, 118, 134, 122, 136, 126);
            leaf.cubicTo(128, 130, 122, 128, 117, 124);
            fill(leaf, QColor(0x3c, 0x8c, 0x46), 1.0);
            for (int k = 0; k < 5; ++k) {
                QPainterPath petal;
                // Five petals, 72 degrees apart, with centres 6 from (122, 98); the first is at
                // (128, 98). Neighbouring centres are about 7 apart and each petal is 11 wide, so
                // they overlap, and separate fills let each cover part of the last. Together they
                // hide the tip of the stem at (122, 104).
                const qreal a = k * 2 * 3.14159 / 5;
                petal.addEllipse(QPointF(122 + 6 * std::cos(a), 98 + 6 * std::sin(a)), 5.5, 5.5);
                fill(petal, QColor(0xd8, 0x2a, 0x4a), 1.0);
            }
            QPainterPath heartOfRose;
            heartOfRose.addEllipse(QPointF(122, 98), 4, 4);
            fill(heartOfRose, QColor(0xf0, 0x6a, 0x7a), 1.0);
            hand.addEllipse(QPointF(113, 144), 7, 6);
        } else { // halberd on the left shoulder
            QPainterPath shaft;
            shaft.addRect(27, 16, 5, kBody - 16);
            fill(shaft, QColor(0x8a, 0x5a, 0x2b), 1.2);
            QPainterPath blade;
            blade.moveTo(29.5, 0);
            blade.lineTo(34, 16);
            blade.lineTo(46, 20);
            blade.cubicTo(44, 30, 38, 36, 32, 36);
            blade.lineTo(27, 36);
            blade.cubicTo(20, 34, 16, 26, 14, 22);
            blade.lineTo(25, 16);
            blade.closeSubpath();
            fill(blade, QColor(0xc8, 0xcc, 0xd4));
            hand.addEllipse(QPointF(29.5, 124), 8, 7);
        }
        fill(hand, kSkin, 1.2);
    }

    void emblem() {
        // The suit symbol in the upper corner of the frame, beside the head.
        const bool left = rank_ != Rank::Jack;
        // Only kings and queens use the upper left. The jack's halberd stands there, so his symbol
        // goes to the right at y = 70, below the feather, and is drawn in notched styles as well.
        if (left && st_.notchedCourt)
            return; // that corner belongs to the index there
        fill(suitPath(suit_, 24, QPointF(left ? 22 : 138, left ? 22 : 70)),
             st_.ink[static_cast<int>(suit_)], 1.0);
    }
};

// The frame's outline `grow` pixels outside it, less the two notches (which shrink as the
// outline grows, so the lines keep their distance from the index).
QPainterPath frameShape(const QRectF& frame, QSizeF notch, qreal grow, qreal radius = 0) {
    QPainterPath shape;
    const QRectF outer = frame.adjusted(-grow, -grow, grow, grow);
    shape.addRoundedRect(outer, radius, radius);
    // A notch with a width or height of zero or less means a plain frame; this covers the default
    // size, which counts as empty.
    if (notch.isEmpty())
        return shape;
    const QSizeF cut(notch.width() - grow, notch.height() - grow);
    QPainterPath corners;
    // Each cutter reaches 1 pixel beyond the outline, so that no sliver is left along the border.
    // For a frame starting at x = 20, a notch 50 wide and a `grow` of 3.5, the outline starts at
    // 16.5 and the cut ends at 66.5, which is 3.5 nearer the corner than the 70 of the frame
    // itself.
    corners.addRect(QRectF(outer.topLeft() - QPointF(1, 1), cut + QSizeF(grow + 1, grow + 1)));
    corners.addRect(
        QRectF(outer.bottomRight() - QPointF(cut.width(), cut.height()) - QPointF(grow, grow),
               cut + QSizeF(grow + 1, grow + 1)));
    return shape.subtracted(corners);
}

// Laid before the figures, and confined to the notched shape so that the colour stays out from
// under the index.
void frameBackground(QPainter& p, const FaceStyle& st, Suit s, const QRectF& frame, QSizeF notch) {
    const QColor ink = st.ink[static_cast<int>(s)];
    p.setPen(Qt::NoPen);
    if (st.flat) {
        QColor tint = ink;
        tint.setAlpha(28);
        p.setBrush(tint);
        p.drawPath(frameShape(frame, notch, 0, 14));
        return;
    }
    QLinearGradient g(frame.topLeft(), frame.bottomLeft());
    g.setColorAt(0, QColor(0xfb, 0xf3, 0xdc));
    g.setColorAt(0.5, QColor(0xfd, 0xf8, 0xea));
    g.setColorAt(1, QColor(0xfb, 0xf3, 0xdc));
    p.setBrush(g);
    p.drawPath(frameShape(frame, notch, 0));
}

} // namespace

void drawCourt(QPainter& p, const FaceStyle& st, Rank rank, Suit suit, const QRectF& frame,
               QSizeF notch) {
    p.save();
    frameBackground(p, st, suit, frame, notch);
    const QPainterPath inside = frameShape(frame, notch, 0);
    // The halves meet on a diagonal, as on traditional cards; each is the other turned about the
    // frame's centre.
    const qreal tilt = frame.width() * 0.14;
    const QPointF c = frame.center();
    // The cut runs from `tilt` below the centre on the left to `tilt` above it on the right. A
    // half turn about the centre swaps these two points, so the halves meet without a gap or an
    // overlap.
    const QPolygonF upper({frame.topLeft(), frame.topRight(), QPointF(frame.right(), c.y() - tilt),
                           QPointF(frame.left(), c.y() + tilt)});
    for (int half = 0; half < 2; ++half) {
        p.save();
        p.translate(c);
        p.rotate(180.0 * half);
        p.translate(-c);
        QPainterPath clip;
        clip.addPolygon(upper);
        // The clip is taken in the coordinates of this moment, so it must be set after the turn
        // and before the move and scale into design units. The frame with its two opposite notches
        // maps onto itself under the half turn, so one `inside` serves both halves.
        p.setClipPath(clip.intersected(inside));
        // One scale for both axes, so a wide frame gets a larger figure rather than a fat one.
        const qreal k = std::min(frame.width() / kW, frame.height() / 2 / kH);
        // Puts x = 80 and y = 166 of the design on the frame's centre. A 230 x 372 frame gives
        // min(1.44, 1.12) = 1.12, so the figure is about 179 wide. The tilt is then 32.2 pixels,
        // or some 28.7 design units, which the 44 units of costume below the middle line cover.
        p.translate(frame.center().x() - kW * k / 2, frame.center().y() - kH * k);
        p.scale(k, k);
        Figure(p, st, rank, suit).draw();
        p.restore();
    }
    const QColor ink = st.ink[static_cast<int>(suit)];
    // Ruled after both halves, so that the lines cover the cut edges of the figures. The frame
    // line is centred on the clip's edge, and the thin one runs 3.5 outside it, which leaves a gap
    // of 2 pixels between their strokes.
    if (!st.flat) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(st.line, 1.2));
        p.drawLine(QPointF(frame.left(), c.y() + tilt), QPointF(frame.right(), c.y() - tilt));
        p.setPen(QPen(ink, 2.2));
        p.drawPath(inside);
        p.setPen(QPen(ink, 0.8));
        p.drawPath(frameShape(frame, notch, 3.5));
    }
    p.restore();
}

} // namespace gfx
