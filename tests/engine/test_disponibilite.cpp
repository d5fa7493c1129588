#include "Banc.h"

#include "core/Localisation.h"
#include "engine/Moteur.h"
#include "table/Carte.h"
#include "table/Texte.h"

#include <QTest>

namespace {

// The indexes of the human's playable cards.
QList<int> Jouables(const EtatJeu& e) {
    QList<int> l;
    for (int i = 0; i < 16; ++i)
        if (e.CarteJoueur[i] && e.CarteJoueur[i]->Disponible)
            l << i;
    return l;
}

QList<int> Visibles(const EtatJeu& e) {
    QList<int> l;
    for (int i = 0; i < 16; ++i)
        if (e.CarteJoueur[i] && e.CarteJoueur[i]->Visible)
            l << i;
    return l;
}

// A game in progress at the start of a clash: the human to lead (marked and unlocked), or the
// computer leading its first legal card.
void EnJeu(Banc& banc, bool joueurMene) {
    EtatJeu& e = banc.e;
    e.JEC = true;
    e.NR = 1;
    e.CT = 1;
    e.CJO = -1;
    e.CJJ = -1;
    e.GJEC = {};
    e.JPM = joueurMene;
    e.CJV = true;
    if (joueurMene) {
        e.CJV = false;
        Moteur::DeterminerCartesDisponibles();
    } else {
        Banc::OrdiPremiereCarte();
    }
    banc.table.sons.clear();
}

int Gluvets(const Banc& banc) {
    return static_cast<int>(banc.Lignes().count(Moteur::LigneGluvet(true)));
}

const QStringList kOrdiSansCoeur{"214", "213", "212", "211", "314", "313", "312", "311"};

} // namespace

class TestDisponibilite : public QObject {
    Q_OBJECT

private slots:
    void leaderMayPlayEveryFaceUpCard() {
        Banc banc;
        banc.Poser({}, {});
        Banc::Retirer(*banc.e.CarteJoueur[2]);
        banc.e.CarteJoueur[10]->Visible = true; // uncovered by an earlier clash
        EnJeu(banc, true);
        QCOMPARE(Jouables(banc.e), (QList<int>{0, 1, 3, 4, 5, 6, 7, 10}));
        QCOMPARE(banc.e.CAQ, 2);
    }

    // Following: the led suit when he shows it; when he shows none, any face-up card, and never
    // a face-down one.
    void followerMustFollowSuit_data() {
        QTest::addColumn<QStringList>("joueur");
        QTest::addColumn<QList<int>>("jouables");
        QTest::newRow("shows the led suit")
            << QStringList{"107", "411", "108", "410", "109", "111", "112", "113"}
            << QList<int>{1, 3};
        QTest::newRow("void in the led suit")
            << QStringList{"107", "211", "108", "210", "109", "111", "112", "113", "414"}
            << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
    }
    void followerMustFollowSuit() {
        QFETCH(QStringList, joueur);
        QFETCH(QList<int>, jouables);
        Banc banc;
        banc.Poser({"407"}, joueur);
        EnJeu(banc, false); // the computer leads its first card, the 7 of hearts
        QCOMPARE(banc.e.CJO, 0);
        QCOMPARE(Jouables(banc.e), jouables);
        QCOMPARE(banc.e.CJV, false);
        QCOMPARE(banc.e.CAQ, 2);
    }

    void gluvetLockLeavesOnlyItsCards() {
        Banc banc;
        banc.Poser(kOrdiSansCoeur, {"414", "413", "412", "111", "110", "109", "108", "107"});
        banc.e.JEC = true;
        banc.e.CJO = banc.e.CJJ = -1;
        banc.e.GJEC = {0, 0, 3, 0, 2}; // a waiting trio never locks; one under way does
        Moteur::DeterminerCartesDisponibles();
        QCOMPARE(Jouables(banc.e), (QList<int>{0, 1, 2}));
        banc.e.GJEC = {0, 3, 0, 0, 3};
        Moteur::DeterminerCartesDisponibles();
        QCOMPARE(Jouables(banc.e), Visibles(banc.e));
    }

    // A counter under way with none of its cards left face up must not leave him stuck.
    void lockWithNothingToPlayFallsBackToFaceUpCards() {
        Banc banc;
        banc.Poser({}, {"107", "108", "109", "110", "111", "207", "208", "209"});
        banc.e.CJO = banc.e.CJJ = -1;
        banc.e.GJEC = {0, 0, 0, 2, 0};
        Moteur::DeterminerCartesDisponibles();
        QCOMPARE(Jouables(banc.e), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    }

    void impossibleGluvetsAreNotedAndNeverCleared() {
        Banc banc;
        // The human shows the A of clubs and the 10 of hearts; his 9 of diamonds is face down.
        banc.Poser({"214", "307", "308", "309", "310", "311", "407", "408"},
                   {"212", "414", "107", "108", "109", "110", "111", "207", "313"});
        banc.e.GOI = {};
        banc.e.GJI = {};
        banc.e.GOI[1] = true;
        Moteur::NoterGluvetsImpossibleJoueur();
        QCOMPARE(banc.e.GOI, (std::array<bool, 5>{false, true, true, false, true}));
        Moteur::NoterGluvetsImpossibleOrdi();
        QCOMPARE(banc.e.GJI, (std::array<bool, 5>{false, false, true, false, false}));
    }

    void panelClickStartsTheGameOfThatTile() {
        Banc banc;
        banc.Tuiles({{0, "Ada", "Lovelace"}, {2, "Alan", "Turing"}});
        Moteur::cJeu_MouseDown(-1);
        Moteur::cJeu_MouseDown(5);
        QCOMPARE(banc.e.JEC, false);
        QCOMPARE(banc.e.IDJ, -1);
        QVERIFY(Moteur::cJeu_MouseDown(1));
        QCOMPARE(banc.e.JEC, true);
        QCOMPARE(banc.e.IDJ, 2);
        QCOMPARE(banc.table.titre, Localisation::kValdrime() + " [Alan Turing]");
    }

    void clickWhileLockedOrOnNothingIsSilent() {
        Banc banc;
        banc.Poser({}, {});
        EnJeu(banc, true);
        Moteur::cJeu_MouseDown(-1);
        banc.e.CJV = true;
        Moteur::cJeu_MouseDown(0);
        QVERIFY(banc.Effets().empty());
        QCOMPARE(banc.e.CJJ, -1);
        QCOMPARE(banc.table.tDelaisActionJeu().GetMode(), Minuterie::Mode::Off);
    }

    // A refused click sounds 8 and changes nothing, even on a card of a waiting Gluvet.
    void refusedClickChangesNothing() {
        Banc banc;
        banc.Poser({"407"}, {"114", "113", "112", "411", "107", "108", "109", "110"});
        EnJeu(banc, false);
        const auto gjec = banc.e.GJEC;
        QCOMPARE(gjec[1], 3);
        const QString avant = banc.table.commentaires;
        for (int i = 0; i < 3; ++i)
            QVERIFY(Moteur::cJeu_MouseDown(0));
        QCOMPARE(banc.Effets(), (std::vector<Effet>{Effet::CarteRefusee, Effet::CarteRefusee,
                                                    Effet::CarteRefusee}));
        QCOMPARE(banc.e.GJEC, gjec);
        QCOMPARE(banc.table.commentaires, avant);
        QCOMPARE(banc.e.CJJ, -1);
        QCOMPARE(banc.e.CJV, false);
        QCOMPARE(banc.e.TPJ, 0);
    }

    void playingACard_data() {
        QTest::addColumn<bool>("joueurMene");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("cadre");
        QTest::newRow("he leads") << true << int(Moteur::kOrdiJoue) << 1;
        QTest::newRow("he follows") << false << int(Moteur::kComparer) << 0;
    }
    void playingACard() {
        QFETCH(bool, joueurMene);
        QFETCH(int, action);
        QFETCH(int, cadre);
        Banc banc;
        banc.Poser({"107"}, {"108"});
        EnJeu(banc, joueurMene);
        banc.table.curseur = JeuHote::Curseur::Doigt;
        Moteur::cJeu_MouseDown(0);
        const Carte& c = *banc.e.CarteJoueur[0];
        QCOMPARE(banc.e.CJJ, 0);
        QCOMPARE(banc.e.CJV, true);
        QCOMPARE(banc.e.CAQ, cadre);
        QCOMPARE(banc.table.curseur, JeuHote::Curseur::Fleche);
        QCOMPARE(c.NPBx(), 11);
        QCOMPARE(c.NPBy(), 7);
        QCOMPARE(banc.Effets(), std::vector<Effet>{Effet::CarteJouee});
        QCOMPARE(banc.e.NA, action);
        QCOMPARE(banc.table.tDelaisActionJeu().GetMode(), Minuterie::Mode::Single);
        QCOMPARE(banc.table.tDelaisActionJeu().Period(), 1000);
        // A second click before the clash is resolved does nothing.
        Moteur::cJeu_MouseDown(1);
        QCOMPARE(banc.e.CJJ, 0);
    }

    // Leads of the 10, the 9 and the A of hearts: announced at the first, locked in between,
    // 33 thirds at the third, at the click and before its clash is counted.
    void humanGluvetAnnouncedLockedAndScored() {
        Banc banc;
        banc.Poser(kOrdiSansCoeur, {"414", "413", "412", "111", "110", "109", "108", "107"});
        EnJeu(banc, true);
        Moteur::cJeu_MouseDown(0);
        QCOMPARE(banc.e.GJEC[4], 2);
        QCOMPARE(Gluvets(banc), 1);
        QVERIFY(banc.e.Message[4]);
        QCOMPARE(banc.e.Message[4]->Chaine(), Localisation::kUneGluvet().toUpper());
        QCOMPARE(banc.e.Message[4]->NPX(), 9);
        QCOMPARE(banc.e.Message[4]->NPY(), 6);
        QCOMPARE(banc.Effets(), (std::vector<Effet>{Effet::AnnonceGluvet, Effet::CarteJouee}));
        banc.JusquAuJoueur();
        QCOMPARE(Jouables(banc.e), (QList<int>{1, 2}));
        Moteur::cJeu_MouseDown(1);
        QCOMPARE(banc.e.GJEC[4], 1);
        banc.JusquAuJoueur();
        QCOMPARE(Jouables(banc.e), (QList<int>{2}));
        const int avant = banc.e.TPJ;
        banc.table.sons.clear();
        Moteur::cJeu_MouseDown(2);
        QCOMPARE(banc.e.GJEC[4], 0);
        QCOMPARE(banc.e.TPJ, avant + 33);
        QCOMPARE(banc.e.Message[6]->Chaine(), QStringLiteral("+11"));
        QCOMPARE(banc.e.Message[6]->Direction(), -1);
        QCOMPARE(banc.Effets(), (std::vector<Effet>{Effet::GluvetComplete, Effet::CarteJouee}));
        QCOMPARE(Gluvets(banc), 1);
    }

    // Two waiting trios do not lock; starting one locks that suit only.
    void twoTriosThenOneStarted() {
        Banc banc;
        banc.Poser(kOrdiSansCoeur, {"114", "113", "112", "414", "413", "412", "107", "108"});
        EnJeu(banc, true);
        QCOMPARE(Jouables(banc.e).size(), 8);
        Moteur::cJeu_MouseDown(0);
        QCOMPARE(banc.e.GJEC, (std::array<int, 5>{0, 2, 0, 0, 3}));
        banc.JusquAuJoueur();
        QCOMPARE(Jouables(banc.e), (QList<int>{1, 2}));
    }

    void followingSuitWithTheTenStartsIt() {
        Banc banc;
        banc.Poser({"107"}, {"114", "113", "112", "411", "407", "408", "409", "410"});
        EnJeu(banc, false);
        Moteur::cJeu_MouseDown(0);
        QCOMPARE(banc.e.GJEC[1], 2);
        QCOMPARE(Gluvets(banc), 1);
    }

    void discardingAGluvetCardClearsEveryCounter() {
        Banc banc;
        banc.Poser({"407", "409"}, {"114", "113", "112", "214", "213", "212", "108", "107"});
        EnJeu(banc, false); // the 7 of hearts led; he shows no heart
        QCOMPARE(banc.e.GJEC, (std::array<int, 5>{0, 3, 3, 0, 0}));
        Moteur::cJeu_MouseDown(2); // the A of spades thrown away
        QCOMPARE(banc.e.GJEC, (std::array<int, 5>{}));
        banc.JusquAuJoueur(); // the computer takes it and leads again
        QCOMPARE(banc.e.CJV, false);
        Moteur::cJeu_MouseDown(-1);
        QCOMPARE(banc.e.GJEC[1], 0);
        QCOMPARE(Gluvets(banc), 0);
    }

    // A trio completed by a sub card turning up, while another suit waits at 3, is a Gluvet.
    void trioCompletedLaterIsCountedToo() {
        Banc banc;
        // The A of hearts lies under his 10 of clubs.
        banc.Poser(
            {"314", "313", "312", "311", "310", "309", "308", "307"},
            {"114", "113", "112", "414", "413", "214", "207", "208", "", "", "", "", "", "412"});
        EnJeu(banc, true);
        Moteur::cJeu_MouseDown(5);
        QCOMPARE(banc.e.GJEC, (std::array<int, 5>{0, 3, 0, 0, 0}));
        banc.JusquAuJoueur();
        QVERIFY(banc.e.CarteJoueur[13]->Visible);
        QCOMPARE(banc.e.JPM, true);
        Moteur::cJeu_MouseDown(3);
        QCOMPARE(banc.e.GJEC[4], 2);
        QCOMPARE(Gluvets(banc), 1);
        banc.JusquAuJoueur();
        Moteur::cJeu_MouseDown(4);
        banc.JusquAuJoueur();
        const int avant = banc.e.TPJ;
        Moteur::cJeu_MouseDown(13);
        QCOMPARE(banc.e.TPJ, avant + 33);
        QCOMPARE(banc.e.GJEC[1], 3);
    }
};

QTEST_GUILESS_MAIN(TestDisponibilite)
#include "test_disponibilite.moc"
