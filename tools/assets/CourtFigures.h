// The drawn kings, queens and jacks: a double-headed half-length figure in a frame, the lower
// half the upper half turned about the frame's centre, as on a traditional card.
#pragma once

#include "FaceStyle.h"

#include <QPainter>
#include <QRectF>
#include <QSizeF>

namespace gfx {

// `notch`, when not empty, is the size of the frame's top-left corner left out for the index, and
// of its bottom-right corner, turned: the frame's lines step round both.
void drawCourt(QPainter& p, const FaceStyle& style, Rank rank, Suit suit, const QRectF& frame,
               QSizeF notch = {});

} // namespace gfx
