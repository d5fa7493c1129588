#include "ResourceFiles.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTest>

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

} // namespace

class TestGeneratedPictures : public QObject {
    Q_OBJECT
private slots:
    void allSixtyOneFilesArePresent() {
        const QStringList noms = images() + tousLesSons();
        QCOMPARE(images().size(), 32);
        QCOMPARE(tousLesSons().size(), 29);
        QCOMPARE(QSet<QString>(noms.begin(), noms.end()).size(), 61);
        for (const QString& n : noms)
            QVERIFY2(QFileInfo(chemin(n)).isFile(), qPrintable(n));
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
