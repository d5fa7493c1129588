// The computer's Gluvet: started on a lead or on a follow, played on, scored, a second suit,
// and the order of its texts and sounds around the card's own move.

#include "Position.h"
#include "core/App.h"
#include "opponent/Ordi.h"
#include "table/Carte.h"
#include "table/Texte.h"

#include <QTest>

using namespace Position;

namespace {

const QString kLigne = QStringLiteral("\U0001F5A5  \u2014  A Gluvet!");

// One computer move in a clash; the card is then taken off the table as a taking would.
int Coup(TableTemoin& table) {
    EtatJeu& e = table.Etat();
    e.CAQ = 1;
    e.CJV = true;
    table.tAnimations().SetMode(Minuterie::Mode::Off);
    table.journal.clear();
    Ordi::JouerCarteOrdi();
    int joue = e.CJO;
    if (joue >= 0)
        e.CarteOrdi[joue]->Visible = false;
    if (e.CJJ >= 0)
        e.CarteJoueur[e.CJJ]->Visible = false;
    e.CJO = -1;
    e.CJJ = -1;
    return joue;
}

} // namespace

class TestGluvetOrdi : public QObject {
    Q_OBJECT

private slots:
    void deuxCouleursEnMenant();
    void commenceEnSuivant();
    void carteBasseAvantLeGluvet();
    void carteGluvetIntrouvable_data();
    void carteGluvetIntrouvable();
    void regleDejaChoisieNeFaitRien();
};

// Trios in clubs and hearts, nothing else to lead: six leads. The clubs start with the
// announcement; the hearts follow without one. Cards of a suit go lowest index first.
void TestGluvetOrdi::deuxCouleursEnMenant() {
    TableTemoin table;
    EtatJeu& e = table.Etat();
    MainOrdi("0:10C 1:9H 3:AC 5:AH 8:9C 9:10H");
    MainJoueur("7S 7C 7D 7H");
    e.CT = 2;

    struct Attendu {
        const char* carte;
        std::array<int, 5> goec;
        QStringList journal;
    };
    const QString avant = "m4:- m5:- anim:off caq:1 tpo:0 goi:";
    const QString annonce = "m4:A GLUVET! m5:- anim:%1 caq:%2 tpo:0 goi:%3";
    const QString onze = "m4:A GLUVET! m5:+11 anim:%1 caq:%2 tpo:%3 goi:%4";
    const std::vector<Attendu> attendus{
        {"10C",
         {0, 0, 2, 0, 3},
         {"commentaire " + kLigne + " | " + avant, "son 11 | " + annonce.arg("off", "1", ""),
          "son 5 | " + annonce.arg("on", "0", "C")}},
        {"AC", {0, 0, 1, 0, 3}, {"son 5 | " + annonce.arg("on", "0", "C")}},
        {"9C",
         {0, 0, 0, 0, 3},
         {"son 12 | " + onze.arg("off", "1", "33", "C"),
          "son 5 | " + onze.arg("on", "0", "33", "C")}},
        {"9H", {0, 0, 0, 0, 2}, {"son 5 | " + onze.arg("on", "0", "33", "CH")}},
        {"AH", {0, 0, 0, 0, 1}, {"son 5 | " + onze.arg("on", "0", "33", "CH")}},
        {"10H",
         {0, 0, 0, 0, 0},
         {"son 12 | " + onze.arg("off", "1", "66", "CH"),
          "son 5 | " + onze.arg("on", "0", "66", "CH")}},
    };
    for (const Attendu& a : attendus) {
        int attendue = IndexOrdi(a.carte);
        QCOMPARE(NomOrdi(Coup(table)), NomOrdi(attendue));
        QCOMPARE(e.GOEC, a.goec);
        QCOMPARE(table.journal, a.journal);
    }
    QCOMPARE(e.TPO, 66);

    const Texte& annonceTexte = *e.Message[4];
    QCOMPARE((QList<int>{annonceTexte.NPX(), annonceTexte.NPY(), annonceTexte.Direction()}),
             (QList<int>{9, 6, 0}));
    QCOMPARE(annonceTexte.TailleP(), 14.0);
    QCOMPARE(annonceTexte.Police(), App().PC2);
    const Texte& plusOnze = *e.Message[5];
    QCOMPARE((QList<int>{plusOnze.NPX(), plusOnze.NPY(), plusOnze.Direction()}),
             (QList<int>{0, 5, 1}));
    QCOMPARE(plusOnze.TailleP(), 5.5);
    QCOMPARE(plusOnze.Police(), App().PC2);
}

// Started while following: only the led suit is counted, so the hearts' trio is announced
// when a later lead starts it.
void TestGluvetOrdi::commenceEnSuivant() {
    TableTemoin table;
    EtatJeu& e = table.Etat();
    MainOrdi("0:10C 1:9H 3:AC 5:AH 8:9C 9:10H");
    MainJoueur("7C 8S 8D 8H");
    e.CJJ = 0;

    QCOMPARE(NomOrdi(Coup(table)), NomOrdi(IndexOrdi("10C")));
    QCOMPARE(e.GOEC, (std::array<int, 5>{0, 0, 2, 0, 0}));
    QCOMPARE(table.journal.value(0),
             "commentaire " + kLigne + " | m4:- m5:- anim:off caq:1 tpo:0 goi:");
    QCOMPARE(table.journal.value(1).left(7), "son 11 ");

    QStringList cartes;
    int annonces = 0;
    int completes = 0;
    for (int coup = 0; coup < 5; ++coup) {
        cartes << NomOrdi(Coup(table)).section('@', 0, 0);
        annonces += static_cast<int>(table.journal.filter("commentaire ").size());
        completes += static_cast<int>(table.journal.filter("son 12 ").size());
        QCOMPARE(table.journal.filter("son 11 ").size(),
                 table.journal.filter("commentaire ").size());
    }
    QCOMPARE(cartes, (QStringList{"AC", "9C", "9H", "AH", "10H"}));
    QCOMPARE(annonces, 1); // the hearts, at their first card
    QCOMPARE(completes, 2);
    QCOMPARE(e.TPO, 66);
}

// A low card of the led suit that wins comes first; no counter is refreshed then.
void TestGluvetOrdi::carteBasseAvantLeGluvet() {
    TableTemoin table;
    EtatJeu& e = table.Etat();
    MainOrdi("10C AC 9C 8C");
    MainJoueur("7C");
    e.CJJ = 0;
    QCOMPARE(NomOrdi(Coup(table)), NomOrdi(IndexOrdi("8C")));
    QCOMPARE(e.GOEC, (std::array<int, 5>{}));
    QCOMPARE(table.journal.filter("son 11").size(), 0);
}

// A counter that the face-up cards do not bear out is cleared: nothing is scored or announced
// for it, and the chain finds another card.
void TestGluvetOrdi::carteGluvetIntrouvable_data() {
    QTest::addColumn<int>("compteur");
    QTest::newRow("one card left") << 1;
    QTest::newRow("two cards left") << 2;
    QTest::newRow("waiting trio") << 3;
}

void TestGluvetOrdi::carteGluvetIntrouvable() {
    QFETCH(int, compteur);
    TableTemoin table;
    EtatJeu& e = table.Etat();
    MainOrdi("10C~ AC~ 9C~ 7S");
    MainJoueur("8C 8D 8H");
    e.GOEC[2] = compteur;

    QCOMPARE(Ordi::IA_1GluvetEnCours(-1), -1);
    QCOMPARE(e.GOEC[2], 0);
    e.GOEC[2] = compteur;
    QCOMPARE(Ordi::IA_1GluvetPremiere(-1), -1);
    e.GOEC[2] = compteur;

    QCOMPARE(NomOrdi(Coup(table)), NomOrdi(IndexOrdi("7S")));
    QCOMPARE(e.GOEC, (std::array<int, 5>{}));
    QCOMPARE(e.TPO, 0);
    QVERIFY(!e.Message[4]);
    QVERIFY(!e.Message[5]);
    QCOMPARE(table.journal, QStringList{"son 5 | m4:- m5:- anim:on caq:0 tpo:0 goi:"});
}

// Once a card is chosen, every later rule hands it on untouched: no refresh, no count, no text.
void TestGluvetOrdi::regleDejaChoisieNeFaitRien() {
    using Regle = int (*)(int);
    const Regle regles[] = {
        Ordi::IA_1GluvetEnCours,
        Ordi::IA_1GluvetPremiere,
        Ordi::IA_2GluvetPremiere,
        Ordi::IA_1VolerAsEn2,
        Ordi::IA_1VolerAs,
        Ordi::IA_1SauverAs,
        Ordi::IA_1CouleurAbsente,
        Ordi::IA_1CarteGagnante,
        Ordi::IA_1HauteGagnante,
        Ordi::IA_1TouteCarteGagnante,
        Ordi::IA_1BriserGluvetPossible,
        Ordi::IA_1SeCoucherEvitantGluvet,
        Ordi::IA_1SeCoucher,
        Ordi::IA_1SeCoucherDernierRecours,
        Ordi::IA_2SauverAs,
        Ordi::IA_2CarteGagnante,
        Ordi::IA_2HauteGagnante,
        Ordi::IA_2SeCoucher,
        Ordi::IA_2SeCoucherDernierRecours,
        Ordi::IA_2AutreCouleur,
        Ordi::IA_2AutreCouleurDernierRecours,
    };
    for (int enCours : {0, 1}) {
        TableTemoin table;
        EtatJeu& e = table.Etat();
        MainOrdi("10C AC 9C 7S 8H");
        MainJoueur("7C");
        e.CJJ = 0;
        e.GOI = Drapeaux("SH");
        e.GOEC[2] = enCours;
        const std::array<int, 5> goec = e.GOEC;
        for (Regle regle : regles)
            QCOMPARE(regle(4), 4);
        QCOMPARE(e.GOEC, goec);
        QVERIFY(table.journal.isEmpty());
        QVERIFY(!e.Message[4] && !e.Message[5]);
        QCOMPARE(e.TPO, 0);
    }
}

QTEST_GUILESS_MAIN(TestGluvetOrdi)
#include "test_gluvet_ordi.moc"
