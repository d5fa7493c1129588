#include "core/LecturePng.h"

#include <QFile>

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace {

// A picture larger than this is refused, so a damaged header cannot ask for gigabytes.
constexpr png_uint_32 kCoteMax = 8192;

struct Source {
    const uchar* octets;
    qint64 taille;
    qint64 lus = 0;
};

void Lire(png_structp png, png_bytep vers, png_size_t n) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (static_cast<qint64>(n) > source->taille - source->lus)
        png_error(png, "truncated");
    std::memcpy(vers, source->octets + source->lus, n);
    source->lus += static_cast<qint64>(n);
}

// Errors jump back to the setjmp of the step under way, without a word on stderr.
void Erreur(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void Avertissement(png_structp, png_const_charp) {}

struct Entete {
    png_uint_32 largeur = 0, hauteur = 0;
    bool alpha = false;
};

// Reads the header and asks libpng for 8-bit R, G, B, A pixels, the order a PNG stores them in.
// libpng reports errors by a jump back here, so neither step may hold anything with a destructor.
bool LireEntete(png_structp png, png_infop info, Entete* entete) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    const int type = png_get_color_type(png, info);
    const int profondeur = png_get_bit_depth(png, info);
    entete->alpha = (type & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    if (type == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && profondeur < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    if (profondeur == 16)
        png_set_strip_16(png);
    if (!(type & PNG_COLOR_MASK_COLOR))
        png_set_gray_to_rgb(png);
    if (!entete->alpha)
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    entete->largeur = png_get_image_width(png, info);
    entete->hauteur = png_get_image_height(png, info);
    return png_get_rowbytes(png, info) == entete->largeur * 4;
}

bool LirePixels(png_structp png, png_infop info, png_bytepp rangees) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rangees);
    png_read_end(png, info);
    return true;
}

QImage Decoder(png_structp png, png_infop info) {
    Entete entete;
    if (!LireEntete(png, info, &entete))
        return {};
    QImage image(static_cast<int>(entete.largeur), static_cast<int>(entete.hauteur),
                 entete.alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    if (image.isNull())
        return {};
    std::vector<png_bytep> rangees(entete.hauteur);
    for (int y = 0; y < image.height(); ++y)
        rangees[y] = image.scanLine(y);
    return LirePixels(png, info, rangees.data()) ? image : QImage();
}

} // namespace

namespace Ressources {

QImage LirePng(const QString& chemin) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    QByteArray contenu;
    Source source{fichier.map(0, fichier.size()), fichier.size()};
    if (!source.octets) { // a file that cannot be mapped is read whole
        contenu = fichier.readAll();
        source = {reinterpret_cast<const uchar*>(contenu.constData()), contenu.size()};
    }
    if (source.taille < 8 || png_sig_cmp(source.octets, 0, 8) != 0)
        return {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Erreur, Avertissement);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    QImage image;
    if (info) {
        png_set_read_fn(png, &source, Lire);
        png_set_user_limits(png, kCoteMax, kCoteMax);
#ifdef PNG_IGNORE_ADLER32
        png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
        image = Decoder(png, info);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

} // namespace Ressources
