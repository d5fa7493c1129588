#include "windows/settings/ApercusCartes.h"

#include "core/FeuilleCartes.h"

#include <QPainter>

namespace ApercusCartes {

namespace {

// The part of a cell that a preview shows, in the cell's design pixels, drawn at half size.
constexpr QSize kRegion(270, 412);
constexpr QSize kCarte(135, 206);
constexpr int kPasX = 105, kPasY = 22;

// Each cell is unpacked from the sheet's compressed cells for the paint and let go after it.
void Dessiner(QPainter& g, const std::shared_ptr<const FeuilleCartes>& feuille,
              const std::vector<Cellule>& cellules) {
    if (!feuille)
        return;
    g.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const Cellule& c : cellules) {
        if (c.colonnes != feuille->Colonnes() || c.rangees != feuille->Rangees())
            continue;
        const QImage image = feuille->Cellule(c.colonne, c.rangee);
        if (image.isNull())
            continue;
        // The region is a design size: a sheet made for a denser screen holds it in more pixels.
        const qreal dpr = image.devicePixelRatio();
        const QRectF region(0, 0, kRegion.width() * dpr, kRegion.height() * dpr);
        g.drawImage(QRectF(c.cible), image, region);
    }
}

} // namespace

int NumeroAffiche(int n, int max) {
    return n >= 1 && n <= max ? n : 1;
}

std::vector<Cellule> CellulesDos(int cnd) {
    return {{NumeroAffiche(cnd, 8), 1, 8, 1, QRect(QPoint(0, 0), kCarte)}};
}

std::vector<Cellule> CellulesFacades() {
    std::vector<Cellule> cellules;
    // Column 1 of a face sheet is the 10; row k + 1 is suit k + 1.
    for (int k = 0; k < 4; ++k)
        cellules.push_back({1, k + 1, 8, 4, QRect(QPoint(kPasX * k, kPasY * k), kCarte)});
    return cellules;
}

void DessinerDos(QPainter& g, int cnd) {
    Dessiner(g, FeuilleDos(), CellulesDos(cnd));
}

void DessinerFacades(QPainter& g, int cnf) {
    Dessiner(g, FeuilleFacades(NumeroAffiche(cnf, 4)), CellulesFacades());
}

} // namespace ApercusCartes

ApercuCartes::ApercuCartes(const QString& nom, QWidget* parent) : QWidget(parent) {
    setObjectName(nom);
    setFocusPolicy(Qt::NoFocus);
}

void ApercuCartes::paintEvent(QPaintEvent*) {
    QPainter g(this);
    if (Paint)
        Paint(g);
}
