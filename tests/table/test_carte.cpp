/*
 * Checks how a card turns its code and settings into pictures, and its animation counters into a
 * rectangle and a side to show. The tests aim a card with Animer or Retourner, set the counters
 * CND, CNR and CNZ by hand instead of running the clock, and read the result from Calculer or from
 * painted pixels; the Fixer methods then make the target the new start. The grid and the step
 * counts come from the state of the virtual table, so a table must be open and positioned before a
 * card is measured.
 */
#include "FeuillesSynthetiques.h"
#include "core/Images.h"
#include "headless/TableVirtuelle.h"
#include "table/Carte.h"
#include "table/Table.h"

#include <QPainter>
#include <QtTest>

using Image = Carte::Trace::Image;

class TestCarte : public QObject {
    Q_OBJECT

    std::unique_ptr<FeuillesSynthetiques> feuilles;
    std::unique_ptr<TableVirtuelle> table;

    EtatJeu& etat() { return table->Etat(); }
    // Off or Multiple here is how the tests see whether a call on a card has started the animation
    // timer.
    Minuterie::Mode minuterie() { return table->tAnimations().GetMode(); }

private slots:
    // Runs before each test and each data row, so counters, sounds and grid start afresh. The
    // folder comes first so that the table opens on the made-up pictures, and the sounds are
    // cleared so that tests can count from zero. On this grid column 9 is at x 207 and row 7 at y
    // 300, the centre of the canvas.
    void init() {
        feuilles = std::make_unique<FeuillesSynthetiques>();
        table = std::make_unique<TableVirtuelle>(414, 600);
        table->Ouvrir();
        table->sons.clear();
        Table::PositionnerAvecSousCartes(); // CL 43, CH 67
    }
    // Goes in the reverse order of init: the table is dropped while its picture folder is still
    // the current one.
    void cleanup() {
        table.reset();
        feuilles.reset();
    }

    // The first digit of a code is the suit and the last two are the strength rank, which is not
    // the printed value: 14 is the 10, 13 the 9, 12 the ace, 11 the king and 9 the jack. "312"
    // therefore gives suit 3, rank 12 and an ace.
    void textForms_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("cc");
        QTest::addColumn<int>("cv");
        QTest::newRow("10 of spades") << "114" << QString::fromUtf8("10\u2660") << 1 << 14;
        QTest::newRow("7 of hearts") << "407" << QString::fromUtf8("7\u2665") << 4 << 7;
        QTest::newRow("A of diamonds") << "312" << QString::fromUtf8("A\u2666") << 3 << 12;
        QTest::newRow("J of clubs") << "209" << QString::fromUtf8("J\u2663") << 2 << 9;
        QTest::newRow("9 of clubs") << "213" << QString::fromUtf8("9\u2663") << 2 << 13;
        QTest::newRow("K of hearts") << "411" << QString::fromUtf8("K\u2665") << 4 << 11;
    }
    void textForms() {
        QFETCH(QString, code);
        Carte c(1, 1, code, 4, 1, true);
        QTEST(c.Notation, "texte");
        QTEST(c.CC, "cc");
        QTEST(c.CV, "cv");
    }

    // A resting card has its flip value at 100 face up or 0 face down, its zoom at 100, and no
    // counter running. The target cell reads 0, 0 while there is no move.
    void newCardRestsFaceUpOrDown() {
        Carte haut(1, 1, "114", 4, 10, true);
        QVERIFY(haut.Visible && haut.Disponible);
        QCOMPARE(haut.RA(), 100);
        QCOMPARE(haut.RB(), 100);
        Carte bas(1, 1, "114", 5, 11, false);
        QVERIFY(!bas.Visible && !bas.Disponible);
        QCOMPARE(bas.RA(), 0);
        for (const Carte* c : {&haut, &bas}) {
            QCOMPARE(c->ZA(), 100);
            QCOMPARE(c->ZB(), 100);
            QCOMPARE(c->CND + c->CNR + c->CNZ, 0);
            QCOMPARE(c->NPBx() + c->NPBy(), 0);
        }
        QCOMPARE(bas.NPAx(), 5);
        QCOMPARE(bas.NPAy(), 11);
    }

    // Back n is cell (n, 1) of the back sheet; the face is column 15 - rank, row = suit, of
    // the chosen set. Values outside the settings' ranges fall back to the defaults.
    void picturesAreTheRightCells_data() {
        QTest::addColumn<int>("dos");
        QTest::addColumn<int>("facade");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("dosAttendu");
        QTest::addColumn<int>("facadeAttendue");
        // Rank 7 is in column 15 - 7 = 8 and suit 4 in row 4, so this row reaches the last cell of
        // a face sheet as well as the last back.
        QTest::newRow("7 of hearts, back 8, set 4") << 8 << 4 << "407" << 8 << 4;
        QTest::newRow("10 of spades, back 1, set 1") << 1 << 1 << "114" << 1 << 1;
        QTest::newRow("A of diamonds, set 3") << 3 << 3 << "312" << 3 << 3;
        QTest::newRow("back 9 is back 1") << 9 << 2 << "211" << 1 << 2;
        QTest::newRow("back 0 is back 1") << 0 << 2 << "211" << 1 << 2;
        QTest::newRow("face set 5 is set 1") << 2 << 5 << "211" << 2 << 1;
    }
    void picturesAreTheRightCells() {
        QFETCH(int, dos);
        QFETCH(int, facade);
        QFETCH(QString, code);
        QFETCH(int, dosAttendu);
        QFETCH(int, facadeAttendue);
        Carte c(dos, facade, code, 4, 1, true);
        QVERIFY(c.CelluleDos() && c.CelluleFacade());
        const QImage dosImage = c.CelluleDos().Image(), facadeImage = c.CelluleFacade().Image();
        QCOMPARE(dosImage.size(), QSize(270, 412));
        QCOMPARE(facadeImage.size(), QSize(270, 412));
        // The pixel at the middle of the 270 x 412 cell is enough, since a cell has one colour;
        // the size checks above make sure a single cell was cut out, not the sheet.
        QCOMPARE(dosImage.pixelColor(135, 206), FeuillesSynthetiques::CouleurDos(dosAttendu));
        QCOMPARE(facadeImage.pixelColor(135, 206),
                 FeuillesSynthetiques::CouleurFacade(facadeAttendue, c.CC, c.CV));
    }

    void missingSheetsDrawNothing() {
        // The folder object must go first: its destructor writes the old value back into
        // VALDRIME_RESOURCES and would overwrite the missing path set next.
        feuilles.reset();
        qputenv("VALDRIME_RESOURCES", "/nonexistent/valdrime");
        Ressources::OublierImages();
        Carte c(1, 1, "114", 9, 7, true);
        QVERIFY(!c.CelluleDos() && !c.CelluleFacade());
        // The card is face up in the middle of the canvas, so a centre still black shows that
        // painting without a sheet is harmless and draws no substitute.
        const QImage image = Peindre(414, 600, [&](QPainter& g) { c.Dessiner(g); });
        QCOMPARE(Pixel(image, 207, 300), QColor(Qt::black));
        feuilles = std::make_unique<FeuillesSynthetiques>();
    }

    // Cards showing the same cell share one sheet; a new sheet (another face set, or the same
    // file read again) gives new cells, and a change on one card leaves the other alone.
    void cardsShareTheirCells() {
        // The two cards differ only in their place on the table, which has no part in comparing
        // cells.
        Carte a(1, 1, "114", 4, 1, true);
        Carte b(1, 1, "114", 5, 1, true);
        QCOMPARE(a.CelluleFacade(), b.CelluleFacade());
        QCOMPARE(a.CelluleDos(), b.CelluleDos());
        b.ModifierDos(3);
        b.ModifierFacade(2);
        QVERIFY(!(a.CelluleDos() == b.CelluleDos()) && !(a.CelluleFacade() == b.CelluleFacade()));
        QCOMPARE(a.CelluleDos().Image().pixelColor(135, 206), FeuillesSynthetiques::CouleurDos(1));
        QCOMPARE(b.CelluleDos().Image().pixelColor(135, 206), FeuillesSynthetiques::CouleurDos(3));
        // Card a keeps the sheet it already holds, while c has to read the file again: the sheets
        // differ but their pixels are equal.
        Ressources::OublierImages();
        Carte c(1, 1, "114", 6, 1, true);
        QVERIFY(c.CelluleFacade().feuille != a.CelluleFacade().feuille);
        QCOMPARE(c.CelluleFacade().Image(), a.CelluleFacade().Image());
    }

    // Cards showing one cell at one size draw one picture, scaled once; a card keeps only the
    // side it shows, and a picture no card holds is let go.
    void cardsAtOneSizeShareTheirScaledPicture() {
        // Pictures may already be held when the test starts, so the counts are taken relative to
        // this one.
        const std::size_t avant = ImagesCartes::Nombre();
        auto peindre = [](const std::vector<Carte*>& cartes) {
            Peindre(414, 600, [&](QPainter& g) {
                for (Carte* c : cartes)
                    c->Dessiner(g);
            });
        };
        {
            // Cards a and b are face down with the same back, so the different code of b adds no
            // picture: its face is not drawn.
            Carte a(2, 1, "114", 4, 1, false), b(2, 1, "213", 5, 1, false);
            Carte c(2, 1, "114", 6, 1, true), d(2, 1, "114", 7, 1, true);
            peindre({&a, &b, &c, &d});
            QCOMPARE(ImagesCartes::Nombre(), avant + 2); // the back, and one face for c and d
            c.Animer(6, 1, 100, 110);
            for (int k = 0; k < etat().NAZ; ++k)
                ++c.CNZ;
            // Only c is painted, but d still holds the face from the first paint. That makes
            // three: the back, the face at rest and the face zoomed.
            peindre({&c});
            QCOMPARE(ImagesCartes::Nombre(), avant + 3); // c zoomed, d at rest
            a.Retourner(100, 100);
            // The last flip step shows the full face, so a joins d on the picture at rest. With
            // the zoomed face of c and the new back of b, the count is three again.
            a.CNR = etat().NAR;
            b.ModifierDos(5);
            peindre({&a, &b});
            // a shows d's face, b another back: the first back is no card's any more.
            QCOMPARE(ImagesCartes::Nombre(), avant + 3);
        }
        QCOMPARE(ImagesCartes::Nombre(), avant);
    }

    // With CH 100 the squash k of a flip step equals its flip value (or 100 minus it).
    void flipSteps_data() {
        // The flip value moves by 100 / 8 = 12.5 a step and loses its fraction only at the end.
        // From 100 the first step is 87.5, cut to 87; cutting the 12.5 first would give 88.
        QTest::addColumn<int>("depart");
        QTest::addColumn<QList<int>>("valeurs");
        QTest::newRow("back to face") << 0 << QList<int>{12, 25, 37, 50, 62, 75, 87, 100};
        QTest::newRow("face to back") << 100 << QList<int>{87, 75, 62, 50, 37, 25, 12, 0};
    }
    void flipSteps() {
        QFETCH(int, depart);
        QFETCH(QList<int>, valeurs);
        // One row is now one percent of the height, so squash values can be compared without
        // scaling. The width keeps the value set by init.
        etat().CH = 100;
        Carte c(1, 1, "114", 9, 7, depart == 100);
        c.Animer(9, 7, 100 - depart, 100);
        QCOMPARE(c.Visible, depart == 0);
        const int haut = etat().PY[7] - 50;
        for (int pas = 1; pas <= 8; ++pas) {
            c.CNR = pas;
            const int f = valeurs[pas - 1];
            const Carte::Trace t = c.Calculer(etat());
            // The card shrinks towards its middle line from both sides: value 12 gives top + 12
            // and height 76, value 62 gives k = 38 and height 24. At 50 the height would be 0, so
            // no side is shown and the rectangle is not checked.
            const int k = f < 50 ? f : 100 - f;
            QCOMPARE(t.image, f < 50 ? Image::Dos : f > 50 ? Image::Facade : Image::Aucune);
            if (f != 50) {
                QCOMPARE(t.rect.top(), haut + k);
                QCOMPARE(t.rect.height(), 100 - 2 * k);
                QCOMPARE(t.rect.width(), etat().CL);
            }
        }
        c.FixerRetournement();
        QCOMPARE(c.Visible, depart == 0);
        QCOMPARE(c.RA(), 100 - depart);
    }

    void zoomSteps() {
        Carte c(1, 1, "114", 9, 7, true);
        c.Animer(9, 7, 100, 110);
        // Each width is 43 times the zoom, cut to a whole number: 44.07, 45.15, 46.22 and 47.3.
        // The zoom keeps its own fraction, since 102 % instead of 102.5 % would give 43.86 and so
        // 43.
        const int largeurs[] = {44, 45, 46, 47};
        for (int pas = 1; pas <= 4; ++pas) {
            c.CNZ = pas;
            const auto t = c.Calculer(etat());
            QCOMPARE(t.rect.width(), largeurs[pas - 1]);
            // The left edge is worked out from the width already cut: at step 2 it is 207 - 22.5 =
            // 184.5, so 184.
            QCOMPARE(t.rect.left(), static_cast<int>(207 - largeurs[pas - 1] / 2.0));
        }
        c.FixerZoom();
        QCOMPARE(c.ZA(), 110);
        QCOMPARE(c.Calculer(etat()).rect.width(), 47);
    }

    void oddWidthKeepsItsHalf() {
        Carte c(1, 1, "114", 9, 7, true);
        const auto t = c.Calculer(etat());
        QCOMPARE(etat().CL, 43);
        // Halving in whole numbers would place the card one pixel off, at 186 and 267.
        QCOMPARE(t.rect, QRect(185, 266, 43, 67)); // 207 - 21.5 and 300 - 33.5, truncated
    }

    // Multiplying before dividing lands the last step exactly on the target.
    void lastMoveStepIsTheTarget() {
        // Several widths give grid distances that 14 does not divide evenly, where a step rounded
        // too early would miss the target. Every ordered pair of different columns is tried at
        // each width.
        for (int largeur : {414, 640, 777, 1000, 1283}) {
            table->Redimensionner(largeur, 600);
            Table::PositionnerAvecSousCartes();
            for (int a = 0; a <= 18; ++a) {
                Carte c(1, 1, "114", a, 7, true);
                for (int b = 0; b <= 18; ++b) {
                    // A target equal to the start begins no move, so there would be no last step
                    // to measure.
                    if (b == a)
                        continue;
                    c.Animer(b, 7, 100, 100); // re-aimed from the same start each time
                    c.CND = 14;
                    QCOMPARE(c.Calculer(etat()).rect.left(),
                             static_cast<int>(etat().PX[b] - etat().CL / 2.0));
                }
            }
        }
    }

    void unsetStepCountsDrawTheStart() {
        // With no step counts there is nothing to divide the progress by. The card must then stay
        // at its start in place, size and side, although a move, a flip and a zoom have all been
        // asked for.
        etat().NAD = etat().NAR = etat().NAZ = 0;
        Carte c(1, 1, "114", 9, 7, true);
        const QRect repos = c.Calculer(etat()).rect;
        c.Animer(18, 14, 0, 90);
        const auto t = c.Calculer(etat());
        QCOMPARE(t.rect, repos);
        QCOMPARE(t.image, Image::Facade);
    }

    void animerComparesWithTheStart() {
        Carte c(1, 1, "114", 4, 10, true);
        c.Animer(4, 10, 100, 100);
        QCOMPARE(c.CND + c.CNR + c.CNZ, 0);
        QCOMPARE(minuterie(), Minuterie::Mode::Off);

        c.Animer(11, 7, 100, 100);
        QCOMPARE(c.CND, 1);
        QCOMPARE(minuterie(), Minuterie::Mode::Multiple);
        c.CND = 7;
        // Switched off by hand so that the next call has to show that it turns the timer on for
        // the counter still at 7.
        table->tAnimations().SetMode(Minuterie::Mode::Off);
        // The start cell as target leaves the running move alone, and a running counter
        // still switches the timer on.
        c.Animer(4, 10, 100, 100);
        QCOMPARE(c.CND, 7);
        QCOMPARE(c.NPBx(), 11);
        QCOMPARE(minuterie(), Minuterie::Mode::Multiple);
        // A new target restarts the move from the start cell.
        c.Animer(18, 14, 100, 100);
        // The counter falls from 7 back to 1 and the start is still column 4: a move aimed anew
        // does not continue from the point it had reached. Only FixerDeplacement turns the target
        // into the start, then clears target and counter.
        QCOMPARE(c.CND, 1);
        QCOMPARE(c.NPAx(), 4);
        QCOMPARE(c.NPBx(), 18);
        c.FixerDeplacement();
        QCOMPARE(c.NPAx(), 18);
        QCOMPARE(c.NPAy(), 14);
        QCOMPARE(c.NPBx(), 0);
        QCOMPARE(c.NPBy(), 0);
        QCOMPARE(c.CND, 0);
    }

    // Visible follows the side the card is turning to as soon as the flip starts, not the side
    // being drawn. A target is compared with the start value RA, so asking for 100 again does not
    // cancel the running flip to 0.
    void animerSetsVisibleWhenTheFlipStarts() {
        Carte c(1, 1, "114", 4, 10, true);
        c.Animer(18, 14, 0, 100);
        QVERIFY(!c.Visible);
        QCOMPARE(c.CNR, 1);
        c.Animer(18, 14, 100, 100); // back to the start value: nothing changes
        QVERIFY(!c.Visible);
        QCOMPARE(c.RB(), 0);
    }

    void retournerStartsFlipAndZoomOnly() {
        Carte c(1, 1, "114", 5, 11, false);
        // The card is already face down at zoom 100, so nothing starts, and the effect passed
        // along is not played either.
        c.Retourner(0, 100, Effet::CarteDecouverte);
        QCOMPARE(minuterie(), Minuterie::Mode::Off);
        QVERIFY(table->sons.empty());

        c.Animer(18, 14, 0, 100); // a move alone
        table->tAnimations().SetMode(Minuterie::Mode::Off);
        // Unlike Animer, which wakes the timer for a running move, Retourner looks at the flip and
        // the zoom alone.
        c.Retourner(0, 100, Effet::CarteDecouverte);
        QCOMPARE(minuterie(), Minuterie::Mode::Off); // the move does not count here

        c.Retourner(100, 100, Effet::CarteDecouverte);
        QCOMPARE(c.CNR, 1);
        QVERIFY(c.Visible);
        QCOMPARE(minuterie(), Minuterie::Mode::Multiple);
        QCOMPARE(table->sons.size(), 1u);
        QCOMPARE(table->sons[0], (TableVirtuelle::Son{TableVirtuelle::Son::Effet, 6}));

        // With SP off the zoom still starts, but the effect adds no sound to the one recorded.
        etat().SP = false;
        c.Retourner(100, 110, Effet::CarteDecouverte);
        QCOMPARE(c.CNZ, 1);
        QCOMPARE(table->sons.size(), 1u);
        c.Retourner(100, 90);
        QCOMPARE(table->sons.size(), 1u);
    }

    // Strict inequalities on the full-size rectangle at the start cell, face-up cards only.
    void hitTest_data() {
        // The half sizes are cut to whole numbers and the edges excluded, so offsets -20..20 by
        // -32..32 count as hits, a little less than the 43 x 67 pixels drawn.
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("touche");
        // u = 21, v = 33 for CL 43, CH 67.
        QTest::newRow("centre") << true << 0 << 0 << true;
        QTest::newRow("just inside") << true << 20 << -32 << true;
        QTest::newRow("left edge") << true << -21 << 0 << false;
        QTest::newRow("right edge") << true << 21 << 0 << false;
        QTest::newRow("top edge") << true << 0 << -33 << false;
        QTest::newRow("bottom edge") << true << 0 << 33 << false;
        QTest::newRow("face down") << false << 0 << 0 << false;
    }
    void hitTest() {
        QFETCH(bool, visible);
        QFETCH(int, dx);
        QFETCH(int, dy);
        Carte c(1, 1, "114", 11, 10, visible);
        QTEST(c.SousPointeur(etat().PX[11] + dx, etat().PY[10] + dy), "touche");
    }

    void hitTestIgnoresTheRunningMove() {
        Carte c(1, 1, "114", 11, 10, true);
        // The counters put the card well on its way to row 7 and at full zoom, yet the hit area
        // stays at the start cell and at the resting size.
        c.Animer(11, 7, 100, 110);
        c.CND = 10;
        c.CNZ = 4;
        QVERIFY(c.SousPointeur(etat().PX[11], etat().PY[10]));
        QVERIFY(!c.SousPointeur(etat().PX[11], etat().PY[7]));
        c.Animer(18, 14, 0, 100); // turning face down: still hit until the flip ends
        QVERIFY(c.SousPointeur(etat().PX[11], etat().PY[10]));
        // Visible has been false since Animer, so it is not what decides a hit. Ending the flip
        // brings RA to 0, and from then on the card is out of reach.
        c.FixerRetournement();
        QVERIFY(!c.SousPointeur(etat().PX[11], etat().PY[10]));
    }

    void drawsTheFaceTheBackOrNothing() {
        Carte c(2, 3, "312", 9, 7, true);
        const QColor face = FeuillesSynthetiques::CouleurFacade(3, 3, 12);
        const QColor dos = FeuillesSynthetiques::CouleurDos(2);
        auto peindre = [&] { return Peindre(414, 600, [&](QPainter& g) { c.Dessiner(g); }); };
        QImage image = peindre();
        QCOMPARE(Pixel(image, 207, 300), face);
        QCOMPARE(Pixel(image, 185, 266), face); // top left pixel of the rectangle
        QCOMPARE(Pixel(image, 184, 300), QColor(Qt::black));
        // The rectangle starts at 185 and is 43 wide, so 227 is its last column and 228 the first
        // one outside.
        QCOMPARE(Pixel(image, 228, 300), QColor(Qt::black));

        c.Animer(9, 7, 0, 100);
        // A quarter of 67 rows is 16.75, cut to 16, which leaves 35 rows of face, from 282 to 316.
        c.CNR = 2; // flip value 75: the face squashed by 16 rows top and bottom
        image = peindre();
        QCOMPARE(Pixel(image, 207, 266 + 16), face);
        QCOMPARE(Pixel(image, 207, 266 + 15), QColor(Qt::black));
        QCOMPARE(Pixel(image, 207, 266 + 67 - 17), face);
        QCOMPARE(Pixel(image, 207, 266 + 67 - 16), QColor(Qt::black));
        c.CNR = 4; // flip value 50: nothing
        QCOMPARE(Pixel(peindre(), 207, 300), QColor(Qt::black));
        // Flip value 25 is past the middle, so the back appears, squashed but still covering the
        // centre.
        c.CNR = 6;
        QCOMPARE(Pixel(peindre(), 207, 300), dos);
    }

    void scaledPicturesFollowChanges() {
        Carte c(2, 1, "114", 9, 7, false);
        auto centre = [&] {
            return Pixel(Peindre(414, 600, [&](QPainter& g) { c.Dessiner(g); }), 207, 300);
        };
        QCOMPARE(centre(), FeuillesSynthetiques::CouleurDos(2));
        // The card has just been painted and holds a scaled picture of back 2; changing the back
        // must replace it at the next paint. The face is put through the same check below.
        c.ModifierDos(5);
        QCOMPARE(centre(), FeuillesSynthetiques::CouleurDos(5));
        c.FixerRetournement();
        c.Animer(9, 7, 100, 100);
        c.FixerRetournement();
        QCOMPARE(centre(), FeuillesSynthetiques::CouleurFacade(1, 1, 14));
        c.ModifierFacade(4);
        QCOMPARE(centre(), FeuillesSynthetiques::CouleurFacade(4, 1, 14));
        // A larger canvas: the card grows with the grid.
        table->Redimensionner(1000, 1000);
        Table::PositionnerAvecSousCartes();
        const QImage grand = Peindre(1000, 1000, [&](QPainter& g) { c.Dessiner(g); });
        const int l = etat().CL, h = etat().CH;
        // This corner and the pixel just left of the card mark its edge on both sides, using the
        // CL and CH of the new grid.
        QCOMPARE(Pixel(grand, 500 - l / 2, 500 - h / 2),
                 FeuillesSynthetiques::CouleurFacade(4, 1, 14));
        QCOMPARE(Pixel(grand, 500 - l / 2 - 1, 500), QColor(Qt::black));
    }

    void hiDpiCardsCoverTheirPhysicalPixels() {
        Carte c(1, 1, "114", 9, 7, true);
        const QImage image = Peindre(
            414, 600, [&](QPainter& g) { c.Dessiner(g); }, Qt::black, 2.0);
        const QColor face = FeuillesSynthetiques::CouleurFacade(1, 1, 14);
        // Logical rectangle (185, 266, 43, 67) covers physical 370..455 x 532..665.
        QCOMPARE(image.pixelColor(370, 532), face);
        QCOMPARE(image.pixelColor(455, 665), face);
        QCOMPARE(image.pixelColor(400, 666), QColor(Qt::black));
        QCOMPARE(image.pixelColor(369, 600), QColor(Qt::black));
        QCOMPARE(image.pixelColor(456, 600), QColor(Qt::black));
    }
};

QTEST_MAIN(TestCarte)
#include "test_carte.moc"
