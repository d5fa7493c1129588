#pragma once

#include "core/FeuilleCartes.h"

#include <QImage>
#include <QSize>

#include <cstddef>
#include <memory>

// The card pictures at the sizes the table draws them. Every card that shows the same cell at the
// same size draws the same picture, scaled once from the cell's full-size pixels; a picture that
// no card holds any more is let go, so what is kept is what the table shows.
namespace ImagesCartes {

struct Image {
    CelluleFeuille cellule;
    QImage image; // at the pixel ratio it was asked for
    QSize taille; // logical size
    qreal dpr = 0;
    // The rows of whole opaque pixels, in logical pixels: all but the rounded corners'. They are
    // copied rather than blended, which takes half the time.
    int haut = 0, bas = 0;
};

// The picture of that cell at that logical size and pixel ratio; null for an empty cell or size.
std::shared_ptr<const Image> ALaTaille(const CelluleFeuille& cellule, QSize taille, qreal dpr);

// How many pictures are held (by the cards), for tests.
std::size_t Nombre();

} // namespace ImagesCartes
