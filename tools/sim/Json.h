#pragma once

#include "Simulateur.h"

#include <QByteArray>

namespace Sim {

// One game as one line of JSON (UTF-8, no line break inside), keys in a fixed order.
QByteArray EnJson(const Partie& partie);

} // namespace Sim
