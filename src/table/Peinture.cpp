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
#include <QRegion>

#include <cmath>
#include <vector>

namespace Table {

namespace {

// A score and its ring, drawn once into a picture for its points and size: large digits are
// drawn as outlines, far too slow to redo at every paint. The picture is placed by its offset
// from the grid point; the text is centred on the column, the ring set slightly below the row.
struct RenduPointage {
    QImage image;
    QPoint decalage;
    int points = -1, m = -1;
    qreal dpr = 0;
};

const RenduPointage& RendrePointage(RenduPointage& rendu, int points, int m,
                                    const QPaintDevice* device) {
    const qreal dpr = device ? device->devicePixelRatioF() : 1.0;
    if (rendu.points == points && rendu.m == m && rendu.dpr == dpr)
        return rendu;
    const QString texte = QString::number(points);
    const QFontMetricsF mesure(Dessin::Police(App().PC2, m * 7 / 100.0, device), device);
    const QPoint ligne(-static_cast<int>(mesure.horizontalAdvance(texte) / 2),
                       static_cast<int>(mesure.ascent() / 2));
    const int v = m * 12 / 100;
    const QRect anneau(-static_cast<int>(v / 2.0), -static_cast<int>(v / 2.3), v, v);
    // The ink of both, with room for the ring's pen and the smoothing.
    const QRect boite = (mesure.boundingRect(texte).translated(ligne).toAlignedRect() | anneau)
                            .adjusted(-3, -3, 3, 3);
    QImage image(boite.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter g(&image);
    g.translate(-boite.topLeft());
    g.setFont(Dessin::Police(App().PC2, m * 7 / 100.0, &image));
    g.setPen(QPen(Qt::white, 3));
    g.setBrush(Qt::NoBrush);
    g.setRenderHint(QPainter::Antialiasing, true);
    g.drawText(ligne, texte);
    g.drawEllipse(anneau);
    g.end();
    rendu = RenduPointage{std::move(image), boite.topLeft(), points, m, dpr};
    return rendu;
}

// The turn frame is black at 43 % opacity over the bare table: the same colour drawn opaque
// gives the same pixels without blending the whole frame. Worked out the way the painter
// blends, so both agree to the last bit.
QColor CouleurCadre(const QColor& table) {
    static QRgb derniere = 0;
    static QColor cadre;
    if (!cadre.isValid() || derniere != table.rgba()) {
        QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
        pixel.fill(table);
        QPainter g(&pixel);
        g.setOpacity(0.43);
        g.fillRect(0, 0, 1, 1, Qt::black);
        g.end();
        derniere = table.rgba();
        cadre = pixel.pixelColor(0, 0);
    }
    return cadre;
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

// The turn frame of the state: its rectangle and its corners' radii; false when none is drawn.
bool Cadre(const EtatJeu& e, QRect& cadre, double& rx, double& ry) {
    if (e.CAQ != 1 && e.CAQ != 2)
        return false;
    const int a = e.CL / 2, b = e.CH / 2, c = e.CE / 2;
    const bool ordi = e.CAQ == 1;
    const int x1 = e.PX[ordi ? 3 : 4], x2 = e.PX[ordi ? 14 : 15];
    const int y1 = e.PY[ordi ? 0 : 10], y2 = e.PY[ordi ? 4 : 14];
    cadre = QRect(x1 - a - c, y1 - b - c, (x2 + a + c) - (x1 - a - c), (y2 + b + c) - (y1 - b - c));
    // The corner sizes are those of the corner ellipses; the painter takes their radii.
    rx = (e.CL * 15 / 100) / 2.0;
    ry = (e.CH * 15 / 100) / 2.0;
    return true;
}

// What a frame covers in its own colour whatever lies beneath: all but its rounded corners.
QRegion InterieurCadre(const QRect& cadre, double rx, double ry) {
    const int kx = static_cast<int>(std::ceil(rx)) + 1, ky = static_cast<int>(std::ceil(ry)) + 1;
    return QRegion(cadre.adjusted(kx, 0, -kx, 0)) + QRegion(cadre.adjusted(0, ky, 0, -ky));
}

// The cards that reach into a zone, in paint order, each with the part of it that the opaque
// rows of the cards above leave visible: a pixel under a pile is copied once, from its top
// card. (Leaving out the table colour beneath the cards as well cuts its fill into so many
// pieces that the paint takes longer.)
struct Couche {
    const Carte* carte;
    Carte::Vue vue;
    QRegion visible;
};

std::vector<Couche> Recouvrir(const EtatJeu& e, const QRect& zone, qreal dpr) {
    std::vector<Couche> couches;
    couches.reserve(32);
    PourChaqueCarteDansLOrdre(e, [&](bool, int, const Carte& c) {
        Carte::Vue v = c.Preparer(e, dpr);
        if (v.image && Dessin::Touche(zone, v.trace.rect))
            couches.push_back({&c, v, {}});
    });
    QRegion dessus; // the opaque rows of the cards above
    for (auto c = couches.rbegin(); c != couches.rend(); ++c) {
        c->visible = QRegion(zone & c->vue.trace.rect) - dessus;
        if (const QRect opaque = c->vue.opaque & zone; !opaque.isEmpty())
            dessus += opaque;
    }
    return couches;
}

void ContourCadre(QPainter& g, const QRect& cadre, double rx, double ry, const QColor& couleur) {
    g.setPen(Qt::NoPen);
    g.setBrush(couleur);
    g.setRenderHint(QPainter::Antialiasing, true);
    g.drawRoundedRect(cadre, rx, ry, Qt::AbsoluteSize);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setBrush(Qt::NoBrush);
}

// The turn frame's rounded corners as its smoothed outline draws them over the bare table, for
// one frame size, table colour and ratio: rasterising the outline is slow even clipped to the
// corners. Moved by whole pixels the outline covers the same pixels, so the corners are kept
// apart from the frame's place. The boxes are the frame's but for its inside, from its corner.
struct CoinsCadre {
    QSize taille;
    double rx = -1, ry = -1;
    QRgb table = 0;
    qreal dpr = 0;
    std::vector<QRect> boites;
    std::vector<QImage> images;
};

const CoinsCadre& RendreCoins(const QRect& cadre, double rx, double ry, const QColor& table,
                              qreal dpr) {
    static CoinsCadre coins;
    if (coins.taille == cadre.size() && coins.rx == rx && coins.ry == ry &&
        coins.table == table.rgba() && coins.dpr == dpr)
        return coins;
    const QRect origine(QPoint(), cadre.size());
    CoinsCadre nouveaux{cadre.size(), rx, ry, table.rgba(), dpr, {}, {}};
    const QRegion interieur = InterieurCadre(origine, rx, ry);
    for (const QRect& boite : QRegion(origine) - interieur) {
        QImage image(boite.size() * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(table);
        QPainter g(&image);
        g.translate(-boite.topLeft());
        ContourCadre(g, origine, rx, ry, CouleurCadre(table));
        g.end();
        nouveaux.boites.push_back(boite);
        nouveaux.images.push_back(std::move(image));
    }
    coins = std::move(nouveaux);
    return coins;
}

void Peindre(QPainter& g, bool fondre) {
    EtatJeu& e = Jeu().Etat();
    // The canvas is opaque and never erased by the toolkit: the table colour comes first.
    g.setOpacity(1.0);
    const QRect toile(0, 0, Jeu().LargeurTable(), Jeu().HauteurTable());
    if (!e.JEC) {
        g.fillRect(toile, e.FEC);
        CalculerPositionsSessions();
        PaintSessions(g);
        return;
    }
    Positionner();
    // Under the turn frame too: whole rows are filled far quicker than the rows' pieces round
    // it, and at a fractional ratio its smoothed edges, which fall inside device pixels, need
    // the table colour beneath them.
    g.fillRect(toile & Dessin::ZoneOuverte(g), e.FEC);
    PaintCadres(g);
    PaintCartes(g);
    PaintJeton(g);
    PaintPointages(g);
    PaintMessages(g, fondre);
}

} // namespace

void cJeu_Paint(QPainter& g) {
    Peindre(g, true);
}

void cJeu_Paint(QPainter& g, const QRegion& zone) {
    bool premier = true;
    for (const QRect& r : zone) {
        g.setClipRect(r);
        Peindre(g, premier);
        premier = false;
    }
    g.setClipping(false);
}

void PaintCadres(QPainter& g) {
    const EtatJeu& e = Jeu().Etat();
    QRect cadre;
    double rx = 0, ry = 0;
    if (!Cadre(e, cadre, rx, ry))
        return;
    const QRect zone = cadre & Dessin::ZoneOuverte(g);
    if (zone.isEmpty())
        return;
    g.setOpacity(1.0);
    const QColor couleur = CouleurCadre(e.FEC);
    // At a fractional ratio the frame's edges may fall inside device pixels, which only its
    // smoothed outline draws right over the table colour beneath.
    const qreal dpr = Dessin::Ratio(g);
    if (dpr != std::floor(dpr)) {
        ContourCadre(g, cadre, rx, ry, couleur);
        return;
    }
    // Away from the rounded corners the frame is its colour alone, which a fill gives far
    // quicker than the smoothed outline; the corners are the outline's own pixels, kept.
    for (const QRect& r : QRegion(zone) & InterieurCadre(cadre, rx, ry))
        g.fillRect(r, couleur);
    const CoinsCadre& coins = RendreCoins(cadre, rx, ry, e.FEC, dpr);
    for (std::size_t i = 0; i < coins.boites.size(); ++i) {
        const QRect boite = coins.boites[i].translated(cadre.topLeft());
        if (boite.intersects(zone))
            g.drawImage(boite.topLeft(), coins.images[i]);
    }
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
    for (const Couche& c : Recouvrir(Jeu().Etat(), Dessin::ZoneOuverte(g), Dessin::Ratio(g)))
        c.carte->Dessiner(g, c.vue, c.visible);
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
    static RenduPointage renduOrdi, renduJoueur;
    g.setOpacity(1.0);
    const QRect zone = Dessin::ZoneOuverte(g);
    auto dessiner = [&](const RenduPointage& r, QPoint centre) {
        const QPoint coin = centre + r.decalage;
        if (Dessin::Touche(zone, QRectF(coin, r.image.deviceIndependentSize()).toAlignedRect()))
            g.drawImage(coin, r.image);
    };
    dessiner(RendrePointage(renduOrdi, ordi, m, g.device()), QPoint(e.PX[0], e.PY[3]));
    dessiner(RendrePointage(renduJoueur, joueur, m, g.device()), QPoint(e.PX[18], e.PY[11]));
}

void PaintMessages(QPainter& g, bool fondre) {
    for (const auto& t : Jeu().Etat().Message) {
        if (t && fondre)
            t->Dessiner(g);
        else if (t)
            t->Tracer(g);
    }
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
        Dessin::ImageLissee(g, QPoint(0, 0), *image);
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
