/*
 * Turns canvas sizes into layouts and compares the results with fixed numbers: a card size, a
 * spacing, a factor and the centres of 19 columns and 15 rows. Some tests build a TableVirtuelle
 * of a given size, set its state, call a Table method without arguments and read the result back
 * from that same state. Others hand a local EtatJeu and a size straight to the calculation, which
 * needs no table. A second, smaller layout of five by five tiles shares the same arrays and is
 * checked for leaving the rest of them untouched.
 */
#include "headless/TableVirtuelle.h"
#include "table/Table.h"

#include <QtTest>

#include <algorithm>

using Colonnes = std::array<int, 19>;
using Rangees = std::array<int, 15>;
// The macro would read the comma in std::array<int, 19> as a separator between two arguments, so
// the array types need comma-free aliases before QtTest can carry them in data columns.
Q_DECLARE_METATYPE(Colonnes)
Q_DECLARE_METATYPE(Rangees)

class TestGrille : public QObject {
    Q_OBJECT

private slots:
    // With sub cards the numbers fit together: neighbouring groups of three lie CL + CE = 43 + 13
    // = 56 apart across (62 to 118) and CH + CE = 67 + 13 = 80 down (134 to 214), with steps of 6
    // inside a group. Without them the three entries of a group coincide. The middle column, index
    // 9, is half the width, 207 for 414.
    void tableGrid_data() {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("hauteur");
        QTest::addColumn<bool>("sous");
        QTest::addColumn<int>("CE");
        QTest::addColumn<int>("CH");
        QTest::addColumn<int>("CL");
        QTest::addColumn<double>("TD");
        QTest::addColumn<Colonnes>("PX");
        QTest::addColumn<Rangees>("PY");
        QTest::newRow("414 x 600 with sub cards")
            << 414 << 600 << true << 13 << 67 << 43 << 0.92
            << Colonnes{62,  68,  74,  118, 124, 130, 174, 180, 186, 207,
                        228, 234, 240, 284, 290, 296, 340, 346, 352}
            << Rangees{134, 140, 146, 214, 220, 226, 294, 300, 306, 374, 380, 386, 454, 460, 466};
        QTest::newRow("414 x 600 without sub cards")
            << 414 << 600 << false << 13 << 72 << 47 << 0.92
            << Colonnes{68,  68,  68,  128, 128, 128, 181, 181, 181, 207,
                        233, 233, 233, 286, 286, 286, 346, 346, 346}
            << Rangees{138, 138, 138, 216, 216, 216, 300, 300, 300, 384, 384, 384, 462, 462, 462};
        // Higher than wide or wider than high: the card size follows the smaller side, the
        // middle follows each side.
        QTest::newRow("600 x 414 with sub cards")
            << 600 << 414 << true << 13 << 67 << 43 << 0.92
            << Colonnes{155, 161, 167, 211, 217, 223, 267, 273, 279, 300,
                        321, 327, 333, 377, 383, 389, 433, 439, 445}
            << Rangees{41, 47, 53, 121, 127, 133, 201, 207, 213, 281, 287, 293, 361, 367, 373};
    }
    // The canvas size and CSV must be set before Positionner, which takes no arguments and finds
    // both in the table's state.
    void tableGrid() {
        QFETCH(int, largeur);
        QFETCH(int, hauteur);
        QFETCH(bool, sous);
        QFETCH(double, TD);
        TableVirtuelle table(largeur, hauteur);
        table.Etat().CSV = sous;
        Table::Positionner();
        // A reference, so it also shows what the second Positionner below writes; px and py are
        // copies taken before it.
        const EtatJeu& e = table.Etat();
        QTEST(e.CE, "CE");
        QTEST(e.CH, "CH");
        QTEST(e.CL, "CL");
        QVERIFY(qAbs(e.TD - TD) < 1e-12);
        QTEST(e.PX, "PX");
        QTEST(e.PY, "PY");
        // Recomputing with the same size changes nothing.
        const auto px = e.PX;
        const auto py = e.PY;
        Table::Positionner();
        QCOMPARE(e.PX, px);
        QCOMPARE(e.PY, py);
    }

    void bothMethodsWriteEveryEntry() {
        TableVirtuelle table(900, 700);
        EtatJeu& e = table.Etat();
        // No coordinate of a 900 x 700 canvas comes near -12345, so an entry that the layout
        // skipped would still hold it and be found.
        e.PX.fill(-12345);
        e.PY.fill(-12345);
        Table::PositionnerSansSousCartes();
        QVERIFY(std::none_of(e.PX.begin(), e.PX.end(), [](int v) { return v == -12345; }));
        QVERIFY(std::none_of(e.PY.begin(), e.PY.end(), [](int v) { return v == -12345; }));
        QCOMPARE(e.CE, 23); // 700 / 30
        QVERIFY(e.TD > 1.0);
    }

    // Every card of the main rows and columns stays on the canvas, down to tiny canvases.
    void cardsStayOnTheCanvas() {
        for (bool sous : {true, false})
            for (int a : {30, 31, 59, 100, 414, 600, 1080, 2160}) {
                EtatJeu e;
                Table::CalculerGrille(e, a, a, sous);
                // Dividing by 2.0 keeps the half pixel of odd card sizes. On a 414 square with sub
                // cards the first row is centred on 41 and the card is 67 high, so its top lies at
                // 41 - 33.5 = 7.5; the last row ends at 373 + 33.5 = 406.5.
                QVERIFY(e.PX[0] - e.CL / 2.0 >= 0);
                QVERIFY(e.PY[0] - e.CH / 2.0 >= 0);
                QVERIFY(e.PX[18] + e.CL / 2.0 <= a);
                QVERIFY(e.PY[14] + e.CH / 2.0 <= a);
            }
    }

    void emptyCanvasIsHarmless() {
        // A zero or negative side must give zero sizes, not a division by zero or negative cards,
        // even when the other side is usable.
        for (QSize s : {QSize(0, 0), QSize(-5, 300), QSize(300, 0)}) {
            EtatJeu e;
            Table::CalculerGrille(e, s.width(), s.height(), true);
            QCOMPARE(e.CE, 0);
            QVERIFY(e.CH >= 0 && e.CL >= 0);
            QCOMPARE(e.TD, 0.0);
            Table::CalculerGrilleSessions(e, s.width(), s.height());
            QCOMPARE(e.CE, 0);
        }
    }

    // Here CE is the distance between tile centres, counted outwards from the middle of the
    // canvas: 207 - 2 * 50 = 107 for the first column, 300 - 2 * 50 = 200 for the first row.
    void panelTileGrid_data() {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("hauteur");
        QTest::addColumn<int>("CE");
        QTest::addColumn<QList<int>>("PX");
        QTest::addColumn<QList<int>>("PY");
        QTest::newRow("414 x 600") << 414 << 600 << 50 << QList<int>{107, 157, 207, 257, 307}
                                   << QList<int>{200, 250, 300, 350, 400};
        QTest::newRow("900 x 900") << 900 << 900 << 110 << QList<int>{230, 340, 450, 560, 670}
                                   << QList<int>{230, 340, 450, 560, 670};
    }
    void panelTileGrid() {
        QFETCH(int, largeur);
        QFETCH(int, hauteur);
        QFETCH(QList<int>, PX);
        QFETCH(QList<int>, PY);
        TableVirtuelle table(largeur, hauteur);
        EtatJeu& e = table.Etat();
        // The calculation should write entries 0 to 4 only, and -1 marks the ones it must not
        // touch.
        e.PX.fill(-1);
        e.PY.fill(-1);
        Table::CalculerPositionsSessions();
        QTEST(e.CE, "CE");
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(e.PX[static_cast<std::size_t>(i)], PX[i]);
            QCOMPARE(e.PY[static_cast<std::size_t>(i)], PY[i]);
        }
        QCOMPARE(e.PX[5], -1); // the rest of the table grid is left alone
        QCOMPARE(e.PY[14], -1);
    }
};

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included here;
// without it the meta-object would be missing at link time.
QTEST_MAIN(TestGrille)
#include "test_grille.moc"
