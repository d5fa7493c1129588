// Plays whole games on the headless table, the human clicking his first playable card and the
// computer opponent answering, and prints the median time of one game.
#include "Mediane.h"

#include "core/App.h"
#include "engine/Moteur.h"
#include "headless/TableVirtuelle.h"
#include "opponent/Ordi.h"
#include "table/Carte.h"
#include "table/Joueur.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Gives the lowest slot whose card is present and Disponible, or -1 when none is; the null test
// comes first because a slot may hold no card.
int PremiereJouable(const EtatJeu& e) {
    for (int i = 0; i < 16; ++i)
        if (e.CarteJoueur[i] && e.CarteJoueur[i]->Disponible)
            return i;
    return -1;
}

// Returns the number of card clicks, the opening click on the tile not counted. The seed is set
// just before that click, so the start of the game draws from a known state.
int JouerUnePartie(std::uint64_t graine) {
    TableVirtuelle table;
    table.Ouvrir();
    table.tDelaisActionJeu().SetAction([] { Moteur::tDelaisActionJeu_Action(); });
    table.jouerCarteOrdi = [] { Ordi::JouerCarteOrdi(); };
    EtatJeu& e = table.Etat();
    e.Session.assign(1, std::make_shared<Joueur>(0, 2, 0, "Ada", "Lovelace"));
    e.NTJ = 1;
    App().Randomizer.Seed(graine);
    // With no game running, index 0 picks the first player tile; inside the loop the same call
    // takes a card's slot.
    Moteur::cJeu_MouseDown(0);
    int clics = 0;
    while (e.JEC) {
        // Pending delayed actions run one at a time until none is left, and only then does the
        // human click.
        if (table.ActionSuivante())
            continue;
        const int carte = PremiereJouable(e);
        // No action is pending here, so a table that still refuses a click, or offers no card,
        // would keep this loop turning for ever.
        if (e.CJV || carte < 0) {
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
        // Seeds run from 0 to 199, the same at every run; the time taken includes building and
        // opening the table.
        clics += JouerUnePartie(static_cast<std::uint64_t>(i));
        const std::chrono::duration<double, std::micro> d =
            std::chrono::steady_clock::now() - debut;
        durees.push_back(d.count());
    }
    std::printf("whole game, median: %.1f us (%d games, %.1f clicks a game)\n",
                Mediane(std::move(durees)), kParties, double(clics) / kParties);
    return 0;
}
