// Plays whole games on the headless table, the human clicking his first playable card and the
// computer opponent answering, and prints the median time of one game.
#include "Banc.h"
#include "Mediane.h"

#include "core/App.h"
#include "engine/Moteur.h"
#include "opponent/Ordi.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

int JouerUnePartie(std::uint64_t graine) {
    Banc banc;
    banc.table.jouerCarteOrdi = [] { Ordi::JouerCarteOrdi(); };
    banc.Tuiles({{0, "Ada", "Lovelace"}});
    App().Randomizer.Seed(graine);
    Moteur::cJeu_MouseDown(0);
    int clics = 0;
    while (banc.e.JEC) {
        if (banc.ActionSuivante())
            continue;
        const int carte = banc.PremiereJouable();
        if (banc.e.CJV || carte < 0) {
            std::fputs("a game stopped with nothing to do\n", stderr);
            std::exit(1);
        }
        Moteur::cJeu_MouseDown(carte);
        ++clics;
    }
    return clics;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    constexpr int kParties = 200;
    std::vector<double> durees;
    long clics = 0;
    for (int i = 0; i < kParties; ++i) {
        const auto debut = std::chrono::steady_clock::now();
        clics += JouerUnePartie(static_cast<std::uint64_t>(i));
        const std::chrono::duration<double, std::micro> d =
            std::chrono::steady_clock::now() - debut;
        durees.push_back(d.count());
    }
    std::printf("whole game, median: %.1f us (%d games, %.1f clicks a game)\n",
                Mediane(std::move(durees)), kParties, double(clics) / kParties);
    return 0;
}
