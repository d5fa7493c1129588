// The four suit symbols drawn as vector outlines, and the card geometry shared by all pictures.
#pragma once

#include <QPainterPath>
#include <QSize>

namespace gfx {

// Sheet rows from the top.
enum class Suit { Spade = 0, Club = 1, Diamond = 2, Heart = 3 };
// Sheet columns from the left.
enum class Rank { Ten = 0, Nine, Ace, King, Queen, Jack, Eight, Seven };

constexpr int kCardWidth = 270;
constexpr int kCardHeight = 412;
constexpr int kColumns = 8;
constexpr int kSuits = 4;

inline bool isRed(Suit s) {
    return s == Suit::Diamond || s == Suit::Heart;
}
inline bool isCourt(Rank r) {
    return r == Rank::King || r == Rank::Queen || r == Rank::Jack;
}
// Number of pips on the 7 to 10, 1 on the ace, 0 on the figures.
int pipCount(Rank r);
QString rankLabel(Rank r);

// The suit outline scaled to `height` pixels, centred on `centre`; upside down when `flipped`.
QPainterPath suitPath(Suit s, qreal height, QPointF centre, bool flipped = false);

// The card's outline with its rounded corners, inset by `inset` pixels.
QPainterPath cardOutline(qreal inset = 0.5, qreal radius = 16);

} // namespace gfx
