#include "Png.h"

#include <QByteArray>
#include <QFile>
#include <QSysInfo>

#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace gfx {

namespace {

void append(png_structp png, png_bytep data, png_size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

void noFlush(png_structp) {}

// libpng reports errors by jumping back here, so nothing in this function may need a destructor.
bool encode(png_structp png, png_infop info, const QImage& argb, QByteArray* out) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, out, append, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(argb.width()),
                 static_cast<png_uint_32>(argb.height()), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Filtered rows compress a little better only with Paeth or averaging, whose undoing costs
    // more on the first deal than the few kilobytes they save; unfiltered rows are even smaller
    // here, as the art's rows mostly repeat the row above.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    // The strongest level also finds the longest matches, which inflate the fastest.
    png_set_compression_level(png, 9);
    png_set_compression_mem_level(png, 9);
    png_write_info(png, info);
    // ARGB32 lies in memory as B, G, R, A on a little-endian machine, as A, R, G, B otherwise.
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian)
        png_set_bgr(png);
    else
        png_set_swap_alpha(png);
    for (int y = 0; y < argb.height(); ++y)
        png_write_row(png, argb.constScanLine(y));
    png_write_end(png, info);
    return true;
}

} // namespace

bool writePng(const QImage& img, const QString& path) {
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    QByteArray out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool encoded = info && encode(png, info, argb, &out);
    png_destroy_write_struct(&png, &info);
    QFile f(path);
    if (!encoded || !f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(out) != out.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace gfx
