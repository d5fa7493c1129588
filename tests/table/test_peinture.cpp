/*
 * Paints the whole table and the round badge into images and checks single pixels, to prove which
 * layer ends up on top and where. Each test fills the table's state by hand with cards, a chip,
 * texts, scores or a turn, then calls the paint function and compares colours with those of the
 * synthetic pictures. Painting computes the grid itself, so coordinates are valid after it; a test
 * that needs them earlier calls Positionner first. Painting also changes state, since it advances
 * the fading texts.
 */
#include "FeuillesSynthetiques.h"
#include "core/Images.h"
#include "headless/TableVirtuelle.h"
#include "table/Carte.h"
#include "table/Jeton.h"
#include "table/Table.h"
#include "table/Texte.h"

#include <QPainter>
#include <QtTest>

using Place = std::pair<bool, int>;

// Colours are the evidence here: synthetic card faces differ by code, so one pixel tells which
// card lies on top.
class TestPeinture : public QObject {
    Q_OBJECT

    std::unique_ptr<FeuillesSynthetiques> feuilles;
    std::unique_ptr<TableVirtuelle> table;
    EtatJeu& etat() { return table->Etat(); }

    // Each call counts as a real paint: while JEC is true, it moves the texts in the state one
    // fading step on.
    QImage PeindreTable() {
        return Peindre(table->LargeurTable(), table->HauteurTable(),
                       [](QPainter& g) { Table::cJeu_Paint(g); });
    }
    QColor Assombri(QColor c) { // under the black frame at opacity 0.43
        // Black at opacity 0.43 leaves 1 - 0.43 = 0.57 of each channel.
        return QColor(qRound(c.red() * 0.57), qRound(c.green() * 0.57), qRound(c.blue() * 0.57));
    }
    // Pixels of a region that are far from the table colour.
    int Encre(const QImage& image, QRect r) {
        // The distance of 40 keeps faint shades of the table colour from counting as ink.
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += !Proche(Pixel(image, x, y), etat().FEC, 40);
        return n;
    }
    // Puts a resting card into slot i of the human's or the computer's hand, replacing what was
    // there. The returned pointer shares the card with the state, so a test can still set it
    // moving.
    std::shared_ptr<Carte> Poser(bool joueur, int i, const QString& code, int col, int row) {
        auto c = std::make_shared<Carte>(1, 1, code, col, row, true);
        (joueur ? etat().CarteJoueur : etat().CarteOrdi)[static_cast<std::size_t>(i)] = c;
        return c;
    }
    static QColor Face(const QString& code) {
        // The first character and the rest are two numbers: "114" asks for the face of 1 and 14.
        return FeuillesSynthetiques::CouleurFacade(1, code.left(1).toInt(), code.mid(1).toInt());
    }

private slots:
    void init() {
        feuilles = std::make_unique<FeuillesSynthetiques>();
        table = std::make_unique<TableVirtuelle>(414, 600);
        table->Ouvrir();
        etat().JEC = true;
        etat().CSV = true;
    }
    void cleanup() {
        table.reset();
        feuilles.reset();
    }

    // A place is the pair of "is the human's" and the slot, listed from bottom to top. Resting
    // cards come first, then those with a non-zero CND. Within each group higher slots lie lower,
    // so 15 comes before 0 and 8 before 3, and at equal slots the computer's card lies under the
    // human's. The step itself does not count: 14 and 1 in slot 3 are ordered by owner.
    void cardOrder() {
        Poser(false, 0, "114", 4, 1);
        Poser(true, 0, "214", 4, 10);
        Poser(true, 15, "314", 15, 14);
        Poser(false, 8, "414", 3, 0)->CND = 3;
        Poser(true, 3, "113", 14, 10)->CND = 14;
        Poser(false, 3, "213", 14, 1)->CND = 1;
        const std::vector<Place> attendu{{true, 15}, {false, 0}, {true, 0},
                                         {false, 8}, {false, 3}, {true, 3}};
        QCOMPARE(Table::OrdreCartes(etat()), attendu);
    }

    // A moving card passes over resting ones, also at its last step; two moving cards lie
    // lower index over higher, the human's over the computer's.
    void movingCardsLieOnTop() {
        // The grid is needed before the first paint, because C++ does not fix whether PeindreTable
        // or the PX and PY arguments beside it are evaluated first.
        Table::Positionner();
        Poser(true, 0, "114", 11, 7);
        auto o = Poser(false, 5, "214", 11, 7);
        o->Animer(0, 0, 100, 100); // leaving (11, 7): still drawn there at step 1... 14
        o->CND = 1;
        QCOMPARE(Pixel(PeindreTable(), etat().PX[11], etat().PY[7]), Face("214"));
        auto j = Poser(true, 5, "314", 11, 7);
        j->Animer(18, 14, 100, 100);
        j->CND = 1;
        QCOMPARE(Pixel(PeindreTable(), etat().PX[11], etat().PY[7]), Face("314"));
        // Slot 2 beats slot 5 although it is the computer's: the slot decides first, and the owner
        // only between equal slots.
        auto o2 = Poser(false, 2, "414", 11, 7);
        o2->Animer(18, 14, 100, 100);
        o2->CND = 1;
        QCOMPARE(Pixel(PeindreTable(), etat().PX[11], etat().PY[7]), Face("414"));
        // At its last step a card is drawn at its target, over the resting card there.
        Poser(true, 1, "113", 18, 14);
        o2->CND = 14;
        QCOMPARE(Pixel(PeindreTable(), etat().PX[18], etat().PY[14]), Face("414"));
    }

    // CAQ selects the darkened span: 1 the computer's at the top, 2 the human's at the bottom, 0
    // neither.
    void turnFrames_data() {
        QTest::addColumn<int>("CAQ");
        QTest::addColumn<bool>("haut");
        QTest::addColumn<bool>("bas");
        QTest::newRow("none") << 0 << false << false;
        QTest::newRow("computer") << 1 << true << false;
        QTest::newRow("human") << 2 << false << true;
    }
    void turnFrames() {
        QFETCH(int, CAQ);
        QFETCH(bool, haut);
        QFETCH(bool, bas);
        etat().CAQ = CAQ;
        const QImage image = PeindreTable();
        const EtatJeu& e = etat();
        // Half a card plus half the spacing gives the frame's margin. On this canvas these are 21,
        // 33 and 6, so the computer's frame starts at x = 118 - 27 = 91 and y = 134 - 39 = 95. Its
        // last column is 296 + 27 - 1 = 322; the 1 is taken off because the right and bottom ends
        // are exclusive.
        const int a = e.CL / 2, b = e.CH / 2, c = e.CE / 2;
        auto assombri = [&](int x, int y) { return Pixel(image, x, y) == Assombri(e.FEC); };
        // The edges of the computer's span (columns 3..14, rows 0..4), just inside and outside.
        QCOMPARE(assombri(e.PX[9], e.PY[0] - b - c), haut);
        QCOMPARE(assombri(e.PX[9], e.PY[4] + b + c - 1), haut);
        QCOMPARE(assombri(e.PX[3] - a - c, e.PY[2]), haut);
        QCOMPARE(assombri(e.PX[14] + a + c - 1, e.PY[2]), haut);
        QVERIFY(!assombri(e.PX[9], e.PY[0] - b - c - 1));
        QVERIFY(!assombri(e.PX[14] + a + c, e.PY[2]));
        // The human's span: columns 4..15, rows 10..14.
        QCOMPARE(assombri(e.PX[4] - a - c, e.PY[12]), bas);
        QCOMPARE(assombri(e.PX[15] + a + c - 1, e.PY[12]), bas);
        QCOMPARE(assombri(e.PX[9], e.PY[14] + b + c - 1), bas);
        // x = 91 is where the computer's frame starts; the human's starts one column later, at 124
        // - 27 = 97, so 91 must stay light beside it.
        QVERIFY(!assombri(e.PX[3] - a - c, e.PY[12]) || !bas);
        // The corners are rounded: the very corner pixel stays the table colour.
        QVERIFY(!assombri(e.PX[3] - a - c, e.PY[0] - b - c));
    }

    // The scores are counted in thirds of a point: 2 is no whole point yet, while 4 and 5 each
    // hold one. One side reaching a whole point is enough to show both rings.
    void scoresShowFromTheFirstWholePoint_data() {
        QTest::addColumn<int>("TPO");
        QTest::addColumn<int>("TPJ");
        QTest::addColumn<bool>("montres");
        QTest::newRow("no point") << 0 << 0 << false;
        QTest::newRow("two thirds each") << 2 << 2 << false;
        QTest::newRow("human has one") << 0 << 4 << true;
        QTest::newRow("computer has one") << 5 << 0 << true;
    }
    void scoresShowFromTheFirstWholePoint() {
        QFETCH(int, TPO);
        QFETCH(int, TPJ);
        QFETCH(bool, montres);
        etat().TPO = TPO;
        etat().TPJ = TPJ;
        const QImage image = PeindreTable();
        Table::Positionner();
        // Integer arithmetic: 4968 / 100 gives 49, and half of that is 24.
        const int v = 414 * 12 / 100; // the ring
        for (QPoint centre :
             {QPoint(etat().PX[0], etat().PY[3]), QPoint(etat().PX[18], etat().PY[11])}) {
            const QRect zone(centre.x() - v / 2, centre.y() - v / 2, v, v);
            QCOMPARE(Encre(image, zone) > 0, montres);
            // The ring's box starts 21 pixels above the grid point (49 / 2.3, cut) and its middle
            // is 24 lower, so the leftmost point of the ring lies 3 pixels below the centre. The
            // wide tolerance allows for a smoothed edge.
            if (montres) // the ring's left edge, white
                QVERIFY(Proche(Pixel(image, centre.x() - v / 2,
                                     centre.y() - static_cast<int>(v / 2.3) + v / 2),
                               Qt::white, 90));
        }
    }

    void chipLiesOverTheCards() {
        Table::Positionner();
        Poser(false, 0, "114", 17, 1);
        etat().Donneur = std::make_shared<Jeton>(iDealer(), 17, 1, true);
        QCOMPARE(Pixel(PeindreTable(), etat().PX[17], etat().PY[1]),
                 FeuillesSynthetiques::CouleurDonneur());
        // Hiding the chip uncovers the card in the same cell, which proves that the card was drawn
        // beneath it.
        etat().Donneur->Visible = false;
        QCOMPARE(Pixel(PeindreTable(), etat().PX[17], etat().PY[1]), Face("114"));
    }

    void textsFadeWithGamePaintsOnly() {
        auto t = std::make_shared<Texte>(9, 6, "Round 1", 12, "DejaVu Sans");
        etat().Message[0] = t;
        PeindreTable();
        PeindreTable();
        // Two paints at 2 each; the third, with JEC false, must leave the value alone.
        QCOMPARE(t->Alpha, 4.0);
        etat().JEC = false;
        PeindreTable();
        QCOMPARE(t->Alpha, 4.0);
    }

    // The grid is recomputed before the layers, so a shrunken canvas is drawn on its own grid.
    void shrunkenCanvasIsRegridded() {
        // At 1200 wide, column 11 lies right of the middle at 600, outside the later canvas of
        // 414. Drawn on that old grid, the card would be missing altogether.
        table->Redimensionner(1200, 1000);
        Table::Positionner();
        Poser(true, 0, "114", 11, 10);
        table->Redimensionner(414, 600);
        const QImage image = PeindreTable();
        QCOMPARE(etat().PX[11], 234);
        QCOMPARE(Pixel(image, 234, 380), Face("114"));
    }

    void missingPicturesDrawNothing() {
        // The usual pictures are released before the second set is made, so the two never exist
        // together.
        feuilles.reset();
        FeuillesSynthetiques sans(false, false);
        etat().Donneur = std::make_shared<Jeton>(iDealer(), 9, 7, true);
        etat().NR = 4;
        QCOMPARE(Encre(PeindreTable(), QRect(0, 0, 414, 600)), 0);
        const QImage badge = Peindre(96, 128, [](QPainter& g) { Table::cRound_Paint(g); });
        QVERIFY(Encre(badge, QRect(0, 0, 96, 128)) > 0); // the number alone
    }

    void badge_data() {
        QTest::addColumn<int>("NR");
        QTest::newRow("no game") << 0;
        QTest::newRow("round 3") << 3;
        QTest::newRow("round 10") << 10;
    }
    void badge() {
        QFETCH(int, NR);
        etat().NR = NR;
        // The green ground differs from the table colour, so a pixel that the badge failed to
        // paint would not count as background.
        const QImage image = Peindre(
            96, 128, [](QPainter& g) { Table::cRound_Paint(g); }, Qt::green);
        // Grows into the box around the red number. Its centre is compared with the middle of the
        // 96 x 128 badge, (48, 64), so one digit and two digits must both be centred as a whole.
        QRect rouge;
        int fond = 0;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 96; ++x) {
                const QColor c = Pixel(image, x, y);
                fond += c == etat().FEC;
                if (Proche(c, QColor(0xE5, 0x09, 0x14), 10))
                    rouge |= QRect(x, y, 1, 1);
            }
        if (NR == 0) {
            // With no game, all 12288 pixels must be exactly the table colour, with neither
            // picture nor number.
            QCOMPARE(fond, 96 * 128);
            return;
        }
        QCOMPARE(Pixel(image, 1, 1), FeuillesSynthetiques::CouleurRound());
        QVERIFY(!rouge.isNull());
        QVERIFY2(qAbs(rouge.center().x() - 48) <= 3,
                 qPrintable(QString::number(rouge.center().x())));
        QVERIFY2(qAbs(rouge.center().y() - 64) <= 6,
                 qPrintable(QString::number(rouge.center().y())));
    }
};

QTEST_MAIN(TestPeinture)
#include "test_peinture.moc"
