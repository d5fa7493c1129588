/*
 * Keeps a plain pointer to the installed table, without owning it; Jeu aborts while that pointer
 * is null.
 */
#include "core/Jeu.h"

#include <cstdio>
#include <cstdlib>

namespace {
JeuHote* gJeu = nullptr;
}

JeuHote& Jeu() {
    if (!gJeu) {
        std::fputs("valdrime: the game table was reached before it was installed\n", stderr);
        std::abort();
    }
    return *gJeu;
}

void InstallerJeu(JeuHote* hote) {
    gJeu = hote;
}

bool JeuInstalle() {
    return gJeu != nullptr;
}
