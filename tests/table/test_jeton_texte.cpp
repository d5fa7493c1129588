/*
 * Checks where the dealer chip and the floating texts are drawn, how they move and how texts fade.
 * Each test starts with a 414 x 600 table laid out with sub cards, so the expected pixels follow
 * from that grid. Positions are asked for directly where the arithmetic matters; elsewhere the
 * object is painted on black and the pixels that differ are measured. Moving an object also
 * switches the table's animation timer, which is checked alongside. Tests that resize the table
 * must lay out the grid again before they rely on its coordinates.
 */
#include "FeuillesSynthetiques.h"
#include "core/Images.h"
#include "core/Localisation.h"
#include "core/Utilites.h"
#include "headless/TableVirtuelle.h"
#include "table/Dessin.h"
#include "table/Jeton.h"
#include "table/Table.h"
#include "table/Texte.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtTest>

// The fixtures are rebuilt for each test and each data row, so a timer mode or table colour set by
// one cannot reach the next.
class TestJetonTexte : public QObject {
    Q_OBJECT

    std::unique_ptr<FeuillesSynthetiques> feuilles;
    std::unique_ptr<TableVirtuelle> table;
    EtatJeu& etat() { return table->Etat(); }

    // The box of every pixel that differs from the black background.
    static QRect Encre(const QImage& image) {
        // Starts as a null rectangle, and uniting it with a pixel gives that pixel's box. A
        // picture without ink therefore returns a null rectangle, which the tests for drawing
        // nothing rely on.
        QRect r;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != QColor(Qt::black))
                    r |= QRect(x, y, 1, 1);
        return r;
    }

private slots:
    // The pictures are set up before the table and cleanup takes them down in reverse, so the
    // table never outlives them.
    void init() {
        feuilles = std::make_unique<FeuillesSynthetiques>();
        table = std::make_unique<TableVirtuelle>(414, 600);
        table->Ouvrir();
        Table::PositionnerAvecSousCartes();
    }
    void cleanup() {
        table.reset();
        feuilles.reset();
    }

    void chipGlidesBetweenCells() {
        Jeton d(iDealer(), 1, 7, false);
        d.Animer(1, 7, true); // its own cell: visibility only
        QVERIFY(d.Visible);
        QCOMPARE(d.JND, 0);
        QCOMPARE(table->tAnimations().GetMode(), Minuterie::Mode::Off);

        // A real move begins at step 1, not 0, because JND 0 means that the chip is at rest.
        d.Animer(17, 1, true);
        QCOMPARE(d.JND, 1);
        QCOMPARE(table->tAnimations().GetMode(), Minuterie::Mode::Multiple);
        QPoint coin;
        const QSize t = FeuillesSynthetiques::TailleDonneur;
        for (int k : {1, 7, 14}) {
            d.JND = k;
            QVERIFY(d.Position(etat(), coin));
            // Column 1 is at 68 and column 17 at 346; row 7 is at 300 and row 1 at 140. At step 7
            // of 14 the centre is at 68 + 139 = 207 and 300 - 80 = 220. Half the picture is taken
            // off before the cast, so the corner is truncated once, at the end.
            const double x = 68 + (346.0 - 68) * k / 14 - t.width() / 2.0;
            const double y = 300 + (140.0 - 300) * k / 14 - t.height() / 2.0;
            QCOMPARE(coin, QPoint(static_cast<int>(x), static_cast<int>(y)));
        }
        // Ends the move: the target becomes the chip's own cell, and the target fields and the
        // step go back to zero.
        d.FixerDeplacement();
        QCOMPARE(d.NPAx(), 17);
        QCOMPARE(d.NPAy(), 1);
        QCOMPARE(d.NPBx() + d.NPBy() + d.JND, 0);
    }

    void chipKeepsItsNaturalSize() {
        Jeton d(iDealer(), 9, 7, true);
        for (QSize canvas : {QSize(414, 600), QSize(1600, 1000)}) {
            table->Redimensionner(canvas.width(), canvas.height());
            // Resizing alone leaves the old centres in PX and PY, so the grid is laid out again
            // before the chip is drawn and looked up.
            Table::PositionnerAvecSousCartes();
            const QImage image =
                Peindre(canvas.width(), canvas.height(), [&](QPainter& g) { d.Dessiner(g); });
            QCOMPARE(Encre(image).size(), FeuillesSynthetiques::TailleDonneur);
            QCOMPARE(Pixel(image, etat().PX[9], etat().PY[7]),
                     FeuillesSynthetiques::CouleurDonneur());
        }
        d.Animer(9, 7, false);
        QVERIFY(Encre(Peindre(414, 600, [&](QPainter& g) { d.Dessiner(g); })).isNull());
    }

    void chipWithoutPictureDrawsNothing() {
        // Without a picture there is no size to centre, so Position reports false and Dessiner
        // must cope with that.
        Jeton d(nullptr, 9, 7, true);
        QPoint coin;
        QVERIFY(!d.Position(etat(), coin));
        QVERIFY(Encre(Peindre(414, 600, [&](QPainter& g) { d.Dessiner(g); })).isNull());
    }

    // Alpha counts how far the text has faded, from 0 to 100, in steps of 2: one paint gives
    // opacity 1 - 2 / 100 = 0.98. The first paint and the 49 of the loop reach 100, where it
    // stops, so a later paint cannot make the opacity negative. Dessiner leaves its opacity set on
    // the painter, which is how the test can read it.
    void textFadesOneStepPerPaint() {
        Texte t(9, 7, "Round 3", 12, "DejaVu Sans");
        QCOMPARE(t.Alpha, 0.0);
        QImage image(414, 600, QImage::Format_ARGB32_Premultiplied);
        QPainter g(&image);
        t.Dessiner(g);
        QCOMPARE(t.Alpha, 2.0);
        QCOMPARE(g.opacity(), 0.98);
        for (int i = 1; i < 50; ++i)
            t.Dessiner(g);
        QCOMPARE(t.Alpha, 100.0);
        t.Dessiner(g);
        QCOMPARE(t.Alpha, 100.0);
        QCOMPARE(g.opacity(), 0.0);
    }

    void textPositionFollowsDrift_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("deplacement");
        QTest::addColumn<QPoint>("attendu");
        // Centred on (0, 5) = (62, 226), width 31, ascent 17.
        QTest::newRow("no drift yet") << 1 << 0 << QPoint(46, 234);
        // The point is the left end of the baseline: x = 62 - 15.5 = 46.5, cut to 46, and y = 226
        // + 8.5 = 234.5, cut to 234. Each unit of Deplacement moves it half a pixel, in the sense
        // given by the direction.
        QTest::newRow("down") << 1 << 7 << QPoint(46, 238); // 226 + 8.5 + 3.5
        QTest::newRow("up") << -1 << 7 << QPoint(46, 231);  // 226 + 8.5 - 3.5
        QTest::newRow("direction 0 stays") << 0 << 40 << QPoint(46, 234);
    }
    void textPositionFollowsDrift() {
        QFETCH(int, direction);
        QFETCH(int, deplacement);
        Texte t(0, 5, "+2", 4.5, "DejaVu Sans");
        // Even direction 0 starts the timer.
        t.Animer(direction);
        QCOMPARE(table->tAnimations().GetMode(), Minuterie::Mode::Multiple);
        t.Deplacement = deplacement;
        QTEST(t.Position(etat(), 31, 17), "attendu");
        QCOMPARE(t.Alpha, 0.0); // starting the drift leaves the fading alone
    }

    void onlyTheGluvetAnnouncementIsTinted() {
        // The announcement is recognised by its words, in capitals or as the localisation gives
        // it; place and size play no part.
        QVERIFY(Texte(9, 6, Localisation::kUneGluvet().toUpper(), 14, "x").EstGluvet());
        QVERIFY(Texte(9, 6, Localisation::kUneGluvet(), 14, "x").EstGluvet());
        QVERIFY(!Texte(0, 5, "+11", 5.5, "x").EstGluvet());
        QVERIFY(!Texte(9, 6, "Round 3", 12, "x").EstGluvet());

        // Drawn big on black: the tint of the table colour appears, white does not.
        etat().FEC = QColor(0x99, 0x33, 0x00);
        // Both channels grow by the same factor of 5/3: 0x99 = 153 becomes 255 and 0x33 = 51
        // becomes 85.
        QCOMPARE(Utilites::Teinte(etat().FEC, 60).rgb(), qRgb(0xFF, 0x55, 0x00));
        // Builds a new text on each call, so each picture shows a first paint and the same degree
        // of fading.
        auto couleurs = [&](const QString& texte) {
            Texte t(9, 7, texte, 20, "DejaVu Sans");
            const QImage image = Peindre(414, 600, [&](QPainter& g) { t.Dessiner(g); });
            QSet<QRgb> vues;
            for (int y = 0; y < 600; ++y)
                for (int x = 0; x < 414; ++x)
                    vues.insert(image.pixel(x, y));
            return vues;
        };
        const auto gluvet = couleurs(Localisation::kUneGluvet().toUpper());
        // Alpha 2 after its first paint: the colour at opacity 0.98.
        auto fondu = [](QColor c) {
            // On black, fading is a plain multiplication: 255 becomes 250 and 85 becomes 83.
            return qRgb(qRound(c.red() * 0.98), qRound(c.green() * 0.98), qRound(c.blue() * 0.98));
        };
        // Looks for one close match among the colours, because the smoothed edges of the letters
        // add many darker shades.
        auto contient = [](const QSet<QRgb>& vues, QRgb c) {
            return std::any_of(vues.begin(), vues.end(),
                               [c](QRgb v) { return Proche(QColor(v), QColor(c), 2); });
        };
        QVERIFY(contient(gluvet, fondu(QColor(0xFF, 0x55, 0x00))));
        QVERIFY(!contient(gluvet, fondu(Qt::white)));
        QVERIFY(contient(couleurs("+11"), fondu(Qt::white)));
    }

    // A text is centred on its grid point at its size in logical pixels.
    void textIsCentredAtItsSize() {
        // The size is a percentage of the canvas side: 10 on a 414-pixel side gives 41.4 pixels.
        Texte t(9, 7, "HHHH", 10, "DejaVu Sans");
        const QImage image = Peindre(414, 600, [&](QPainter& g) { t.Dessiner(g); });
        const QRect encre = Encre(image);
        QVERIFY(qAbs(encre.center().x() - 207) <= 2);
        QVERIFY(qAbs(encre.center().y() - 300) <= 3);
        // Capitals of a 41.4-pixel font are about 30 pixels high.
        QVERIFY2(encre.height() >= 25 && encre.height() <= 35,
                 qPrintable(QString::number(encre.height())));
    }

    // The text's picture follows the canvas size and the table colour.
    void textFollowsSizeAndColour() {
        Texte t(9, 7, Localisation::kUneGluvet().toUpper(), 10, "DejaVu Sans");
        auto peindre = [&](int w, int h) {
            // The same text is painted again and again, so the fade is reset; otherwise later
            // pictures would be dimmer and the colour limits below would not hold.
            t.Alpha = 0;
            return Peindre(w, h, [&](QPainter& g) { t.Dessiner(g); });
        };
        const int petite = Encre(peindre(414, 600)).height();
        table->Redimensionner(828, 1200);
        Table::PositionnerAvecSousCartes();
        const int grande = Encre(peindre(828, 1200)).height();
        // Twice the canvas must give twice the ink height; the 3 pixels allow for rounding of the
        // glyphs.
        QVERIFY2(qAbs(grande - 2 * petite) <= 3,
                 qPrintable(QString("%1 %2").arg(petite).arg(grande)));
        auto rouge = [&] {
            const QImage image = peindre(828, 1200);
            int maxi = 0;
            for (int y = 0; y < image.height(); y += 2)
                for (int x = 0; x < image.width(); x += 2)
                    maxi = std::max(maxi, image.pixelColor(x, y).red());
            return maxi;
        };
        etat().FEC = QColor(0x99, 0x33, 0x00); // tint #FF5500
        QVERIFY(rouge() > 240);
        // Only the colour changes here, not the size. A picture kept from the previous colour
        // would still show red near 250, whereas this colour has no red to brighten.
        etat().FEC = QColor(0x00, 0x33, 0x99); // a blue table: a blue tint
        QVERIFY(rouge() < 40);
    }

    void pointsAreLogicalPixelsOnEveryScreen() {
        // The two images differ only in density. A font sized in points would come out about twice
        // as high on the second, so nearly equal heights show that the size is taken in pixels.
        QImage a(10, 10, QImage::Format_RGB32), b(10, 10, QImage::Format_RGB32);
        a.setDotsPerMeterY(2835); // 72 dpi
        b.setDotsPerMeterY(5669); // 144 dpi
        const double ha = QFontMetricsF(Dessin::Police("DejaVu Sans", 40, &a), &a).height();
        const double hb = QFontMetricsF(Dessin::Police("DejaVu Sans", 40, &b), &b).height();
        QVERIFY(qAbs(ha - hb) < 1.0);
        QVERIFY(ha > 40 && ha < 55);
    }

    void emptyCanvasStillFades() {
        table->Redimensionner(0, 0);
        Texte t(9, 7, "Round 1", 12, "DejaVu Sans");
        // The table is empty but the painter still needs a real image to draw on, hence one pixel.
        // Fading must advance even when there is no room for the text.
        QImage image(1, 1, QImage::Format_RGB32);
        QPainter g(&image);
        t.Dessiner(g);
        QCOMPARE(t.Alpha, 2.0);
    }
};

QTEST_MAIN(TestJetonTexte)
#include "test_jeton_texte.moc"
