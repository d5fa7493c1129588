// Writes pictures as PNG files laid out for a quick first read: no row filters, so decoding is
// one inflate and a copy, and the flat areas of the art still compress to a small file.
#pragma once

#include <QImage>
#include <QString>

namespace gfx {

// 8-bit RGBA, no metadata chunk: identical pictures give identical files. False when the file
// cannot be written.
bool writePng(const QImage& img, const QString& path);

} // namespace gfx
