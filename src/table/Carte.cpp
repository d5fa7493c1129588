/*
 * Holds one card's state and paints it. Animer and Retourner set targets and start step counters,
 * AvancerAnimations advances these on each tick, and a Fixer method finally makes the target the
 * new start value. A paint goes through Preparer, which joins the geometry from Calculer with a
 * cached scaled picture, and then draws only the part left visible.
 */
#include "table/Carte.h"

#include "core/EtatJeu.h"
#include "core/Jeu.h"
#include "table/Dessin.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRegion>

#include <algorithm>

Carte::Carte(int dos, int facade, const QString& code, int colonne, int rangee, bool visible) {
    // Rank and suit must be set before EnTexte and ModifierFacade, which both read them. Code
    // "214" gives suit 2 and rank 14, the 10 of clubs.
    CV = code.mid(1, 2).toInt();
    CC = code.left(1).toInt();
    Notation = EnTexte();
    mNPAx = colonne;
    mNPAy = rangee;
    ModifierDos(dos);
    ModifierFacade(facade);
    Visible = visible;
    Disponible = visible;
    mRA = mRB = visible ? 100 : 0;
}

Carte::Trace Carte::Calculer(const EtatJeu& e) const {
    using Dessin::Cellule;
    using Dessin::Interpoler;
    Trace t;
    // An idle counter is 0, so Interpoler returns the start value and a stale or reset target has
    // no effect.
    const double p = Interpoler(mZA, mZB, CNZ, e.NAZ);
    const int w = static_cast<int>(p * e.CL / 100.0);
    const int h = static_cast<int>(p * e.CH / 100.0);
    // Grid entries are centres, hence half the zoomed size is taken off; a zooming card grows or
    // shrinks around its middle.
    const int x = static_cast<int>(
        Interpoler(Cellule(e.PX, mNPAx), Cellule(e.PX, mNPBx), CND, e.NAD) - w / 2.0);
    const int y = static_cast<int>(
        Interpoler(Cellule(e.PY, mNPAy), Cellule(e.PY, mNPBy), CND, e.NAD) - h / 2.0);
    const int f = static_cast<int>(Interpoler(mRA, mRB, CNR, e.NAR));
    t.pleine = QSize(w, h);
    // f runs from 0 (back) to 100 (face), and k rows are cut from both top and bottom. With h 200,
    // f 25 gives k 50 and a back 100 high; f 75 gives the same rectangle with the face. At exactly
    // 50 the trace keeps Aucune and nothing is drawn.
    if (f < 50) {
        const int k = f * h / 100;
        t.rect = QRect(x, y + k, w, h - 2 * k);
        t.image = Trace::Image::Dos;
    } else if (f > 50) {
        const int k = (100 - f) * h / 100;
        t.rect = QRect(x, y + k, w, h - 2 * k);
        t.image = Trace::Image::Facade;
    }
    return t;
}

void Carte::Dessiner(QPainter& g) const {
    const QRect zone = Dessin::ZoneOuverte(g);
    const Vue v = Preparer(Jeu().Etat(), Dessin::Ratio(g));
    if (Dessin::Touche(zone, v.trace.rect))
        Dessiner(g, v, QRegion(zone));
}

Carte::Vue Carte::Preparer(const EtatJeu& e, qreal dpr) const {
    Vue v;
    v.trace = Calculer(e);
    const Trace& t = v.trace;
    if (t.image == Trace::Image::Aucune || t.rect.width() <= 0 || t.rect.height() <= 0)
        return v;
    // The picture is requested at its unsquashed size, so the steps of a flip can reuse one scaled
    // image per side instead of scaling at each height.
    v.image = ImageMiseAEchelle(t.image, t.pleine, dpr);
    if (v.image && t.rect.size() == t.pleine && v.image->haut < v.image->bas)
        v.opaque = QRect(t.rect.left(), t.rect.top() + v.image->haut, t.rect.width(),
                         v.image->bas - v.image->haut);
    return v;
}

void Carte::Dessiner(QPainter& g, const Vue& v, const QRegion& visible) const {
    if (!v.image)
        return;
    const QImage& echelle = v.image->image;
    const QRect& rect = v.trace.rect;
    if (rect.size() != v.trace.pleine) {
        // During a flip: the scaled card squashed towards its centre line.
        g.setRenderHint(QPainter::SmoothPixmapTransform, true);
        g.drawImage(rect, echelle, echelle.rect());
        return;
    }
    if (v.opaque.isEmpty()) {
        g.drawImage(rect.topLeft(), echelle);
        return;
    }
    // In views of its own pixels: the opaque rows, copied as they are, between the rows of the
    // rounded corners, blended.
    const int r = static_cast<int>(v.image->dpr);
    const int octets = echelle.depth() / 8;
    const int haut = v.image->haut, bas = v.image->bas;
    const struct {
        int de, a;
        QImage::Format format;
    } bandes[] = {{0, haut, echelle.format()},
                  {haut, bas, QImage::Format_RGB32},
                  {bas, rect.height(), echelle.format()}};
    // The rectangles of a region do not overlap, so no blended corner pixel is drawn twice.
    for (const QRect& p : visible.intersected(rect)) {
        const int gauche = p.left() - rect.left();
        for (const auto& b : bandes) {
            // Rows count from the card's top, with a exclusive. For a card at 100 and a visible
            // piece covering rows 110 to 149, this gives 10 to 50; a corner band of 0 to 6 then
            // ends before it starts and is skipped.
            const int de = std::max(b.de, p.top() - rect.top());
            const int a = std::min(b.a, p.bottom() + 1 - rect.top());
            if (a <= de)
                continue;
            QImage vue(echelle.constScanLine(de * r) + gauche * r * octets, p.width() * r,
                       (a - de) * r, echelle.bytesPerLine(), b.format);
            vue.setDevicePixelRatio(r);
            g.drawImage(QPoint(p.left(), rect.top() + de), vue);
        }
    }
}

const ImagesCartes::Image* Carte::ImageMiseAEchelle(Trace::Image quelle, QSize taille,
                                                    qreal dpr) const {
    const CelluleFeuille& cellule = quelle == Trace::Image::Dos ? mIF : mID;
    // The picture is kept until the cell, size or ratio differs. The returned pointer is owned
    // through mEchelle, so a Vue must be drawn before this card replaces or resets its picture.
    if (!mEchelle || !(mEchelle->cellule == cellule) || mEchelle->taille != taille ||
        mEchelle->dpr != dpr)
        mEchelle = ImagesCartes::ALaTaille(cellule, taille, dpr);
    return mEchelle.get();
}

void Carte::ModifierDos(int n) {
    if (n < 1 || n > 8)
        n = 1;
    mIF = {FeuilleDos(), n, 1};
    mEchelle.reset();
}

void Carte::ModifierFacade(int s) {
    // Faces are stored from the strongest rank down: rank 14 gives 1 and rank 7 gives 8.
    mID = {FeuilleFacades(s), 15 - CV, CC};
    mEchelle.reset();
}

void Carte::Animer(int colonne, int rangee, int retournement, int zoom) {
    if (colonne != mNPAx || rangee != mNPAy) {
        mNPBx = colonne;
        mNPBy = rangee;
        // Counting starts at 1 because Avancer takes 0 as idle and would never advance it.
        CND = 1;
    }
    DemarrerRetournementEtZoom(retournement, zoom);
    if (CND > 0 || CNR > 0 || CNZ > 0)
        Jeu().tAnimations().SetMode(Minuterie::Mode::Multiple);
}

void Carte::DemarrerRetournementEtZoom(int retournement, int zoom) {
    // For a full turn, Visible takes its new value at once, while mRA keeps the old side until
    // FixerRetournement. Code reading Visible therefore sees the result before the animation ends.
    if (retournement != mRA) {
        mRB = retournement;
        CNR = 1;
        if (retournement == 0)
            Visible = false;
        else if (retournement == 100)
            Visible = true;
    }
    if (zoom != mZA) {
        mZB = zoom;
        CNZ = 1;
    }
}

void Carte::FixerDeplacement() {
    mNPAx = mNPBx;
    mNPAy = mNPBy;
    CND = 0;
    mNPBx = 0;
    mNPBy = 0;
}

void Carte::FixerZoom() {
    mZA = mZB;
    CNZ = 0;
}

void Carte::FixerRetournement() {
    mRA = mRB;
    CNR = 0;
    Visible = mRB != 0;
}

// The test uses the start cell and the unzoomed size, so a moving card answers at the cell it is
// leaving until FixerDeplacement runs. A card being turned up answers only once its flip is fixed.
// Points on the border do not count.
bool Carte::SousPointeur(int x, int y) const {
    const EtatJeu& e = Jeu().Etat();
    const int u = e.CL / 2;
    const int v = e.CH / 2;
    const int cx = Dessin::Cellule(e.PX, mNPAx);
    const int cy = Dessin::Cellule(e.PY, mNPAy);
    return mRA == 100 && cx - u < x && x < cx + u && cy - v < y && y < cy + v;
}

void Carte::Retourner(int retournement, int zoom, std::optional<Effet> son) {
    DemarrerRetournementEtZoom(retournement, zoom);
    if (CNR > 0 || CNZ > 0) {
        Jeu().tAnimations().SetMode(Minuterie::Mode::Multiple);
        if (son)
            Jeu().JouerSon(Jeu().Etat().SP, *son);
    }
}

QString Carte::Code(int cc, int cv) {
    // Padding keeps the rank at the two digits the constructor reads: suit 3 with rank 9 gives
    // "309".
    return QString::number(cc) + QStringLiteral("%1").arg(cv, 2, 10, QLatin1Char('0'));
}

QString Carte::TexteRang(int cv) {
    static const char* const rangs[] = {"7", "8", "J", "Q", "K", "A", "9", "10"};
    return cv >= 7 && cv <= 14 ? QLatin1String(rangs[cv - 7]) : QString();
}

QString Carte::EnTexte(int cc, int cv) {
    static const char16_t couleurs[] = {u'\u2660', u'\u2663', u'\u2666', u'\u2665'};
    QString texte = TexteRang(cv);
    if (cc >= 1 && cc <= 4)
        texte += QChar(couleurs[cc - 1]);
    return texte;
}
