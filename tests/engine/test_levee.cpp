/*
 * Checks how a clash is settled once both cards are in play. The comparing step picks the winner,
 * makes him the next leader, writes the clash line and sets the taking step as the next action.
 * The taking step adds the two cards' thirds to the taker's total, uncovers sub cards, and then
 * either hands the lead to the taker or, after the last clash, starts the next round. The helpers
 * put both cards in play directly, so each step is tested alone. A test that calls a taking step
 * without the comparison must therefore set JPM to the taker itself.
 */
#include "Banc.h"

#include "engine/Moteur.h"
#include "table/Carte.h"
#include "table/Texte.h"

#include <QTest>

namespace {

// Both cards of a clash on the table: the computer's element o, the human's element j.
void Jouees(Banc& banc, int o, int j, bool joueurMene) {
    // This is the state a finished pair of plays would leave: both indexes set, the human locked
    // by CJV, and JPM naming the leader. The comparison reads JPM as the leader and overwrites it
    // with the winner.
    EtatJeu& e = banc.e;
    e.JEC = true;
    e.NR = 1;
    e.CT = 1;
    e.CJO = o;
    e.CJJ = j;
    e.JPM = joueurMene;
    e.CJV = true;
    e.CarteOrdi[o]->Animer(7, 7, 100, 100);
    e.CarteJoueur[j]->Animer(11, 7, 100, 100);
    // Cleared last, so the effects counted later come from the tested call and not from the setup.
    banc.table.sons.clear();
}

// Only the two sub cards 8 are left on each side, and both are in play: the round's last clash.
void DernierDuel(Banc& banc, bool joueurMene) {
    // Each element except 8 is dereferenced here, so both sides must already have all 16 cards
    // laid out.
    for (int i = 0; i < 16; ++i)
        if (i != 8) {
            Banc::Retirer(*banc.e.CarteOrdi[i]);
            Banc::Retirer(*banc.e.CarteJoueur[i]);
        }
    // No top card was taken to uncover these two, so they are turned face up by hand before being
    // played.
    banc.e.CarteOrdi[8]->Visible = true;
    banc.e.CarteJoueur[8]->Visible = true;
    Jouees(banc, 8, 8, joueurMene);
}

} // namespace

// Qt Test runs the private slots as tests. One ending in _data only supplies rows to the slot it
// is named after, which then runs once per row and must fetch the columns by the same names and
// types. Tests that need game state build their own Banc.
class TestLevee : public QObject {
    Q_OBJECT

private slots:
    void valueInThirds_data() {
        QTest::addColumn<int>("rang");
        QTest::addColumn<int>("tiers");
        // Rank 12 is the ace, worth 3 thirds; 13 and 14 are the 9 and the 10, which rank above it.
        // Ranks 0 and 15 lie outside the deck and must give 0.
        const int table[][2] = {{7, 0},  {8, 0},  {9, 1},  {10, 1}, {11, 1},
                                {12, 3}, {13, 1}, {14, 1}, {0, 0},  {15, 0}};
        for (const auto& r : table)
            QTest::addRow("rank %d", r[0]) << r[0] << r[1];
    }
    void valueInThirds() {
        QFETCH(int, rang);
        QFETCH(int, tiers);
        QCOMPARE(Moteur::ValeurCarteEnTiers(rang), tiers);
    }

    // Ranks 7 to 14 give 0 + 0 + 1 + 1 + 1 + 3 + 1 + 1 = 8 thirds a suit, so four suits make 32.
    // The first character of a code is the suit, and mid(1) leaves the rank.
    void deckHoldsThirtyTwoThirds() {
        int total = 0;
        for (const QString& code : Moteur::PaquetOrdonne())
            total += Moteur::ValeurCarteEnTiers(code.mid(1).toInt());
        QCOMPARE(total, 32);
    }

    // Same suit: the higher rank wins whoever led; different suits: the leader wins. The clash
    // line names the leader first, with CST when he kept the clash and CSM when he lost it.
    void comparison_data() {
        QTest::addColumn<bool>("joueurMene");
        QTest::addColumn<QString>("ordi");
        QTest::addColumn<QString>("joueur");
        QTest::addColumn<bool>("joueurGagne");
        QTest::addColumn<QString>("ligne");
        // h marks the human and o the computer. The expected line puts the leader's mark first, so
        // their order follows joueurMene and not the winner.
        const QString h = QStringLiteral("\U0001F464"), o = QStringLiteral("\U0001F5A5");
        QTest::newRow("computer's 9 under the human's 10")
            << false << "413"
            << "414" << true << "04\u2026  " + o + "  9\u2665  \u2715  " + h + "  10\u2665";
        QTest::newRow("computer's 9 over the human's A")
            << false << "413"
            << "412" << false << "04\u2026  " + o + "  9\u2665  \u2014  " + h + "  A\u2665";
        QTest::newRow("human's 10 over the computer's 9")
            << true << "413"
            << "414" << true << "04\u2026  " + h + "  10\u2665  \u2014  " + o + "  9\u2665";
        QTest::newRow("human's 7 led, computer's A of another suit")
            << true << "412"
            << "107" << true << "04\u2026  " + h + "  7\u2660  \u2014  " + o + "  A\u2665";
        QTest::newRow("computer's 7 led, human's A of another suit")
            << false << "307"
            << "112" << false << "04\u2026  " + o + "  7\u2666  \u2014  " + h + "  A\u2660";
        QTest::newRow("human's J led, computer's K of the suit")
            << true << "211"
            << "209" << false << "04\u2026  " + h + "  J\u2663  \u2715  " + o + "  K\u2663";
    }
    void comparison() {
        QFETCH(bool, joueurMene);
        QFETCH(QString, ordi);
        QFETCH(QString, joueur);
        QFETCH(bool, joueurGagne);
        QFETCH(QString, ligne);
        Banc banc;
        // The clash line is written only with this on.
        banc.e.ECJ = true;
        banc.Poser({ordi}, {joueur});
        Jouees(banc, 0, 0, joueurMene);
        // Set after Jouees, which resets it to 1. The line must show the clash's own number, 04,
        // although the counter has moved on to 5 when the call returns.
        banc.e.CT = 4;
        Moteur::ComparerCartesJouer();
        QCOMPARE(banc.e.JPM, joueurGagne);
        QCOMPARE(banc.e.CT, 5);
        QCOMPARE(banc.e.NA, joueurGagne ? int(Moteur::kJoueurPrend) : int(Moteur::kOrdiPrend));
        QCOMPARE(banc.table.tDelaisActionJeu().Period(), 1000);
        // The winner's card ends at 110 and the loser's at 90, whichever of them led.
        QCOMPARE(banc.e.CarteJoueur[0]->ZB(), joueurGagne ? 110 : 90);
        QCOMPARE(banc.e.CarteOrdi[0]->ZB(), joueurGagne ? 90 : 110);
        QCOMPARE(banc.Lignes(), QStringList{ligne});
    }

    void noClashLineWhenListIsOff() {
        Banc banc;
        banc.Poser({}, {});
        Jouees(banc, 0, 0, true);
        Moteur::ComparerCartesJouer();
        QVERIFY(banc.table.commentaires.isEmpty());
        // The clash is still counted when no line is written.
        QCOMPARE(banc.e.CT, 2);
    }

    // Whole points gained show as "+n" with sound 7; thirds that make no whole point show nothing.
    void gains_data() {
        // The gain is the rise in whole points, not the thirds of the clash divided by three. With
        // 2 thirds at the start, a jack and a 7 add 1 and reach 3, which gains 1 point; starting
        // from 1 they reach only 2 and gain nothing.
        QTest::addColumn<bool>("joueurPrend");
        QTest::addColumn<int>("depart");
        QTest::addColumn<QString>("ordi");
        QTest::addColumn<QString>("joueur");
        QTest::addColumn<int>("gain");
        QTest::newRow("2 thirds, A and 10 to the human") << true << 2 << "114"
                                                         << "412" << 2;
        QTest::newRow("0 thirds, K and Q to the computer") << false << 0 << "111"
                                                           << "110" << 0;
        QTest::newRow("two aces to the computer") << false << 0 << "112"
                                                  << "212" << 2;
        QTest::newRow("1 third, J and 7 to the human") << true << 1 << "109"
                                                       << "207" << 0;
        QTest::newRow("2 thirds, J and 7 to the human") << true << 2 << "109"
                                                        << "207" << 1;
    }
    void gains() {
        QFETCH(bool, joueurPrend);
        QFETCH(int, depart);
        QFETCH(QString, ordi);
        QFETCH(QString, joueur);
        QFETCH(int, gain);
        Banc banc;
        banc.Poser({ordi}, {joueur});
        Jouees(banc, 0, 0, joueurPrend);
        (joueurPrend ? banc.e.TPJ : banc.e.TPO) = depart;
        const int slot = joueurPrend ? 3 : 2;
        joueurPrend ? Moteur::JoueurPrendLevee() : Moteur::OrdiPrendLevee();
        const int tiers = Moteur::ValeurCarteEnTiers(ordi.mid(1).toInt()) +
                          Moteur::ValeurCarteEnTiers(joueur.mid(1).toInt());
        QCOMPARE(joueurPrend ? banc.e.TPJ : banc.e.TPO, depart + tiers);
        // The other side's total must stay untouched.
        QCOMPARE(joueurPrend ? banc.e.TPO : banc.e.TPJ, 0);
        QCOMPARE(banc.CompterEffet(Effet::PointsGagnes), gain > 0 ? 1 : 0);
        QCOMPARE(bool(banc.e.Message[slot]), gain > 0);
        // Without a gain there is no text to dereference. With one, the failed check above would
        // already have left the test.
        if (gain > 0) {
            const Texte& t = *banc.e.Message[slot];
            QCOMPARE(t.Chaine(), "+" + QString::number(gain));
            QCOMPARE(t.NPX(), joueurPrend ? 18 : 0);
            QCOMPARE(t.NPY(), joueurPrend ? 9 : 5);
            QCOMPARE(t.Direction(), joueurPrend ? -1 : 1);
            QCOMPARE(t.TailleP(), 4.5);
        }
    }

    // Both cards fly face down to the taker's pile, the computer's first; the two top cards
    // uncover their sub cards, which are face up at once.
    void takingUncoversSubCards() {
        Banc banc;
        banc.Poser({}, {});
        Jouees(banc, 2, 5, false);
        Moteur::OrdiPrendLevee();
        for (const Carte* c : {banc.e.CarteOrdi[2].get(), banc.e.CarteJoueur[5].get()}) {
            QCOMPARE(c->Visible, false);
            QCOMPARE(c->NPBx(), 0);
            QCOMPARE(c->NPBy(), 0);
        }
        // The sub card of element i is element i + 8: 2 uncovers 10, and 5 uncovers 13.
        QVERIFY(banc.e.CarteOrdi[10]->Visible);
        QVERIFY(banc.e.CarteJoueur[13]->Visible);
        QCOMPARE(banc.CompterEffet(Effet::CarteDecouverte), 2);
        QCOMPARE(banc.e.CAQ, 1);
        // It stays unplayable until the next marking.
        QCOMPARE(banc.e.CarteJoueur[13]->Disponible, false);
        QCOMPARE(banc.e.CJO, -1);
        QCOMPARE(banc.e.CJJ, -1);
        // The computer took the cards, so it leads next after the delay, and the human stays
        // locked until then.
        QCOMPARE(banc.e.NA, int(Moteur::kOrdiJoue));
        QCOMPARE(banc.table.tDelaisActionJeu().Period(), 2000);
        QCOMPARE(banc.e.CJV, true);
    }

    void playedSubCardUncoversNothing() {
        Banc banc;
        banc.Poser({}, {});
        // With his top card 1 gone, sub card 9 beneath it can be face up and played. Nothing lies
        // under a sub card: 9 + 8 = 17 would be past the 16 elements.
        Banc::Retirer(*banc.e.CarteJoueur[1]);
        banc.e.CarteJoueur[9]->Visible = true;
        Jouees(banc, 0, 9, true);
        Moteur::JoueurPrendLevee();
        QCOMPARE(banc.CompterEffet(Effet::CarteDecouverte), 1); // the computer's top card only
        QVERIFY(banc.e.CarteOrdi[8]->Visible);
        // He leads the next clash: unlocked, marked, framed.
        QCOMPARE(banc.e.CJV, false);
        QCOMPARE(banc.e.CAQ, 2);
        QVERIFY(banc.e.CarteJoueur[0]->Disponible);
        // Card 8 is still face down under card 0, and card 9 has just been taken, so neither may
        // be marked.
        QCOMPARE(banc.e.CarteJoueur[8]->Disponible, false);
        QCOMPARE(banc.e.CarteJoueur[9]->Disponible, false);
        // No action is pending, because the game now waits for his click.
        QCOMPARE(banc.table.tDelaisActionJeu().GetMode(), Minuterie::Mode::Off);
    }

    // The last clash: the gain first, with its sound, then the Steck's 3 thirds replace its
    // text; the round is over and the next one is prepared at once.
    void steckOnTheLastClash_data() {
        QTest::addColumn<bool>("joueurPrend");
        QTest::newRow("human") << true;
        QTest::newRow("computer") << false;
    }
    void steckOnTheLastClash() {
        QFETCH(bool, joueurPrend);
        Banc banc;
        banc.Poser({"", "", "", "", "", "", "", "", "112"},
                   {"", "", "", "", "", "", "", "", "114"});
        DernierDuel(banc, joueurPrend);
        // A reference, so the checks after the call read the updated total.
        int& score = joueurPrend ? banc.e.TPJ : banc.e.TPO;
        score = 2;
        const int tiersAutre = 7;
        (joueurPrend ? banc.e.TPO : banc.e.TPJ) = tiersAutre;
        const auto& ancienne = banc.e.CarteOrdi;
        // Copied before the call because ancienne refers to the live array, which holds the new
        // round's cards afterwards.
        const auto carteOrdi = ancienne[8];
        joueurPrend ? Moteur::JoueurPrendLevee() : Moteur::OrdiPrendLevee();
        const int slot = joueurPrend ? 3 : 2;
        // The ace and the 10 take 2 thirds to 6, which sounds once; the Steck's extra point
        // changes the text without a second sound.
        QCOMPARE(banc.CompterEffet(Effet::PointsGagnes), 1);
        QCOMPARE(banc.e.Message[slot]->Chaine(),
                 QString::fromLatin1(joueurPrend ? "Steck +1" : "+1 Steck"));
        QCOMPARE(banc.e.Message[slot]->TailleP(), 3.0);
        // The next round dropped the leftover thirds: 2 + 4 + 3 = 9 and 7 -> 6.
        QCOMPARE(score, 9);
        QCOMPARE(joueurPrend ? banc.e.TPO : banc.e.TPJ, 6);
        QCOMPARE(banc.e.NR, 2);
        QVERIFY(banc.e.CarteOrdi[8] != carteOrdi);
        QCOMPARE(banc.e.NA, int(Moteur::kChangerBrasseur));
    }

    // Clash actions find no card in play (never in the game's flow): nothing happens.
    void nothingInPlayDoesNothing() {
        Banc banc;
        banc.Poser({}, {});
        // One missing card is enough to stop all three actions, even though the human's index is
        // set.
        banc.e.CJO = -1;
        banc.e.CJJ = 3;
        Moteur::ComparerCartesJouer();
        Moteur::OrdiPrendLevee();
        Moteur::JoueurPrendLevee();
        QCOMPARE(banc.e.CT, 0);
        QCOMPARE(banc.e.TPO + banc.e.TPJ, 0);
        QVERIFY(banc.Effets().empty());
    }
};

// Runs the tests without a GUI application. The moc include below is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestLevee)
#include "test_levee.moc"
