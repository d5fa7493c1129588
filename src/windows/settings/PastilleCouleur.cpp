#include "windows/settings/PastilleCouleur.h"

#include <QMouseEvent>
#include <QPainter>

PastilleCouleur::PastilleCouleur(int index, const QColor& remplissage, QWidget* parent)
    : QWidget(parent), mIndex(index), mRemplissage(remplissage) {
    setObjectName(QStringLiteral("cCouleurFond%1").arg(index));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent); // the fill covers every pixel
    setCursor(Qt::PointingHandCursor);     // while the pointer is over it; the arrow elsewhere
}

void PastilleCouleur::DefinirLargeurBordure(int largeur) {
    if (largeur == mLargeurBordure)
        return;
    mLargeurBordure = largeur;
    update();
}

void PastilleCouleur::DefinirCouleursBordure(const QColor& hautGauche, const QColor& basDroite) {
    mHautGauche = hautGauche;
    mBasDroite = basDroite;
    update();
}

void PastilleCouleur::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.fillRect(rect(), mRemplissage);
    const int b = qMin(mLargeurBordure, qMin(width(), height()) / 2);
    if (b <= 0)
        return;
    const int w = width(), h = height();
    // Each corner where the two colours meet is cut on its diagonal, as a bevel is drawn.
    const QPolygon hautGauche({{0, 0}, {w, 0}, {w - b, b}, {b, b}, {b, h - b}, {0, h}});
    const QPolygon basDroite({{w, h}, {0, h}, {b, h - b}, {w - b, h - b}, {w - b, b}, {w, 0}});
    g.setPen(Qt::NoPen);
    g.setBrush(mHautGauche);
    g.drawPolygon(hautGauche);
    g.setBrush(mBasDroite);
    g.drawPolygon(basDroite);
}

void PastilleCouleur::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit MouseDown(mIndex);
    event->accept(); // the click is the swatch's
}
