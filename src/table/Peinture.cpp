#include "core/App.h"
#include "core/EtatJeu.h"
#include "core/Images.h"
#include "table/Carte.h"
#include "table/Dessin.h"
#include "table/Jeton.h"
#include "table/Joueur.h"
#include "table/Table.h"
#include "table/Texte.h"

#include <QFontMetricsF>
#include <QPainter>

namespace Table {

namespace {

// A score in its ring, centred on a grid column, the ring set slightly below the row.
void PaintPointage(QPainter& g, int points, int x, int y, int m, const QFontMetricsF& mesure) {
    const QString texte = QString::number(points);
    g.drawText(QPoint(x - static_cast<int>(mesure.horizontalAdvance(texte) / 2),
                      y + static_cast<int>(mesure.ascent() / 2)),
               texte);
    const int v = m * 12 / 100;
    g.drawEllipse(QRect(x - static_cast<int>(v / 2.0), y - static_cast<int>(v / 2.3), v, v));
}

// The cards in paint order: resting ones under moving ones, and within each, the higher
// indexes (the sub cards) first, the computer's before the human's. No list is built: this
// runs at every frame.
template <class F> void PourChaqueCarteDansLOrdre(const EtatJeu& e, F f) {
    for (bool enMouvement : {false, true})
        for (int n = 15; n >= 0; --n)
            for (bool joueur : {false, true}) {
                const auto& c = (joueur ? e.CarteJoueur : e.CarteOrdi)[static_cast<std::size_t>(n)];
                if (c && (c->CND > 0) == enMouvement)
                    f(joueur, n, *c);
            }
}

} // namespace

void cJeu_Paint(QPainter& g) {
    EtatJeu& e = Jeu().Etat();
    // The canvas is opaque and never erased by the toolkit: the table colour comes first.
    g.setOpacity(1.0);
    g.fillRect(QRect(0, 0, Jeu().LargeurTable(), Jeu().HauteurTable()), e.FEC);
    if (e.JEC) {
        Positionner();
        PaintCadres(g);
        PaintCartes(g);
        PaintJeton(g);
        PaintPointages(g);
        PaintMessages(g);
    } else {
        CalculerPositionsSessions();
        PaintSessions(g);
    }
}

void PaintCadres(QPainter& g) {
    const EtatJeu& e = Jeu().Etat();
    if (e.CAQ != 1 && e.CAQ != 2)
        return;
    const int a = e.CL / 2, b = e.CH / 2, c = e.CE / 2;
    const bool ordi = e.CAQ == 1;
    const int x1 = e.PX[ordi ? 3 : 4], x2 = e.PX[ordi ? 14 : 15];
    const int y1 = e.PY[ordi ? 0 : 10], y2 = e.PY[ordi ? 4 : 14];
    const QRect cadre(x1 - a - c, y1 - b - c, (x2 + a + c) - (x1 - a - c),
                      (y2 + b + c) - (y1 - b - c));
    // The corner sizes are those of the corner ellipses; the painter takes their radii.
    const double rx = (e.CL * 15 / 100) / 2.0, ry = (e.CH * 15 / 100) / 2.0;
    g.setOpacity(0.43);
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::black);
    g.setRenderHint(QPainter::Antialiasing, true);
    g.drawRoundedRect(cadre, rx, ry, Qt::AbsoluteSize);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setBrush(Qt::NoBrush);
}

std::vector<std::pair<bool, int>> OrdreCartes(const EtatJeu& e) {
    std::vector<std::pair<bool, int>> ordre;
    ordre.reserve(32);
    PourChaqueCarteDansLOrdre(
        e, [&](bool joueur, int n, const Carte&) { ordre.emplace_back(joueur, n); });
    return ordre;
}

void PaintCartes(QPainter& g) {
    g.setOpacity(1.0);
    PourChaqueCarteDansLOrdre(Jeu().Etat(), [&](bool, int, const Carte& c) { c.Dessiner(g); });
}

void PaintJeton(QPainter& g) {
    if (const auto& d = Jeu().Etat().Donneur)
        d->Dessiner(g);
}

void PaintPointages(QPainter& g) {
    const EtatJeu& e = Jeu().Etat();
    const int ordi = e.TPO / 3, joueur = e.TPJ / 3;
    const int m = Dessin::CoteTable();
    if ((ordi == 0 && joueur == 0) || m <= 0)
        return;
    const QFont police = Dessin::Police(App().PC2, m * 7 / 100.0, g.device());
    const QFontMetricsF mesure(police, g.device());
    g.setOpacity(1.0);
    g.setFont(police);
    g.setPen(QPen(Qt::white, 3));
    g.setBrush(Qt::NoBrush);
    g.setRenderHint(QPainter::Antialiasing, true);
    PaintPointage(g, ordi, e.PX[0], e.PY[3], m, mesure);
    PaintPointage(g, joueur, e.PX[18], e.PY[11], m, mesure);
    g.setRenderHint(QPainter::Antialiasing, false);
}

void PaintMessages(QPainter& g) {
    for (const auto& t : Jeu().Etat().Message)
        if (t)
            t->Dessiner(g);
}

void PaintSessions(QPainter& g) {
    const EtatJeu& e = Jeu().Etat();
    for (std::size_t i = 0, n = NombreTuiles(e); i < n; ++i)
        if (e.Session[i])
            e.Session[i]->Dessiner(e.IDJ, g);
}

void cRound_Paint(QPainter& g) {
    const EtatJeu& e = Jeu().Etat();
    g.setOpacity(1.0);
    g.fillRect(QRect(0, 0, LargeurRound, HauteurRound), e.FEC);
    if (e.NR <= 0)
        return;
    QSizeF taille(LargeurRound, HauteurRound);
    if (const auto image = iRound(); image && !image->isNull()) {
        g.drawImage(QPoint(0, 0), *image);
        taille = image->deviceIndependentSize();
    }
    const QFont police = Dessin::Police(App().PC2, 52, g.device());
    const QFontMetricsF mesure(police, g.device());
    const QString texte = QString::number(e.NR);
    g.setFont(police);
    g.setPen(QColor(0xE5, 0x09, 0x14));
    g.drawText(
        QPoint(static_cast<int>(taille.width() / 2) -
                   static_cast<int>(mesure.horizontalAdvance(texte) / 2),
               static_cast<int>(taille.height() / 2) + static_cast<int>(mesure.ascent() / 2)),
        texte);
}

} // namespace Table
