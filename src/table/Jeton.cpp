#include "table/Jeton.h"

#include "core/EtatJeu.h"
#include "core/Jeu.h"

#include <QPainter>

Jeton::Jeton(std::shared_ptr<const QImage> image, int colonne, int rangee, bool visible)
    : mNPAx(colonne), mNPAy(rangee), mI(std::move(image)), Visible(visible) {}

void Jeton::Dessiner(QPainter&) const {}

void Jeton::Animer(int colonne, int rangee, bool visible) {
    if (colonne != mNPAx || rangee != mNPAy) {
        mNPBx = colonne;
        mNPBy = rangee;
        JND = 1;
    }
    Visible = visible;
    if (JND > 0)
        Jeu().tAnimations().SetMode(Minuterie::Mode::Multiple);
}

void Jeton::FixerDeplacement() {
    mNPAx = mNPBx;
    mNPAy = mNPBy;
    JND = 0;
    mNPBx = 0;
    mNPBy = 0;
}

bool Jeton::Position(const EtatJeu&, QPoint&) const {
    return false;
}
