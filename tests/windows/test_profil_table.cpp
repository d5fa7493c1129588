// A profile's settings on the table: read from the player database when a game starts, the
// panel's look restored when it ends, the tiles built from the stored profiles, and the
// settings that the sound button and the card pictures write back.
#include "JournalSons.h"

#include "core/BaseJoueurs.h"
#include "core/Images.h"
#include "core/UtilitesPList.h"
#include "table/Carte.h"
#include "table/Joueur.h"
#include "windows/table/CouleurTexte.h"
#include "windows/table/FenetreJeu.h"
#include "windows/table/ZoneCommentaires.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using BaseJoueurs::Reglage;

using Mode = Minuterie::Mode;

namespace {

using Reglages = BaseJoueurs::LigneSessions;
using BaseJoueurs::NouveauProfil;

void Enregistrer(const Reglages& r) {
    Utilites::SQLEnregistrerJoueur(r);
}

} // namespace

Q_DECLARE_METATYPE(Reglages)

class TestProfilTable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void chargement_data();
    void chargement();
    void profilIllisible();
    void retourAuPanneau();
    void tuilesDesProfils();
    void tuilesBaseIllisible();
    void boutonSonEnregistre();
    void dosEtFacadesDesCartes();

private:
    FenetreJeu& Ouvrir();
    std::unique_ptr<QTemporaryDir> mDossier;
    std::unique_ptr<JournalSons> mSons;
    std::unique_ptr<FenetreJeu> mJeu;
};

void TestProfilTable::initTestCase() {
    qputenv("VALDRIME_DATABASE_KEY", "cle-des-tests");
}

void TestProfilTable::init() {
    mDossier = std::make_unique<QTemporaryDir>();
    QVERIFY(mDossier->isValid());
    qputenv("VALDRIME_DATA_DIR", mDossier->path().toUtf8());
    SQLCreerPList(QStringLiteral("Ana"), QStringLiteral("Bel"));
    mSons = std::make_unique<JournalSons>();
}

void TestProfilTable::cleanup() {
    mJeu.reset();
    mSons.reset();
    mDossier.reset();
}

FenetreJeu& TestProfilTable::Ouvrir() {
    mJeu = std::make_unique<FenetreJeu>();
    mJeu->Event_Open();
    return *mJeu;
}

void TestProfilTable::chargement_data() {
    QTest::addColumn<Reglages>("stockes");
    QTest::addColumn<int>("dos");
    QTest::addColumn<int>("facade");
    QTest::addColumn<QColor>("couleur");
    QTest::addColumn<bool>("oiseaux");
    const QColor defaut(0x99, 0x33, 0x00);
    const Reglages neuf = NouveauProfil(3, QStringLiteral("Cy"), QStringLiteral("Dor"));
    Reglages r;
    QTest::newRow("new profile") << neuf << 1 << 1 << defaut << true;
    r = neuf, r.CND = 0, r.CNF = 0;
    QTest::newRow("back and face 0 become 1") << r << 1 << 1 << defaut << true;
    r = neuf, r.CND = 5, r.CNF = 3;
    QTest::newRow("back 5, face 3 kept") << r << 5 << 3 << defaut << true;
    r = neuf, r.CND = 9, r.CNF = 5;
    QTest::newRow("back 9, face 5 become 1") << r << 1 << 1 << defaut << true;
    r = neuf, r.CND = -2, r.CNF = -1;
    QTest::newRow("negative back and face become 1") << r << 1 << 1 << defaut << true;
    r = neuf, r.SA = false;
    QTest::newRow("sound on, birds off") << r << 1 << 1 << defaut << false;
    r = neuf, r.SP = false;
    QTest::newRow("sound off, birds on") << r << 1 << 1 << defaut << false;
    r = neuf, r.FEC = QString();
    QTest::newRow("empty colour text") << r << 1 << 1 << defaut << true;
    r = neuf, r.FEC = CouleurTexte::Ecrire(QColor(0x33, 0x66, 0x99));
    QTest::newRow("picked colour") << r << 1 << 1 << QColor(0x33, 0x66, 0x99) << true;
    r = neuf, r.FEC = QStringLiteral("&c0A1B2C");
    QTest::newRow("colour without alpha") << r << 1 << 1 << QColor(0x0A, 0x1B, 0x2C) << true;
    r = neuf, r.FEC = QStringLiteral("bleu");
    QTest::newRow("unreadable colour") << r << 1 << 1 << defaut << true;
    r = neuf, r.VES = 0, r.VA = 0, r.CSV = false, r.ECJ = true;
    QTest::newRow("silent effects and birds") << r << 1 << 1 << defaut << true;
}

void TestProfilTable::chargement() {
    QFETCH(Reglages, stockes);
    QFETCH(int, dos);
    QFETCH(int, facade);
    QFETCH(QColor, couleur);
    QFETCH(bool, oiseaux);
    Enregistrer(stockes);
    FenetreJeu& j = Ouvrir();
    EtatJeu& e = j.Etat();
    j.DemarrerBruitage(); // a bird armed on the panel must not outlive a profile without birds
    e.IDJ = 3;
    mSons->evenements.clear();
    j.InitialiserInterfaceJeu();

    QCOMPARE(e.CND, dos);
    QCOMPARE(e.CNF, facade);
    QCOMPARE(e.CSV, stockes.CSV);
    QCOMPARE(e.ECJ, stockes.ECJ);
    QCOMPARE(e.SP, stockes.SP);
    QCOMPARE(e.SA, stockes.SA);
    QCOMPARE(e.VES, stockes.VES);
    QCOMPARE(e.VA, stockes.VA);
    QCOMPARE(e.FEC, couleur);
    QCOMPARE(j.CouleurFenetre(), couleur);
    QCOMPARE(j.taCommentaires()->CouleurFond(), couleur);
    QVERIFY(j.cSon()->ImageActuelle() == (stockes.SP ? &iAvecSonOff : &iSansSonOff));
    QVERIFY(j.cPreferences()->ImageActuelle() == &iPreferencesOff);
    QCOMPARE(j.tAnimaux().GetMode(), oiseaux ? Mode::Single : Mode::Off);
    if (oiseaux)
        QVERIFY(j.tAnimaux().Period() >= 5000 && j.tAnimaux().Period() <= 90000);

    const QStringList& s = mSons->evenements;
    QVERIFY(s.contains(QStringLiteral("M01 stop")));                    // the panel music ends
    QVERIFY(s.filter(QRegularExpression(" (joue|boucle)$")).isEmpty()); // and nothing starts
    // An effect and a bird sound at the profile's volumes when they are first played.
    Utilites::JouerSon(true, Effet::PartiePerdue);
    Utilites::JouerAnimal(1);
    QCOMPARE(mSons->Filtrer("S14 volume").last(), QStringLiteral("S14 volume %1").arg(stockes.VES));
    QCOMPARE(mSons->Filtrer("A01 volume").last(), QStringLiteral("A01 volume %1").arg(stockes.VA));
}

// The stored colour text as the preferences write it and as older files hold it: anything
// else is the default table colour.
// No row for the number: the game starts silent, on the default colour, with the first back.
void TestProfilTable::profilIllisible() {
    FenetreJeu& j = Ouvrir();
    EtatJeu& e = j.Etat();
    e.IDJ = 7;
    j.InitialiserInterfaceJeu();
    QCOMPARE(e.CND, 1);
    QCOMPARE(e.CNF, 1);
    QVERIFY(!e.SP);
    QVERIFY(!e.SA);
    QCOMPARE(e.VES, 0);
    QCOMPARE(e.VA, 0);
    QCOMPARE(e.FEC, QColor(0x99, 0x33, 0x00));
    QCOMPARE(j.tAnimaux().GetMode(), Mode::Off);
}

// The end of a game gives back the panel's look and sound; the profile's other settings stay.
void TestProfilTable::retourAuPanneau() {
    Reglages r = NouveauProfil(1, QStringLiteral("Eva"), QStringLiteral("Fox"));
    r.FEC = CouleurTexte::Ecrire(QColor(0x10, 0x60, 0x30));
    r.VES = 30;
    r.VA = 40;
    r.CND = 4;
    r.SP = true;
    r.SA = true;
    Enregistrer(r);
    FenetreJeu& j = Ouvrir();
    EtatJeu& e = j.Etat();
    e.IDJ = 1;
    j.InitialiserInterfaceJeu();
    QCOMPARE(j.tAnimaux().GetMode(), Mode::Single);
    e.IDJ = -1;
    mSons->evenements.clear();
    j.InitialiserInterfaceSessions();

    const QColor panneau(0x99, 0x33, 0x00);
    QCOMPARE(e.FEC, panneau);
    QCOMPARE(j.CouleurFenetre(), panneau);
    QCOMPARE(j.taCommentaires()->CouleurFond(), panneau);
    QVERIFY(e.SP);
    QCOMPARE(e.VES, 100);
    QCOMPARE(j.tAnimaux().GetMode(), Mode::Off);
    QVERIFY(j.cSon()->ImageActuelle() == &iAvecSonOff);
    QVERIFY(j.cPreferences()->ImageActuelle() == &iPreferences);
    QVERIFY(e.SA);
    QCOMPARE(e.VA, 40);
    QCOMPARE(e.CND, 4);
    QCOMPARE(mSons->Dernier(), QStringLiteral("M01 boucle"));
    QCOMPARE(Utilites::SQLLireEntierPList(1, Reglage::VES), 30); // nothing is written back
    // Effects and music at full volume again; the birds keep theirs.
    Utilites::JouerSon(true, Effet::SonActiveOuSuppression);
    Utilites::JouerAnimal(4);
    Utilites::JouerMusique(true, Musique::CommentJouer);
    QCOMPARE(mSons->Filtrer("S09 volume").last(), QStringLiteral("S09 volume 100"));
    QCOMPARE(mSons->Filtrer("A04 volume").last(), QStringLiteral("A04 volume 40"));
    QCOMPARE(mSons->Filtrer("M03 volume").last(), QStringLiteral("M03 volume 100"));
}

// Profiles 0, 2 and 5 (1, 3 and 4 deleted): three tiles in number order on the three-tile cells.
void TestProfilTable::tuilesDesProfils() {
    Enregistrer(NouveauProfil(5, QStringLiteral("Eva"), QStringLiteral("Fox")));
    Enregistrer(NouveauProfil(2, QStringLiteral("Cy"), QStringLiteral("Dor")));
    FenetreJeu& j = Ouvrir();
    const EtatJeu& e = j.Etat();
    QCOMPARE(e.NTJ, 3);
    QCOMPARE(e.Session.size(), std::size_t(3));
    const int ids[] = {0, 2, 5};
    const QPoint cellules[] = {{0, 2}, {2, 2}, {4, 2}};
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(e.Session[k]->ID, ids[k]);
        QCOMPARE(QPoint(e.Session[k]->NPx(), e.Session[k]->NPy()), cellules[k]);
    }
    QCOMPARE(e.Session[0]->Nom(), QStringLiteral("Ana Bel"));
    QCOMPARE(e.Session[2]->Nom(), QStringLiteral("Eva Fox"));

    Utilites::SQLSupprimerJoueur(2);
    j.SQLCreerSessions();
    QCOMPARE(e.NTJ, 2);
    QCOMPARE(e.Session[1]->ID, 5);
    QCOMPARE(QPoint(e.Session[1]->NPx(), e.Session[1]->NPy()), QPoint(3, 2));
}

// A database that cannot be opened leaves the tiles as they were.
void TestProfilTable::tuilesBaseIllisible() {
    FenetreJeu& j = Ouvrir();
    QCOMPARE(j.Etat().NTJ, 1);
    QTemporaryDir vide;
    qputenv("VALDRIME_DATA_DIR", vide.path().toUtf8());
    j.SQLCreerSessions();
    QCOMPARE(j.Etat().NTJ, 1);
    QCOMPARE(j.Etat().Session[0]->ID, 0);
    qputenv("VALDRIME_DATA_DIR", mDossier->path().toUtf8());
}

// The sound button stores its choice in the profile of the game in progress, and in no row while
// none is chosen: neither with IDJ at -1 nor with IDJ left on a tile hovered on the panel.
void TestProfilTable::boutonSonEnregistre() {
    Enregistrer(NouveauProfil(2, QStringLiteral("Cy"), QStringLiteral("Dor")));
    FenetreJeu& j = Ouvrir();
    j.Etat().JEC = true;
    j.Etat().IDJ = 2;
    j.cSon_MouseDown();
    QVERIFY(!Utilites::SQLLireBooleenPList(2, Reglage::SP));
    j.cSon_MouseDown();
    QVERIFY(Utilites::SQLLireBooleenPList(2, Reglage::SP));
    j.Etat().JEC = false;
    for (int survol : {-1, 2}) {
        j.Etat().IDJ = survol;
        j.cSon_MouseDown();
        QVERIFY(!j.Etat().SP);
        QVERIFY(Utilites::SQLLireBooleenPList(0, Reglage::SP));
        QVERIFY(Utilites::SQLLireBooleenPList(2, Reglage::SP));
        j.cSon_MouseDown();
        QVERIFY(j.Etat().SP);
    }
}

// The card back and face set are stored in the profile of the game in progress and shown on
// every card that exists, also before the first deal; the settings themselves are the caller's
// to set. A profile merely hovered on the panel is never written.
void TestProfilTable::dosEtFacadesDesCartes() {
    FenetreJeu& j = Ouvrir();
    EtatJeu& e = j.Etat();
    e.IDJ = 0;
    j.ModifierDosCartes(5);
    QCOMPARE(Utilites::SQLLireEntierPList(0, Reglage::CND), 1);
    e.JEC = true;
    e.CND = 1;
    j.ModifierDosCartes(3);
    j.ModifierFacadesCartes(2);
    QCOMPARE(Utilites::SQLLireEntierPList(0, Reglage::CND), 3);
    QCOMPARE(Utilites::SQLLireEntierPList(0, Reglage::CNF), 2);
    QCOMPARE(e.CND, 1);

    e.CarteOrdi[0] = std::make_shared<Carte>(1, 1, QStringLiteral("114"), 1, 1, true);
    e.CarteJoueur[15] = std::make_shared<Carte>(1, 1, QStringLiteral("207"), 2, 2, false);
    j.ModifierDosCartes(6);
    j.ModifierFacadesCartes(4);
    const Carte attendueOrdi(6, 4, QStringLiteral("114"), 1, 1, true);
    const Carte attendueJoueur(6, 4, QStringLiteral("207"), 2, 2, false);
    QCOMPARE(e.CarteOrdi[0]->CelluleDos().Image(), attendueOrdi.CelluleDos().Image());
    QCOMPARE(e.CarteOrdi[0]->CelluleFacade().Image(), attendueOrdi.CelluleFacade().Image());
    QCOMPARE(e.CarteJoueur[15]->CelluleDos().Image(), attendueJoueur.CelluleDos().Image());
    QCOMPARE(e.CarteJoueur[15]->CelluleFacade().Image(), attendueJoueur.CelluleFacade().Image());
    QCOMPARE(Utilites::SQLLireEntierPList(0, Reglage::CND), 6);
}

QTEST_MAIN(TestProfilTable)
#include "test_profil_table.moc"
