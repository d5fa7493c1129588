/*
 * Paints the side-bar buttons and the small round delete and save buttons. Side-bar symbols are
 * filled paths laid out on a 64 x 64 grid, painted twice over a shaded tile: once as a shadow,
 * then in a colour that depends on the look. The round buttons instead take an open line drawing
 * on a 30 x 30 grid and thicken it into a white mark. Coordinates stay in these logical units at
 * every scale, since the canvas carries the pixel ratio.
 */
#include "Buttons.h"

#include "Canvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace gfx {

namespace {

constexpr qreal kPi = 3.14159265358979;

// A head and a separate shoulder shape. The curve's control points lie at top but the curve itself
// rises only to 3.5 units below it, so at scale 1 a gap of 6 units stays between head and
// shoulders.
QPainterPath person(QPointF head, qreal scale) {
    QPainterPath p;
    p.addEllipse(head, 6.5 * scale, 6.5 * scale);
    QPainterPath body;
    const qreal top = head.y() + 9 * scale;
    body.moveTo(head.x() - 12 * scale, top + 14 * scale);
    body.cubicTo(head.x() - 12 * scale, top, head.x() + 12 * scale, top, head.x() + 12 * scale,
                 top + 14 * scale);
    body.closeSubpath();
    p.addPath(body);
    return p;
}

QPainterPath players() {
    QPainterPath back = person(QPointF(39, 22), 0.85);
    QPainterPath front = person(QPointF(27, 26), 1.0);
    QPainterPath ring = front;
    QPainterPathStroker s;
    s.setWidth(5);
    // Stroking the front figure 5 wide reaches 2.5 units beyond its outline. Cutting that from the
    // back figure leaves a clear rim between the two, which one colour alone could not show.
    ring = s.createStroke(front).united(front);
    return back.subtracted(ring).united(front);
}

QPainterPath trophy() {
    QPainterPath cup;
    cup.moveTo(20, 15);
    cup.lineTo(44, 15);
    cup.cubicTo(44, 30, 40, 37, 32, 38);
    cup.cubicTo(24, 37, 20, 30, 20, 15);
    cup.closeSubpath();
    QPainterPathStroker s;
    s.setWidth(3.2);
    // The handles are stroked rings centred just outside the cup's edges; their inner halves sink
    // into the cup and leave an ear on each side.
    QPainterPath handles;
    handles.addEllipse(QPointF(19, 22), 6, 6);
    handles.addEllipse(QPointF(45, 22), 6, 6);
    QPainterPath out = cup.united(s.createStroke(handles));
    out.addRect(30, 37, 4, 7);
    out.addRoundedRect(QRectF(23, 43, 18, 4), 1.5, 1.5);
    out.addRoundedRect(QRectF(20, 47, 24, 4), 1.5, 1.5);
    return out.simplified();
}

// Three bars 14, 24 and 34 high, all standing on y = 48, with one unit of space above the base
// line.
QPainterPath bars() {
    QPainterPath p;
    p.addRoundedRect(QRectF(15, 34, 8, 14), 1.5, 1.5);
    p.addRoundedRect(QRectF(28, 24, 8, 24), 1.5, 1.5);
    p.addRoundedRect(QRectF(41, 14, 8, 34), 1.5, 1.5);
    p.addRoundedRect(QRectF(12, 49, 40, 3), 1.5, 1.5);
    return p;
}

// Symmetrical about y = 32 and kept to x = 30 or less, so the waves or the cross fit on the right.
QPainterPath speaker() {
    QPainterPath p;
    p.moveTo(12, 26);
    p.lineTo(20, 26);
    p.lineTo(30, 17);
    p.lineTo(30, 47);
    p.lineTo(20, 38);
    p.lineTo(12, 38);
    p.closeSubpath();
    return p;
}

QPainterPath soundOn() {
    QPainterPath waves;
    for (int k = 0; k < 2; ++k) {
        // Radii 8 and 15 about the centre of the grid.
        const qreal r = 8 + 7 * k;
        // Starts a new subpath at 45 degrees below the horizontal; a plain arcTo would join the
        // two arcs with a line. The sweep of 90 degrees then ends at 45 above.
        waves.arcMoveTo(QRectF(32 - r, 32 - r, 2 * r, 2 * r), -45);
        waves.arcTo(QRectF(32 - r, 32 - r, 2 * r, 2 * r), -45, 90);
    }
    QPainterPathStroker s;
    s.setWidth(3.4);
    s.setCapStyle(Qt::RoundCap);
    return speaker().united(s.createStroke(waves));
}

// The cross is two separate strokes centred on (44, 32), level with the speaker's middle.
QPainterPath soundOff() {
    QPainterPath cross;
    cross.moveTo(37, 25);
    cross.lineTo(51, 39);
    cross.moveTo(51, 25);
    cross.lineTo(37, 39);
    QPainterPathStroker s;
    s.setWidth(3.8);
    s.setCapStyle(Qt::RoundCap);
    return speaker().united(s.createStroke(cross));
}

QPainterPath gear() {
    QPainterPath g;
    const QPointF c(32, 32);
    const int teeth = 8;
    // Four points to a tooth, two on radius 20 and two on 15, 11.25 degrees apart. For k = 0 to 3
    // the radii are 20, 20, 15, 15, and the straight lines between them form the slanted flanks.
    for (int k = 0; k < teeth * 4; ++k) {
        const qreal a = 2 * kPi * k / (teeth * 4) - kPi / 2;
        const qreal r = (k % 4 == 0 || k % 4 == 1) ? 20 : 15;
        const QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (k == 0)
            g.moveTo(pt);
        else
            g.lineTo(pt);
    }
    g.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, 6.5, 6.5);
    return g.subtracted(hole);
}

QPainterPath book() {
    QPainterPath p;
    for (int side = 0; side < 2; ++side) {
        // Mirrors the page about x = 32, so the left page ends at x = 11 and the right one at 53.
        const qreal d = side ? 1 : -1;
        QPainterPath page;
        page.moveTo(32, 20);
        page.cubicTo(32 + d * 8, 15, 32 + d * 16, 15, 32 + d * 21, 17);
        page.lineTo(32 + d * 21, 45);
        page.cubicTo(32 + d * 16, 43, 32 + d * 8, 43, 32, 48);
        page.closeSubpath();
        p.addPath(page);
    }
    QPainterPath gutter;
    gutter.addRect(31, 18, 2, 31);
    QPainterPath lines;
    for (int k = 0; k < 3; ++k) {
        // The outer end of each text line lies one unit lower than the inner one, following the
        // open page.
        lines.moveTo(17, 25 + 6 * k);
        lines.lineTo(28, 24 + 6 * k);
        lines.moveTo(36, 24 + 6 * k);
        lines.lineTo(47, 25 + 6 * k);
    }
    QPainterPathStroker s;
    s.setWidth(1.6);
    // Gutter and text lines are cut out, so the tile shows through them and the symbol needs only
    // one colour.
    return p.subtracted(gutter).subtracted(s.createStroke(lines));
}

// A ring 3.5 units thick around a dot and a stem. The parts do not touch, so they can simply be
// added to one path.
QPainterPath about() {
    QPainterPath ring;
    ring.addEllipse(QPointF(32, 32), 19, 19);
    QPainterPath inner;
    inner.addEllipse(QPointF(32, 32), 15.5, 15.5);
    QPainterPath p = ring.subtracted(inner);
    p.addEllipse(QPointF(32, 23.5), 2.8, 2.8);
    p.addRoundedRect(QRectF(29.5, 29, 5, 14), 1.5, 1.5);
    return p;
}

QPainterPath glyphPath(Glyph g) {
    switch (g) {
    case Glyph::Players:
        return players();
    case Glyph::Top:
        return trophy();
    case Glyph::Statistics:
        return bars();
    case Glyph::SoundOn:
        return soundOn();
    case Glyph::SoundOff:
        return soundOff();
    case Glyph::Preferences:
        return gear();
    case Glyph::Book:
        return book();
    // Takes Glyph::About and also any value without a case of its own, so a new glyph draws this
    // symbol until it gets one.
    default:
        return about();
    }
}

// Paints the background in layers, each over the last: shadow, body with rim, then gloss. The
// painter's pen and brush are left changed, so the caller has to set its own.
void tile(QPainter& p, Look look) {
    const QRectF r(2, 2, 60, 60);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (look == Look::On) {
        g.setColorAt(0, QColor(0x3d, 0x7f, 0x5c));
        g.setColorAt(1, QColor(0x1c, 0x4a, 0x33));
    } else if (look == Look::Off) {
        g.setColorAt(0, QColor(0x2b, 0x5a, 0x43));
        g.setColorAt(1, QColor(0x14, 0x33, 0x25));
    } else {
        g.setColorAt(0, QColor(0x5a, 0x5e, 0x5c));
        g.setColorAt(1, QColor(0x3a, 0x3d, 0x3c));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70)); // drop shadow
    p.drawRoundedRect(r.translated(0, 1.5), 13, 13);
    p.setBrush(g);
    const QColor rim = look == Look::On
                           ? QColor(0xf2, 0xc9, 0x5c)
                           : QColor(0xc9, 0xa9, 0x62, look == Look::Inactive ? 90 : 200);
    p.setPen(QPen(rim, look == Look::On ? 2.2 : 1.4));
    // Drawn one unit inside the shadow's outline, which makes room for the rim's width.
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 12, 12);
    // Gloss on the upper half.
    QLinearGradient gloss(r.topLeft(), QPointF(r.left(), r.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, look == Look::On ? 70 : 45));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(r.adjusted(3, 3, -3, -r.height() / 2), 10, 10);
}

} // namespace

QImage sideButton(Glyph glyph, Look look, qreal scale) {
    QImage img = canvas(64, 64, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    tile(p, look);
    const QPainterPath path = glyphPath(glyph);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    // The same path 1.4 units lower gives the shadow; it has to come before the coloured one.
    p.drawPath(path.translated(0, 1.4));
    QColor ink = look == Look::On    ? QColor(0xff, 0xd8, 0x6a)
                 : look == Look::Off ? QColor(0xf6, 0xef, 0xdc)
                                     : QColor(0x9a, 0x9d, 0x9b);
    p.setBrush(ink);
    p.drawPath(path);
    return img;
}

namespace {

// Expects the mark as an open line on the 30 x 30 grid. Hovering brightens the base colour and
// turns the rim white and thicker; the widest rim still ends 13.9 units from the centre, inside
// the picture.
QImage roundButton(QColor base, bool hovered, const QPainterPath& mark, qreal scale) {
    QImage img = canvas(30, 30, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = hovered ? base.lighter(125) : base;
    // The gradient's centre sits up and left of the button's, so the light seems to fall from
    // there.
    QRadialGradient g(QPointF(12, 10), 18);
    g.setColorAt(0, c.lighter(135));
    g.setColorAt(1, c.darker(120));
    p.setPen(QPen(hovered ? QColor(0xff, 0xff, 0xff) : c.darker(150), hovered ? 1.8 : 1.2));
    p.setBrush(g);
    p.drawEllipse(QPointF(15, 15), 13, 13);
    QPainterPathStroker s;
    s.setWidth(3.2);
    s.setCapStyle(Qt::RoundCap);
    s.setJoinStyle(Qt::RoundJoin);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(s.createStroke(mark));
    return img;
}

} // namespace

QImage deleteButton(bool hovered, qreal scale) {
    QPainterPath x;
    x.moveTo(10, 10);
    x.lineTo(20, 20);
    x.moveTo(20, 10);
    x.lineTo(10, 20);
    return roundButton(QColor(0xc0, 0x2a, 0x2a), hovered, x, scale);
}

// The tick is one continuous line, so the round join applies at its corner.
QImage saveButton(bool hovered, qreal scale) {
    QPainterPath tick;
    tick.moveTo(9, 15.5);
    tick.lineTo(13.5, 20);
    tick.lineTo(21.5, 10.5);
    return roundButton(QColor(0x25, 0x9a, 0x45), hovered, tick, scale);
}

} // namespace gfx
