#pragma once

class QCoreApplication;

namespace Localisation {

// Installs the translation table of the user's language when the resource folder holds one,
// "translations/valdrime_<language>.qm" (as Qt names them: valdrime_fr.qm, valdrime_fr_CA.qm…).
// English needs none, since every text has its English default. The table belongs to the
// application object. Returns whether a table was installed.
bool InstallerTraductions(QCoreApplication& app);

} // namespace Localisation
