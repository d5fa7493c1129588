/*
 * Scales card cells to the requested size and shares each result among its holders. ALaTaille
 * looks in the map from Tenues first, and on a miss scales the cell, measures its opaque rows and
 * records the picture. The map holds weak pointers, so a picture lives only as long as some caller
 * keeps the returned pointer.
 */
#include "table/ImagesCartes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace ImagesCartes {

namespace {

// The band of rows through the middle of a scaled picture whose pixels are all opaque, in whole
// logical pixels [haut, bas); empty at a fractional pixel ratio, where logical rows do not fall
// on device ones.
std::pair<int, int> BandeOpaque(const QImage& image, qreal dpr) {
    const int r = static_cast<int>(dpr);
    // The rows are read as QRgb below, which needs 32-bit pixels.
    if (image.isNull() || r < 1 || r != dpr || image.depth() != 32)
        return {0, 0};
    const int h = image.height();
    if (!image.hasAlphaChannel())
        return {0, h / r};
    auto opaque = [&image](int y) {
        const auto* p = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        return std::all_of(p, p + image.width(), [](QRgb c) { return qAlpha(c) == 255; });
    };
    // Grows outward from the middle row; if that row is not opaque, the band is empty.
    int a = h / 2, b = h / 2;
    if (!opaque(a))
        return {0, 0};
    while (a > 0 && opaque(a - 1))
        --a;
    while (b + 1 < h && opaque(b + 1))
        ++b;
    // Rounds the start up and the end down so that no partly opaque logical row gets in: at ratio
    // 2, device rows 5 to 94 give [3, 47).
    return {(a + r - 1) / r, (b + 1) / r};
}

using Cle = std::tuple<qint64, int, int, int, int, qreal>; // sheet, cell, pixel size, ratio

std::map<Cle, std::weak_ptr<const Image>>& Tenues() {
    static std::map<Cle, std::weak_ptr<const Image>> tenues;
    return tenues;
}

} // namespace

std::shared_ptr<const Image> ALaTaille(const CelluleFeuille& cellule, QSize taille, qreal dpr) {
    if (!cellule || taille.isEmpty())
        return nullptr;
    const int wp = std::max(1, static_cast<int>(std::lround(taille.width() * dpr)));
    const int hp = std::max(1, static_cast<int>(std::lround(taille.height() * dpr)));
    const Cle cle{cellule.feuille->Cle(), cellule.colonne, cellule.rangee, wp, hp, dpr};
    auto& tenues = Tenues();
    if (const auto it = tenues.find(cle); it != tenues.end())
        if (auto image = it->second.lock())
            return image;
    // A miss is the moment to drop dead entries, which would otherwise pile up as the table is
    // resized.
    std::erase_if(tenues, [](const auto& entree) { return entree.second.expired(); });
    const QImage source = cellule.Image();
    if (source.isNull())
        return nullptr;
    auto image = std::make_shared<Image>();
    image->cellule = cellule;
    image->image = source.scaled(wp, hp, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Set after scaling, since wp and hp count device pixels; the picture then draws at its
    // logical size.
    image->image.setDevicePixelRatio(dpr);
    image->taille = taille;
    image->dpr = dpr;
    std::tie(image->haut, image->bas) = BandeOpaque(image->image, dpr);
    tenues[cle] = image;
    return image;
}

std::size_t Nombre() {
    return static_cast<std::size_t>(std::count_if(
        Tenues().begin(), Tenues().end(), [](const auto& e) { return !e.second.expired(); }));
}

} // namespace ImagesCartes
