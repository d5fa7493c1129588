// The table's and windows' small emblems: dealer chip, round badge, the three medals and the
// application icon; `scale` 2 draws them at twice as many pixels.
#pragma once

#include <QImage>

namespace gfx {

QImage dealerChip(qreal scale = 1);       // 56 x 56
QImage roundBadge(qreal scale = 1);       // 96 x 128, the middle left clear for the round number
QImage medal(int place, qreal scale = 1); // 1 gold, 2 silver, 3 bronze; 64 x 88
QImage applicationIcon(qreal scale = 1);  // 256 x 256

} // namespace gfx
