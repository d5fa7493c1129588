// The decision chain as a whole: which branch of the lead chain runs, the late Gluvet hunt and
// its latch, the rewrite of the human's counters, and the computer's move around the choice.

#include "Position.h"
#include "core/Aleatoire.h"
#include "engine/Moteur.h"
#include "opponent/Ordi.h"
#include "table/Carte.h"

#include <QTest>

using namespace Position;

class TestChaine : public QObject {
    Q_OBJECT

private slots:
    void branche_data();
    void branche();
    void compteursDuJoueurReecritsEnMenant();
    void compteursDuJoueurIntactsEnSuivant();
    void asMeneCompteCommeCarteDuJoueur();
    void chasseParSonPropreGluvet();
    void suitLaCouleurQuandIlLePeut();
    void jouerEnMenant();
    void jouerEnSuivant();
    void carteGluvetJoueeFermeLaCouleur();
    void rienAJouer();
};

// Every row is a lead (CJJ -1). The human shows cards of every suit, so IA_1CouleurAbsente
// stays out of the way unless a row wants it.
void TestChaine::branche_data() {
    QTest::addColumn<QString>("ordi");
    QTest::addColumn<QString>("joueur");
    QTest::addColumn<int>("ct");
    QTest::addColumn<bool>("oovAvant");
    QTest::addColumn<QString>("choisie");
    QTest::addColumn<bool>("oovApres");

    // The computer's 10S is master and its KH is a master low card: the ordinary branch leads
    // the KH (IA_1CarteGagnante), the hunting branch the 10S (IA_1TouteCarteGagnante).
    const char* deuxGluvet = "10S KH AD 9D 10D~";
    const char* joueur = "8S 8C 8D 8H";
    QTest::newRow("ordinary branch") << deuxGluvet << joueur << 5 << false << "KH" << false;
    QTest::newRow("two Gluvet cards at clash 9: no hunt")
        << deuxGluvet << joueur << 9 << false << "KH" << false;
    QTest::newRow("two Gluvet cards at clash 10: the hunt starts")
        << deuxGluvet << joueur << 10 << false << "10S" << true;
    QTest::newRow("the hunt latched earlier holds whatever the counts")
        << "10S KH 7D" << joueur << 11 << true << "10S" << true;
    QTest::newRow("the latch is set even when an earlier rule chose")
        << "9C 10S KH AD 9D"
        << "AC 8S 8D 8H" << 10 << false << "9C" << true;
    QTest::newRow("one Gluvet card only: no hunt")
        << "10S KH AD 7D" << joueur << 12 << false << "KH" << false;

    // The human shows a trio of spades: the computer races him with its own trio, which the
    // ordinary branch would leave behind its master KH.
    QTest::newRow("human trio: the computer starts its Gluvet")
        << "KH 10D AD 9D"
        << "AS 9S 10S 8C 8D 8H" << 4 << false << "10D" << false;
    QTest::newRow("no human trio: the master KH first")
        << "KH 10D AD 9D"
        << "AS 9S 7S 8C 8D 8H" << 4 << false << "KH" << false;
    QTest::newRow("human trio at clash 10 with two Gluvet cards: no latch")
        << "10S KD AC 9C"
        << "AH 9H 10H 8S 8C 8D" << 10 << false << "10S" << false;
}

void TestChaine::branche() {
    QFETCH(QString, ordi);
    QFETCH(QString, joueur);
    QFETCH(int, ct);
    QFETCH(bool, oovAvant);
    QFETCH(QString, choisie);
    QFETCH(bool, oovApres);

    Table table;
    MainOrdi(ordi);
    MainJoueur(joueur);
    EtatJeu& e = table.Etat();
    e.CT = ct;
    e.OOV = oovAvant;
    // What the engine's noting routines derive from the face-up cards.
    for (int s = 1; s <= 4; ++s) {
        for (const auto& c : e.CarteJoueur)
            e.GOI[s] = e.GOI[s] || (c && c->Visible && c->CC == s && c->CV >= 12);
    }

    QCOMPARE(NomOrdi(Ordi::IASelection()), NomOrdi(IndexOrdi(choisie)));
    QCOMPARE(e.OOV, oovApres);
}

void TestChaine::compteursDuJoueurReecritsEnMenant() {
    Table table;
    EtatJeu& e = table.Etat();
    MainOrdi("7S");
    // Spades: his trio is complete now (the 10 has just turned up). Diamonds: was 3, but the
    // ace no longer lies face up.
    MainJoueur("AS 9S 10S AD~ 9D 10D");
    e.GJEC = {0, 0, 0, 3, 0};
    Ordi::IASelection();
    QCOMPARE(e.GJEC, (std::array<int, 5>{0, 3, 0, 0, 0}));
}

void TestChaine::compteursDuJoueurIntactsEnSuivant() {
    Table table;
    EtatJeu& e = table.Etat();
    MainOrdi("7S");
    MainJoueur("8S AD 9D 10D");
    e.CJJ = 0;
    e.GJEC = {0, 2, 0, 0, 0};
    Ordi::IASelection();
    QCOMPARE(e.GJEC, (std::array<int, 5>{0, 2, 0, 0, 0}));
}

// The human's ace on the table is one of his face-up cards: the computer's Gluvet of clubs is
// gone, so its 9 may take the ace.
void TestChaine::asMeneCompteCommeCarteDuJoueur() {
    Table table;
    EtatJeu& e = table.Etat();
    MainJoueur("AC 8S");
    MainOrdi("7C 10C 9C");
    e.CJJ = 0;
    QCOMPARE(NomOrdi(Ordi::IASelection()), NomOrdi(IndexOrdi("9C")));
    QVERIFY(e.GOI[2]);
}

// From clash 10, the computer's own Gluvet with two cards to go counts as two Gluvet cards of
// a suit: the hunt is latched while the Gluvet goes on.
void TestChaine::chasseParSonPropreGluvet() {
    Table table;
    EtatJeu& e = table.Etat();
    MainOrdi("AD 9D 7S");
    MainJoueur("8S 8C 8D 8H");
    e.GOEC[3] = 2;
    e.CT = 10;
    QCOMPARE(NomOrdi(Ordi::IASelection()), NomOrdi(IndexOrdi("AD")));
    QCOMPARE(e.GOEC[3], 1);
    QVERIFY(e.OOV);
}

// Random positions: the computer follows suit exactly when it shows a card of the led suit, and
// always picks one of its face-up cards.
void TestChaine::suitLaCouleurQuandIlLePeut() {
    Aleatoire hasard;
    hasard.Seed(7);
    for (int essai = 0; essai < 400; ++essai) {
        Table table;
        EtatJeu& e = table.Etat();
        QStringList paquet;
        for (int s = 1; s <= 4; ++s) {
            for (int v = 7; v <= 14; ++v)
                paquet << Carte::Code(s, v);
        }
        hasard.Shuffle(paquet.begin(), paquet.end());
        for (int i = 0; i < 16; ++i) {
            e.CarteOrdi[i] =
                std::make_shared<Carte>(1, 1, paquet[i], 3, 2, hasard.InRange(0, 2) > 0);
            e.CarteJoueur[i] =
                std::make_shared<Carte>(1, 1, paquet[16 + i], 3, 2, hasard.InRange(0, 2) > 0);
        }
        e.CarteOrdi[hasard.InRange(0, 15)]->Visible = true;
        e.CJJ = hasard.InRange(0, 15);
        e.CarteJoueur[e.CJJ]->Visible = true;
        for (int s = 1; s <= 4; ++s)
            e.GOI[s] = hasard.InRange(0, 1) == 1;
        int c = e.CarteJoueur[e.CJJ]->CC;
        bool peutSuivre = false;
        for (const auto& carte : e.CarteOrdi)
            peutSuivre = peutSuivre || (carte->Visible && carte->CC == c);

        int choix = Ordi::IASelection();
        QVERIFY(choix >= 0 && choix <= 15);
        QVERIFY(e.CarteOrdi[choix]->Visible);
        QCOMPARE(e.CarteOrdi[choix]->CC == c, peutSuivre);
    }
}

void TestChaine::jouerEnMenant() {
    TableTemoin table;
    EtatJeu& e = table.Etat();
    MainOrdi("8S 7H 10D~");
    MainJoueur("9S 8C 8D 8H");
    e.CAQ = 1;

    Ordi::JouerCarteOrdi();

    QCOMPARE(e.CJO, 0);
    const Carte& carte = *e.CarteOrdi[0];
    QCOMPARE((QList<int>{carte.NPBx(), carte.NPBy(), carte.RB(), carte.ZB()}),
             (QList<int>{7, 7, 100, 100}));
    QVERIFY(carte.Visible);
    // The frame comes off and the card is on its way when its sound plays.
    QCOMPARE(table.journal, QStringList{"son 5 | m4:- m5:- anim:on caq:0 tpo:0 goi:S"});
    // Its cards were made playable exactly when face up before it chose.
    QCOMPARE(e.CarteOrdi[1]->Disponible, true);
    QCOMPARE(e.CarteOrdi[2]->Disponible, false);
    // The human must answer with his spade, at once; nothing is scheduled meanwhile.
    QCOMPARE(e.CAQ, 2);
    QCOMPARE((QList<bool>{e.CarteJoueur[0]->Disponible, e.CarteJoueur[1]->Disponible,
                          e.CarteJoueur[2]->Disponible, e.CarteJoueur[3]->Disponible}),
             (QList<bool>{true, false, false, false}));
    QCOMPARE(e.CJV, false);
    QCOMPARE(table.tDelaisActionJeu().GetMode(), Minuterie::Mode::Off);
}

void TestChaine::jouerEnSuivant() {
    TableTemoin table;
    EtatJeu& e = table.Etat();
    MainJoueur("8C");
    MainOrdi("9C~ JC 7H");
    e.CJJ = 0;
    e.CAQ = 1;

    Ordi::JouerCarteOrdi();

    QCOMPARE(e.CJO, 1);
    QCOMPARE(table.journal, QStringList{"son 5 | m4:- m5:- anim:on caq:0 tpo:0 goi:"});
    // The comparison follows after a pause; the human's cards stay locked.
    QCOMPARE(e.NA, int(Moteur::kComparer));
    QCOMPARE(table.tDelaisActionJeu().GetMode(), Minuterie::Mode::Single);
    QCOMPARE(table.tDelaisActionJeu().Period(), 1500);
    QCOMPARE(e.CJV, true);
}

void TestChaine::carteGluvetJoueeFermeLaCouleur() {
    struct Cas {
        const char* ordi;
        bool ferme;
    };
    for (Cas cas : {Cas{"9S", true}, Cas{"AS", true}, Cas{"10S", true}, Cas{"KS", false}}) {
        TableTemoin table;
        EtatJeu& e = table.Etat();
        MainOrdi(cas.ordi);
        MainJoueur("8C 8D 8H");
        Ordi::JouerCarteOrdi();
        QCOMPARE(e.CJO, 0);
        QCOMPARE(e.GOI[1], cas.ferme);
        QCOMPARE(e.GJI[1], cas.ferme);
        // Set before the card's sound.
        QCOMPARE(table.journal.value(0).endsWith(cas.ferme ? "goi:S" : "goi:"), true);
    }
}

void TestChaine::rienAJouer() {
    TableTemoin table;
    EtatJeu& e = table.Etat();
    MainOrdi("8S~ 7H~");
    MainJoueur("8C");
    Ordi::JouerCarteOrdi();
    QCOMPARE(e.CJO, -1);
    QVERIFY(table.journal.isEmpty());
    QCOMPARE(e.CJV, true);
    QCOMPARE(table.tDelaisActionJeu().GetMode(), Minuterie::Mode::Off);
    QCOMPARE(e.CarteOrdi[0]->CND, 0);
}

QTEST_GUILESS_MAIN(TestChaine)
#include "test_chaine.moc"
