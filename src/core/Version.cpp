#include "core/Version.h"

// Both come from the build (src/core/CMakeLists.txt passes them to this file alone).
#ifndef VALDRIME_VERSION
#error "VALDRIME_VERSION must be defined by the build"
#endif
#ifndef VALDRIME_ETAPE
#error "VALDRIME_ETAPE must be defined by the build"
#endif

namespace Version {

QString Texte() {
    return QStringLiteral(VALDRIME_VERSION);
}

int Etape() {
    return VALDRIME_ETAPE;
}

} // namespace Version
