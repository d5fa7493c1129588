// The follow rules, one position at a time: the card each picks against the human's led card,
// and that it passes when its precondition fails.

#include "Position.h"
#include "opponent/Ordi.h"

#include <QTest>

#include <map>

using namespace Position;

namespace {

// Turns the rule name of a row into the function to call. Like its counterpart for the lead rules
// it is filled once, and at() throws if a row names a rule that is not listed.
const std::map<QString, int (*)(int)>& Regles() {
    static const std::map<QString, int (*)(int)> regles{
        {"IA_2SauverAs", Ordi::IA_2SauverAs},
        {"IA_2CarteGagnante", Ordi::IA_2CarteGagnante},
        {"IA_2HauteGagnante", Ordi::IA_2HauteGagnante},
        {"IA_2SeCoucher", Ordi::IA_2SeCoucher},
        {"IA_2SeCoucherDernierRecours", Ordi::IA_2SeCoucherDernierRecours},
        {"IA_2AutreCouleur", Ordi::IA_2AutreCouleur},
        {"IA_2AutreCouleurDernierRecours", Ordi::IA_2AutreCouleurDernierRecours},
    };
    return regles;
}

} // namespace

// The rows of regle_data() feed regle(), one run per row, so the column names in one must match
// the QFETCH names in the other.
class TestReglesSuivre : public QObject {
    Q_OBJECT

private slots:
    void regle_data();
    void regle();
};

// Rows hold the led card, the computer's hand and the suits whose Gluvet it has lost. There is no
// column for the human's other cards or flags: the led card is his whole hand here.
void TestReglesSuivre::regle_data() {
    QTest::addColumn<QString>("regle");
    QTest::addColumn<QString>("menee"); // the human's led card
    QTest::addColumn<QString>("ordi");
    QTest::addColumn<QString>("goi");
    QTest::addColumn<QString>("choisie");

    auto ligne = [](const char* nom, const char* regle, const char* menee, const char* ordi,
                    const char* goi, const char* choisie) {
        QTest::newRow(nom) << regle << menee << ordi << goi << choisie;
    };

    // JS would win too, but this rule is there to bring the ace home while the led card cannot
    // beat it.
    ligne("save ace: lost suit, low card led", "IA_2SauverAs", "8S", "JS AS", "S", "AS");
    ligne("save ace: Gluvet still possible", "IA_2SauverAs", "8S", "JS AS", "", "-");
    ligne("save ace: a 9 led", "IA_2SauverAs", "9S", "AS", "S", "-");
    ligne("save ace: only another suit's ace", "IA_2SauverAs", "8S", "AH", "S", "-");
    // 7S is face up and could follow, but the rule offers nothing except the ace.
    ligne("save ace: its ace face down", "IA_2SauverAs", "8S", "AS~ 7S", "S", "-");

    // All three spades beat the 8. The 9 is no low card, and the J is cheaper than the Q.
    ligne("win low: the lowest low card above", "IA_2CarteGagnante", "8S", "QS 9S JS", "", "JS");
    ligne("win low: the J against an 8", "IA_2CarteGagnante", "8S", "JS AS", "", "JS");
    // AD beats the K but is not a low card, and 7D is low but loses.
    ligne("win low: nothing low beats a K", "IA_2CarteGagnante", "KD", "AD 7D", "", "-");
    ligne("win low: another suit does not win", "IA_2CarteGagnante", "JS", "8S KH", "", "-");
    ligne("win low: face-down cards are not played", "IA_2CarteGagnante", "8S", "QS~", "", "-");

    ligne("win high: the 10 takes a led 9", "IA_2HauteGagnante", "9H", "7H 10H", "H", "10H");
    // Either card takes the ace; the cheaper 9 is chosen although the 10 is listed first.
    ligne("win high: the 9 before the 10 on a led ace", "IA_2HauteGagnante", "AC", "10C 9C", "C",
          "9C");
    ligne("win high: nothing beats the 10", "IA_2HauteGagnante", "10C", "AC 9C", "C", "-");
    ligne("win high: Gluvet still possible", "IA_2HauteGagnante", "7H", "10H", "", "-");

    ligne("lie down: lowest but the ace", "IA_2SeCoucher", "9H", "AH KH 8H", "H", "8H");
    ligne("lie down: the ace alone is kept", "IA_2SeCoucher", "9H", "AH", "H", "-");
    // The ace ranks below the 9, yet it is held back and the 9 is given up.
    ligne("lie down: a 9 under a led 10", "IA_2SeCoucher", "10C", "AC 9C", "C", "9C");
    ligne("lie down: Gluvet still possible", "IA_2SeCoucher", "7H", "8H", "", "-");

    // No suit is marked lost, which would stop IA_2SeCoucher; the last resort ignores that flag.
    ligne("last resort in suit: the 7 loses", "IA_2SeCoucherDernierRecours", "KD", "AD 7D", "",
          "7D");
    ligne("last resort in suit: the ace alone", "IA_2SeCoucherDernierRecours", "KD", "AD", "",
          "AD");
    // With no diamond to follow, the rule passes and leaves the discard to the IA_2AutreCouleur
    // rules.
    ligne("last resort in suit: void", "IA_2SeCoucherDernierRecours", "KD", "7S", "", "-");

    ligne("discard: not the ace", "IA_2AutreCouleur", "7C", "AH 9S", "C", "9S");
    ligne("discard: led suit's Gluvet still possible", "IA_2AutreCouleur", "7C", "AH 9S", "", "-");
    ligne("discard: by index among equal ranks", "IA_2AutreCouleur", "8D", "1:7S 10:7H", "D", "7S");
    // Only D, the led suit, is marked lost. Spades are not, and 7S is still thrown.
    ligne("discard: the led suit's flag, not the card's", "IA_2AutreCouleur", "8D", "7S", "D",
          "7S");
    ligne("discard: an ace alone is kept", "IA_2AutreCouleur", "7C", "AH", "C", "-");
    ligne("last discard: the ace before the 9", "IA_2AutreCouleurDernierRecours", "7C", "AH 9S", "",
          "AH");
    // The hand is written out of order on purpose: slot 1 wins over slot 10, whatever the order of
    // the text.
    ligne("last discard: by index among equal ranks", "IA_2AutreCouleurDernierRecours", "8D",
          "10:7H 1:7S", "", "7S");
    // The face-down club is of the led suit but cannot be played, so the computer counts as void
    // and discards.
    ligne("last discard: face-down cards skipped", "IA_2AutreCouleurDernierRecours", "7C",
          "8C~ 10D", "", "10D");
}

// Places the led card and the computer's hand, then asks one rule for its answer, starting from -1
// for "nothing chosen".
void TestReglesSuivre::regle() {
    QFETCH(QString, regle);
    QFETCH(QString, menee);
    QFETCH(QString, ordi);
    QFETCH(QString, goi);
    QFETCH(QString, choisie);

    Table table;
    MainOrdi(ordi);
    MainJoueur(menee);
    EtatJeu& e = table.Etat();
    // The led card has no slot number in its row and is the only one dealt, so it lies in slot 0.
    // A CJJ of 0 or more is what marks the computer as following.
    e.CJJ = 0;
    e.GOI = Drapeaux(goi);

    int attendue = IndexOrdi(choisie);
    // "-" is the one expectation allowed to match no card; otherwise a typing error could pass as
    // a rule that declines.
    QVERIFY2(choisie == "-" || attendue >= 0, "the expected card is not in the computer's hand");
    QCOMPARE(NomOrdi(Regles().at(regle)(-1)), NomOrdi(attendue));
    QCOMPARE(e.GOI, Drapeaux(goi));
    // The Gluvet counters start at zero and must still be zero, since choosing a follow card does
    // not count trios.
    QCOMPARE(e.GOEC, (std::array<int, 5>{}));
}

QTEST_GUILESS_MAIN(TestReglesSuivre)
#include "test_regles_suivre.moc"
