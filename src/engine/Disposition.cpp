#include "engine/Moteur.h"

#include "core/Jeu.h"
#include "table/Carte.h"
#include "table/Table.h"

#include <memory>

namespace {

constexpr int kColonnesHautes[4] = {4, 7, 11, 14};

// The deck element that becomes a side's card `element` (0..7 top cards, k+8 under k).
int ElementPaquet(bool joueur, int element) {
    const int k = element % 8;
    return (element < 8 ? 16 : 0) + 2 * k + (joueur ? 1 : 0);
}

// The cell of a side's card: top cards in two rows of four; a sub card peeks out one cell
// towards its owner's edge of the table.
void Cellule(bool joueur, int element, int& colonne, int& rangee) {
    const int k = element % 8;
    colonne = kColonnesHautes[k % 4];
    rangee = joueur ? (k < 4 ? 10 : 13) : (k < 4 ? 1 : 4);
    if (element >= 8) {
        const int d = joueur ? 1 : -1;
        colonne += d;
        rangee += d;
    }
}

} // namespace

namespace Moteur {

void CreerCartes(const QStringList& deck) {
    EtatJeu& e = Jeu().Etat();
    Table::Positionner();
    // The computer's 16 cards first, then the human's, each in element order.
    for (bool joueur : {false, true}) {
        auto& cartes = joueur ? e.CarteJoueur : e.CarteOrdi;
        for (int element = 0; element < 16; ++element) {
            const int i = ElementPaquet(joueur, element);
            int colonne = 0, rangee = 0;
            Cellule(joueur, element, colonne, rangee);
            const QString code = i < deck.size() ? deck[i] : QString();
            cartes[element] =
                std::make_shared<Carte>(e.CND, e.CNF, code, colonne, rangee, element < 8);
        }
    }
}

} // namespace Moteur
