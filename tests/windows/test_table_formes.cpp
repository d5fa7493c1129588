// The game table window's pure rules: where its controls sit, how the table colour is stored,
// which cells the panel's tiles take, which greeting the hour gives.
#include "core/EtatJeu.h"
#include "core/Localisation.h"
#include "table/Joueur.h"
#include "windows/table/CouleurTexte.h"
#include "windows/table/GeometrieJeu.h"
#include "windows/table/PanneauSessions.h"
#include "windows/table/ZoneCommentaires.h"

#include <QtTest>

using PanneauSessions::Profil;

// Qt Test runs each private slot as a test, except that a slot named X_data() fills a table and
// X() then runs once per row. QFETCH finds a column by its name and type, so renaming or retyping
// one means changing both slots of the pair.
class TestTableFormes : public QObject {
    Q_OBJECT
private slots:
    void geometrie_data();
    void geometrie();
    void geometrieSousLeMinimum();
    void couleurLue_data();
    void couleurLue();
    void couleurEcriteRelue();
    void cellules_data();
    void cellules();
    void tuilesParNombreDeProfils();
    void tuilesNumerosAvecTrous();
    void tuilesLignesEcartees();
    void tuilesAucunProfil();
    void salutation_data();
    void salutation();
};

// The width beyond 800 goes to the table alone: its width is the window's less 386, so 900 gives
// 514 and 1920 gives 1534. The comment area keeps its 280 pixels and a 10 pixel margin on the
// right. The button bar hangs from the bottom edge, so its top is the height less 448: 152 at 600,
// 632 at 1080.
void TestTableFormes::geometrie_data() {
    QTest::addColumn<QSize>("contenu");
    QTest::addColumn<QRect>("table");
    QTest::addColumn<QRect>("commentaires");
    QTest::addColumn<int>("hautBarre");
    QTest::newRow("design 800x600")
        << QSize(800, 600) << QRect(96, 0, 414, 600) << QRect(510, 0, 280, 600) << 152;
    QTest::newRow("wider by 100") << QSize(900, 600) << QRect(96, 0, 514, 600)
                                  << QRect(610, 0, 280, 600) << 152;
    QTest::newRow("taller by 100")
        << QSize(800, 700) << QRect(96, 0, 414, 700) << QRect(510, 0, 280, 700) << 252;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(96, 0, 1534, 1080)
                               << QRect(1630, 0, 280, 1080) << 632;
}

void TestTableFormes::geometrie() {
    QFETCH(QSize, contenu);
    QFETCH(QRect, table);
    QFETCH(QRect, commentaires);
    QFETCH(int, hautBarre);
    const GeometrieJeu::Disposition d = GeometrieJeu::Calculer(contenu);
    QCOMPARE(d.cJeu, table);
    QCOMPARE(d.taCommentaires, commentaires);
    // The round area is the same in every row: it stays in the top left corner whatever the window
    // size.
    QCOMPARE(d.cRound, QRect(0, 0, 96, 128));
    for (int k = 0; k < GeometrieJeu::kNombreBoutons; ++k)
        QCOMPARE(d.boutons[k], QRect(0, hautBarre + 64 * k, 64, 64));
    QCOMPARE(d.boutons.back().bottom() + 1, contenu.height()); // the bar ends on the bottom edge
}

// Below 800x600 the layout stops shrinking and stays that of the design size. Without that floor,
// a width of 300 would give the table 300 - 386 = -86 pixels, and a height of 200 would start the
// bar at -248.
void TestTableFormes::geometrieSousLeMinimum() {
    const GeometrieJeu::Disposition d = GeometrieJeu::Calculer(QSize(300, 200));
    QCOMPARE(d.cJeu, QRect(96, 0, 414, 600));
    QCOMPARE(d.boutons[GeometrieJeu::kJoueurs].top(), 152);
}

// Accepted text is "&c" in either case, then exactly six or eight hexadecimal digits, with blanks
// allowed around the whole but not inside. Whatever breaks that form yields the default colour
// instead of an error.
void TestTableFormes::couleurLue_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QColor>("couleur");
    const QColor defaut(0x99, 0x33, 0x00);
    QTest::newRow("new profile") << "&c99330000" << defaut;
    QTest::newRow("without alpha") << "&c336699" << QColor(0x33, 0x66, 0x99);
    QTest::newRow("lower-case digits") << "&cff8000" << QColor(0xFF, 0x80, 0x00);
    // A last pair of FF is read as part of the form and then dropped; couleurLue() checks that the
    // colour is opaque in every row.
    QTest::newRow("alpha pair not applied") << "&c102030FF" << QColor(0x10, 0x20, 0x30);
    QTest::newRow("blanks around") << "  &c00FF0000 " << QColor(0x00, 0xFF, 0x00);
    QTest::newRow("empty") << "" << defaut;
    QTest::newRow("no prefix") << "993300" << defaut;
    QTest::newRow("other prefix") << "&h336699" << defaut;
    QTest::newRow("too short") << "&c12345" << defaut;
    QTest::newRow("seven digits") << "&c1234567" << defaut;
    QTest::newRow("not hexadecimal") << "&cGG0000" << defaut;
    // This row, the blank one and the 0x one each have six characters after the prefix, so a
    // length check alone lets them through. Qt's own number parsing accepts a sign, leading blanks
    // and, in base 16, a 0x prefix, so each character has to be checked as a digit.
    QTest::newRow("sign inside") << "&c+12345" << defaut;
    QTest::newRow("blank inside") << "&c 12345" << defaut;
    QTest::newRow("a number") << "10040064" << defaut;
    QTest::newRow("upper-case C, tab after") << "  &C0a1B2c\t" << QColor(0x0A, 0x1B, 0x2C);
    QTest::newRow("nine digits") << "&c0A1B2C3D4" << defaut;
    QTest::newRow("a 0x prefix") << "&c0x1B2C" << defaut;
    QTest::newRow("no ampersand") << "cc0A1B2C" << defaut;
    // Unicode counts full-width digits as digits, so a test such as QChar::isDigit() would take
    // the first one; only ASCII digits and letters may pass.
    QTest::newRow("full-width digits") << QString::fromUtf8("&c０Ａ1B2C") << defaut;
}

void TestTableFormes::couleurLue() {
    QFETCH(QString, texte);
    QFETCH(QColor, couleur);
    const QColor lue = CouleurTexte::Lire(texte);
    QCOMPARE(lue, couleur);
    QCOMPARE(lue.alpha(), 255);
}

void TestTableFormes::couleurEcriteRelue() {
    // The colour 1, 2, 3 needs each component padded to two digits: it must be written &c01020300,
    // as an unpadded &c12300 would be too short to read back.
    for (const QColor& c : {QColor(0x99, 0x33, 0x00), QColor(0, 0, 0), QColor(255, 255, 255),
                            QColor(0x0A, 0xB0, 0x7C), QColor(1, 2, 3)}) {
        const QString texte = CouleurTexte::Ecrire(c);
        QVERIFY2(texte.startsWith(QLatin1String("&c")) && texte.endsWith(QLatin1String("00")),
                 qPrintable(texte));
        // Two characters of prefix, six of colour and the closing 00 make ten.
        QCOMPARE(texte.size(), 10);
        QCOMPARE(CouleurTexte::Lire(texte), c);
    }
    QCOMPARE(CouleurTexte::Ecrire(QColor(0x99, 0x33, 0x00)), QStringLiteral("&c99330000"));
}

// Tiles of a row stand two columns apart, and a row of one or two starts further in so that it is
// centred on columns 0 to 4. Up to three tiles use row 2, up to six use rows 1 and 3, up to nine
// use rows 0, 2 and 4. Seven, for example, splits into 2, 3 and 2.
void TestTableFormes::cellules_data() {
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QList<QPoint>>("attendu");
    using L = QList<QPoint>;
    QTest::newRow("1") << 1 << L{{2, 2}};
    QTest::newRow("2") << 2 << L{{1, 2}, {3, 2}};
    QTest::newRow("3") << 3 << L{{0, 2}, {2, 2}, {4, 2}};
    QTest::newRow("4") << 4 << L{{1, 1}, {3, 1}, {1, 3}, {3, 3}};
    QTest::newRow("5") << 5 << L{{0, 1}, {2, 1}, {4, 1}, {1, 3}, {3, 3}};
    QTest::newRow("6") << 6 << L{{0, 1}, {2, 1}, {4, 1}, {0, 3}, {2, 3}, {4, 3}};
    QTest::newRow("7") << 7 << L{{1, 0}, {3, 0}, {0, 2}, {2, 2}, {4, 2}, {1, 4}, {3, 4}};
    QTest::newRow("8") << 8 << L{{0, 0}, {2, 0}, {4, 0}, {1, 2}, {3, 2}, {0, 4}, {2, 4}, {4, 4}};
    QTest::newRow("9") << 9
                       << L{{0, 0}, {2, 0}, {4, 0}, {0, 2}, {2, 2}, {4, 2}, {0, 4}, {2, 4}, {4, 4}};
    // A count outside 1 to 9 has no layout and gives an empty list, so a caller must not index the
    // result without limiting the count first.
    QTest::newRow("0") << 0 << L{};
    QTest::newRow("10") << 10 << L{};
    QTest::newRow("-1") << -1 << L{};
}

void TestTableFormes::cellules() {
    QFETCH(int, nombre);
    QFETCH(QList<QPoint>, attendu);
    const auto cellules = PanneauSessions::Cellules(nombre);
    QCOMPARE(QList<QPoint>(cellules.begin(), cellules.end()), attendu);
}

// For every count, the tiles are made in the order given, each at its cell, with its number.
void TestTableFormes::tuilesParNombreDeProfils() {
    for (int n = 1; n <= 9; ++n) {
        std::vector<Profil> profils;
        for (int k = 0; k < n; ++k)
            profils.push_back({k, QStringLiteral("P%1").arg(k), QStringLiteral("N%1").arg(k)});
        // A fresh state for each count, so that tiles left by the previous one cannot satisfy the
        // checks.
        EtatJeu e;
        PanneauSessions::CreerTuiles(e, profils);
        QCOMPARE(e.NTJ, n);
        QCOMPARE(static_cast<int>(e.Session.size()), n);
        const auto cellules = PanneauSessions::Cellules(n);
        for (int k = 0; k < n; ++k) {
            // A failed QVERIFY leaves the test here, before the lines below dereference a null
            // tile.
            QVERIFY(e.Session[k]);
            QCOMPARE(e.Session[k]->ID, k);
            QCOMPARE(QPoint(e.Session[k]->NPx(), e.Session[k]->NPy()), cellules[k]);
            QCOMPARE(e.Session[k]->Nom(), QStringLiteral("P%1 N%1").arg(k));
        }
    }
}

// The cell follows a profile's place in the list, not its number: number 5 comes third, so it
// takes the third cell of the three-tile layout, (4, 2).
void TestTableFormes::tuilesNumerosAvecTrous() {
    EtatJeu e;
    PanneauSessions::CreerTuiles(e, {{0, "Ana", "Bel"}, {2, "Cy", "Dor"}, {5, "Eva", "Fox"}});
    QCOMPARE(e.NTJ, 3);
    QCOMPARE(e.Session[2]->ID, 5);
    QCOMPARE(QPoint(e.Session[2]->NPx(), e.Session[2]->NPy()), QPoint(4, 2));
    QCOMPARE(e.Session[2]->Nom(), QStringLiteral("Eva Fox"));
}

// Rows this program never writes: numbers outside 0..8 and more than nine profiles.
void TestTableFormes::tuilesLignesEcartees() {
    // The rejected -1 comes before profile 0, so a dropped row must not use up a tile place:
    // profile 0 still has to be the first tile.
    std::vector<Profil> profils = {{-1, "Neg", "Atif"}, {0, "A", "A"}, {9, "Hors", "Plage"}};
    for (int k = 1; k <= 8; ++k)
        profils.push_back({k, "X", "Y"});
    // This number is within range, so only the limit of nine tiles can drop it: twelve rows go in,
    // two fall to the range check and this one to the limit.
    profils.push_back({8, "Dix", "Ieme"});
    EtatJeu e;
    PanneauSessions::CreerTuiles(e, profils);
    QCOMPARE(e.NTJ, 9);
    QCOMPARE(static_cast<int>(e.Session.size()), 9);
    for (int k = 0; k < 9; ++k)
        QCOMPARE(e.Session[k]->ID, k);
    // The layout must be chosen from the nine tiles kept. Chosen from the twelve rows given, it
    // would have no cells at all.
    QCOMPARE(QPoint(e.Session[8]->NPx(), e.Session[8]->NPy()), QPoint(4, 4));
}

void TestTableFormes::tuilesAucunProfil() {
    EtatJeu e;
    // The first call leaves one tile behind, so the second shows that an empty list clears the old
    // tiles and the count rather than returning early.
    PanneauSessions::CreerTuiles(e, {{3, "A", "B"}});
    PanneauSessions::CreerTuiles(e, {});
    QCOMPARE(e.NTJ, 0);
    QVERIFY(e.Session.empty());
}

// Only the hour is passed on, so a row named 6:59 tests hour 6. The rows take the first and last
// hour of each greeting, which changes at 7, 12 and 18.
void TestTableFormes::salutation_data() {
    QTest::addColumn<int>("heure");
    QTest::addColumn<QString>("texte");
    QTest::newRow("0:00") << 0 << Localisation::kBonneNuit();
    QTest::newRow("6:59") << 6 << Localisation::kBonneNuit();
    QTest::newRow("7:00") << 7 << Localisation::kBonneAvantMidi();
    QTest::newRow("11:59") << 11 << Localisation::kBonneAvantMidi();
    QTest::newRow("12:00") << 12 << Localisation::kBonneApresMidi();
    QTest::newRow("17:59") << 17 << Localisation::kBonneApresMidi();
    QTest::newRow("18:00") << 18 << Localisation::kBonsoir();
    QTest::newRow("23:59") << 23 << Localisation::kBonsoir();
}

void TestTableFormes::salutation() {
    QFETCH(int, heure);
    QFETCH(QString, texte);
    QCOMPARE(Salutation::DeLHeure(heure), texte);
}

QTEST_MAIN(TestTableFormes)
#include "test_table_formes.moc"
