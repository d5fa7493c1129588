/*
 * Sends pointer moves to the table and checks the cursor they leave, the number in IDJ and the
 * repaints they ask for. Tests that set JEC to true aim at cards, through the PX and PY grids that
 * PositionnerAvecSousCartes fills; the others place tiles with Tuiles and aim at pixels of the
 * panel. The Table functions take no table argument and act on shared state, so init opens a fresh
 * table before a test and cleanup drops it afterwards. Further tests cover the names and initials
 * of a Joueur and the painted pixels of the tiles.
 */
#include "FeuillesSynthetiques.h"
#include "headless/TableVirtuelle.h"
#include "table/Carte.h"
#include "table/Joueur.h"
#include "table/Table.h"

#include <QPainter>
#include <QtTest>

using Curseur = JeuHote::Curseur;
// Lets the enum travel in a QVariant, which addColumn and QFETCH-style data rows need for the
// "attendu" column.
Q_DECLARE_METATYPE(JeuHote::Curseur)

class TestPointeur : public QObject {
    Q_OBJECT

    std::unique_ptr<FeuillesSynthetiques> feuilles;
    // Declared after the sheets, so it is also destroyed before them, the order cleanup follows.
    std::unique_ptr<TableVirtuelle> table;
    // Dereferences the table, so it is valid only between init and cleanup.
    EtatJeu& etat() { return table->Etat(); }

    // The panel with tiles at the given cells, numbered 10, 11, ...
    void Tuiles(std::initializer_list<QPoint> cellules) {
        // NTJ and the length of Session are set together here; noOrBrokenTiles breaks that match
        // on purpose.
        etat().NTJ = static_cast<int>(cellules.size());
        etat().Session.assign(cellules.size(), nullptr);
        int i = 0;
        for (QPoint c : cellules) {
            // The slot index and the number differ: slot 0 holds number 10. IDJ receives the
            // number, while PremiereTuileSousPointeur returns the index.
            etat().Session[static_cast<std::size_t>(i)] =
                std::make_shared<Joueur>(c.x(), c.y(), 10 + i, "Ada", "Byron");
            ++i;
        }
    }

private slots:
    void init() {
        feuilles = std::make_unique<FeuillesSynthetiques>();
        table = std::make_unique<TableVirtuelle>(414, 600);
        table->Ouvrir();
        // Zeroed after opening, so a test counts only the repaints its own moves request.
        table->repeintsTable = 0;
    }
    void cleanup() {
        table.reset();
        feuilles.reset();
    }

    // During a game: the finger only over the first hit card, and only when it is playable
    // and the human's cards are not locked. No repaint.
    void cardsUnderThePointer_data() {
        QTest::addColumn<bool>("verrou");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("disponible");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<JeuHote::Curseur>("attendu");
        QTest::newRow("playable") << false << true << true << 11 << Curseur::Doigt;
        QTest::newRow("locked") << true << true << true << 11 << Curseur::Fleche;
        QTest::newRow("not playable") << false << true << false << 11 << Curseur::Fleche;
        QTest::newRow("face down") << false << false << true << 11 << Curseur::Fleche;
        // Column 14 is three columns right of the card at column 11, on the same row, so the point
        // misses it.
        QTest::newRow("beside the card") << false << true << true << 14 << Curseur::Fleche;
    }
    void cardsUnderThePointer() {
        QFETCH(bool, verrou);
        QFETCH(bool, visible);
        QFETCH(bool, disponible);
        QFETCH(int, colonne);
        etat().JEC = true;
        etat().CJV = verrou;
        // Fills PX and PY, which the move below reads for its coordinates, so it has to come
        // first.
        Table::PositionnerAvecSousCartes();
        auto c = std::make_shared<Carte>(1, 1, "114", 11, 10, visible);
        c->Disponible = disponible;
        etat().CarteJoueur[2] = c;
        // A marker value: a move during a game must leave IDJ untouched.
        etat().IDJ = 4;
        // Starting from the finger, the rows expecting the arrow pass only if the move really sets
        // the cursor.
        table->curseur = Curseur::Doigt;
        Table::cJeu_MouseMove(etat().PX[colonne], etat().PY[10]);
        QTEST(table->curseur, "attendu");
        QCOMPARE(etat().IDJ, 4);
        QCOMPARE(table->repeintsTable, 0);
    }

    void onlyTheFirstHitCardCounts() {
        etat().JEC = true;
        etat().CJV = false;
        Table::PositionnerAvecSousCartes();
        auto dessus = std::make_shared<Carte>(1, 1, "114", 11, 10, true);
        auto dessous = std::make_shared<Carte>(1, 1, "113", 12, 11, true);
        dessus->Disponible = false;
        etat().CarteJoueur[1] = dessus;
        etat().CarteJoueur[9] = dessous;
        // The centre of the card in slot 9, which the card in slot 1 also covers. Slot 1 wins, so
        // while it is unplayable the cursor stays an arrow whatever lies under it.
        const int x = etat().PX[12], y = etat().PY[11];
        QCOMPARE(Table::CarteJoueurSousPointeur(x, y), 1);
        Table::cJeu_MouseMove(x, y);
        QCOMPARE(table->curseur, Curseur::Fleche);
        dessus->Disponible = true;
        Table::cJeu_MouseMove(x, y);
        QCOMPARE(table->curseur, Curseur::Doigt);
        QCOMPARE(Table::CarteJoueurSousPointeur(0, 0), -1);
    }

    // On the panel: the open 64-pixel square around the centre, corners included.
    void tileHitArea_data() {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("IDJ");
        QTest::newRow("centre") << 0 << 0 << 10;
        // 31 pixels off on both axes is about 44 from the centre, beyond a radius of 32, yet still
        // a hit: the test is on the square, and the offsets of exactly 32 below are misses.
        QTest::newRow("corner outside the disc") << 31 << -31 << 10;
        QTest::newRow("32 right") << 32 << 0 << -1;
        QTest::newRow("32 left") << -32 << 0 << -1;
        QTest::newRow("32 down") << 0 << 32 << -1;
        QTest::newRow("32 up") << 0 << -32 << -1;
    }
    void tileHitArea() {
        QFETCH(int, dx);
        QFETCH(int, dy);
        Tuiles({{2, 2}});
        // (207, 300) is the middle of the 414 x 600 panel and the centre of cell (2, 2).
        Table::cJeu_MouseMove(207 + dx, 300 + dy);
        QTEST(etat().IDJ, "IDJ");
        QCOMPARE(table->curseur, etat().IDJ >= 0 ? Curseur::Doigt : Curseur::Fleche);
        // On the panel a move asks for one repaint whether it hits or misses, unlike a move over
        // cards.
        QCOMPARE(table->repeintsTable, 1);
    }

    // The tick leaves the table grid in the shared arrays: the panel's hit test must not
    // use it.
    void panelRecomputesItsGridBeforeTesting() {
        Tuiles({{0, 0}, {4, 4}});
        Table::PositionnerAvecSousCartes(); // what a tick on the panel does
        // Tiles are 50 pixels apart around (207, 300), so cell (0, 0) is at 207 - 100 and 300 -
        // 100, and cell (4, 4) at (307, 400).
        Table::cJeu_MouseMove(107, 200);    // tile (0, 0) of the 414 x 600 tile grid
        QCOMPARE(etat().IDJ, 10);
        // Spoils the grid again, so the click's hit test has to recompute it by itself too.
        Table::PositionnerAvecSousCartes();
        QCOMPARE(Table::PremiereTuileSousPointeur(307, 400), 1);
        Table::cJeu_MouseMove(5, 5);
        QCOMPARE(etat().IDJ, -1);
        QCOMPARE(table->repeintsTable, 2);
    }

    // Under 262 pixels the squares overlap: the move takes the later tile, the click the first.
    void overlappingTiles() {
        table->Redimensionner(200, 200); // tile step 24
        Tuiles({{1, 2}, {2, 2}});
        // Cell (1, 2) is centred at x = 76 and cell (2, 2) at x = 100, so x = 90 is 14 from one
        // and 10 from the other, inside both squares.
        Table::cJeu_MouseMove(90, 100);
        QCOMPARE(etat().IDJ, 11);
        QCOMPARE(Table::PremiereTuileSousPointeur(90, 100), 0);
    }

    void noOrBrokenTiles() {
        Tuiles({});
        // A leftover number, which a move over an empty panel must clear to -1.
        etat().IDJ = 3;
        Table::cJeu_MouseMove(207, 300);
        QCOMPARE(etat().IDJ, -1);
        QCOMPARE(table->repeintsTable, 1);
        // A count beyond the tiles that exist, and an empty slot, are skipped.
        Tuiles({{2, 2}});
        // NTJ now says 40 while Session has two slots, the second null: a loop has to stop at the
        // real size and test the pointer.
        etat().NTJ = 40;
        etat().Session.push_back(nullptr);
        Table::cJeu_MouseMove(207, 300);
        QCOMPARE(etat().IDJ, 10);
        QCOMPARE(Table::PremiereTuileSousPointeur(207, 300), 0);
        // The paint skips them too: the same picture as the one tile alone, its disc drawn.
        const auto peindre = [] {
            return Peindre(414, 600, [](QPainter& g) { Table::PaintSessions(g); });
        };
        const QImage avecLesTrous = peindre();
        // Restores a matching count and a single slot. IDJ stays 10, so the tile is highlighted in
        // both pictures and they remain comparable.
        Tuiles({{2, 2}});
        const QImage seule = peindre();
        QCOMPARE(avecLesTrous, seule);
        // Equality alone would also hold if both paints drew nothing, so one pixel inside the
        // disc, about 28 from its centre, must not be black.
        QVERIFY(Pixel(seule, 207 - 20, 300 - 20) != QColor(Qt::black));
    }

    void tileNameAndInitials_data() {
        QTest::addColumn<QString>("prenom");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("initiales");
        QTest::addColumn<QString>("complet");
        QTest::newRow("plain") << "Ada"
                               << "Byron"
                               << "AB"
                               << "Ada Byron";
        // The accent is a separate combining mark after the E, so the initial is two code points
        // that must stay together.
        QTest::newRow("accented") << QString::fromUtf8("E\u0301lise") << "Roy"
                                  << QString::fromUtf8("E\u0301R")
                                  << QString::fromUtf8("E\u0301lise Roy");
        // This character takes two UTF-16 units in a QString; an initial cut after one unit would
        // be half a character.
        QTest::newRow("emoji") << QString::fromUtf8("\U0001F600x") << "Zed"
                               << QString::fromUtf8("\U0001F600Z")
                               << QString::fromUtf8("\U0001F600x Zed");
        // The separating space stays even when a part is empty, hence the trailing space here and
        // the lone space in the next row.
        QTest::newRow("no family name") << "Ada"
                                        << ""
                                        << "A"
                                        << "Ada ";
        QTest::newRow("no name at all") << ""
                                        << ""
                                        << ""
                                        << " ";
    }
    void tileNameAndInitials() {
        QFETCH(QString, prenom);
        QFETCH(QString, nom);
        Joueur j(2, 2, 5, prenom, nom);
        QTEST(j.Initiales(), "initiales");
        QTEST(j.Nom(), "complet");
    }

    void highlightedTileIsWhite() {
        Tuiles({{1, 2}, {3, 2}});
        // The number of the second tile, at cell (3, 2) and x = 257; the first, at x = 157, stays
        // plain.
        etat().IDJ = 11;
        const QImage image = Peindre(414, 600, [](QPainter& g) { Table::cJeu_Paint(g); });
        const QColor fond = etat().FEC;
        // For a table channel of 100, black gives 57 and white 57 + 109.65, rounded to 167.
        auto voile = [&](QColor c) { // the disc at opacity 0.43 over the table colour
            return QColor(qRound(fond.red() * 0.57 + c.red() * 0.43),
                          qRound(fond.green() * 0.57 + c.green() * 0.43),
                          qRound(fond.blue() * 0.57 + c.blue() * 0.43));
        };
        // Sample beside the initials, inside the disc.
        QVERIFY(Proche(Pixel(image, 157 - 20, 300 - 20), voile(Qt::black)));
        QVERIFY(Proche(Pixel(image, 257 - 20, 300 - 20), voile(Qt::white)));
        // The full name shows under the highlighted tile only.
        auto encreSous = [&](int cx) {
            // Counts the pixels that differ from the table colour in a band 60 wide and 20 high,
            // starting 40 below the centre and so clear of the disc.
            int n = 0;
            for (int y = 300 + 40; y < 300 + 60; ++y)
                for (int x = cx - 30; x < cx + 30; ++x)
                    n += Pixel(image, x, y) != fond;
            return n;
        };
        QCOMPARE(encreSous(157), 0);
        QVERIFY(encreSous(257) > 0);
    }
};

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT is included after it.
QTEST_MAIN(TestPointeur)
#include "test_pointeur.moc"
