// The eight card backs, side by side in the 2160 x 412 back sheet, back 1 at the left.
#pragma once

#include <QImage>
#include <QPainterPath>

namespace gfx {

QImage backSheet();
QImage cardBack(int n);
// A rooster in profile facing right, in a 100 x 100 box: the farmyard emblem of the game.
QPainterPath roosterSilhouette();

} // namespace gfx
