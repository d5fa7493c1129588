#pragma once

#include <QImage>
#include <QString>

namespace Ressources {

// The picture of a PNG file, or a null picture when the file is missing, damaged or not a PNG.
// A face sheet is 14 MB of pixels, read at the first deal: this reader keeps them in the byte
// order the file stores (RGBA8888, RGBX8888 without alpha) rather than reordering each one, and
// skips the zlib checksum over them, which the chunks' own CRCs already guard. It takes about
// half the time of Qt's reader.
QImage LirePng(const QString& chemin);

} // namespace Ressources
