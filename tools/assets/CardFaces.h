// The card faces: one 2160 x 1648 sheet per face set, columns 10 9 A K Q J 8 7, rows of spades,
// clubs, diamonds and hearts.
#pragma once

#include "Suits.h"

#include <QImage>

namespace gfx {

QImage faceSheet(int set);
// One card face of a set, 270 x 412 with transparent corners.
QImage cardFace(int set, Rank rank, Suit suit);

} // namespace gfx
