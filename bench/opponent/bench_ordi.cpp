// The computer's choice of card on random positions: prints the median time of one
// IASelection, leading and following, over many positions.

#include "Mediane.h"
#include "core/Aleatoire.h"
#include "headless/TableVirtuelle.h"
#include "opponent/Ordi.h"
#include "table/Carte.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Deals a fresh position: 4 x 8 = 32 distinct codes, shuffled, entries 0 to 15 to the computer and
// 16 to 31 to the human.
void Donner(EtatJeu& e, Aleatoire& hasard, bool suivre) {
    std::vector<QString> paquet;
    for (int s = 1; s <= 4; ++s)
        for (int v = 7; v <= 14; ++v)
            paquet.push_back(Carte::Code(s, v));
    hasard.Shuffle(paquet.begin(), paquet.end());
    for (int i = 0; i < 16; ++i) {
        bool dessus = i < 8;
        e.CarteOrdi[i] = std::make_shared<Carte>(1, 1, paquet[i], 3, 2, dessus);
        e.CarteJoueur[i] = std::make_shared<Carte>(1, 1, paquet[16 + i], 3, 2, dessus);
    }
    // The table is reused for every position, so what the last one left in these fields is reset
    // before the choice.
    e.GOEC = {};
    e.GOI = {};
    e.GJI = {};
    e.OOV = false;
    e.CT = hasard.InRange(1, 16);
    // -1 means the human has played nothing and the computer leads; otherwise the index is drawn
    // among his first eight slots, those built with dessus true.
    e.CJJ = suivre ? hasard.InRange(0, 7) : -1;
}

// Both modes start from the same seed and so share their first deal, but following draws one
// number more per position, which shifts the later ones.
double MedianeSelection(bool suivre) {
    TableVirtuelle table;
    table.Ouvrir();
    table.Etat().SP = false;
    Aleatoire hasard;
    hasard.Seed(2024);
    std::vector<double> durees;
    for (int essai = 0; essai < 5000; ++essai) {
        Donner(table.Etat(), hasard, suivre);
        // The clock starts after the deal, so building 32 cards is not counted.
        auto debut = std::chrono::steady_clock::now();
        // The volatile store keeps the result in use, so the call is not dropped as dead code.
        volatile int choix = Ordi::IASelection();
        (void)choix;
        auto fin = std::chrono::steady_clock::now();
        durees.push_back(std::chrono::duration<double, std::micro>(fin - debut).count());
    }
    return Mediane(std::move(durees));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::printf("IASelection leading:   median %.2f us\n", MedianeSelection(false));
    std::printf("IASelection following: median %.2f us\n", MedianeSelection(true));
    return 0;
}
