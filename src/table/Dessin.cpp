#include "table/Dessin.h"

#include "core/Jeu.h"
#include "core/Utilites.h"

#include <QFontDatabase>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace Dessin {

QFont Police(const QString& famille, double points, const QPaintDevice* device) {
    QFont police;
    if (famille.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0)
        police = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    else
        police.setFamily(famille);
    const int dpi = device ? device->logicalDpiY() : 72;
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

} // namespace Dessin
