// A transparent picture to paint on in logical units: `scale` device pixels per unit, so one
// drawing gives a fixed-size picture and its twice-as-sharp twin for high-density screens.
#pragma once

#include <QImage>

namespace gfx {

inline QImage canvas(int width, int height, qreal scale) {
    QImage img(qRound(width * scale), qRound(height * scale), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(scale); // a painter on it then scales every coordinate by itself
    img.fill(Qt::transparent);
    return img;
}

} // namespace gfx
