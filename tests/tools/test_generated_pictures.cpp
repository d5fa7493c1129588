#include "ResourceFiles.h"

#include <QColor>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTest>

#include <cmath>
#include <queue>
#include <vector>

using namespace ressources_test;

namespace {

constexpr int kCarteL = 270, kCarteH = 412;

QImage charger(const QString& nom) {
    return QImage(chemin(nom));
}

// Mean colour of a rectangle of an opaque-enough picture region.
QColor moyenne(const QImage& img, const QRect& r) {
    double rr = 0, gg = 0, bb = 0;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); y += 3)
        for (int x = r.left(); x <= r.right(); x += 3) {
            const QColor c = img.pixelColor(x, y);
            rr += c.redF();
            gg += c.greenF();
            bb += c.blueF();
            ++n;
        }
    return QColor::fromRgbF(rr / n, gg / n, bb / n);
}

double ecart(const QColor& a, const QColor& b) {
    return std::abs(a.redF() - b.redF()) + std::abs(a.greenF() - b.greenF()) +
           std::abs(a.blueF() - b.blueF());
}

// Contrast ratio of two colours as the usual accessibility guidelines define it.
double contraste(const QColor& a, const QColor& b) {
    auto lineaire = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    auto luminance = [&](const QColor& c) {
        return 0.2126 * lineaire(c.redF()) + 0.7152 * lineaire(c.greenF()) +
               0.0722 * lineaire(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Grey level of a premultiplied pixel, so transparent edges count as dark as they look.
double gris(QRgb p) {
    return (qRed(p) + qGreen(p) + qBlue(p)) / 3.0 * qAlpha(p) / 255.0;
}

// How much detail a picture holds: the sum of squared steps between neighbouring pixels. A sharp
// edge keeps its whole step between two pixels, a blurred one spreads it and sums to less.
double detail(const QImage& img) {
    double e = 0;
    for (int y = 0; y + 1 < img.height(); ++y)
        for (int x = 0; x + 1 < img.width(); ++x) {
            const double p = gris(img.pixel(x, y));
            e += std::pow(gris(img.pixel(x + 1, y)) - p, 2) +
                 std::pow(gris(img.pixel(x, y + 1)) - p, 2);
        }
    return e;
}

// Each 2 x 2 block of the twin averaged: the twin as it would look at the picture's own size.
QImage reduite(const QImage& jumelle) {
    const QImage j = jumelle.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage r(j.width() / 2, j.height() / 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            int c[4] = {};
            for (QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb p = j.pixel(2 * x + d.x(), 2 * y + d.y());
                c[0] += qRed(p), c[1] += qGreen(p), c[2] += qBlue(p), c[3] += qAlpha(p);
            }
            r.setPixel(x, y, qRgba(c[0] / 4, c[1] / 4, c[2] / 4, c[3] / 4));
        }
    return r;
}

double ecartMoyen(const QImage& a, const QImage& b) {
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double e = 0;
    for (int y = 0; y < pa.height(); ++y)
        for (int x = 0; x < pa.width(); ++x) {
            const QRgb p = pa.pixel(x, y), q = pb.pixel(x, y);
            e += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                 std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    return e / (4.0 * pa.width() * pa.height());
}

// A card's patches of ink: 8-connected pixels that differ from the paper, each with its box. The
// card's outline and rounded corners, within 6 pixels of the cell's edge, are left out.
struct Taches {
    std::vector<int> etiquette; // per pixel, the patch it belongs to; -1 for paper
    std::vector<QRect> boites;
    int largeur = 0;
};

Taches taches(const QImage& carte) {
    const QColor papier = carte.pixelColor(5, carte.height() / 2);
    const int w = carte.width(), h = carte.height();
    auto encre = [&](int x, int y) {
        const QColor c = carte.pixelColor(x, y);
        return std::abs(c.red() - papier.red()) > 12 || std::abs(c.green() - papier.green()) > 12 ||
               std::abs(c.blue() - papier.blue()) > 12;
    };
    Taches t;
    t.largeur = w;
    t.etiquette.assign(size_t(w) * h, -1);
    auto libre = [&](int x, int y) {
        return x >= 6 && y >= 6 && x < w - 6 && y < h - 6 && t.etiquette[size_t(y) * w + x] < 0 &&
               encre(x, y);
    };
    for (int y0 = 6; y0 < h - 6; ++y0)
        for (int x0 = 6; x0 < w - 6; ++x0) {
            if (!libre(x0, y0))
                continue;
            const int id = int(t.boites.size());
            QRect boite;
            std::queue<QPoint> file;
            file.push({x0, y0});
            t.etiquette[size_t(y0) * w + x0] = id;
            while (!file.empty()) {
                const QPoint p = file.front();
                file.pop();
                boite |= QRect(p, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (libre(p.x() + dx, p.y() + dy)) {
                            t.etiquette[size_t(p.y() + dy) * w + p.x() + dx] = id;
                            file.push({p.x() + dx, p.y() + dy});
                        }
            }
            t.boites.push_back(boite);
        }
    return t;
}

// The patches of the top-left index: the top-left-most patch of a letter's size and the patches
// of its height beside it (the rank, "10" in two), then the first patch under them (the suit).
QSet<int> indexHaut(const std::vector<QRect>& boites) {
    int premiere = -1;
    for (int i = 0; i < int(boites.size()); ++i) {
        const QRect& b = boites[i];
        if (b.width() * b.height() > 40 && b.width() < kCarteL / 3 && b.height() < kCarteH / 4 &&
            (premiere < 0 || b.x() + b.y() < boites[premiere].x() + boites[premiere].y()))
            premiere = i;
    }
    if (premiere < 0)
        return {};
    QSet<int> index{premiere};
    QRect rang = boites[premiere];
    for (int i = 0; i < int(boites.size()); ++i) {
        const QRect& b = boites[i];
        if (std::abs(b.top() - rang.top()) <= 4 && b.height() >= rang.height() * 0.8 &&
            b.left() > rang.right() && b.left() - rang.right() <= 12) {
            rang |= b;
            index.insert(i);
        }
    }
    int couleur = -1;
    for (int i = 0; i < int(boites.size()); ++i) {
        const QRect& b = boites[i];
        if (b.top() > rang.bottom() && b.top() - rang.bottom() <= 25 &&
            b.center().x() >= rang.left() && b.center().x() <= rang.right() &&
            (couleur < 0 || b.top() < boites[couleur].top()))
            couleur = i;
    }
    if (couleur < 0)
        return {};
    index.insert(couleur);
    return index;
}

// The clear paper between a card's top-left index and the nearest other ink, in pixels; -1 when
// no index is found.
double degagement(const QImage& carte) {
    const Taches t = taches(carte);
    const QSet<int> index = indexHaut(t.boites);
    if (index.isEmpty())
        return -1;
    QRect boite;
    for (int i : index)
        boite |= t.boites[i];
    double marge = 1000;
    for (size_t k = 0; k < t.etiquette.size(); ++k) {
        const int id = t.etiquette[k];
        if (id < 0 || index.contains(id))
            continue;
        const int x = int(k % t.largeur), y = int(k / t.largeur);
        const int dx = std::max({boite.left() - x, x - boite.right(), 0});
        const int dy = std::max({boite.top() - y, y - boite.bottom(), 0});
        marge = std::min(marge, std::hypot(dx, dy) - 1);
    }
    return marge;
}

} // namespace

class TestGeneratedPictures : public QObject {
    Q_OBJECT
private slots:
    void allSixtyOneFilesAndTheTwinsArePresent() {
        const QStringList noms = images() + tousLesSons();
        QCOMPARE(images().size(), 32);
        QCOMPARE(tousLesSons().size(), 29);
        QCOMPARE(QSet<QString>(noms.begin(), noms.end()).size(), 61);
        QCOMPARE(jumelles().size(), 27);
        for (const QString& n : noms + jumelles())
            QVERIFY2(QFileInfo(chemin(n)).isFile(), qPrintable(n));
    }

    void theWholeFolderWeighsAtMostFifteenMegabytes() {
        qint64 total = 0;
        QDirIterator it(dossier(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            total += QFileInfo(it.next()).size();
        QVERIFY(total > 0);
        QVERIFY2(total <= 15 * 1000 * 1000, qPrintable(QString::number(total)));
    }

    void everyTwinIsThePictureDrawnSharperAtTwiceTheSize_data() {
        QTest::addColumn<QString>("nom");
        for (const QString& n : images())
            if (!estFeuille(n))
                QTest::newRow(qPrintable(n)) << n;
    }
    void everyTwinIsThePictureDrawnSharperAtTwiceTheSize() {
        QFETCH(QString, nom);
        const QImage image = charger(nom), double_ = charger(jumelle(nom));
        QVERIFY(!image.isNull() && !double_.isNull());
        QCOMPARE(double_.size(), image.size() * 2);
        // The same drawing: seen at the picture's own size, the twin is the picture.
        const double e = ecartMoyen(reduite(double_), image);
        QVERIFY2(e < 3.0, qPrintable(QString::number(e)));
        // Not an enlargement of it: an enlarged picture holds no more detail than the picture;
        // a picture drawn at twice the size has edges twice as long, each as sharp.
        const double k = detail(double_) / detail(image);
        QVERIFY2(k > 1.5, qPrintable(QString::number(k)));
    }

    void everyPictureLoadsAtItsSize_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QSize>("taille");
        QTest::newRow("back sheet") << "iCD.png" << QSize(2160, 412);
        for (const char* f : {"iCFA.png", "iCFC.png", "iCFM.png", "iCFN.png"})
            QTest::newRow(f) << f << QSize(2160, 1648);
        for (const QString& n : images())
            if (n.startsWith("iJoueurs") || n.startsWith("iTop") || n.startsWith("iStat") ||
                n.contains("Son") || n.startsWith("iPreferences") || n.startsWith("iLivre") ||
                n.startsWith("iAPropos"))
                QTest::newRow(qPrintable(n)) << n << QSize(64, 64);
        for (const char* f :
             {"iSupprimerOff.png", "iSupprimerOn.png", "iValiderOff.png", "iValiderOn.png"})
            QTest::newRow(f) << f << QSize(30, 30);
        QTest::newRow("round badge") << "iRound.png" << QSize(96, 128);
        QTest::newRow("icon") << "Icon Gluvet 0256h.png" << QSize(256, 256);
    }
    void everyPictureLoadsAtItsSize() {
        QFETCH(QString, nom);
        QFETCH(QSize, taille);
        const QImage img = charger(nom);
        QVERIFY2(!img.isNull(), qPrintable(nom));
        QCOMPARE(img.size(), taille);
    }

    void sideButtonsCountSeventeen() {
        int n = 0;
        for (const QString& nom : images())
            n += charger(nom).size() == QSize(64, 64);
        QCOMPARE(n, 17);
    }

    void medalsAndChipFitWhereTheyAreDrawn() {
        // Medals are drawn 100 pixels apart beside the rows; the chip sits on one grid point.
        for (const char* f : {"iOr.png", "iArgent.png", "iBronze.png"}) {
            const QImage m = charger(f);
            QVERIFY2(!m.isNull(), f);
            QVERIFY(m.height() <= 100 && m.width() <= 100);
        }
        const QImage chip = charger("iDealer.png");
        QVERIFY(!chip.isNull());
        QVERIFY(chip.width() >= 32 && chip.width() <= 80 && chip.width() == chip.height());
    }

    void everyCellIsARoundedCardOfItsOwn_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("rangees");
        QTest::newRow("backs") << "iCD.png" << 1;
        for (const char* f : {"iCFA.png", "iCFC.png", "iCFM.png", "iCFN.png"})
            QTest::newRow(f) << f << 4;
    }
    void everyCellIsARoundedCardOfItsOwn() {
        QFETCH(QString, nom);
        QFETCH(int, rangees);
        const QImage sheet = charger(nom);
        QSet<size_t> empreintes;
        for (int r = 0; r < rangees; ++r)
            for (int c = 0; c < 8; ++c) {
                const QImage cell = sheet.copy(c * kCarteL, r * kCarteH, kCarteL, kCarteH);
                // Cut on the cell boundaries, each cell is one whole card: transparent corners,
                // opaque edges and middle.
                for (QPoint coin : {QPoint(0, 0), QPoint(269, 0), QPoint(0, 411), QPoint(269, 411)})
                    QCOMPARE(qAlpha(cell.pixel(coin)), 0);
                for (QPoint plein : {QPoint(135, 2), QPoint(135, 409), QPoint(2, 206),
                                     QPoint(267, 206), QPoint(135, 206)})
                    QCOMPARE(qAlpha(cell.pixel(plein)), 255);
                empreintes.insert(qHash(QByteArrayView(cell.constBits(), cell.sizeInBytes())));
            }
        QCOMPARE(empreintes.size(), 8 * rangees);
    }

    void backsAreToldApartAtAGlance() {
        const QImage sheet = charger("iCD.png");
        QList<QColor> teintes;
        for (int c = 0; c < 8; ++c)
            teintes << moyenne(sheet, QRect(c * kCarteL + 20, 20, kCarteL - 40, kCarteH - 40));
        for (int a = 0; a < 8; ++a)
            for (int b = a + 1; b < 8; ++b)
                QVERIFY2(ecart(teintes[a], teintes[b]) > 0.12,
                         qPrintable(QString("backs %1 and %2 look alike").arg(a + 1).arg(b + 1)));
    }

    void faceSetsDifferFromEachOther() {
        // The same card of two sets must not be the same picture (e.g. the king of hearts).
        QList<QImage> rois;
        for (const char* f : {"iCFA.png", "iCFC.png", "iCFM.png", "iCFN.png"})
            rois << charger(f).copy(3 * kCarteL, 3 * kCarteH, kCarteL, kCarteH);
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                QVERIFY(rois[a] != rois[b]);
    }

    void everySuitReadsOnItsPaper_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("rangee");
        const char* suits[] = {"spades", "clubs", "diamonds", "hearts"};
        for (const char* f : {"iCFA.png", "iCFC.png", "iCFM.png", "iCFN.png"})
            for (int r = 0; r < 4; ++r)
                QTest::newRow(qPrintable(QString("%1 %2").arg(f, suits[r]))) << f << r;
    }
    void everySuitReadsOnItsPaper() {
        QFETCH(QString, nom);
        QFETCH(int, rangee);
        const QImage sheet = charger(nom);
        // The ace's symbol is its one pip: its centre against the paper beside it.
        const QPoint ace(2 * kCarteL, rangee * kCarteH);
        const QColor encre = sheet.pixelColor(ace + QPoint(135, 206));
        const QColor papier = sheet.pixelColor(ace + QPoint(10, 206));
        const double c = contraste(encre, papier);
        QVERIFY2(
            c >= 4.5,
            qPrintable(
                QString("%1 : 1, %2 on %3").arg(c, 0, 'f', 2).arg(encre.name(), papier.name())));
    }

    void theLargeIndicesStandClearOfPipsAndFrames() {
        // Face set 3's indices are large: every card keeps 10 pixels of paper around its
        // top-left index (the bottom-right one is the same turned), so no pip and no figure's
        // frame crowds it.
        const QImage sheet = charger("iCFM.png");
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 8; ++c) {
                const double marge =
                    degagement(sheet.copy(c * kCarteL, r * kCarteH, kCarteL, kCarteH));
                QVERIFY2(marge >= 10,
                         qPrintable(
                             QString("column %1, row %2: %3 px").arg(c + 1).arg(r + 1).arg(marge)));
            }
    }

    void redSuitsAreRedAndBlackSuitsDarkInTheClassicSet() {
        const QImage sheet = charger("iCFA.png");
        // The ace's big central symbol: column 3, centre of the cell.
        auto centre = [&](int rangee) {
            return sheet.pixelColor(2 * kCarteL + 135, rangee * kCarteH + 206);
        };
        for (int r : {0, 1})
            QVERIFY(centre(r).lightnessF() < 0.3);
        for (int r : {2, 3})
            QVERIFY(centre(r).red() > 150 && centre(r).green() < 90);
    }
};

QTEST_MAIN(TestGeneratedPictures)
#include "test_generated_pictures.moc"
