// The card sheets kept as compressed cells: every cell unpacks to exactly the pixels the whole
// sheet holds there (so a card scaled from it is as sharp as from the sheet), and a sheet is read
// once and kept in a fraction of its decoded size.
#include "core/FeuilleCartes.h"
#include "core/Images.h"
#include "core/Ressources.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A sheet that no packing can take for a flat one: noise everywhere, and with alpha, rounded
// transparent corners in every cell like a card's.
QImage Feuille(QSize taille, int colonnes, int rangees, bool alpha) {
    // Both formats hold 32 bits a pixel, which the cast to QRgb below depends on.
    QImage image(taille, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // The fixed seed gives the same noise at every call, so a failure can be repeated, and two
    // sheets of the same size and alpha are identical pixel for pixel.
    QRandomGenerator bruit(7);
    for (int y = 0; y < taille.height(); ++y) {
        auto* p = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The random value also fills the top byte; the mask forces it to 255, so every pixel
        // starts opaque whichever format is used.
        for (int x = 0; x < taille.width(); ++x)
            p[x] = bruit.generate() | 0xff000000u;
    }
    if (alpha) {
        QPainter g(&image);
        // With the default mode, painting a transparent colour would change nothing; Clear really
        // sets the pixels to zero alpha.
        g.setCompositionMode(QPainter::CompositionMode_Clear);
        // The division drops the remainder, as the sheet's own grid does. An 80 by 40 sheet of 8
        // by 4 has cells of 10 by 10, cleared in 3 by 3 squares at (0, 0) and (7, 7) of each cell.
        const int w = taille.width() / colonnes, h = taille.height() / rangees;
        for (int c = 0; c < colonnes; ++c)
            for (int r = 0; r < rangees; ++r)
                for (const QPoint coin : {QPoint(0, 0), QPoint(w - 3, h - 3)})
                    g.fillRect(QRect(QPoint(c * w, r * h) + coin, QSize(3, 3)), Qt::transparent);
    }
    return image;
}

} // namespace

// The first tests cut cells from sheets built in memory; the later ones go through FeuilleDos and
// FeuilleFacades, which read the folder named by VALDRIME_RESOURCES and keep what they read. That
// kept state outlives a test, so every change of folder is followed by OublierImages.
class TestFeuilleCartes : public QObject {
    Q_OBJECT
    QString mRessourcesDuBuild = qEnvironmentVariable("VALDRIME_RESOURCES");
    QTemporaryDir mDossier;

private slots:
    void init() {
        // The build's own folder was saved when the test object was constructed, before this line
        // first replaces the variable.
        qputenv("VALDRIME_RESOURCES", mDossier.path().toUtf8());
        Ressources::OublierImages();
    }
    void cleanup() {
        // This removes the folder itself along with its files, so it has to be made again for the
        // next test to save into.
        QDir(mDossier.path()).removeRecursively();
        QDir().mkpath(mDossier.path());
    }

    void aCellIsTheSheetsOwnPixels_data() {
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<QPoint>("grille");
        QTest::addColumn<QPoint>("cellule");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<QRect>("source");
        // Columns and rows count from 1: column 8, row 4 starts at x = 7 * 270 = 1890 and y = 3 *
        // 412 = 1236.
        QTest::newRow("7 of hearts, face sheet")
            << QSize(2160, 1648) << QPoint(8, 4) << QPoint(8, 4) << true
            << QRect(1890, 1236, 270, 412);
        QTest::newRow("10 of spades, face sheet")
            << QSize(2160, 1648) << QPoint(8, 4) << QPoint(1, 1) << true << QRect(0, 0, 270, 412);
        QTest::newRow("back 3, opaque sheet")
            << QSize(2160, 412) << QPoint(8, 1) << QPoint(3, 1) << false
            << QRect(540, 0, 270, 412);
        // 2165 / 8 is 270 with 5 left over. Cells stay 270 wide, the eighth still starts at 1890,
        // and the last 5 pixel columns belong to no cell.
        QTest::newRow("2165 wide, fraction dropped")
            << QSize(2165, 412) << QPoint(8, 1) << QPoint(8, 1) << true << QRect(1890, 0, 270, 412);
    }
    void aCellIsTheSheetsOwnPixels() {
        QFETCH(QSize, taille);
        QFETCH(QPoint, grille);
        QFETCH(QPoint, cellule);
        QFETCH(bool, alpha);
        QFETCH(QRect, source);
        const QImage image = Feuille(taille, grille.x(), grille.y(), alpha);
        const FeuilleCartes feuille(image, grille.x(), grille.y());
        QCOMPARE(feuille.TailleCellule(), source.size());
        const QImage cell = feuille.Cellule(cellule.x(), cellule.y());
        // QImage equality requires equal formats, so the expected piece is converted as well. The
        // test sheet's pixels are either opaque or fully clear, so premultiplying them loses
        // nothing to rounding.
        const auto format = alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
        QCOMPARE(cell.format(), format);
        QCOMPARE(cell, image.copy(source).convertToFormat(format));
    }

    void impossibleCellsGiveNothing_data() {
        QTest::addColumn<bool>("image");
        QTest::addColumn<int>("colonnes");
        QTest::addColumn<int>("rangees");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("rangee");
        QTest::newRow("no sheet") << false << 8 << 1 << 1 << 1;
        QTest::newRow("no columns") << true << 0 << 1 << 1 << 1;
        // 80 pixels over 10000 columns make a cell width of 0.
        QTest::newRow("cells thinner than a pixel") << true << 10000 << 1 << 1 << 1;
        QTest::newRow("column 0") << true << 8 << 4 << 0 << 1;
        QTest::newRow("column past the grid") << true << 8 << 4 << 9 << 1;
        QTest::newRow("row past the grid") << true << 8 << 4 << 1 << 5;
    }
    void impossibleCellsGiveNothing() {
        QFETCH(bool, image);
        QFETCH(int, colonnes);
        QFETCH(int, rangees);
        QFETCH(int, colonne);
        QFETCH(int, rangee);
        const auto feuille = std::make_shared<const FeuilleCartes>(
            image ? Feuille(QSize(80, 40), 8, 4, true) : QImage(), colonnes, rangees);
        QVERIFY(feuille->Cellule(colonne, rangee).isNull());
        // The same impossible cell seen through the handle: it must read as false although its
        // sheet pointer is set, just as a handle with no sheet does.
        const CelluleFeuille c{feuille, colonne, rangee};
        QVERIFY(!c);
        QVERIFY(c.Image().isNull());
        QVERIFY(!CelluleFeuille{});
    }

    // Read once: the same sheet from then on, also with the file gone; a missing file is tried
    // again until it comes; a face set outside 1..4 is the first; OublierImages reads anew.
    void theSheetsAreReadOnceAndKept() {
        // The folder is still empty here. The call after the save must succeed, which proves that
        // a failed read is not remembered.
        QVERIFY(!FeuilleDos());
        QVERIFY(Feuille(QSize(80, 10), 8, 1, false).save(mDossier.filePath("iCD.png")));
        const auto dos = FeuilleDos();
        QVERIFY(dos);
        QCOMPARE(dos->Colonnes(), 8);
        QCOMPARE(dos->Rangees(), 1);
        QVERIFY(QFile::remove(mDossier.filePath("iCD.png")));
        // Pointers are compared, not pixels: it must be the same object, and with the file removed
        // a second read could not have supplied it.
        QCOMPARE(FeuilleDos().get(), dos.get());

        const char* noms[] = {"iCFA.png", "iCFC.png", "iCFM.png", "iCFN.png"};
        for (const char* nom : noms)
            QVERIFY(Feuille(QSize(80, 40), 8, 4, true).save(mDossier.filePath(nom)));
        // 0 and 5 fall on either side of the valid range and must both give the very sheet of set
        // 1.
        QCOMPARE(FeuilleFacades(0).get(), FeuilleFacades(1).get());
        QCOMPARE(FeuilleFacades(5).get(), FeuilleFacades(1).get());
        // The four files hold identical pixels, so only the addresses can show that each set has a
        // sheet of its own.
        for (int s = 2; s <= 4; ++s)
            QVERIFY(FeuilleFacades(s).get() != FeuilleFacades(s - 1).get());
        QCOMPARE(FeuilleFacades(4)->Rangees(), 4);

        // Holding the old sheet keeps its address in use, so the new one cannot land there and the
        // pointer comparison below means something.
        const auto avant = FeuilleFacades(2);
        Ressources::OublierImages();
        // The back's file was deleted above while the face files remain, so after forgetting, the
        // back is missing and the faces load again.
        QVERIFY(!FeuilleDos());
        QVERIFY(FeuilleFacades(2) && FeuilleFacades(2) != avant);
        // The file has not changed, so a key made from the pixels alone would fail here.
        QVERIFY(FeuilleFacades(2)->Cle() != avant->Cle());
    }

    // What a game keeps of the build's face sheets: each under 1 MB for its 14 MB of pixels.
    void theBuildsFaceSheetsPackSmall() {
        // init has already pointed the loaders at the temporary folder; this test turns them to
        // the build's pictures, and the next init turns them back.
        qputenv("VALDRIME_RESOURCES", mRessourcesDuBuild.toUtf8());
        Ressources::OublierImages();
        if (!QFile::exists(mRessourcesDuBuild + "/iCFA.png"))
            QSKIP("the build's pictures are not made");
        for (int s = 1; s <= 4; ++s) {
            const auto feuille = FeuilleFacades(s);
            QVERIFY(feuille);
            QCOMPARE(feuille->TailleCellule(), QSize(270, 412));
            // 32 cells of 270 by 412 at 4 bytes a pixel make 14,238,720 bytes, so the limit of
            // 1,048,576 asks for less than a thirteenth of that.
            QVERIFY2(feuille->TailleCompressee() < 1024 * 1024,
                     qPrintable(QString::number(feuille->TailleCompressee())));
        }
        QVERIFY(FeuilleDos()->TailleCompressee() < 512 * 1024);
    }
};

QTEST_MAIN(TestFeuilleCartes)
#include "test_feuille_cartes.moc"
