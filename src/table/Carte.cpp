#include "table/Carte.h"

#include "core/EtatJeu.h"
#include "core/Jeu.h"
#include "table/Dessin.h"

#include <QPaintDevice>
#include <QPainter>

Carte::Carte(int dos, int facade, const QString& code, int colonne, int rangee, bool visible) {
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
    const double p = Interpoler(mZA, mZB, CNZ, e.NAZ);
    const int w = static_cast<int>(p * e.CL / 100.0);
    const int h = static_cast<int>(p * e.CH / 100.0);
    const int x = static_cast<int>(
        Interpoler(Cellule(e.PX, mNPAx), Cellule(e.PX, mNPBx), CND, e.NAD) - w / 2.0);
    const int y = static_cast<int>(
        Interpoler(Cellule(e.PY, mNPAy), Cellule(e.PY, mNPBy), CND, e.NAD) - h / 2.0);
    const int f = static_cast<int>(Interpoler(mRA, mRB, CNR, e.NAR));
    t.pleine = QSize(w, h);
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
    Dessiner(g, Dessin::ZoneOuverte(g));
}

void Carte::Dessiner(QPainter& g, const QRect& zone) const {
    const Trace t = Calculer(Jeu().Etat());
    if (t.image == Trace::Image::Aucune || !Dessin::Touche(zone, t.rect))
        return;
    const qreal dpr = g.device() ? g.device()->devicePixelRatioF() : 1.0;
    const ImagesCartes::Image* cache = ImageMiseAEchelle(t.image, t.pleine, dpr);
    if (!cache)
        return;
    const QImage& echelle = cache->image;
    if (t.rect.size() != t.pleine) {
        // During a flip: the scaled card squashed towards its centre line.
        g.setRenderHint(QPainter::SmoothPixmapTransform, true);
        g.drawImage(t.rect, echelle, echelle.rect());
    } else if (cache->bas <= cache->haut) {
        g.drawImage(t.rect.topLeft(), echelle);
    } else {
        // In three views of its own pixels: the opaque rows, copied as they are, between the
        // rows of the rounded corners, blended.
        const int r = static_cast<int>(dpr);
        auto bande = [&](int de, int a, QImage::Format format) {
            if (a <= de)
                return;
            QImage vue(echelle.constScanLine(de * r), echelle.width(), (a - de) * r,
                       echelle.bytesPerLine(), format);
            vue.setDevicePixelRatio(dpr);
            g.drawImage(t.rect.topLeft() + QPoint(0, de), vue);
        };
        bande(0, cache->haut, echelle.format());
        bande(cache->haut, cache->bas, QImage::Format_RGB32);
        bande(cache->bas, t.pleine.height(), echelle.format());
    }
}

const ImagesCartes::Image* Carte::ImageMiseAEchelle(Trace::Image quelle, QSize taille,
                                                    qreal dpr) const {
    const CelluleFeuille& cellule = quelle == Trace::Image::Dos ? mIF : mID;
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
    mID = {FeuilleFacades(s), 15 - CV, CC};
    mEchelle.reset();
}

void Carte::Animer(int colonne, int rangee, int retournement, int zoom) {
    if (colonne != mNPAx || rangee != mNPAy) {
        mNPBx = colonne;
        mNPBy = rangee;
        CND = 1;
    }
    DemarrerRetournementEtZoom(retournement, zoom);
    if (CND > 0 || CNR > 0 || CNZ > 0)
        Jeu().tAnimations().SetMode(Minuterie::Mode::Multiple);
}

void Carte::DemarrerRetournementEtZoom(int retournement, int zoom) {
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

bool Carte::SousPointeur(int x, int y) const {
    const EtatJeu& e = Jeu().Etat();
    const int u = e.CL / 2;
    const int v = e.CH / 2;
    const int cx = Dessin::Cellule(e.PX, mNPAx);
    const int cy = Dessin::Cellule(e.PY, mNPAy);
    return mRA == 100 && cx - u < x && x < cx + u && cy - v < y && y < cy + v;
}

void Carte::Retourner(int retournement, int zoom, int son) {
    DemarrerRetournementEtZoom(retournement, zoom);
    if (CNR > 0 || CNZ > 0) {
        Jeu().tAnimations().SetMode(Minuterie::Mode::Multiple);
        if (son > 0)
            Jeu().JouerSon(Jeu().Etat().SP, son);
    }
}

QString Carte::Code(int cc, int cv) {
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
