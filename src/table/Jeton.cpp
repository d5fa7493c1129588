/*
 * Moves a picture between grid cells. Animer records a target and starts the move, Position works
 * out the current place from both cells and JND, and FixerDeplacement ends the move. Dessiner
 * draws at the corner Position gives.
 */
#include "table/Jeton.h"

#include "core/EtatJeu.h"
#include "core/Jeu.h"
#include "table/Dessin.h"

#include <QPainter>

Jeton::Jeton(std::shared_ptr<const QImage> image, int colonne, int rangee, bool visible)
    : mNPAx(colonne), mNPAy(rangee), mI(std::move(image)), Visible(visible) {}

void Jeton::Dessiner(QPainter& g) const {
    QPoint coin;
    if (Visible && Position(Jeu().Etat(), coin) &&
        Dessin::Touche(Dessin::ZoneOuverte(g),
                       QRectF(coin, mI->deviceIndependentSize()).toAlignedRect()))
        Dessin::ImageLissee(g, coin, *mI);
}

void Jeton::Animer(int colonne, int rangee, bool visible) {
    // Asking for the cell it starts from leaves a move under way, and its target, unchanged.
    if (colonne != mNPAx || rangee != mNPAy) {
        mNPBx = colonne;
        mNPBy = rangee;
        JND = 1;
    }
    Visible = visible;
    if (JND > 0)
        Jeu().tAnimations().SetMode(Minuterie::Mode::Multiple);
}

// Call only after Animer has set a target: otherwise the cell becomes (0, 0), the cleared target.
void Jeton::FixerDeplacement() {
    mNPAx = mNPBx;
    mNPAy = mNPBy;
    JND = 0;
    mNPBx = 0;
    mNPBy = 0;
}

bool Jeton::Position(const EtatJeu& e, QPoint& coin) const {
    using Dessin::Cellule;
    using Dessin::Interpoler;
    if (!mI || mI->isNull())
        return false;
    // Natural size: the picture's logical size, so a high-resolution chip keeps its size.
    const QSizeF taille = mI->deviceIndependentSize();
    const double x = Interpoler(Cellule(e.PX, mNPAx), Cellule(e.PX, mNPBx), JND, e.NAD);
    const double y = Interpoler(Cellule(e.PY, mNPAy), Cellule(e.PY, mNPBy), JND, e.NAD);
    // The grid gives centres, so half the size is taken off: x = 500 and width 41 give 479.
    coin = QPoint(static_cast<int>(x - taille.width() / 2.0),
                  static_cast<int>(y - taille.height() / 2.0));
    return true;
}
