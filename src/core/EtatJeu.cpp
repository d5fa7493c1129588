/*
 * Replaces the zero ticks and empty marks a fresh EtatJeu holds.
 */
#include "core/EtatJeu.h"

void DefinirValeursOuverture(EtatJeu& e) {
    e.NAD = 14;
    e.NAR = 8;
    e.NAZ = 4;
    // Above U+FFFF, so size() is 2 here, as for CSO.
    e.CSH = QStringLiteral("\U0001F464");
    e.CSO = QStringLiteral("\U0001F5A5");
    e.CST = QStringLiteral("\u2014");
    e.CSM = QStringLiteral("\u2715");
}
