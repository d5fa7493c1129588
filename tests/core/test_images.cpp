/*
 * Tests how the game finds, loads, shares and cuts its pictures. Each test works in a temporary
 * folder that VALDRIME_RESOURCES names; the test writes PNG files there, then asks for them
 * through accessors such as iOr(), through LirePng, or hands a sheet to Decouper. Loaded pictures
 * and the imposed screen scale outlive a test, so init() and cleanup() must reset both, along with
 * the folder. Sheets come from Feuille, and CouleurCellule gives the colour a correct cut must
 * show.
 */
#include "core/Images.h"
#include "core/LecturePng.h"
#include "core/Ressources.h"
#include "core/Utilites.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A sheet whose every cell is filled with a colour of its own, so a cut shows which cell it is.
QImage Feuille(int largeur, int hauteur, int colonnes, int rangees) {
    // Format_ARGB32 is filled black first, so pixels that no cell covers are known and differ from
    // every cell's colour.
    QImage img(largeur, hauteur, QImage::Format_ARGB32);
    img.fill(Qt::black);
    // Whole division, as in the cuts under test: 2165 pixels over 8 columns give cells of 270, and
    // the last 5 pixels stay black.
    const int w = largeur / colonnes, h = hauteur / rangees;
    QPainter p(&img);
    // Columns and rows count from 0 here. The steps of 30 and 60 keep the colour parts within 255
    // up to 9 columns and 5 rows; a larger grid needs smaller steps.
    for (int c = 0; c < colonnes; ++c)
        for (int r = 0; r < rangees; ++r)
            p.fillRect(c * w, r * h, w, h, QColor(10 + c * 30, 10 + r * 60, 7));
    return img;
}

// Takes the column and row from 1, as Decouper does, hence the subtraction. It must follow the
// same formula as Feuille: column 3, row 1 gives (70, 10, 7) in both.
QColor CouleurCellule(int colonne, int rangee) {
    return QColor(10 + (colonne - 1) * 30, 10 + (rangee - 1) * 60, 7);
}

} // namespace

class TestImages : public QObject {
    Q_OBJECT
    QTemporaryDir mDossier;

    // The default picture is 4 by 4 with its pixels left unset, so tests that write it may look at
    // its size or its presence, not at its colours. A failed QVERIFY returns from this helper
    // only: the test is marked failed, but its next lines still run.
    void Ecrire(const QString& nom, const QImage& img = QImage(4, 4, QImage::Format_ARGB32)) {
        QVERIFY(img.save(mDossier.filePath(nom), "PNG"));
    }

private slots:
    // Qt Test runs this before each test, and before each row of a test with data.
    void init() {
        QVERIFY(mDossier.isValid());
        qputenv("VALDRIME_RESOURCES", mDossier.path().toUtf8());
        // Must come before the first accessor call of a test: a picture loaded by an earlier test
        // would otherwise be handed out again, though its file is gone.
        Ressources::OublierImages();
    }
    void cleanup() {
        // A scale imposed by one test must not choose the pictures of the next.
        Ressources::ImposerEchelleEcrans(0);
        // The folder is emptied by deleting it and making it again under the same path. A file
        // left behind, such as iRound.png, would break the tests that expect it to be absent.
        QDir(mDossier.path()).removeRecursively();
        QDir().mkpath(mDossier.path());
    }

    void theResourceFolderIsTheOverrideOrBesideTheExecutable() {
        QCOMPARE(Ressources::Dossier(), QFileInfo(mDossier.path()).absoluteFilePath());
        // An override that names no existing folder gives an empty path; the folder beside the
        // executable is not taken in its place.
        qputenv("VALDRIME_RESOURCES", mDossier.filePath("absent").toUtf8());
        QCOMPARE(Ressources::Dossier(), QString());
        QCOMPARE(Ressources::Fichier("iCD.png"), QString());
        // Removing the variable lasts for this test only, as init() sets it again.
        qunsetenv("VALDRIME_RESOURCES");
        const QString attendu =
            QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../Resources");
        // The folder beside the executable may or may not exist where the tests run, so both
        // outcomes are accepted, each with its own expected value.
        QCOMPARE(Ressources::Dossier(), QFileInfo(attendu).isDir() ? attendu : QString());
    }

    void aLoadedPictureIsSharedAndNeverReadAgain() {
        Ecrire("iDealer.png");
        const auto premier = iDealer();
        QVERIFY(premier);
        // With the file gone, a second reading could only fail, so the same pointer below proves
        // that the picture was kept.
        QVERIFY(QFile::remove(mDossier.filePath("iDealer.png")));
        QCOMPARE(iDealer().get(), premier.get());
    }

    void aMissingPictureIsTriedAgainUntilItLoads() {
        // Asked twice, so that a failure remembered by the first call would show. The file is
        // written only afterwards, and the next call must find it without OublierImages.
        QVERIFY(!iRound());
        QVERIFY(!iRound());
        Ecrire("iRound.png");
        const auto charge = iRound();
        QVERIFY(charge);
        QCOMPARE(charge->size(), QSize(4, 4));
    }

    void anUnreadableFileGivesNothing() {
        QFile f(mDossier.filePath("iOr.png"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file exists and opens, but its content is no PNG: the accessor must answer null, not
        // an empty picture.
        f.write("not a picture");
        f.close();
        QVERIFY(!iOr());
    }

    void everyAccessorReadsItsExactFileName() {
        using Accesseur = std::shared_ptr<const QImage> (*)();
        // Pairs each accessor with the file it must read. The position in the table also sets the
        // picture's width below, so the order is free but each entry needs its own place.
        const std::pair<Accesseur, const char*> table[] = {
            {iIcon256, "Icon Gluvet 0256h.png"},
            {iAProposOff, "iAProposOff.png"},
            {iAProposOn, "iAProposOn.png"},
            {iAvecSonOn, "iAvecSonOn.png"},
            {iAvecSonOff, "iAvecSonOff.png"},
            {iDealer, "iDealer.png"},
            {iJoueursOff, "iJoueursOff.png"},
            {iJoueursOn, "iJoueursOn.png"},
            {iLivreOn, "iLivreOn.png"},
            {iLivreOff, "iLivreOff.png"},
            {iPreferences, "iPreferences.png"},
            {iPreferencesOn, "iPreferencesOn.png"},
            {iPreferencesOff, "iPreferencesOff.png"},
            {iRound, "iRound.png"},
            {iSansSonOff, "iSansSonOff.png"},
            {iSansSonOn, "iSansSonOn.png"},
            {iStatOff, "iStatOff.png"},
            {iStatOn, "iStatOn.png"},
            {iTopOff, "iTopOff.png"},
            {iTopOn, "iTopOn.png"},
            {iCD, "iCD.png"},
            {iCFA, "iCFA.png"},
            {iCFC, "iCFC.png"},
            {iCFM, "iCFM.png"},
            {iCFN, "iCFN.png"},
            {iOr, "iOr.png"},
            {iBronze, "iBronze.png"},
            {iArgent, "iArgent.png"},
            {iSupprimerOff, "iSupprimerOff.png"},
            {iSupprimerOn, "iSupprimerOn.png"},
            {iValiderOff, "iValiderOff.png"},
            {iValiderOn, "iValiderOn.png"},
        };
        // A new accessor needs its row in the table, and this count and both loops changed with
        // it.
        QCOMPARE(std::size(table), size_t(32));
        // A near miss of the name (another case, one blank) must not be taken for the file.
        Ecrire("icfa.png");
        Ecrire("Icon Gluvet 0256H.png");
        Ecrire("Icon Gluvet 0256h.png.png");
        // Asked before the true files are written. The two accessors answer null here and must
        // still load in the last loop, so this also leans on a miss not being remembered.
        QVERIFY(!iCFA());
        QVERIFY(!iIcon256());
        // Each file gets a width of its own, from 1 to 32. An accessor that reads its neighbour's
        // file then shows the wrong width: iCD, at index 20, must give 21.
        for (int i = 0; i < 32; ++i)
            Ecrire(table[i].second, QImage(i + 1, 1, QImage::Format_ARGB32));
        for (int i = 0; i < 32; ++i) {
            const auto img = table[i].first();
            QVERIFY2(img, table[i].second);
            QCOMPARE(img->width(), i + 1);
        }
    }

    void theTwinAtTwiceTheSizeWaitsForAScreenScaledAboveOne() {
        // A precondition: on a screen scaled above one, the larger twin would rightly be chosen
        // and the sizes below would not hold.
        QCOMPARE(qApp->devicePixelRatio(), 1.0);
        Ecrire("iOr.png", QImage(64, 88, QImage::Format_ARGB32));
        Ecrire("iOr@2x.png", QImage(128, 176, QImage::Format_ARGB32));
        QCOMPARE(iOr()->size(), QSize(64, 88));
        QCOMPARE(iOr()->devicePixelRatio(), 1.0);
        // The mark goes before the extension, and the blanks of the name are kept.
        QCOMPARE(Ressources::Jumelle("Icon Gluvet 0256h.png"), QString("Icon Gluvet 0256h@2x.png"));
    }

    void theChoiceFollowsTheScreensWhenTheyChange() {
        Ecrire("iOr.png", QImage(64, 88, QImage::Format_ARGB32));
        Ecrire("iOr@2x.png", QImage(128, 176, QImage::Format_ARGB32));
        Ecrire("iArgent.png", QImage(64, 88, QImage::Format_ARGB32)); // no twin
        Ecrire("iBronze.png", QImage(64, 88, QImage::Format_ARGB32));
        QFile cassee(mDossier.filePath("iBronze@2x.png")); // a twin that does not read
        // Only the eight signature bytes of a PNG are written, so the twin is found and looks like
        // a PNG at its start, but holds no picture.
        QVERIFY(cassee.open(QIODevice::WriteOnly) && cassee.write("\x89PNG\r\n\x1a\n") == 8);
        cassee.close();
        const auto simple = iOr();
        QCOMPARE(simple->size(), QSize(64, 88));
        // A screen scaled 2 comes: the next call takes the twin, drawn at the picture's size.
        Ressources::ImposerEchelleEcrans(2);
        const auto double_ = iOr();
        QCOMPARE(double_->size(), QSize(128, 176));
        // The twin has 128 by 176 pixels and a ratio of 2, so it is drawn at 64 by 88, and layouts
        // do not move when the scale changes.
        QCOMPARE(double_->deviceIndependentSize(), QSizeF(64, 88));
        // Compares pointers: the twin is shared between calls, just as the plain picture is.
        QCOMPARE(iOr(), double_);
        // No twin and a broken twin end alike: the plain picture, with its ratio left at 1.
        for (const auto& sans : {iArgent(), iBronze()}) {
            QVERIFY(sans);
            QCOMPARE(sans->size(), QSize(64, 88));
            QCOMPARE(sans->devicePixelRatio(), 1.0);
        }
        // It goes again: the picture itself, the very one read first.
        Ressources::ImposerEchelleEcrans(1);
        // A pointer comparison again: loading the twin must not have pushed the plain picture out.
        QCOMPARE(iOr(), simple);
        QCOMPARE(iOr()->devicePixelRatio(), 1.0);
    }

    void pngFilesReadAsQtReadsThem_data() {
        QTest::addColumn<QImage>("image");
        QImage degrade(7, 5, QImage::Format_ARGB32);
        // The factors keep each channel in range: x reaches 6 and y reaches 4, so red ends at 216,
        // green at 240, blue falls to 80 and alpha runs from 40 to 240.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                degrade.setPixel(x, y, qRgba(x * 36, y * 60, 200 - x * 20, 40 + y * 50));
        QTest::newRow("colour and alpha") << degrade;
        QTest::newRow("opaque colour") << degrade.convertToFormat(QImage::Format_RGB32);
        // The conversions make Qt save different kinds of PNG, so the reader meets several pixel
        // layouts from one picture.
        QTest::newRow("palette") << degrade.convertToFormat(QImage::Format_Indexed8);
        QTest::newRow("grey") << degrade.convertToFormat(QImage::Format_Grayscale8);
        QTest::newRow("16 bits a channel") << degrade.convertToFormat(QImage::Format_RGBA64);
        QTest::newRow("one bit") << degrade.convertToFormat(QImage::Format_Mono);
    }
    void pngFilesReadAsQtReadsThem() {
        QFETCH(QImage, image);
        const QString chemin = mDossier.filePath("essai.png");
        QVERIFY(image.save(chemin, "PNG"));
        const QImage lue = Ressources::LirePng(chemin);
        QVERIFY(!lue.isNull());
        QCOMPARE(lue.size(), image.size());
        // The reference is Qt's own reading of the same file, not the picture in memory, so what
        // the saving itself changes does not count.
        QCOMPARE(lue.hasAlphaChannel(), QImage(chemin).hasAlphaChannel());
        // Both sides are brought to one format first, because the two readers may store the same
        // colours differently.
        QCOMPARE(lue.convertToFormat(QImage::Format_ARGB32),
                 QImage(chemin).convertToFormat(QImage::Format_ARGB32));
    }

    void aDamagedPngGivesNothing_data() {
        QTest::addColumn<int>("coupe");  // bytes kept, -1 for all
        QTest::addColumn<int>("altere"); // byte changed, -1 for none
        QTest::newRow("cut in its pixels") << 400 << -1;
        // A PNG has 8 signature bytes, then 8 for the length and type of its first chunk; 20 bytes
        // therefore stop right after the width.
        QTest::newRow("cut in its header") << 20 << -1;
        QTest::newRow("a pixel byte changed") << -1 << 300;
    }
    void aDamagedPngGivesNothing() {
        QFETCH(int, coupe);
        QFETCH(int, altere);
        QImage bruit(64, 64, QImage::Format_ARGB32);
        // Varied pixels keep the compressed file large enough for the cut at 400 and the change at
        // 300 to fall inside it.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                bruit.setPixel(x, y, qRgba(x * 4, y * 4, (x * y) & 255, 255 - x));
        const QString chemin = mDossier.filePath("iRound.png");
        QVERIFY(bruit.save(chemin, "PNG"));
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray octets = f.readAll();
        // Guards the offsets used by the rows: in a smaller file they could miss the pixels or lie
        // past the end.
        QVERIFY(octets.size() > 800);
        if (coupe >= 0)
            octets.truncate(coupe);
        // The exclusive or with a value other than zero is sure to change the byte, while the file
        // keeps its length.
        if (altere >= 0)
            octets[altere] = char(octets[altere] ^ 0x5a);
        // Emptied before writing, so a shortened version leaves no tail of the old bytes.
        f.resize(0);
        f.write(octets);
        f.close();
        QVERIFY(Ressources::LirePng(chemin).isNull());
        // The accessor reads the same damaged file and must refuse it as LirePng does, rather than
        // show a half-filled picture.
        QVERIFY(!iRound());
    }

    void cutsTakeTheRightCell_data() {
        QTest::addColumn<QSize>("feuille");
        QTest::addColumn<QPoint>("grille");
        QTest::addColumn<QPoint>("cellule");
        QTest::addColumn<QRect>("source");
        // Cells are 2160 / 8 = 270 wide, so column 3 starts at 2 x 270 = 540.
        QTest::newRow("back 3 of 8x1")
            << QSize(2160, 412) << QPoint(8, 1) << QPoint(3, 1) << QRect(540, 0, 270, 412);
        // Column 8 starts at 7 x 270 = 1890, and row 4 at 3 x 412 = 1236: the last cell of the
        // sheet.
        QTest::newRow("7 of hearts")
            << QSize(2160, 1648) << QPoint(8, 4) << QPoint(8, 4) << QRect(1890, 1236, 270, 412);
        QTest::newRow("10 of spades")
            << QSize(2160, 1648) << QPoint(8, 4) << QPoint(1, 1) << QRect(0, 0, 270, 412);
        // Column 8 ends at 1890 + 270 = 2160; the 5 pixels beyond belong to no cell.
        QTest::newRow("2165 wide, fraction dropped")
            << QSize(2165, 412) << QPoint(8, 1) << QPoint(8, 1) << QRect(1890, 0, 270, 412);
        QTest::newRow("one cell is the sheet")
            << QSize(9, 7) << QPoint(1, 1) << QPoint(1, 1) << QRect(0, 0, 9, 7);
    }
    void cutsTakeTheRightCell() {
        QFETCH(QSize, feuille);
        QFETCH(QPoint, grille);
        QFETCH(QPoint, cellule);
        QFETCH(QRect, source);
        const auto sheet = std::make_shared<const QImage>(
            Feuille(feuille.width(), feuille.height(), grille.x(), grille.y()));
        const auto cut =
            Utilites::Decouper(sheet, cellule.x(), cellule.y(), grille.x(), grille.y());
        QVERIFY(cut);
        QCOMPARE(cut->size(), source.size());
        // Compares each pixel with Qt's own copy of the expected rectangle; the corner checks then
        // tie the cut to the cell's colour without using that rectangle.
        QCOMPARE(*cut, sheet->copy(source));
        QCOMPARE(cut->pixelColor(0, 0), CouleurCellule(cellule.x(), cellule.y()));
        QCOMPARE(cut->pixelColor(cut->width() - 1, cut->height() - 1),
                 CouleurCellule(cellule.x(), cellule.y()));
    }

    void theFacePreviewTensComeInSuitOrder() {
        Ecrire("iCFC.png", Feuille(2160, 1648, 8, 4));
        for (int suit = 1; suit <= 4; ++suit) {
            const auto dix = Utilites::Decouper(iCFC(), 1, suit, 8, 4);
            QVERIFY(dix);
            // Reads the middle of a 270 by 412 cell. The tens stand in column 1, so the suit alone
            // picks the row.
            QCOMPARE(dix->pixelColor(135, 206), CouleurCellule(1, suit));
        }
    }

    void impossibleCutsGiveNothing_data() {
        QTest::addColumn<bool>("feuille");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("rangee");
        QTest::addColumn<int>("colonnes");
        QTest::addColumn<int>("rangees");
        QTest::newRow("no sheet") << false << 1 << 1 << 8 << 1;
        QTest::newRow("no columns") << true << 1 << 1 << 0 << 1;
        QTest::newRow("negative rows") << true << 1 << 1 << 8 << -4;
        QTest::newRow("column 0 (back not loaded yet)") << true << 0 << 1 << 8 << 1;
        QTest::newRow("column past the grid") << true << 9 << 1 << 8 << 1;
        QTest::newRow("row past the grid") << true << 1 << 5 << 8 << 4;
        QTest::newRow("row 0") << true << 1 << 0 << 8 << 4;
        // 2160 / 10000 is 0 in whole division, so the cell would have no width at all.
        QTest::newRow("cells thinner than a pixel") << true << 1 << 1 << 10000 << 1;
    }
    void impossibleCutsGiveNothing() {
        QFETCH(bool, feuille);
        QFETCH(int, colonne);
        QFETCH(int, rangee);
        QFETCH(int, colonnes);
        QFETCH(int, rangees);
        const auto sheet =
            feuille ? std::make_shared<const QImage>(Feuille(2160, 1648, 8, 4)) : nullptr;
        QVERIFY(!Utilites::Decouper(sheet, colonne, rangee, colonnes, rangees));
        // A pointer that is set but holds an empty QImage is a case apart from the null pointer,
        // so it is tried here with a valid grid.
        QVERIFY(!Utilites::Decouper(std::make_shared<const QImage>(), 1, 1, 8, 1));
    }

    void aCutIsANewPictureAndLeavesTheSheetAlone() {
        const auto sheet = std::make_shared<const QImage>(Feuille(80, 40, 8, 4));
        const QImage avant = *sheet;
        auto cut = Utilites::Decouper(sheet, 2, 2, 8, 4);
        QVERIFY(cut);
        cut->fill(Qt::white);
        QCOMPARE(*sheet, avant);
        // The first cut is still held, so its address cannot be used again: a different pointer
        // shows that the second call did not hand out the picture just painted white.
        QVERIFY(Utilites::Decouper(sheet, 2, 2, 8, 4).get() != cut.get());
    }
};

// This main builds an application with GUI support, which the question about devicePixelRatio()
// needs.
QTEST_MAIN(TestImages)
#include "test_images.moc"
