/*
 * Turns the table's dimensions into the card size, gap and centre coordinates kept in EtatJeu.
 * Positionner picks between two card layouts by CSV, while CalculerPositionsSessions lays out five
 * rows and columns of tiles. Both paths write CE and the first entries of the same PX and PY, so
 * each screen must recompute its own positions before using them.
 */
#include "core/EtatJeu.h"
#include "core/Utilites.h"
#include "table/Table.h"

#include <algorithm>

namespace Table {

namespace {

// Rows and columns next to a main one lie a given offset before and after it.
template <std::size_t N>
void Voisins(std::array<int, N>& g, std::initializer_list<int> principaux, int ecart) {
    // The main entries must already be set, and each needs an entry on both sides.
    for (int p : principaux) {
        g[static_cast<std::size_t>(p - 1)] = g[static_cast<std::size_t>(p)] - ecart;
        g[static_cast<std::size_t>(p + 1)] = g[static_cast<std::size_t>(p)] + ecart;
    }
}

} // namespace

void CalculerGrille(EtatJeu& e, int largeur, int hauteur, bool sousCartes) {
    largeur = std::max(0, largeur);
    hauteur = std::max(0, hauteur);
    const int a = Utilites::PlusPetitEntier(hauteur, largeur);
    e.CE = static_cast<int>(a * 0.03333333333333333);
    const int d = e.CE / 2;
    // Five card heights and the gaps must fit in a. With a = 1000 and sub cards, CE is 33, CH is
    // (1000 - 198) / 5 = 160 and CL is 104; without them CH is 173 and CL 113.
    e.CH = (a - (sousCartes ? 6 : 4) * e.CE) / 5;
    e.CL = static_cast<int>(e.CH * 65.5 / 100);
    const int m = e.CL / 2;
    auto& PX = e.PX;
    auto& PY = e.PY;
    PY[7] = hauteur / 2;
    PX[9] = largeur / 2;
    if (sousCartes) {
        PY[4] = PY[7] - e.CH - e.CE;
        PY[1] = PY[4] - e.CH - e.CE;
        PY[10] = PY[7] + e.CH + e.CE;
        PY[13] = PY[10] + e.CH + e.CE;
        PX[7] = PX[9] - d - m;
        PX[4] = PX[7] - e.CL - e.CE;
        PX[1] = PX[4] - e.CL - e.CE;
        PX[11] = PX[9] + d + m;
        PX[14] = PX[11] + e.CL + e.CE;
        PX[17] = PX[14] + e.CL + e.CE;
    } else {
        PY[4] = PY[7] - e.CH - 2 * d;
        PY[1] = PY[4] - e.CH - d;
        PY[10] = PY[7] + e.CH + 2 * d;
        PY[13] = PY[10] + e.CH + d;
        PX[7] = PX[9] - d / 2 - m;
        PX[4] = PX[7] - e.CL - d;
        PX[1] = PX[4] - e.CL - e.CE;
        PX[11] = PX[9] + d / 2 + m;
        PX[14] = PX[11] + e.CL + d;
        PX[17] = PX[14] + e.CL + e.CE;
    }
    const int ecart = sousCartes ? d : 0;
    // An offset of 0 puts the neighbours on their main line, so rows 0 to 14 and columns 0 to 18
    // are filled in both layouts.
    Voisins(PY, {1, 4, 7, 10, 13}, ecart);
    Voisins(PX, {1, 4, 7, 11, 14, 17}, ecart);
    e.TD = a * 0.0022222222222222222;
}

void CalculerGrilleSessions(EtatJeu& e, int largeur, int hauteur) {
    largeur = std::max(0, largeur);
    hauteur = std::max(0, hauteur);
    const int a = Utilites::PlusPetitEntier(hauteur, largeur);
    e.CE = static_cast<int>(a * 0.12222222222222222);
    e.PY[2] = hauteur / 2;
    e.PX[2] = largeur / 2;
    // Each step reads the entry nearer the centre, so 1 comes before 0. With a = 1000 the step is
    // 122, and a centre at 500 gives 256, 378, 500, 622 and 744.
    for (int i : {1, 0}) {
        e.PY[static_cast<std::size_t>(i)] = e.PY[static_cast<std::size_t>(i + 1)] - e.CE;
        e.PX[static_cast<std::size_t>(i)] = e.PX[static_cast<std::size_t>(i + 1)] - e.CE;
    }
    for (int i : {3, 4}) {
        e.PY[static_cast<std::size_t>(i)] = e.PY[static_cast<std::size_t>(i - 1)] + e.CE;
        e.PX[static_cast<std::size_t>(i)] = e.PX[static_cast<std::size_t>(i - 1)] + e.CE;
    }
}

void PositionnerAvecSousCartes() {
    CalculerGrille(Jeu().Etat(), Jeu().LargeurTable(), Jeu().HauteurTable(), true);
}

void PositionnerSansSousCartes() {
    CalculerGrille(Jeu().Etat(), Jeu().LargeurTable(), Jeu().HauteurTable(), false);
}

void Positionner() {
    if (Jeu().Etat().CSV)
        PositionnerAvecSousCartes();
    else
        PositionnerSansSousCartes();
}

void CalculerPositionsSessions() {
    CalculerGrilleSessions(Jeu().Etat(), Jeu().LargeurTable(), Jeu().HauteurTable());
}

} // namespace Table
