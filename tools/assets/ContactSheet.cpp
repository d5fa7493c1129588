/*
 * Lays the generated pictures out on one tall canvas for viewing together. They are read back from
 * the files in the given directory, not drawn anew. A small helper class holds the vertical
 * position: each block is painted there and then moves it down, so the order of the calls is the
 * order on the page. Once the last block is placed, the canvas is cut to the height used and
 * saved.
 */
#include "ContactSheet.h"

#include "Catalogue.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace assets {

namespace {

constexpr int kWidth = 2200;

QImage load(const QString& dir, const QString& name) {
    QImage img(dir + QLatin1Char('/') + name);
    if (img.isNull())
        std::fprintf(stderr, "missing picture: %s\n", qPrintable(name));
    img.setDevicePixelRatio(1); // Qt reads "@2x" files at half size; the sheet shows every pixel
    return img;
}

class Sheet {
public:
    explicit Sheet(QPainter& p) : p_(p) {}

    void label(const QString& text) {
        p_.setPen(QColor(0xf0, 0xe8, 0xd0));
        p_.drawText(QPointF(20, y_ + 24), text);
        y_ += 34;
    }
    void scaled(const QImage& img, qreal factor) {
        const QRectF r(20, y_, img.width() * factor, img.height() * factor);
        p_.drawImage(r, img);
        y_ += r.height() + 20;
    }
    // A row of small cards: the ten of each suit, the figures and aces at `width` pixels.
    void smallCards(const QImage& sheet, int width, int rows) {
        // All cards land on one line, whatever their row in the sheet, because x is not reset
        // between rows. In a 2160 x 1648 sheet of 4 rows a cell is 270 x 412, so a card 60 wide is
        // about 91.6 high, and 32 cards at a step of 66 end at x = 2132, inside the canvas width.
        const int cw = sheet.width() / 8, ch = sheet.height() / rows;
        const qreal h = width * static_cast<qreal>(ch) / cw;
        int x = 20;
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < 8; ++col) {
                p_.drawImage(QRectF(x, y_, width, h), sheet.copy(col * cw, row * ch, cw, ch));
                x += width + 6;
            }
        y_ += h + 20;
    }
    void icons(const QString& dir, const QStringList& names) {
        int x = 20, rowHeight = 0;
        for (const QString& n : names) {
            const QImage img = load(dir, n);
            // A slot is at least 140 wide, so that a narrow picture still has room for its label.
            // A slot that would pass x = 2180 opens a new row, placed below the tallest picture of
            // the current one.
            if (x + std::max(img.width(), 140) > kWidth - 20) {
                x = 20;
                y_ += rowHeight + 30;
                rowHeight = 0;
            }
            p_.drawImage(x, y_, img);
            p_.setPen(QColor(0xc8, 0xc0, 0xa8));
            const qreal labelWidth = std::max(img.width(), 140);
            p_.drawText(QRectF(x + img.width() / 2.0 - labelWidth / 2, y_ + img.height() + 2,
                               labelWidth, 16),
                        Qt::AlignCenter, QString(n).remove(QStringLiteral(".png")));
            x += std::max(img.width(), 140) + 16;
            rowHeight = std::max(rowHeight, img.height());
        }
        y_ += rowHeight + 40;
    }
    int y() const { return y_; }

private:
    QPainter& p_;
    // Top of the next block in whole pixels; a fraction in a block's height is dropped when it is
    // added.
    int y_ = 10;
};

} // namespace

bool writeContactSheet(const QString& dir, const QString& outFile) {
    QImage out(kWidth, 7000, QImage::Format_ARGB32_Premultiplied);
    out.fill(QColor(0x1e, 0x5c, 0x3a));
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(15);
    p.setFont(f);
    Sheet s(p);
    const QStringList faces = fileNames(Group::Faces);
    for (const QString& name : faces) {
        const QImage sheet = load(dir, name);
        s.label(name + QStringLiteral(" (half size, then 60 px wide)"));
        s.scaled(sheet, 0.5);
        s.smallCards(sheet, 60, 4);
    }
    s.label(QStringLiteral("iCD.png (half size)"));
    s.scaled(load(dir, QStringLiteral("iCD.png")), 0.5);
    s.smallCards(load(dir, QStringLiteral("iCD.png")), 60, 1);
    QStringList pictures, twins;
    for (const QString& name : fileNames(Group::Interface))
        (name.contains(QLatin1String("@2x")) ? twins : pictures) << name;
    s.label(QStringLiteral("buttons and emblems (actual size)"));
    s.icons(dir, pictures);
    s.label(QStringLiteral("their twins for screens scaled above 1 (twice the size, every pixel)"));
    s.icons(dir, twins);
    p.end();
    // The 7000 pixels of height are only the room available; the saved picture ends where the last
    // block left y().
    const QImage cropped = out.copy(0, 0, kWidth, s.y());
    return cropped.save(outFile);
}

} // namespace assets
