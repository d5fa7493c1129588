// The lead rules, one position at a time: the card each picks, and that it passes when its
// condition fails.

#include "Position.h"
#include "opponent/Ordi.h"

#include <QTest>

#include <map>

using namespace Position;

namespace {

// Maps the name written in a data row to the rule it exercises, so one test body serves each lead
// rule. The map is built once, on the first call, and handed out by reference. A rule needs an
// entry here before a row can name it, because regle() looks it up with at(), which throws on an
// unknown key.
const std::map<QString, int (*)(int)>& Regles() {
    static const std::map<QString, int (*)(int)> regles{
        {"IA_1VolerAsEn2", Ordi::IA_1VolerAsEn2},
        {"IA_1VolerAs", Ordi::IA_1VolerAs},
        {"IA_1SauverAs", Ordi::IA_1SauverAs},
        {"IA_1CouleurAbsente", Ordi::IA_1CouleurAbsente},
        {"IA_1CarteGagnante", Ordi::IA_1CarteGagnante},
        {"IA_1HauteGagnante", Ordi::IA_1HauteGagnante},
        {"IA_1TouteCarteGagnante", Ordi::IA_1TouteCarteGagnante},
        {"IA_1BriserGluvetPossible", Ordi::IA_1BriserGluvetPossible},
        {"IA_1SeCoucherEvitantGluvet", Ordi::IA_1SeCoucherEvitantGluvet},
        {"IA_1SeCoucher", Ordi::IA_1SeCoucher},
        {"IA_1SeCoucherDernierRecours", Ordi::IA_1SeCoucherDernierRecours},
    };
    return regles;
}

} // namespace

// Qt Test runs regle() once for each row that regle_data() adds. The two are paired by the _data
// suffix, so they must be renamed together.
class TestReglesMener : public QObject {
    Q_OBJECT

private slots:
    void regle_data();
    void regle();
};

// Each row is a whole position written as text. A card is an optional slot number, a rank and a
// suit letter, with ~ for face down: 3:AH is the ace of hearts in slot 3. The expected picks rest
// on the 10 ranking highest, then the 9, then the ace, and on suits being tried in the order S, C,
// D, H. A choice of "-" means that the rule passes.
void TestReglesMener::regle_data() {
    QTest::addColumn<QString>("regle");
    QTest::addColumn<QString>("ordi");
    QTest::addColumn<QString>("joueur");
    QTest::addColumn<QString>("goi");  // suits whose Gluvet the computer can no longer make
    QTest::addColumn<QString>("gji");  // the same for the human
    QTest::addColumn<QString>("gjec"); // suits whose human counter is 3
    QTest::addColumn<QString>("choisie");

    auto ligne = [](const char* nom, const char* regle, const char* ordi, const char* joueur,
                    const char* goi, const char* gji, const char* gjec, const char* choisie) {
        // Values are streamed in column order, and Qt stores each const char* as a QString, the
        // type QFETCH asks for. The parameters share one type, so two swapped arguments still
        // compile.
        QTest::newRow(nom) << regle << ordi << joueur << goi << gji << gjec << choisie;
    };

    // An ace the human cannot keep.
    ligne("en2: ace with one other, 9 and 10 shown: the 10", "IA_1VolerAsEn2", "9C 10C 7H",
          "AC 7C 8H", "C", "", "", "10C");
    // The 10 alone would beat the ace, yet this rule passes unless the 9 is face up too.
    // IA_1VolerAs settles for the 10 in the same case.
    ligne("en2: the 9 face down: nothing", "IA_1VolerAsEn2", "9C~ 10C", "AC 7C", "C", "", "", "-");
    // Hearts would qualify with 9H and 10H face up, but the spade ace with one companion is met
    // first and ends the search.
    ligne("en2: stops at the first matching ace", "IA_1VolerAsEn2", "9S~ 10S 9H 10H", "AS 7S AH 8H",
          "SH", "", "", "-");
    ligne("en2: an ace alone is passed over", "IA_1VolerAsEn2", "9D 10D", "AS 7D AD", "SD", "", "",
          "10D");
    ligne("en2: a face-down ace is not seen", "IA_1VolerAsEn2", "9C 10C", "AC~ 7C 8C", "", "", "",
          "-");
    ligne("alone: only the 10: the 10", "IA_1VolerAs", "10D 7S", "AD 8S", "D", "", "", "10D");
    // Both cards beat the ace and the 9 is enough, so the 10 stays in hand. IA_1VolerAsEn2 leads
    // the 10 from the same pair.
    ligne("alone: 9 and 10: the 9", "IA_1VolerAs", "10D 9D", "AD 8S", "D", "", "", "9D");
    // The ace in slot 2 is met first and there is no spade to take it with. The search ends there,
    // although 9H would beat the ace in slot 5.
    ligne("alone: stops at the first ace alone", "IA_1VolerAs", "9H", "2:AS 5:AH", "SH", "", "",
          "-");
    ligne("alone: an ace with two of its suit is passed over", "IA_1VolerAs", "9H", "AC 7C AH",
          "CH", "", "", "9H");
    ligne("alone: a face-down card of the suit does not count", "IA_1VolerAs", "9D", "AD 7D~", "D",
          "", "", "9D");
    ligne("alone: its own 9 face down: the 10", "IA_1VolerAs", "9D~ 10D", "AD", "D", "", "", "10D");

    // An ace worth saving.
    ligne("save: lower index of two", "IA_1SauverAs", "3:AH 9:AC", "7H 7C", "CH", "", "", "AH");
    ligne("save: Gluvet still possible", "IA_1SauverAs", "AC", "7C", "", "", "", "-");
    ligne("save: the human's 9 beats it", "IA_1SauverAs", "AC", "9C", "C", "", "", "-");
    ligne("save: his face-down 9 is not seen", "IA_1SauverAs", "AC", "9C~ 7C", "C", "", "", "AC");
    ligne("save: the possible suit is passed over", "IA_1SauverAs", "3:AH 9:AC", "", "C", "", "",
          "AC");

    // A suit the human shows none of.
    ligne("void: first void suit, not the lowest card", "IA_1CouleurAbsente", "QC KC 7D", "7S 7H",
          "", "", "", "QC");
    ligne("void: no void suit", "IA_1CouleurAbsente", "QC", "7S 7C 7D 7H", "", "", "", "-");
    // Clubs come first and are void, but hold just an ace and a 10, so the search moves on to
    // diamonds.
    ligne("void: Gluvet cards are not low cards", "IA_1CouleurAbsente", "AC 10C 8D", "7S 7H", "",
          "", "", "8D");
    ligne("void: his face-down card leaves the suit void", "IA_1CouleurAbsente", "8C",
          "7C~ 7S 7D 7H", "", "", "", "8C");

    // Master cards.
    ligne("winning: his 9 beats every low spade", "IA_1CarteGagnante", "8S JS KC", "9S 7C", "S", "",
          "", "KC");
    // QD loses to KD and 7H to 8H. 9H would win, but this rule considers low cards only.
    ligne("winning: nothing master", "IA_1CarteGagnante", "QD 7H 9H", "KD 8H", "DH", "", "", "-");
    ligne("winning: his face-down 10 changes nothing", "IA_1CarteGagnante", "7S", "10S~", "", "",
          "", "7S");
    ligne("winning: lowest master of the lowest suit", "IA_1CarteGagnante", "KS JS 7C", "8S 8C", "",
          "", "", "JS");
    ligne("high: the ace before the 10", "IA_1HauteGagnante", "10D AD", "7S", "D", "", "", "AD");
    ligne("high: not with two of his cards in the suit", "IA_1HauteGagnante", "10D", "7D 8D", "D",
          "", "", "-");
    // Same lead as the row before with one human diamond fewer: one is accepted, two are not.
    ligne("high: with one of his cards in the suit", "IA_1HauteGagnante", "10D", "7D", "D", "", "",
          "10D");
    ligne("high: only suits whose Gluvet is lost", "IA_1HauteGagnante", "10D", "", "", "", "", "-");
    ligne("high: a beaten ace is passed over", "IA_1HauteGagnante", "AS 9D", "10S", "SD", "", "",
          "9D");
    ligne("any winning: skips a beaten ace", "IA_1TouteCarteGagnante", "AS 7C", "9S", "S", "", "",
          "7C");
    // 7S loses to 8S, so the 10 is the lowest spade that wins. It is led although no suit is
    // marked lost, where IA_1HauteGagnante passes.
    ligne("any winning: the lowest master of the suit", "IA_1TouteCarteGagnante", "10S 7S", "8S",
          "", "", "", "10S");
    ligne("any winning: nothing master", "IA_1TouteCarteGagnante", "7H", "8H", "", "", "", "-");

    // Breaking the human's Gluvet.
    ligne("break: his two clubs are the 9 and 10", "IA_1BriserGluvetPossible", "QC 8C", "9C 10C",
          "C", "", "", "8C");
    ligne("break: his Gluvet already impossible", "IA_1BriserGluvetPossible", "8C", "9C 10C", "C",
          "C", "", "-");
    ligne("break: a third club shown", "IA_1BriserGluvetPossible", "8C", "9C 10C 7C", "C", "", "",
          "-");
    ligne("break: one of the two is a low card", "IA_1BriserGluvetPossible", "8C", "9C 7C", "C", "",
          "", "-");
    // In clubs the computer has just the ace, which is no low card. Diamonds qualify as well,
    // since 9D and AD are also two Gluvet cards, so KD is led.
    ligne("break: no low club, next suit", "IA_1BriserGluvetPossible", "AC KD", "9C 10C 9D AD",
          "CD", "", "", "KD");
    ligne("break: his face-down club does not count", "IA_1BriserGluvetPossible", "8C",
          "9C 10C 7C~", "C", "", "", "8C");

    // Cheap leads.
    ligne("cheap: lower index among equal ranks", "IA_1SeCoucherEvitantGluvet", "4:7D 12:7S", "",
          "SD", "", "", "7D");
    // 7S is cheaper, but the human counter for spades is 3. IA_1SeCoucher gets the same position
    // further down and does lead 7S.
    ligne("cheap: avoids his trio's suit", "IA_1SeCoucherEvitantGluvet", "7S 8D", "", "SD", "", "S",
          "8D");
    ligne("cheap: no lost suit", "IA_1SeCoucherEvitantGluvet", "7S 8D", "", "", "", "", "-");
    ligne("cheap: never the ace", "IA_1SeCoucherEvitantGluvet", "AS 9S", "", "S", "", "", "9S");
    ligne("cheap: the ace alone is not led", "IA_1SeCoucherEvitantGluvet", "AS", "", "S", "", "",
          "-");
    ligne("lie down: his trio's suit allowed", "IA_1SeCoucher", "7S 8D", "", "SD", "", "S", "7S");
    ligne("lie down: lower index among equal ranks", "IA_1SeCoucher", "4:7D 12:7S", "", "SD", "",
          "", "7D");
    ligne("lie down: only lost suits", "IA_1SeCoucher", "7S 8D", "", "D", "", "", "8D");
    ligne("lie down: nothing lost", "IA_1SeCoucher", "7S", "", "", "", "", "-");
    // Suit order outweighs rank here: the 10 of spades goes before the 7 of hearts.
    ligne("last resort: lowest suit first", "IA_1SeCoucherDernierRecours", "7H 10S", "", "", "", "",
          "10S");
    ligne("last resort: the ace before 9 and 10", "IA_1SeCoucherDernierRecours", "10S 9S AS", "",
          "", "", "", "AS");
    ligne("last resort: face-down cards skipped", "IA_1SeCoucherDernierRecours", "8C~ 7H", "", "",
          "", "", "7H");
    // Even the last resort can pass, so a caller must be ready for -1.
    ligne("last resort: nothing face up", "IA_1SeCoucherDernierRecours", "8C~", "", "", "", "",
          "-");
}

// Sets up one row's position, asks a single rule for its card and checks that asking changed
// nothing.
void TestReglesMener::regle() {
    QFETCH(QString, regle);
    QFETCH(QString, ordi);
    QFETCH(QString, joueur);
    QFETCH(QString, goi);
    QFETCH(QString, gji);
    QFETCH(QString, gjec);
    QFETCH(QString, choisie);

    // A new table for each row keeps flags and counters from leaking into the next one. It comes
    // before the hands, which are dealt without naming a table.
    Table table;
    MainOrdi(ordi);
    MainJoueur(joueur);
    EtatJeu& e = table.Etat();
    e.GOI = Drapeaux(goi);
    e.GJI = Drapeaux(gji);
    e.GJEC = Compteurs(gjec, 3);

    int attendue = IndexOrdi(choisie);
    // Without this check, a mistyped expected card would look like "no card" and agree with a rule
    // that wrongly passed.
    QVERIFY2(choisie == "-" || attendue >= 0, "the expected card is not in the computer's hand");
    // -1 says that no card is chosen yet. Given a card index instead, a rule returns it untouched
    // and nothing would be tested.
    int obtenue = Regles().at(regle)(-1);
    // Names are compared rather than indices so that a failure prints cards.
    QCOMPARE(NomOrdi(obtenue), NomOrdi(attendue));
    // A lead rule only reads: counters, flags and the table stay as they were.
    QCOMPARE(e.GOI, Drapeaux(goi));
    QCOMPARE(e.GJEC, Compteurs(gjec, 3));
    // Choosing must stay silent: the sounds belong to the move that JouerCarteOrdi makes
    // afterwards.
    QVERIFY(table.sons.empty());
}

// Runs on a QCoreApplication, so no display is needed. The .moc include has to follow because the
// Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestReglesMener)
#include "test_regles_mener.moc"
