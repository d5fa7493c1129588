/*
 * Draws a fading text from a cached picture. Dessiner advances the fade and hands over to Tracer,
 * which gets the picture from RenduCourant and places it with Position; Zone follows the same path
 * to tell which rectangle is covered. Rendre redraws the picture only when size, colour or pixel
 * ratio changes.
 */
#include "table/Texte.h"

#include "core/EtatJeu.h"
#include "core/Jeu.h"
#include "core/Localisation.h"
#include "core/Utilites.h"
#include "table/Dessin.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

// Compared in capitals: the announcement is shown upper-cased, and folding case is not the
// same as upper-casing in every language.
bool EstAnnonceGluvet(const QString& texte) {
    return texte.toUpper() == Localisation::kUneGluvet().toUpper();
}

} // namespace

Texte::Texte(int colonne, int rangee, const QString& texte, double tailleP, const QString& police)
    : mNPX(colonne), mNPY(rangee), mTexte(texte), mTailleP(tailleP), mPolice(police),
      mEstGluvet(EstAnnonceGluvet(texte)) {}

void Texte::Dessiner(QPainter& g) {
    // Alpha is a transparency in percent: from 0, the first paint is drawn at opacity 0.98 and the
    // fiftieth reaches 100, where the text is gone.
    Alpha = std::min(100.0, Alpha + 2);
    Tracer(g);
}

void Texte::Tracer(QPainter& g) {
    // The opacity stays set on the painter after the return, even when nothing is drawn.
    g.setOpacity(1.0 - Alpha / 100.0);
    if (Alpha >= 100) // fully transparent: it changes no pixel
        return;
    const EtatJeu& e = Jeu().Etat();
    const Rendu* r = RenduCourant(e, g.device());
    if (!r)
        return;
    const QPoint coin = Position(e, r->largeur, r->ascent) + r->decalage;
    if (!Dessin::Touche(Dessin::ZoneOuverte(g),
                        QRectF(coin, r->image.deviceIndependentSize()).toAlignedRect()))
        return;
    g.drawImage(coin, r->image);
}

QRect Texte::Zone(const EtatJeu& e, const QPaintDevice* device) {
    const Rendu* r = RenduCourant(e, device);
    if (!r)
        return {};
    const QPointF coin = Position(e, r->largeur, r->ascent) + r->decalage;
    return QRectF(coin, r->image.deviceIndependentSize()).toAlignedRect();
}

// The pointer leads to mRendu itself, so its contents change at the next call that has to render
// again.
const Texte::Rendu* Texte::RenduCourant(const EtatJeu& e, const QPaintDevice* device) {
    const double points = TaillePoints(Dessin::CoteTable());
    if (points <= 0 || mTexte.isEmpty())
        return nullptr;
    const QColor couleur = EstGluvet() ? Utilites::Teinte(e.FEC, 60) : QColor(Qt::white);
    return &Rendre(points, couleur, device);
}

const Texte::Rendu& Texte::Rendre(double points, QColor couleur, const QPaintDevice* device) {
    const qreal dpr = device ? device->devicePixelRatioF() : 1.0;
    // The string and the font family never change after construction, so they need no place in
    // this key.
    if (mRendu.points == points && mRendu.couleur == couleur.rgba() && mRendu.dpr == dpr)
        return mRendu;
    const QFont police = Dessin::Police(mPolice, points, device);
    const QFontMetricsF mesure(police, device);
    // The ink's box around the baseline start, with a margin for antialiasing.
    const QRect encre = mesure.boundingRect(mTexte).toAlignedRect().adjusted(-2, -2, 2, 2);
    // The picture has size times dpr real pixels; setting its ratio next lets the drawing below
    // keep logical coordinates.
    QImage image(encre.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(Dessin::Police(mPolice, points, &image));
    p.setPen(couleur);
    // Shifts the baseline start so that the ink box begins at the picture's corner: with a box at
    // (-1, -20), the text is drawn from (1, 20).
    p.drawText(-encre.topLeft(), mTexte);
    // The painter must let go of the image before it is moved into mRendu.
    p.end();
    mRendu = Rendu{std::move(image),
                   encre.topLeft(),
                   mesure.horizontalAdvance(mTexte),
                   mesure.ascent(),
                   points,
                   couleur.rgba(),
                   dpr};
    return mRendu;
}

void Texte::Animer(int direction) {
    mDirection = direction;
    Jeu().tAnimations().SetMode(Minuterie::Mode::Multiple);
}

// Centres the width on the column, and puts the baseline half an ascent below the row, then adds
// half of Deplacement in the drift's direction. With a cell at (300, 200), width 101, ascent 20,
// Deplacement 10 and direction -1, the result is (249, 205), as the casts drop fractions.
QPoint Texte::Position(const EtatJeu& e, double largeur, double ascent) const {
    const int x = static_cast<int>(Dessin::Cellule(e.PX, mNPX) - largeur / 2.0);
    const int y = static_cast<int>(Dessin::Cellule(e.PY, mNPY) + ascent / 2.0 +
                                   Deplacement / 2.0 * mDirection);
    return {x, y};
}
