// The table's and windows' small emblems: dealer chip, round badge, the three medals and the
// application icon.
#pragma once

#include <QImage>

namespace gfx {

QImage dealerChip();      // 56 x 56
QImage roundBadge();      // 96 x 128, the middle left clear for the round number
QImage medal(int place);  // 1 gold, 2 silver, 3 bronze; 64 x 88
QImage applicationIcon(); // 256 x 256

} // namespace gfx
