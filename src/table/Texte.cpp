#include "table/Texte.h"

#include "core/EtatJeu.h"
#include "core/Jeu.h"

#include <QPainter>

Texte::Texte(int colonne, int rangee, const QString& texte, double tailleP, const QString& police)
    : mNPX(colonne), mNPY(rangee), mTexte(texte), mTailleP(tailleP), mPolice(police) {}

void Texte::Dessiner(QPainter&) {}

void Texte::Animer(int direction) {
    mDirection = direction;
    Jeu().tAnimations().SetMode(Minuterie::Mode::Multiple);
}

QPoint Texte::Position(const EtatJeu&, double, double) const {
    return {};
}

bool Texte::EstGluvet() const {
    return false;
}
