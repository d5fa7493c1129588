// On a screen whose scale is above 1 the fixed-size pictures come from their twins drawn at twice
// the size, and the table draws them at their own size, pixel for pixel: as sharp as the cards.
#include "core/EtatJeu.h"
#include "core/Images.h"
#include "headless/TableVirtuelle.h"
#include "table/Jeton.h"
#include "table/Table.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A picture whose pixels alternate between two colours, so any resampling shows as a blend.
QImage Damier(QSize taille) {
    QImage image(taille, QImage::Format_RGB32);
    for (int y = 0; y < taille.height(); ++y)
        for (int x = 0; x < taille.width(); ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(250, 250, 10) : qRgb(10, 10, 250));
    return image;
}

// Whether the device pixels of `toile` from `coin` on repeat the chequer `damier` exactly.
bool Recopie(const QImage& toile, QPoint coin, const QImage& damier, QRect zone) {
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (toile.pixel(coin + QPoint(x, y)) != damier.pixel(x, y))
                return false;
    return true;
}

QImage Toile(QSize logique) {
    QImage toile(logique * 2, QImage::Format_ARGB32_Premultiplied);
    toile.setDevicePixelRatio(2);
    toile.fill(Qt::black);
    return toile;
}

} // namespace

class TestHauteDensite : public QObject {
    Q_OBJECT
    QTemporaryDir mDossier;
    std::unique_ptr<TableVirtuelle> mTable;

    void Ecrire(const QString& nom, const QImage& image) {
        QVERIFY(image.save(mDossier.filePath(nom), "PNG"));
    }

private slots:
    void initTestCase() {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        qputenv("VALDRIME_RESOURCES", mDossier.path().toUtf8());
        QImage uni(64, 88, QImage::Format_RGB32);
        uni.fill(Qt::gray);
        Ecrire("iDealer.png", uni.copy(0, 0, 40, 30));
        Ecrire("iDealer@2x.png", Damier(QSize(80, 60)));
        Ecrire("iRound.png", uni.scaled(96, 128));
        Ecrire("iRound@2x.png", Damier(QSize(192, 256)));
        Ecrire("iOr.png", uni);
    }
    void init() {
        Ressources::OublierImages();
        mTable = std::make_unique<TableVirtuelle>(414, 600);
        mTable->Ouvrir();
    }
    void cleanup() { mTable.reset(); }

    void theTwinIsTakenAtItsPicturesSize() {
        const auto chip = iDealer();
        QVERIFY(chip);
        QCOMPARE(chip->size(), QSize(80, 60));
        QCOMPARE(chip->devicePixelRatio(), 2.0);
        QCOMPARE(chip->deviceIndependentSize(), QSizeF(40, 30));
        QCOMPARE(chip->pixel(1, 0), Damier(QSize(2, 1)).pixel(1, 0));
    }

    void aPictureWithoutTwinIsTakenAsItIs() {
        const auto medaille = iOr();
        QVERIFY(medaille);
        QCOMPARE(medaille->size(), QSize(64, 88));
        QCOMPARE(medaille->devicePixelRatio(), 1.0);
    }

    void theChipDrawsItsTwinPixelForPixelAtItsSize() {
        Table::PositionnerAvecSousCartes();
        Jeton d(iDealer(), 9, 7, true);
        QImage toile = Toile(QSize(414, 600));
        QPainter g(&toile);
        d.Dessiner(g);
        g.end();
        QPoint coin;
        QVERIFY(d.Position(mTable->Etat(), coin));
        QCOMPARE(coin, QPoint(mTable->Etat().PX[9] - 20, mTable->Etat().PY[7] - 15));
        QVERIFY(Recopie(toile, coin * 2, Damier(QSize(80, 60)), QRect(0, 0, 80, 60)));
        QCOMPARE(toile.pixelColor(coin * 2 + QPoint(80, 60)), QColor(Qt::black));
    }

    void theBadgeDrawsItsTwinPixelForPixelAtItsSize() {
        mTable->Etat().NR = 3;
        QImage toile = Toile(QSize(96, 128));
        QPainter g(&toile);
        Table::cRound_Paint(g);
        g.end();
        // The top band, above the round number.
        QVERIFY(Recopie(toile, QPoint(0, 0), Damier(QSize(192, 256)), QRect(0, 0, 192, 40)));
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QGuiApplication app(argc, argv);
    TestHauteDensite test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_haute_densite.moc"
