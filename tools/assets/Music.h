// The five tunes: the player-selection panel (loop), the about window, the how-to-play
// window, the statistics window (loop) and the top-players window.
#pragma once

#include "Synth.h"

namespace snd {

Signal panelTheme();         // M01, loops
Signal aboutWaltz();         // M02
Signal rulesPolka();         // M03
Signal statisticsNocturne(); // M04, loops
Signal championsFanfare();   // M05

} // namespace snd
