#pragma once

#include <QString>

// The program's version as the build gives it: the project's version number and its build
// stage, both set once in the top-level CMakeLists.txt.
namespace Version {

// "1.0.0": major, minor and patch of the project's version.
QString Texte();

// The build stage: 0 development, 1 alpha, 2 beta, 3 release.
int Etape();

} // namespace Version
