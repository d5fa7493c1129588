// The stored profiles, read back with the key, for the desktop test: one line per row of
// Sessions, "NOJ<tab>PJ<tab>NJ", in player-number order. Exit status 1 when the database of
// VALDRIME_DATA_DIR and VALDRIME_DATABASE_KEY cannot be read.

#include "core/BaseJoueurs.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    auto profils = BaseJoueurs::SQLLireSessions();
    if (!profils) {
        std::fprintf(stderr, "lire_profils: the player database cannot be read\n");
        return 1;
    }
    std::sort(profils->begin(), profils->end(),
              [](const auto& a, const auto& b) { return a.NOJ < b.NOJ; });
    for (const BaseJoueurs::LigneSessions& p : *profils)
        std::printf("%d\t%s\t%s\n", p.NOJ, p.PJ.toUtf8().constData(), p.NJ.toUtf8().constData());
    return 0;
}
