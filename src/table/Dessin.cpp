/*
 * Provides the fonts, smooth picture drawing and repaint tests that table painters share.
 * ZoneOuverte gives the area still open to change, and Touche tells whether a shape reaches into
 * it, which lets Carte::Dessiner skip a card.
 */
#include "table/Dessin.h"

#include "core/Jeu.h"
#include "core/Utilites.h"

#include <QFontDatabase>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace Dessin {

namespace {

constexpr int kSansBord = 1 << 28; // beyond any canvas, far from overflowing

} // namespace

QFont Police(const QString& famille, double points, const QPaintDevice* device) {
    QFont police;
    if (famille.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0)
        police = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    else
        police.setFamily(famille);
    const int dpi = device ? device->logicalDpiY() : 72;
    // Cancels the device's own scaling: 24 at 96 dpi becomes 18 points, which is 24 pixels again.
    // The lower bound keeps the size positive, as Qt requires.
    police.setPointSizeF(std::max(points, 0.01) * 72.0 / (dpi > 0 ? dpi : 72));
    return police;
}

int CoteTable() {
    return std::max(0, Utilites::PlusPetitEntier(Jeu().LargeurTable(), Jeu().HauteurTable()));
}

void ImageLissee(QPainter& g, QPoint coin, const QImage& image) {
    const bool lisse = g.testRenderHint(QPainter::SmoothPixmapTransform);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(coin, image);
    g.setRenderHint(QPainter::SmoothPixmapTransform, lisse);
}

qreal Ratio(const QPainter& g) {
    return g.device() ? g.device()->devicePixelRatioF() : 1.0;
}

QRect ZoneOuverte(const QPainter& g) {
    if (!g.hasClipping())
        return QRect(QPoint(-kSansBord, -kSansBord), QPoint(kSansBord, kSansBord));
    // Rounds outwards, so partly covered edge pixels stay in the zone.
    return g.clipBoundingRect().toAlignedRect();
}

bool Touche(const QRect& zone, const QRect& r) {
    return !r.isEmpty() && zone.intersects(r.adjusted(-1, -1, 1, 1));
}

} // namespace Dessin
