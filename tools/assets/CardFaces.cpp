#include "CardFaces.h"

#include "CourtFigures.h"
#include "FaceStyle.h"
#include "Fonts.h"

#include <QLinearGradient>
#include <QPainter>

#include <vector>

namespace gfx {

namespace {

// Pip centres as (column -1/0/1, row 0..1 from the top of the pip area).
std::vector<QPointF> pipGrid(Rank r) {
    const qreal third = 1.0 / 3, sixth = 1.0 / 6;
    std::vector<QPointF> sides;
    switch (r) {
    case Rank::Seven:
        return {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}};
    case Rank::Eight:
        return {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {0, 0.75}, {-1, 1}, {1, 1}};
    case Rank::Nine:
        return {{-1, 0},         {1, 0},         {-1, third}, {1, third}, {0, 0.5},
                {-1, 2 * third}, {1, 2 * third}, {-1, 1},     {1, 1}};
    case Rank::Ten:
        return {{-1, 0},         {1, 0},         {0, sixth},     {-1, third}, {1, third},
                {-1, 2 * third}, {1, 2 * third}, {0, 5 * sixth}, {-1, 1},     {1, 1}};
    default:
        return {};
    }
}

void paper(QPainter& p, const FaceStyle& st) {
    const QPainterPath outline = cardOutline();
    if (st.flat) {
        p.setBrush(st.paper);
    } else {
        QLinearGradient g(0, 0, 0, kCardHeight);
        g.setColorAt(0, st.paper);
        g.setColorAt(1, st.paperShade);
        p.setBrush(g);
    }
    p.setPen(QPen(st.edge, 1.5));
    p.drawPath(outline);
}

// The rank and the suit under it, in the top-left corner. Every rank's top is on one line; the
// suit keeps its gap under the rank's own bottom, so a J or Q that reaches below the line does
// not run into it.
QPainterPath indexMark(const FaceStyle& st, Rank r, Suit s) {
    QPainterPath rank = textPath(rankLabel(r), st.indexFace, st.indexCap, st.indexCentre);
    QRectF box = rank.boundingRect();
    QTransform t;
    t.translate(0, st.indexCentre.y() - st.indexCap / 2 - box.top());
    if (box.width() > st.indexMaxWidth) { // narrow "10" so both digits stay in the corner column
        t.translate(st.indexCentre.x(), 0);
        t.scale(st.indexMaxWidth / box.width(), 1);
        t.translate(-st.indexCentre.x(), 0);
    }
    rank = t.map(rank);
    box = rank.boundingRect();
    QPainterPath mark = rank;
    mark.addPath(suitPath(s, st.indexSuit,
                          QPointF(st.indexCentre.x(), box.bottom() + 8 + st.indexSuit / 2)));
    return mark;
}

void index(QPainter& p, const FaceStyle& st, Rank r, Suit s) {
    const QPainterPath mark = indexMark(st, r, s);
    p.setPen(Qt::NoPen);
    p.setBrush(st.ink[static_cast<int>(s)]);
    for (int corner = 0; corner < 2; ++corner) {
        p.save();
        if (corner == 1) {
            p.translate(kCardWidth, kCardHeight);
            p.rotate(180);
        }
        p.drawPath(mark);
        p.restore();
    }
}

void fillSuit(QPainter& p, const FaceStyle& st, const QPainterPath& shape, const QColor& ink) {
    p.setPen(Qt::NoPen);
    if (st.flat) {
        p.setBrush(ink);
    } else { // a faint sheen from the top, as printed ink catches the light
        const QRectF b = shape.boundingRect();
        QLinearGradient g(b.topLeft(), b.bottomRight());
        g.setColorAt(0, ink.lighter(135));
        g.setColorAt(0.45, ink);
        g.setColorAt(1, ink.darker(115));
        p.setBrush(g);
    }
    p.drawPath(shape);
}

void pips(QPainter& p, const FaceStyle& st, Rank r, Suit s) {
    const QColor ink = st.ink[static_cast<int>(s)];
    const qreal cx = kCardWidth / 2.0;
    for (const QPointF& g : pipGrid(r)) {
        const QPointF c(cx + g.x() * st.pipSpreadX, st.pipTop + g.y() * (st.pipBottom - st.pipTop));
        fillSuit(p, st, suitPath(s, st.pipSize, c, g.y() > 0.5), ink);
    }
}

void ace(QPainter& p, const FaceStyle& st, Suit s) {
    const QColor ink = st.ink[static_cast<int>(s)];
    const QPointF c(kCardWidth / 2.0, kCardHeight / 2.0);
    if (st.flat) { // a soft disc behind the symbol
        QColor tint = ink;
        tint.setAlpha(30);
        p.setPen(Qt::NoPen);
        p.setBrush(tint);
        p.drawEllipse(c, st.aceSize * 0.68, st.aceSize * 0.68);
    } else if (s == Suit::Spade) { // the ace of spades carries its traditional ornament
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 2.0));
        p.drawEllipse(c, st.aceSize * 0.62, st.aceSize * 0.62);
        p.setPen(QPen(ink, 0.9));
        p.drawEllipse(c, st.aceSize * 0.66, st.aceSize * 0.66);
    }
    fillSuit(p, st, suitPath(s, st.aceSize, c), ink);
}

QRectF courtFrame(const FaceStyle& st) {
    if (st.notchedCourt)
        return QRectF(20, 20, kCardWidth - 40, kCardHeight - 40);
    const qreal left = st.indexCentre.x() + st.indexMaxWidth / 2 + 8;
    return QRectF(left, 40, kCardWidth - 2 * left, kCardHeight - 80);
}

// The corner of a full-card frame left to the card's index, with room to read it.
QSizeF courtNotch(const FaceStyle& st, const QRectF& frame, Rank r, Suit s) {
    if (!st.notchedCourt)
        return {};
    constexpr qreal kClear = 16;
    const QRectF box = indexMark(st, r, s).boundingRect();
    return QSizeF(box.right() + kClear - frame.left(), box.bottom() + kClear - frame.top());
}

} // namespace

QImage cardFace(int set, Rank rank, Suit suit) {
    const FaceStyle& st = faceStyle(set);
    QImage img(kCardWidth, kCardHeight, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paper(p, st);
    if (isCourt(rank)) {
        const QRectF frame = courtFrame(st);
        drawCourt(p, st, rank, suit, frame, courtNotch(st, frame, rank, suit));
    } else if (rank == Rank::Ace)
        ace(p, st, suit);
    else
        pips(p, st, rank, suit);
    index(p, st, rank, suit);
    return img;
}

QImage faceSheet(int set) {
    QImage sheet(kCardWidth * kColumns, kCardHeight * kSuits, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    for (int row = 0; row < kSuits; ++row)
        for (int col = 0; col < kColumns; ++col)
            p.drawImage(col * kCardWidth, row * kCardHeight,
                        cardFace(set, static_cast<Rank>(col), static_cast<Suit>(row)));
    return sheet;
}

} // namespace gfx
