#pragma once

#include <QFont>
#include <QString>

#include <array>
#include <cstddef>

class QImage;
class QPaintDevice;
class QPainter;
class QPoint;
class QRect;

// Small drawing helpers shared by the table objects and the table routines.
namespace Dessin {

// The value at step k of n from a to b. The difference is multiplied before it is divided,
// so the last step lands exactly on b; a step count not yet set (0) leaves the start value.
inline double Interpoler(int a, int b, int k, int n) {
    if (n <= 0)
        return a;
    return a + static_cast<double>(b - a) * k / n;
}

// An entry of a grid array; an index outside it reads 0 rather than stray memory.
template <std::size_t N> int Cellule(const std::array<int, N>& grille, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < N ? grille[static_cast<std::size_t>(i)] : 0;
}

// A font of that family whose size is given in points of 1/72 inch on a 72-dpi canvas, that is
// logical pixels: the table looks the same whatever the screen's resolution. "System" stands
// for the platform's general font.
QFont Police(const QString& famille, double points, const QPaintDevice* device);

// The canvas's smaller side, the measure of every text size on the table.
int CoteTable();

// A fixed-size picture at its logical size, smoothly resampled: a twin made for a scaled screen
// is shrunk without losing its strokes where the canvas is not scaled as much.
void ImageLissee(QPainter& g, QPoint coin, const QImage& image);

// The device pixel ratio a painter draws at.
qreal Ratio(const QPainter& g);

// The part of the canvas that a painter can still change, in logical pixels: the bounds of its
// clip, or everything when it has none. A partial repaint draws only what reaches into it.
QRect ZoneOuverte(const QPainter& g);

// Whether something drawn over r, smoothed edges included, may change a pixel of the zone.
bool Touche(const QRect& zone, const QRect& r);

} // namespace Dessin
