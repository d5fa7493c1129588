#include "table/Texte.h"

#include "core/EtatJeu.h"
#include "core/Jeu.h"
#include "core/Localisation.h"
#include "core/Utilites.h"
#include "table/Dessin.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

Texte::Texte(int colonne, int rangee, const QString& texte, double tailleP, const QString& police)
    : mNPX(colonne), mNPY(rangee), mTexte(texte), mTailleP(tailleP), mPolice(police) {}

void Texte::Dessiner(QPainter& g) {
    Alpha = std::min(100.0, Alpha + 2);
    g.setOpacity(1.0 - Alpha / 100.0);
    const double points = TaillePoints(Dessin::CoteTable());
    if (points <= 0 || mTexte.isEmpty())
        return;
    const EtatJeu& e = Jeu().Etat();
    const QFont police = Dessin::Police(mPolice, points, g.device());
    g.setFont(police);
    g.setPen(EstGluvet() ? Utilites::Teinte(e.FEC, 60) : QColor(Qt::white));
    const QFontMetricsF mesure(police, g.device());
    g.drawText(Position(e, mesure.horizontalAdvance(mTexte), mesure.ascent()), mTexte);
}

void Texte::Animer(int direction) {
    mDirection = direction;
    Jeu().tAnimations().SetMode(Minuterie::Mode::Multiple);
}

QPoint Texte::Position(const EtatJeu& e, double largeur, double ascent) const {
    const int x = static_cast<int>(Dessin::Cellule(e.PX, mNPX) - largeur / 2.0);
    const int y = static_cast<int>(Dessin::Cellule(e.PY, mNPY) + ascent / 2.0 +
                                   Deplacement / 2.0 * mDirection);
    return {x, y};
}

// Compared in capitals: the announcement is shown upper-cased, and folding case is not the
// same as upper-casing in every language.
bool Texte::EstGluvet() const {
    return mTexte.toUpper() == Localisation::kUneGluvet().toUpper();
}
