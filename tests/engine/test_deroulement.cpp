/*
 * Plays the course of a game from the click on a tile to its end or interruption: the deal, the
 * change of dealer, the end of a round, the final lines and Escape. Demarrer starts a game with a
 * chosen first draw; each delayed step is then run by hand through the bench, and the tests read
 * the state in EtatJeu, the comments, the effects and the one pending action. Several tests set
 * scores or leftover flags directly to reach a state without playing up to it. The order of the
 * steps counts, since a newly scheduled action replaces the pending one.
 */
#include "Banc.h"

#include "core/Aleatoire.h"
#include "core/App.h"
#include "core/Localisation.h"
#include "engine/Moteur.h"
#include "table/Carte.h"
#include "table/Jeton.h"
#include "table/Texte.h"

#include <QTest>

namespace L = Localisation;

namespace {

// A seed whose first draw from 1 to 2 gives `tirage`.
std::uint64_t GrainePour(int tirage) {
    // Tries seeds from 0 upwards with no upper limit; it ends because both draws turn up among the
    // seeds, and would loop forever for a tirage other than 1 or 2.
    for (std::uint64_t g = 0;; ++g) {
        Aleatoire a;
        a.Seed(g);
        if (a.InRange(1, 2) == tirage)
            return g;
    }
}

// A game for profile 2 started from its tile, the first deal drawn to `tirage`.
void Demarrer(Banc& banc, int tirage) {
    banc.Tuiles({{0, "Ada", "Lovelace"}, {2, "Alan", "Turing"}});
    // Seeded right before the click: another draw in between would use up the chosen value and
    // leave the dealer to chance.
    App().Randomizer.Seed(GrainePour(tirage));
    // The argument is the tile's place, not the player's number: tile 1 holds player 2, Alan
    // Turing.
    Moteur::cJeu_MouseDown(1);
}

void Escape() {
    // 27 is the Escape character. A failure here returns from this helper only, and the calling
    // test goes on.
    QVERIFY(Moteur::Event_KeyDown(QString(QChar(27))));
}

} // namespace

class TestDeroulement : public QObject {
    Q_OBJECT

private slots:
    void scheduling() {
        Banc banc;
        Moteur::ActionApresDelais(Moteur::kFin, 7000);
        Moteur::ActionApresDelais(Moteur::kComparer, 1500); // replaces the pending one
        QCOMPARE(banc.e.NA, int(Moteur::kComparer));
        QCOMPARE(banc.table.tDelaisActionJeu().GetMode(), Minuterie::Mode::Single);
        // The clock still stands at 0, so the deadline equals the second delay: the 7000 ms of the
        // first call are gone.
        QCOMPARE(banc.table.Horloge().ProchaineEcheance(), 1500);
        // A code outside 0..5 runs nothing, and the timer is off after it.
        banc.e.NA = 9;
        // Set so that a wrongly run end of game would show: it would turn JEC back to false.
        banc.e.JEC = true;
        banc.table.Horloge().Avancer(1500);
        QCOMPARE(banc.table.tDelaisActionJeu().GetMode(), Minuterie::Mode::Off);
        QCOMPARE(banc.e.JEC, true);
        QVERIFY(banc.table.commentaires.isEmpty());
    }

    void startingAGame() {
        Banc banc;
        // These four lines leave the bench as an earlier game could, so the checks below prove
        // that a start resets them and not merely that a new bench is in order.
        banc.e.CJV = false; // as an interruption during his turn leaves it
        banc.e.CAQ = 2;
        banc.table.tAnimations().SetMode(Minuterie::Mode::Multiple);
        banc.table.commentaires = QStringLiteral("last game\n");
        Demarrer(banc, 1);
        const EtatJeu& e = banc.e;
        QCOMPARE(banc.table.titre, L::kValdrime() + " [Alan Turing]");
        QCOMPARE(e.JEC, true);
        QCOMPARE(e.NR, 1);
        QCOMPARE(e.CT, 1);
        QCOMPARE(e.CJO, -1);
        QCOMPARE(e.CJJ, -1);
        QCOMPARE(e.TPO + e.TPJ, 0);
        // Clicks stay locked until kChangerBrasseur has run, which noClickBeforeTheDeal relies on.
        QCOMPARE(e.CJV, true);
        QCOMPARE(e.CAQ, 0);
        QCOMPARE(e.Donneur->NPAx(), 1);
        QCOMPARE(e.Donneur->NPAy(), 7);
        // Stays hidden until the deal is passed; firstDeal finds it visible and in its place.
        QCOMPARE(e.Donneur->Visible, false);
        QCOMPARE(banc.Lignes(),
                 (QStringList{L::kLaPartieCommence(), L::kRound().toUpper() + " 1"}));
        QCOMPARE(banc.Effets(), (std::vector<Effet>{Effet::PreparationRound, Effet::AnnonceRound}));
        QCOMPARE(e.Message[0]->Chaine(), L::kRound() + " 1");
        QCOMPARE(e.Message[0]->TailleP(), 12.0);
        QCOMPARE(e.Message[0]->Police(), App().PC2);
        QCOMPARE(e.NA, int(Moteur::kChangerBrasseur));
        QCOMPARE(banc.table.tDelaisActionJeu().Period(), 3500);
        QCOMPARE(banc.table.tDelaisActionJeu().GetMode(), Minuterie::Mode::Single);
        // Each side has 16 cards, and only the 8 top ones are face up at the start of a round.
        int visibles = 0;
        for (const auto& c : e.CarteJoueur)
            visibles += c->Visible;
        QCOMPARE(visibles, 8);
    }

    // A click before the deal is passed, even after a game interrupted during his turn, is
    // ignored: the deal then passes as it should.
    void noClickBeforeTheDeal() {
        Banc banc;
        Demarrer(banc, 2);
        banc.JusquAuJoueur();
        QCOMPARE(banc.e.CJV, false);
        // 1 is the answer Yes. The interruption comes during his turn, so CJV is still false when
        // the next game begins.
        banc.table.reponse = [](const QString&) { return 1; };
        Escape();
        QCOMPARE(banc.e.JEC, false);
        Demarrer(banc, 1);
        // During a game the handler that took the tile takes a card instead. The eight clicks must
        // neither choose a card nor disturb the pending action.
        for (int i = 0; i < 8; ++i)
            Moteur::cJeu_MouseDown(i);
        QCOMPARE(banc.e.CJJ, -1);
        QCOMPARE(banc.e.NA, int(Moteur::kChangerBrasseur));
        QVERIFY(banc.ActionSuivante());
        // The draw of 1 first sets DC to false, and passing the deal turns it over.
        QCOMPARE(banc.e.DC, true);
        QVERIFY(banc.Lignes().contains(L::kVousEtesDonneur()));
    }

    void firstDeal_data() {
        QTest::addColumn<int>("tirage");
        QTest::newRow("2: the computer deals") << 2;
        QTest::newRow("1: the human deals") << 1;
    }
    void firstDeal() {
        QFETCH(int, tirage);
        const bool ordiDonne = tirage == 2;
        Banc banc;
        Demarrer(banc, tirage);
        // DC holds the opposite of the first dealer until the action below flips it. With a draw
        // of 2 it is true here and false afterwards, and the computer deals.
        QCOMPARE(banc.e.DC, ordiDonne);
        banc.table.sons.clear();
        QVERIFY(banc.ActionSuivante());
        const EtatJeu& e = banc.e;
        QCOMPARE(e.DC, !ordiDonne);
        // The mark goes to the dealer's side: (17, 1) for the computer, (1, 13) for the human.
        QCOMPARE(e.Donneur->NPBx(), ordiDonne ? 17 : 1);
        QCOMPARE(e.Donneur->NPBy(), ordiDonne ? 1 : 13);
        QCOMPARE(e.Donneur->Visible, true);
        const QStringList ouverture = ordiDonne
                                          ? QStringList{L::kJeSuisDonneur(), L::kVousCommencez()}
                                          : QStringList{L::kVousEtesDonneur(), L::kJeCommence()};
        // mid(2) skips the two lines written by the start, the opening of the game and the round's
        // title.
        QCOMPARE(banc.Lignes().mid(2), ouverture);
        QCOMPARE(e.CJV, false);
        QCOMPARE(e.CAQ, 2);
        // The one who doesn't deal leads. If that is the human, the table waits for him; if it is
        // the computer, its card is played within the same action, which is why an effect and a
        // CJO are already there.
        if (ordiDonne) {
            QCOMPARE(e.JPM, true);
            QCOMPARE(e.CJO, -1);
            QCOMPARE(e.Message[1]->Chaine(), L::kVousCommencez());
            QCOMPARE(e.Message[1]->TailleP(), 6.5);
            QCOMPARE(banc.Effets(), std::vector<Effet>{Effet::JoueurCommence});
        } else {
            QCOMPARE(e.JPM, false);
            QVERIFY(e.CJO >= 0); // the computer led at once
            QCOMPARE(banc.Effets(), std::vector<Effet>{Effet::CarteJouee});
        }
    }

    // The dealer alternates from round to round; only the first round names him.
    void dealerAlternates() {
        Banc banc;
        Demarrer(banc, 2);
        banc.ActionSuivante();
        QCOMPARE(banc.e.DC, false);
        banc.e.TPO = 5; // dropped to 3 by the next round
        Moteur::PreparerRound();
        // Points count by threes and the remainder is lost between rounds: 5 / 3 * 3 is 3.
        QCOMPARE(banc.e.TPO, 3);
        // PreparerRound has written the round's title by now; clearing here leaves only the line
        // of the deal.
        banc.table.commentaires.clear();
        banc.ActionSuivante();
        QCOMPARE(banc.e.DC, true);
        QCOMPARE(banc.Lignes(), (QStringList{L::kJeCommence()}));
        Moteur::PreparerRound();
        banc.table.commentaires.clear();
        banc.ActionSuivante();
        QCOMPARE(banc.Lignes(), (QStringList{L::kVousCommencez()}));
    }

    void endOfRound_data() {
        QTest::addColumn<int>("tpo");
        QTest::addColumn<int>("tpj");
        QTest::addColumn<int>("issue"); // 0 another round, 13 won, 14 lost
        // The points are divided by 3 without rounding up: 95 and 90 give 31 and 30. The game is
        // decided once a side reaches 32 and the scores differ, and the higher one wins.
        QTest::newRow("31 and 30 go on") << 95 << 90 << 0;
        QTest::newRow("32 against 30 is lost") << 96 << 90 << 14;
        QTest::newRow("30 against 32 is won") << 90 << 96 << 13;
        // 97 and 96 both give 32, so the single point between them decides nothing.
        QTest::newRow("32 all plays again") << 97 << 96 << 0;
        QTest::newRow("40 all plays again") << 120 << 122 << 0;
        // 99 and 102 give 33 and 34: both are past 32, and the higher score wins.
        QTest::newRow("33 against 34 is won") << 99 << 102 << 13;
        QTest::newRow("34 against 33 is lost") << 104 << 101 << 14;
    }
    void endOfRound() {
        QFETCH(int, tpo);
        QFETCH(int, tpj);
        QFETCH(int, issue);
        Banc banc;
        Demarrer(banc, 2);
        banc.e.TPO = tpo;
        banc.e.TPJ = tpj;
        // Set to a value other than 0 so that the reset in a decided game can be seen.
        banc.e.CAQ = 2;
        banc.table.commentaires.clear();
        banc.table.sons.clear();
        Moteur::VerifierSiFinDePartie();
        if (issue == 0) {
            QCOMPARE(banc.e.NR, 2);
            // The remainder goes before the next round: 97 becomes 96, and 95 becomes 93.
            QCOMPARE(banc.e.TPO, tpo / 3 * 3);
            QCOMPARE(banc.e.TPJ, tpj / 3 * 3);
            QCOMPARE(banc.e.NA, int(Moteur::kChangerBrasseur));
            return;
        }
        const QString texte = issue == 13 ? L::kVousGagnez() : L::kVousPerdez();
        QCOMPARE(banc.e.CAQ, 0);
        QCOMPARE(banc.Lignes(), QStringList{texte});
        QCOMPARE(banc.e.Message[1]->Chaine(), texte);
        QCOMPARE(banc.e.Message[1]->NPY(), 7);
        QCOMPARE(banc.e.Message[1]->TailleP(), 9.5);
        // issue is also the number of the effect, 13 for won and 14 for lost, hence the cast.
        QCOMPARE(banc.Effets(), std::vector<Effet>{static_cast<Effet>(issue)});
        QCOMPARE(banc.e.NA, int(Moteur::kFin));
        QCOMPARE(banc.table.tDelaisActionJeu().Period(), 7000);
        // A decided game prepares no further round, so the number stays at 1.
        QCOMPARE(banc.e.NR, 1);
    }

    // The decided game ends 7 s later: its lines, the panel, and no animation left ticking.
    void endOfGame() {
        Banc banc;
        Demarrer(banc, 2);
        // 75 / 3 is 25 and 101 / 3 is 33, the scores in the result line below.
        banc.e.TPO = 75;
        banc.e.TPJ = 101;
        banc.e.ECJ = true; // listed: nothing is recorded
        Moteur::VerifierSiFinDePartie();
        banc.table.commentaires.clear();
        banc.table.sons.clear();
        // Makes the animation timer run as if a text were fading, so that the end has something to
        // stop.
        banc.table.tAnimations().SetMode(Minuterie::Mode::Multiple);
        QCOMPARE(banc.e.NA, int(Moteur::kFin));
        Moteur::tDelaisActionJeu_Action(); // as the timer runs it, a text still fading
        const EtatJeu& e = banc.e;
        QCOMPARE(e.JEC, false);
        QCOMPARE(banc.Lignes(),
                 (QStringList{L::kLaPartieTerminee(), Moteur::LigneResultats(25, 33)}));
        QCOMPARE(banc.table.titre, L::kValdrime());
        QCOMPARE(e.NR, 0);
        QCOMPARE(e.IDJ, -1);
        QVERIFY(banc.table.sons.back() == (TableVirtuelle::Son{TableVirtuelle::Son::Musique, 1}));
        QCOMPARE(banc.table.tAnimations().GetMode(), Minuterie::Mode::Off);
        // A text caught halfway through its fade must be left fully opaque. Some places in Message
        // may hold no text.
        for (const auto& t : e.Message)
            if (t)
                QCOMPARE(t->Alpha, 100.0);
    }

    void escapeOutsideAGameOrOtherKeys() {
        Banc banc;
        Escape();
        // Without a game there is nothing to interrupt, so the key is accepted but no question is
        // asked. The same goes for other keys during a game, and for an empty string, which has no
        // first character to look at.
        QCOMPARE(banc.table.questions, 0);
        Demarrer(banc, 2);
        QVERIFY(Moteur::Event_KeyDown(QStringLiteral("a")));
        QVERIFY(Moteur::Event_KeyDown(QString()));
        QCOMPARE(banc.table.questions, 0);
    }

    void escapeAnsweredNo() {
        Banc banc;
        Demarrer(banc, 2);
        banc.JusquAuJoueur();
        // 2 is No, and it is given only to the expected question; a different one would get 0.
        banc.table.reponse = [](const QString& m) { return m == L::kInterrompreMatch() ? 2 : 0; };
        const QString avant = banc.table.commentaires;
        Escape();
        QCOMPARE(banc.table.questions, 1);
        QCOMPARE(banc.e.JEC, true);
        // It is still his turn: refusing leaves the click open and writes no comment.
        QCOMPARE(banc.e.CJV, false);
        QCOMPARE(banc.table.commentaires, avant);
    }

    // Confirmed while the decided game waits for its end: cancelled, no result line.
    void escapeConfirmedAfterTheGameWasDecided() {
        Banc banc;
        Demarrer(banc, 2);
        // 100 / 3 is 33 against 0, so the game is decided and kFin is pending when Escape comes.
        banc.e.TPJ = 100;
        Moteur::VerifierSiFinDePartie();
        banc.table.commentaires.clear();
        Escape();
        QCOMPARE(banc.e.JEC, false);
        QCOMPARE(banc.Lignes(), QStringList{L::kLaPartieAnnulee()});
        QCOMPARE(banc.table.tDelaisActionJeu().GetMode(), Minuterie::Mode::Off);
        QCOMPARE(banc.table.tAnimations().GetMode(), Minuterie::Mode::Off);
        QCOMPARE(banc.e.IDJ, -1);
        QCOMPARE(banc.e.NR, 0);
        QCOMPARE(banc.table.titre, L::kValdrime());
        // The end that was pending must not run after the cancellation, or it would write a result
        // line.
        QVERIFY(!banc.ActionSuivante());
    }

    // Confirmed in any state of a game: back on the panel with nothing pending, and the next
    // game starts from its beginning.
    void escapeConfirmedInEveryState_data() {
        QTest::addColumn<int>("etapes");
        QTest::addColumn<int>("attendue"); // the pending action, -1 for his turn
        // Counted in steps from the start with a draw of 2: the first passes the deal, the second
        // is the human's click, the third is the computer's answer.
        QTest::newRow("round prepared") << 0 << int(Moteur::kChangerBrasseur);
        QTest::newRow("his turn") << 1 << -1;
        QTest::newRow("computer to answer") << 2 << int(Moteur::kOrdiJoue);
        QTest::newRow("comparison pending") << 3 << int(Moteur::kComparer);
    }
    void escapeConfirmedInEveryState() {
        QFETCH(int, etapes);
        QFETCH(int, attendue);
        Banc banc;
        Demarrer(banc, 2);
        for (int i = 0; i < etapes; ++i)
            if (!banc.ActionSuivante())
                Moteur::cJeu_MouseDown(banc.PremiereJouable());
        const bool enAttente = banc.table.tDelaisActionJeu().GetMode() == Minuterie::Mode::Single;
        // NA keeps its last code after the timer has stopped, so it means something only while the
        // timer is in Single mode.
        QCOMPARE(enAttente ? banc.e.NA : -1, attendue);
        Escape();
        QCOMPARE(banc.e.JEC, false);
        QCOMPARE(banc.Lignes().last(), L::kLaPartieAnnulee());
        QVERIFY(!banc.ActionSuivante());
        Demarrer(banc, 1);
        // Exactly two lines: the cancelled game's comments must be gone as well.
        QCOMPARE(banc.Lignes(),
                 (QStringList{L::kLaPartieCommence(), L::kRound().toUpper() + " 1"}));
        QCOMPARE(banc.e.NR, 1);
        QCOMPARE(banc.e.TPO + banc.e.TPJ, 0);
        QCOMPARE(banc.e.CJV, true);
        QCOMPARE(banc.e.NA, int(Moteur::kChangerBrasseur));
    }

    // The game ended while the question was open: the late Yes cancels nothing.
    void gameEndedBehindTheQuestion() {
        Banc banc;
        Demarrer(banc, 2);
        banc.e.TPJ = 100;
        Moteur::VerifierSiFinDePartie();
        // The answer is given from inside Escape, so running the action here ends the game before
        // the Yes comes back. JEC is then already false, and the cancellation must notice it.
        banc.table.reponse = [&banc](const QString&) {
            banc.ActionSuivante(); // the 7 s run out while the box is shown
            return 1;
        };
        const int panneaux = banc.table.repeintsTable;
        Escape();
        QCOMPARE(banc.e.JEC, false);
        QVERIFY(!banc.Lignes().contains(L::kLaPartieAnnulee()));
        // The result line of the ended game stays last, with 100 / 3 giving 33 against 0.
        QCOMPARE(banc.Lignes().last(), Moteur::LigneResultats(0, 33));
        QCOMPARE(banc.table.repeintsTable, panneaux + 2); // one panel look, one repaint
    }
};

QTEST_GUILESS_MAIN(TestDeroulement)
#include "test_deroulement.moc"
