#include "windows/table/GeometrieJeu.h"

#include "table/Table.h"

#include <algorithm>

namespace GeometrieJeu {

namespace {
constexpr int kGaucheTable = 96; // right of the round badge and the side bar
constexpr int kLargeurCommentaires = 280;
constexpr int kMargeDroite = 10; // the comment area keeps this gap to the right edge
} // namespace

Disposition Calculer(QSize contenu) {
    const int w = std::clamp(contenu.width(), kLargeurMin, kLargeurMax);
    const int h = std::clamp(contenu.height(), kHauteurMin, kHauteurMax);
    Disposition d;
    const int gaucheCommentaires = w - kMargeDroite - kLargeurCommentaires;
    d.cJeu = QRect(kGaucheTable, 0, gaucheCommentaires - kGaucheTable, h);
    d.cRound = QRect(0, 0, Table::LargeurRound, Table::HauteurRound);
    d.taCommentaires = QRect(gaucheCommentaires, 0, kLargeurCommentaires, h);
    const int hautBarre = h - kNombreBoutons * kCoteBouton;
    for (int k = 0; k < kNombreBoutons; ++k)
        d.boutons[k] = QRect(0, hautBarre + k * kCoteBouton, kCoteBouton, kCoteBouton);
    return d;
}

} // namespace GeometrieJeu
