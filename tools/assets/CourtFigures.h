// The drawn kings, queens and jacks: a double-headed half-length figure in a frame, the lower
// half the upper half turned about the frame's centre, as on a traditional card.
#pragma once

#include "FaceStyle.h"

#include <QPainter>
#include <QRectF>

namespace gfx {

void drawCourt(QPainter& p, const FaceStyle& style, Rank rank, Suit suit, const QRectF& frame);

} // namespace gfx
