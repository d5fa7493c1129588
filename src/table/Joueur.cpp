#include "table/Joueur.h"

#include "core/App.h"
#include "core/EtatJeu.h"
#include "core/Jeu.h"
#include "core/Utilites.h"
#include "table/Dessin.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>

namespace {

constexpr int Rayon = 32;

// The first user-perceived character: an emoji or a letter with its accents stays whole, but
// for accents beyond the few a name may carry, which would stack over the tiles around.
QString PremierCaractere(const QString& s) {
    if (s.isEmpty())
        return {};
    QTextBoundaryFinder limites(QTextBoundaryFinder::Grapheme, s);
    const qsizetype fin = limites.toNextBoundary();
    return Utilites::BornerAccents(s.left(fin > 0 ? fin : 1));
}

} // namespace

// A name stored by an older version, or by another hand, may carry more accents than one typed
// now; the tile shows no more of them than the players window would have kept.
Joueur::Joueur(int colonne, int rangee, int id, const QString& prenom, const QString& nom)
    : mNPx(colonne), mNPy(rangee), mP(Utilites::BornerAccents(prenom)),
      mN(Utilites::BornerAccents(nom)), ID(id) {}

void Joueur::Dessiner(int selection, QPainter& g) const {
    const EtatJeu& e = Jeu().Etat();
    const int cx = Dessin::Cellule(e.PX, mNPx);
    const int cy = Dessin::Cellule(e.PY, mNPy);
    const bool choisi = selection == ID;

    g.setOpacity(0.43);
    g.setPen(Qt::NoPen);
    g.setBrush(choisi ? Qt::white : Qt::black);
    g.setRenderHint(QPainter::Antialiasing, true);
    g.drawEllipse(cx - Rayon, cy - Rayon, 2 * Rayon, 2 * Rayon);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setBrush(Qt::NoBrush);

    g.setOpacity(1.0);
    const QFont initiales = Dessin::Police(App().PC1, 30, g.device());
    const QFontMetricsF mesure(initiales, g.device());
    const QString texte = Initiales();
    g.setFont(initiales);
    g.setPen(choisi ? QColor(Qt::white) : QColor(0x99, 0x99, 0x99));
    g.drawText(QPoint(static_cast<int>(cx - mesure.horizontalAdvance(texte) / 2.0),
                      static_cast<int>(cy + mesure.ascent() / 2.0) - 3),
               texte);
    if (!choisi)
        return;

    const QFont nom = Dessin::Police(QStringLiteral("System"), 14, g.device());
    const QString complet = Nom();
    g.setFont(nom);
    g.setPen(Qt::white);
    g.drawText(QPoint(cx - static_cast<int>(
                               QFontMetricsF(nom, g.device()).horizontalAdvance(complet) / 2.0),
                      cy + 56),
               complet);
}

bool Joueur::SousPointeur(int x, int y) const {
    const EtatJeu& e = Jeu().Etat();
    const int cx = Dessin::Cellule(e.PX, mNPx);
    const int cy = Dessin::Cellule(e.PY, mNPy);
    return cx - Rayon < x && x < cx + Rayon && cy - Rayon < y && y < cy + Rayon;
}

QString Joueur::Nom() const {
    return mP + QLatin1Char(' ') + mN;
}

QString Joueur::Initiales() const {
    return Initiales(mP, mN);
}

QString Joueur::Initiales(const QString& prenom, const QString& nom) {
    return PremierCaractere(prenom) + PremierCaractere(nom);
}
