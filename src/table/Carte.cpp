#include "table/Carte.h"

#include "core/EtatJeu.h"
#include "core/Jeu.h"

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

void Carte::Dessiner(QPainter&) const {}

void Carte::ModifierDos(int) {}

void Carte::ModifierFacade(int) {}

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

bool Carte::SousPointeur(int, int) const {
    return false;
}

void Carte::Retourner(int retournement, int zoom, int son) {
    DemarrerRetournementEtZoom(retournement, zoom);
    if (CNR > 0 || CNZ > 0) {
        Jeu().tAnimations().SetMode(Minuterie::Mode::Multiple);
        if (son > 0)
            Jeu().JouerSon(Jeu().Etat().SP, son);
    }
}

QString Carte::EnTexte() const {
    return QString();
}

Carte::Trace Carte::Calculer(const EtatJeu&) const {
    return {};
}

const QImage* Carte::ImageMiseAEchelle(Trace::Image, int, int, qreal) const {
    return nullptr;
}
