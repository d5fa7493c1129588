#pragma once

#include <QString>

namespace Sim {

// Writes into `dossier` stand-ins of the pictures a game loads (the back sheet, the four face
// sheets, the dealer chip), one pixel a cell. Nothing is drawn headless, and cutting the real
// sheets for every new card would cost the simulator far more than the rules themselves.
// Returns false when a file could not be written.
bool EcrireImagesDeSubstitution(const QString& dossier);

} // namespace Sim
