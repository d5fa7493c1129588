// The statistics and top-players windows on a real encrypted player database: the figures and
// the ranking read from recorded games, the pop-up's rows and initial choice, the shortened
// names, and each window's music and close.
#include "JournalSons.h"
#include "Repos.h"

#include "core/App.h"
#include "core/BaseJoueurs.h"
#include "core/ConnexionPList.h"
#include "core/Localisation.h"
#include "core/Utilites.h"
#include "core/UtilitesPList.h"
#include "table/Dessin.h"
#include "windows/commun/UtilitesFenetres.h"
#include "windows/players/FenetreMeilleursJoueurs.h"
#include "windows/players/FenetreStatistiques.h"
#include "windows/players/TextesResultats.h"
#include "windows/table/Canevas.h"
#include "windows/table/FenetreJeu.h"

#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Mode = Minuterie::Mode;

namespace {

// The dash the windows print where there is no figure, taken from the code under test so that the
// expected rows follow it if it changes.
const QString T = TextesResultats::kTiret;

// One result row as the tests write it. In the expected figures a game is a win when RJ is above
// RO, and the averages, best and worst come from RJ. DH has a default, so a test that does not
// look at dates can write {0, 35, 20}.
struct Partie {
    int NOJ, RJ, RO;
    QString DH = QStringLiteral("2026-05-01 10:00:00");
};
using Parties = QList<Partie>;

// A result row written as a damaged or older store may hold it: any text for the date, any
// player number, with or without a profile.
void Enregistrer(const Partie& p) {
    // The connection lives only for this call, so none of the helper's own stays open when a test
    // later drops a table, removes the file or changes the key. The query is declared after it and
    // is therefore destroyed first.
    auto c = BaseJoueurs::Connexion::Ouvrir();
    // A failed QVERIFY in a helper leaves only the helper: the failure is recorded, but the
    // calling test runs on to its next line.
    QVERIFY(c);
    BaseJoueurs::Requete r(*c,
                           "INSERT INTO Statistiques (NOJ, RJ, RO, DH) VALUES (?1, ?2, ?3, ?4)");
    QVERIFY(r.Lier(1, p.NOJ).Lier(2, p.RJ).Lier(3, p.RO).Lier(4, p.DH).Terminer());
}

// Writes the profile to the database only. A test that needs it among the panel's profiles, and so
// in the statistics pop-up, must call Table().SQLCreerSessions() afterwards; the ranking finds the
// name without that.
void Profil(int noj, const QString& prenom, const QString& nom) {
    Utilites::SQLEnregistrerJoueur(BaseJoueurs::NouveauProfil(noj, prenom, nom));
}

// Reads the seven labels in the order of the expected lists. Moving one entry here shifts the
// meaning of every expected list in the statistics tests.
QStringList Figures(const FenetreStatistiques& f) {
    return {f.lPartiesJoueesD()->text(),      f.lVictoiresD()->text(),
            f.lDefaitesD()->text(),           f.lMoyenneDesVictoiresD()->text(),
            f.lMeilleurPointageD()->text(),   f.lPirePointageD()->text(),
            f.lMoyenneDesPointagesD()->text()};
}

// One row of the ranking, 0 being the highest score, as the three texts the window shows.
QStringList Rangee(const FenetreMeilleursJoueurs& f, int i) {
    const auto r = f.Textes(i);
    return {r.nom, r.pointage, r.date};
}

// A stand-in for the font: every UTF-16 unit 10 pixels wide.
double Largeur10(const QString& t) {
    // With a fixed width the expected cuts do not depend on the installed fonts: 45 units measure
    // 450 and still fit, 46 measure 460 and do not. A letter stored as two units counts 20.
    return 10.0 * double(t.size());
}

} // namespace

// Lets QTest carry Parties as a column type, since a QList of a declared type is known to the
// meta-type system too. It has to stand outside the namespaces and after the full definition of
// Partie.
Q_DECLARE_METATYPE(Partie)

class TestFenetresResultats : public QObject {
    Q_OBJECT
private slots:
    // QTest runs initTestCase once, then init and cleanup around every data row, so each row
    // starts with a new folder, a new database and a new table window.
    void initTestCase();
    void init();
    void cleanup();

    void figures_data();
    void figures();
    void figuresIllisibles_data();
    void figuresIllisibles();
    void marqueDecimale();
    void lignesDuMenu_data();
    void lignesDuMenu();
    void choixInitial_data();
    void choixInitial();
    void changerDeChoix();
    void menuOuvertGardeLaFenetre();

    void classement_data();
    void classement();
    void classementIllisible();
    void classementDesPointagesIllisibles();
    void raccourci_data();
    void raccourci();
    void nomLongALaVraiePolice();
    void dessin();

    void musiqueEtFermeture_data();
    void musiqueEtFermeture();

private:
    FenetreJeu& Table() { return *mJeu; }
    // Declared in the order in which init builds them, so that destruction in reverse order also
    // takes the table window first and the folder last, as cleanup does.
    std::unique_ptr<QTemporaryDir> mDossier;
    std::unique_ptr<JournalSons> mSons;
    std::unique_ptr<FenetreJeu> mJeu;
};

void TestFenetresResultats::initTestCase() {
    // The key must be in place before the first init creates a database with it. figuresIllisibles
    // changes it for a moment and has to put it back, because this function does not run again.
    qputenv("VALDRIME_DATABASE_KEY", "cle-des-tests");
}

void TestFenetresResultats::init() {
    // The expected figures are written with a decimal point, whatever the locale of the machine.
    QLocale::setDefault(QLocale::c());
    mDossier = std::make_unique<QTemporaryDir>();
    QVERIFY(mDossier->isValid());
    // Set before anything touches the database, so that the store is created in the temporary
    // folder and not in the user's own data.
    qputenv("VALDRIME_DATA_DIR", mDossier->path().toUtf8());
    // Creates the store with Ana Bel as profile 0, which the tests below count on without adding
    // her.
    SQLCreerPList(QStringLiteral("Ana"), QStringLiteral("Bel"));
    mSons = std::make_unique<JournalSons>();
    mJeu = std::make_unique<FenetreJeu>();
    mJeu->Event_Open();
    JournalSons::LireTout(); // so that every stop of the music shows
}

void TestFenetresResultats::cleanup() {
    // The reverse of init: the table window goes first, together with the auxiliary windows it
    // still owns, while the sound journal and the data folder exist.
    mJeu.reset();
    mSons.reset();
    mDossier.reset();
    // Repeated here because a failed comparison in marqueDecimale returns before that test
    // restores the locale itself.
    QLocale::setDefault(QLocale::c());
}

// --- Statistics ----------------------------------------------------------------------------

void TestFenetresResultats::figures_data() {
    QTest::addColumn<Parties>("parties");
    QTest::addColumn<QStringList>("attendu");
    // games, wins, defeats, average of the wins, best, worst, average
    QTest::newRow("no games") << Parties{} << QStringList{"0", "0", "0", T, T, T, T};
    // With a single game the score is the best, and the worst stays a dash. An average over one
    // score is printed whole, "35"; over two or more it keeps one decimal, even a zero, as "34.0"
    // in changerDeChoix shows.
    QTest::newRow("one win") << Parties{{0, 35, 20}}
                             << QStringList{"1", "1", "0", "35", "35", T, "35"};
    // The best score does not need a win: the lost 12 is the best of one game, while the average
    // of the wins has nothing to work on and stays a dash.
    QTest::newRow("one loss") << Parties{{0, 12, 33}}
                              << QStringList{"1", "0", "1", T, "12", T, "12"};
    // The average of the wins takes 34 alone and so has no decimal; the general one is (34 + 15) /
    // 2 = 24.5.
    QTest::newRow("a win and a loss") << Parties{{0, 34, 21}, {0, 15, 32}}
                                      << QStringList{"2", "1", "1", "34", "34", "15", "24.5"};
    // 32 + 33 + 33 = 98, and 98 / 3 = 32.666..., shown as 32.7.
    QTest::newRow("three wins, repeating average")
        << Parties{{0, 32, 20}, {0, 33, 20}, {0, 33, 20}}
        << QStringList{"3", "3", "0", "32.7", "33", "32", "32.7"};
    // 30 against 30 is not above, so it counts as a defeat, yet its 30 is the worst score and
    // enters the average: (30 + 35) / 2 = 32.5.
    QTest::newRow("a tie is a defeat but counts in the scores")
        << Parties{{0, 30, 30}, {0, 35, 20}}
        << QStringList{"2", "1", "1", "35", "35", "30", "32.5"};
    // 97 / 4 = 24.25 exactly. A half goes up to 24.3, where rounding to the even digit would give
    // 24.2.
    QTest::newRow("97 over 4 rounds up")
        << Parties{{0, 20, 10}, {0, 25, 10}, {0, 26, 10}, {0, 26, 10}}
        << QStringList{"4", "4", "0", "24.3", "26", "20", "24.3"};
    // 653 / 20 = 32.65, just below in binary: a rounding of the double would show 32.6.
    Parties vingt;
    // Thirteen scores of 33 and seven of 32 make 429 + 224 = 653. All lose against 40, which
    // leaves the average of the wins as a dash.
    for (int i = 0; i < 20; ++i)
        vingt << Partie{0, i < 13 ? 33 : 32, 40};
    QTest::newRow("32.65 rounds up")
        << vingt << QStringList{"20", "0", "20", T, "33", "32", "32.7"};
    // Games of numbers 3 and 7 count although no such profile is stored: 70 / 3 = 23.33, and the
    // 20 to 20 tie makes the second defeat.
    QTest::newRow("every profile") << Parties{{0, 40, 10}, {3, 10, 40}, {7, 20, 20}}
                                   << QStringList{"3", "1", "2", "40", "40", "10", "23.3"};
}

// On the panel the window covers every recorded game.
void TestFenetresResultats::figures() {
    QFETCH(Parties, parties);
    QFETCH(QStringList, attendu);
    for (const Partie& p : parties)
        Enregistrer(p);
    // The games must be stored before this line, because the window reads its figures as it is
    // built.
    FenetreStatistiques& f = Statistiques();
    QCOMPARE(f.pmJoueur()->currentIndex(), 0);
    QCOMPARE(Figures(f), attendu);
}

void TestFenetresResultats::figuresIllisibles_data() {
    QTest::addColumn<QByteArray>("panne");
    QTest::newRow("another key") << QByteArray("cle");
    QTest::newRow("no table of results") << QByteArray("table");
    QTest::newRow("no file") << QByteArray("fichier");
}

// A database that cannot be read shows as no games at all, never as a half-read figure.
void TestFenetresResultats::figuresIllisibles() {
    // The game stored first matters: without it, the expected "no games" would also come from a
    // database that was read correctly.
    QFETCH(QByteArray, panne);
    Enregistrer({0, 35, 20});
    if (panne == "table")
        QVERIFY(BaseJoueurs::Connexion::Ouvrir()->Executer("DROP TABLE Statistiques"));
    else if (panne == "fichier")
        QVERIFY(QFile::remove(BaseJoueurs::Fichier()));
    else
        qputenv("VALDRIME_DATABASE_KEY", "une-autre-cle");
    FenetreStatistiques& f = Statistiques();
    // Restored before the comparison, since a failed QCOMPARE returns at once and would leave the
    // wrong key to the tests that follow. The window has already done its reading.
    qputenv("VALDRIME_DATABASE_KEY", "cle-des-tests");
    QCOMPARE(Figures(f), (QStringList{"0", "0", "0", T, T, T, T}));
}

void TestFenetresResultats::marqueDecimale() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // The arguments are the sum, the count and the number of decimals; the separator comes from
    // the default locale at the time of the call.
    QCOMPARE(TextesResultats::Moyenne(97, 4, 1), QStringLiteral("24,3"));
    QCOMPARE(TextesResultats::Moyenne(24500, 2, 1), QStringLiteral("12250,0")); // no grouping
    QLocale::setDefault(QLocale::c());
    QCOMPARE(TextesResultats::Moyenne(97, 4, 1), QStringLiteral("24.3"));
    // 49 / 2 = 24.5 goes up to 25 with no decimals, so the half-up rule holds for whole numbers
    // too.
    QCOMPARE(TextesResultats::Moyenne(49, 2, 0), QStringLiteral("25"));
}

void TestFenetresResultats::lignesDuMenu_data() {
    QTest::addColumn<int>("profils");
    QTest::newRow("none") << 0;
    QTest::newRow("nine") << 9;
}

// "All players" first; then a separator and every profile of the panel in number order, each
// tagged with its number.
void TestFenetresResultats::lignesDuMenu() {
    QFETCH(int, profils);
    // Removes the profile that init created, so that "none" really has no profile; in the "nine"
    // case number 0 is stored again as P0.
    Utilites::SQLSupprimerJoueur(0);
    for (int k = profils - 1; k >= 0; --k) // stored out of order: the panel sorts them
        Profil(k, QStringLiteral("P%1").arg(k), QStringLiteral("N%1").arg(k));
    // Reloads the panel from the database, which sets NTJ and the profiles the pop-up lists.
    Table().SQLCreerSessions();
    QCOMPARE(Table().Etat().NTJ, profils);

    QComboBox* menu = Statistiques().pmJoueur();
    // Nine profiles give 9 + 2 = 11 rows, for "All players" and the separator. Without profiles
    // there is no separator either.
    QCOMPARE(menu->count(), profils == 0 ? 1 : profils + 2);
    QCOMPARE(menu->itemText(0), Localisation::kTousLesJoueurs());
    QCOMPARE(menu->itemData(0).toInt(), -1);
    QCOMPARE(menu->currentIndex(), 0);
    if (profils == 0)
        return;
    // QComboBox marks a separator row by this text under the accessible description role; it has
    // no separate query for it.
    QVERIFY(menu->itemData(1, Qt::AccessibleDescriptionRole).toString() ==
            QLatin1String("separator"));
    // Row k + 2 carries profile k, in text and in tag. The tag is what links a row to its profile,
    // since numbers may have gaps, as in choixInitial.
    for (int k = 0; k < profils; ++k) {
        QCOMPARE(menu->itemText(k + 2), QStringLiteral("P%1 N%1").arg(k));
        QCOMPARE(menu->itemData(k + 2).toInt(), k);
    }
}

void TestFenetresResultats::choixInitial_data() {
    QTest::addColumn<bool>("partie");
    QTest::addColumn<int>("idj");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("parties");
    // Without a game in progress IDJ is ignored: this row and the next expect the same "All
    // players" row and all five games.
    QTest::newRow("panel") << false << -1 << "STATISTICS" << 0 << "5";
    QTest::newRow("panel, a tile hovered last") << false << 2 << "STATISTICS" << 0 << "5";
    // Profile 0's row follows the separator, whose tag reads as 0 too.
    QTest::newRow("a game for profile 0") << true << 0 << "YOUR STATISTICS" << 2 << "2";
    QTest::newRow("a game for profile 2") << true << 2 << "YOUR STATISTICS" << 3 << "2";
    // A listed profile without games is chosen normally and reads zero games, unlike the next
    // case, where no row is chosen at all.
    QTest::newRow("a game for profile 5") << true << 5 << "YOUR STATISTICS" << 4 << "0";
    // No row for the profile: nothing chosen, the figures keep their "0".
    QTest::newRow("a game for a profile not on the panel")
        << true << 7 << "YOUR STATISTICS" << -1 << "0";
}

void TestFenetresResultats::choixInitial() {
    QFETCH(bool, partie);
    QFETCH(int, idj);
    QFETCH(QString, titre);
    QFETCH(int, ligne);
    QFETCH(QString, parties);
    Profil(2, "Cy", "Dor");
    Profil(5, "Eva", "Fox");
    Table().SQLCreerSessions();
    // Two games each for profiles 0 and 2, none for 5 and one for 7, five in all. The rows are 0
    // for everyone, 1 for the separator, then 2, 3 and 4 for profiles 0, 2 and 5.
    for (const Partie& p : Parties{{0, 33, 20}, {2, 35, 20}, {2, 12, 33}, {0, 20, 33}, {7, 40, 1}})
        Enregistrer(p);
    // The state has to be set before the window opens, since the title and the initial row are
    // decided at the opening.
    Table().Etat().JEC = partie;
    Table().Etat().IDJ = idj;

    FenetreStatistiques& f = Statistiques();
    QCOMPARE(f.Titre(), titre);
    QCOMPARE(f.pmJoueur()->currentIndex(), ligne);
    QCOMPARE(f.lPartiesJoueesD()->text(), parties);
    // All seven labels are checked because a reading that found no games would put dashes in the
    // last four; seven zeros show that no reading took place.
    if (ligne < 0)
        QCOMPARE(Figures(f), QStringList(7, QStringLiteral("0")));
}

// Each choice reads that profile's games again, and "All players" everyone's.
void TestFenetresResultats::changerDeChoix() {
    Profil(2, "Cy", "Dor");
    Table().SQLCreerSessions();
    for (const Partie& p : Parties{{0, 33, 20}, {2, 35, 20}, {2, 12, 33}})
        Enregistrer(p);
    FenetreStatistiques& f = Statistiques();
    QComboBox* menu = f.pmJoueur();
    // Row 3 is profile 2, after "All players", the separator and profile 0. Its 35 and 12 average
    // 47 / 2 = 23.5.
    menu->setCurrentIndex(3);
    QCOMPARE(Figures(f), (QStringList{"2", "1", "1", "35", "35", "12", "23.5"}));
    menu->setCurrentIndex(2);
    QCOMPARE(Figures(f), (QStringList{"1", "1", "0", "33", "33", T, "33"}));
    // Stored while the window is open, so the next choice shows whether the figures are read again
    // or kept from the opening.
    Enregistrer({0, 10, 30}); // a game ends behind the window
    menu->setCurrentIndex(0);
    // The scores 33, 35, 12 and 10 sum to 90, and 90 / 4 = 22.5; the two wins average 68 / 2 =
    // 34.0. Without a new reading the count would be 3.
    QCOMPARE(Figures(f), (QStringList{"4", "2", "2", "34.0", "35", "10", "22.5"}));
}

// The pop-up takes the keyboard and the pointer when it opens: the window stays open under it,
// even when a deactivation arrives meanwhile, and closes once the focus goes to the table.
void TestFenetresResultats::menuOuvertGardeLaFenetre() {
    FenetreStatistiques& f = Statistiques();
    Utilites::ShowCentered(&f, &Table());
    f.activateWindow();
    // The window must really hold the focus first, or the later move to the table would not be a
    // focus loss.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // The window is destroyed after its close, so it is watched through a QPointer, which turns
    // null, and not through the reference.
    QPointer<FenetreStatistiques> garde(&f);

    f.pmJoueur()->showPopup();
    QVERIFY(QApplication::activePopupWidget());
    QEvent depart(QEvent::WindowDeactivate); // what a window system may send as the menu opens
    // sendEvent delivers at once, but a close on focus loss waits for the event loop. The wait
    // that follows gives it the chance to happen wrongly.
    QCoreApplication::sendEvent(&f, &depart);
    QVERIFY(AttendreRepos());
    QVERIFY(garde && !garde->Fermee());

    f.pmJoueur()->hidePopup();
    QVERIFY(AttendreRepos());
    // Still open after the pop-up has gone: the deactivation received meanwhile is dropped, not
    // kept for later.
    QVERIFY(garde && !garde->Fermee());
    // The same wait sees the close once the focus has gone to the table.
    QApplication::setActiveWindow(&Table());
    QVERIFY(AttendreRepos());
    QVERIFY(!garde);
}

// --- Top players ---------------------------------------------------------------------------

void TestFenetresResultats::classement_data() {
    QTest::addColumn<Parties>("parties");
    QTest::addColumn<QList<QStringList>>("rangees");
    const QStringList vide{T, T, T};
    QTest::newRow("no games") << Parties{} << QList<QStringList>{vide, vide, vide};
    // The 40 comes first though it was recorded third. Of the two scores of 35, the one recorded
    // first keeps the higher row.
    QTest::newRow("equal scores in recorded order")
        << Parties{{1, 35, 20, "2026-01-01 10:00:00"},
                   {0, 20, 30, "2026-01-02 10:00:00"},
                   {2, 40, 10, "2026-01-03 10:00:00"},
                   {0, 35, 33, "2026-01-04 10:00:00"}}
        << QList<QStringList>{{"Cy Dor", "40", "2026-01-03"},
                              {"Bo Cam", "35", "2026-01-01"},
                              {"Ana Bel", "35", "2026-01-04"}};
    // The ranking is by game, not by profile: 38, 36 and 34 fill the three rows, and the 33 of the
    // same profile falls out as fourth.
    QTest::newRow("one profile holds all three")
        << Parties{{2, 33, 20, "2026-02-01 08:00:00"},
                   {2, 38, 20, "2026-02-02 08:00:00"},
                   {1, 12, 33, "2026-02-03 08:00:00"},
                   {2, 36, 20, "2026-02-04 08:00:00"},
                   {2, 34, 20, "2026-02-05 08:00:00"}}
        << QList<QStringList>{{"Cy Dor", "38", "2026-02-02"},
                              {"Cy Dor", "36", "2026-02-04"},
                              {"Cy Dor", "34", "2026-02-05"}};
    // Number 7 has no profile, so the name is a dash, but the result keeps its place and its
    // score. Two results leave the third row all dashes.
    QTest::newRow("a result without its profile")
        << Parties{{7, 39, 20, "2014-03-09 21:15:40"}, {1, 30, 33, "2014-03-10 09:00:00"}}
        << QList<QStringList>{{T, "39", "2014-03-09"}, {"Bo Cam", "30", "2014-03-10"}, vide};
    // Equal zeros stay in recorded order and show as dashes. A full time stamp is reduced to its
    // date, while the shorter "2026-6-8" is shown as it stands.
    QTest::newRow("a score of 0, a date of any length")
        << Parties{{1, 0, 33, "2026-06-07 23:59:59"}, {0, 0, 40, "2026-6-8"}, {2, 0, 40, ""}}
        << QList<QStringList>{
               {"Bo Cam", T, "2026-06-07"}, {"Ana Bel", T, "2026-6-8"}, {"Cy Dor", T, T}};
}

void TestFenetresResultats::classement() {
    QFETCH(Parties, parties);
    QFETCH(QList<QStringList>, rangees);
    // Profile 0 comes from init, and number 7 is deliberately left without a profile for the case
    // that needs it.
    Profil(1, "Bo", "Cam");
    Profil(2, "Cy", "Dor");
    for (const Partie& p : parties)
        Enregistrer(p);
    const FenetreMeilleursJoueurs& f = MeilleursJoueurs();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(Rangee(f, i), rangees[i]);
}

// A damaged file's score that is no number ranks where the statistics count it, as 0, not
// above every number.
void TestFenetresResultats::classementDesPointagesIllisibles() {
    Profil(1, "Bo", "Cam");
    auto c = BaseJoueurs::Connexion::Ouvrir();
    QVERIFY(c);
    // Written as plain SQL because Enregistrer binds RJ as an integer and could not store a text
    // there.
    QVERIFY(c->Executer("INSERT INTO Statistiques VALUES (1, 'abc', 10, '2026-01-01 10:00:00')"));
    // Released before Enregistrer opens a connection of its own.
    c.reset();
    Enregistrer({0, 12, 33, "2026-01-02 10:00:00"});
    Enregistrer({1, 35, 20, "2026-01-03 10:00:00"});
    const FenetreMeilleursJoueurs& f = MeilleursJoueurs();
    QCOMPARE(Rangee(f, 0), (QStringList{"Bo Cam", "35", "2026-01-03"}));
    QCOMPARE(Rangee(f, 1), (QStringList{"Ana Bel", "12", "2026-01-02"}));
    // The unreadable score counts as 0, so it ranks below 12 and appears as a dash, like any score
    // of 0.
    QCOMPARE(Rangee(f, 2), (QStringList{"Bo Cam", T, "2026-01-01"}));
    Table().Etat().IDJ = -1;
    // The same three games as 0, 12 and 35: 47 / 3 = 15.67, shown as 15.7. Here the 0 is printed
    // as the worst score, where the ranking shows a dash.
    QCOMPARE(Figures(Statistiques()), (QStringList{"3", "1", "2", "35", "35", "0", "15.7"}));
}

// Unreadable: three rows of dashes beside the medals, and the music still plays.
void TestFenetresResultats::classementIllisible() {
    Enregistrer({0, 35, 20});
    // Only the profiles are dropped. The result is still stored, but the ranking needs both tables
    // and shows nothing of it.
    QVERIFY(BaseJoueurs::Connexion::Ouvrir()->Executer("DROP TABLE Sessions"));
    const FenetreMeilleursJoueurs& f = MeilleursJoueurs();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(Rangee(f, i), (QStringList{T, T, T}));
    QCOMPARE(mSons->Dernier(), QStringLiteral("M05 joue"));
}

void TestFenetresResultats::raccourci_data() {
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("affiche");
    const QString p22(22, u'p'), n22(22, u'n'); // with the blank: 45 units, 450 pixels
    QTest::newRow("no names") << ""
                              << "" << T;
    QTest::newRow("450 pixels, whole") << p22 << n22 << p22 + " " + n22;
    // 46 units are one too many. The ellipsis needs room as well, so two letters change places
    // with it: 22 + 1 + 21 + 1 = 45 units, exactly 450 pixels.
    QTest::newRow("460 pixels") << p22 << n22 + "x" << p22 + " " + n22.left(21) + "\u2026";
    // The cut depends on the room and not on the excess: 50 units end in the same text as 46.
    QTest::newRow("500 pixels") << p22 << n22 + "xxxxx" << p22 + " " + n22.left(21) + "\u2026";
    QTest::newRow("first name only, too wide")
        << QString(60, u'p') << "" << QString(44, u'p') + "\u2026";
    // Letters outside the basic plane go whole, never half of one.
    const QString g = QString::fromUcs4(U"\U0001D400");
    // 23 letters of two units make 460 pixels. Dropping one whole letter leaves 44 units, and the
    // ellipsis brings them to 450.
    QTest::newRow("two-unit letters") << g.repeated(23) << "" << g.repeated(22) + "\u2026";
    // A name stored with a pile of accents shows no more than a name typed now may carry.
    const QString aigu = QStringLiteral("\u0301");
    QTest::newRow("9000 accents on a letter") << "Jo" + aigu.repeated(9000) << "Bo"
                                              << "Jo" + aigu.repeated(3) + " Bo";
}

void TestFenetresResultats::raccourci() {
    QFETCH(QString, prenom);
    QFETCH(QString, nom);
    QFETCH(QString, affiche);
    // Largeur10 replaces only the measuring; the 450 pixel limit is the one inside Nom.
    QCOMPARE(TextesResultats::Nom(prenom, nom, Largeur10), affiche);
}

void TestFenetresResultats::nomLongALaVraiePolice() {
    // Too wide for anything: the name gives up everything but its ellipsis, and stops there.
    QCOMPARE(TextesResultats::Nom("Ab", "Cd", [](const QString&) { return 1000.0; }), "\u2026");

    const QString prenom = QStringLiteral("Maximiliane-Eleonore");
    const QString nom = QStringLiteral("Wolfenschiessen-Oberhausen-Sankt-Gallen");
    Profil(1, prenom, nom);
    Enregistrer({1, 40, 20});
    const FenetreMeilleursJoueurs& f = MeilleursJoueurs();
    const QString affiche = f.Textes(0).nom;
    // The same family, size and paint device as the window's scores, because font metrics depend
    // on the device's resolution.
    QFont police(Dessin::Police(App().PC1, 24, f.cPointages()));
    const QFontMetricsF mesure(police, f.cPointages());
    QVERIFY2(affiche.endsWith(u'\u2026'), qPrintable(affiche));
    // The name must fit, and the checks below show that it is also the longest that does; a cut
    // that was merely short enough would fail there.
    QVERIFY(mesure.horizontalAdvance(affiche) <= 450);
    const QString entier = prenom + " " + nom;
    // The shown text counts its ellipsis, so this many letters of the full name is one more than
    // were kept: 19 letters and an ellipsis are 20 units, and left(20) gives 20 letters.
    const QString unDePlus = entier.left(affiche.size()) + u'\u2026';
    QVERIFY(entier.startsWith(affiche.chopped(1)));
    QVERIFY(mesure.horizontalAdvance(unDePlus) > 450);
}

// The banner in the table colour tinted by 30, and the three medals drawn even without results.
void TestFenetresResultats::dessin() {
    FenetreMeilleursJoueurs& f = MeilleursJoueurs();
    // grab renders the window into an image without showing it, so no window system or focus is
    // involved.
    const QImage image = f.grab().toImage();
    QCOMPARE(image.size(), QSize(800, 400));
    QCOMPARE(image.pixel(400, 20), Utilites::Teinte(Table().Etat().FEC, 30).rgb());
    const QRgb fond = Utilites::Teinte(Table().Etat().FEC, -15).rgb();
    // A point on the plain background, checked first so that the comparisons below measure the
    // medals against the right colour.
    QCOMPARE(image.pixel(60, 90), fond);
    // The medals are 100 pixels apart, at heights 170, 270 and 370. Any colour but the
    // background's will do, so the pictures may change.
    for (int i = 0; i < 3; ++i)
        QVERIFY2(image.pixel(52, 170 + 100 * i) != fond, qPrintable(QString::number(i)));
}

// --- Both windows: music and close ---------------------------------------------------------

void TestFenetresResultats::musiqueEtFermeture_data() {
    QTest::addColumn<bool>("statistiques");
    QTest::addColumn<bool>("sp");
    QTest::addColumn<bool>("sa");
    QTest::addColumn<bool>("profil");
    QTest::addColumn<QStringList>("ouverture"); // what starts when the window opens
    QTest::addColumn<QStringList>("fermeture"); // what plays when it closes
    QTest::addColumn<bool>("oiseaux");          // the bird timer armed once at the close
    // Each window goes through the same five cases; only its own music differs, looped for the
    // statistics and played once for the top players.
    for (const bool s : {true, false}) {
        const QString m = s ? "M04 boucle" : "M05 joue";
        const char* f = s ? "statistics" : "top players";
        // SA is on, yet the birds stay off: on the panel the close brings back M01 instead.
        QTest::addRow("%s, panel", f) << s << true << true << false << QStringList{m}
                                      << QStringList{"S01 joue", "M01 boucle"} << false;
        QTest::addRow("%s, a game with birds", f)
            << s << true << true << true << QStringList{m} << QStringList{"S01 joue"} << true;
        QTest::addRow("%s, a game without birds", f)
            << s << true << false << true << QStringList{m} << QStringList{"S01 joue"} << false;
        // With SP off nothing starts, neither the window's music nor effect S01, and SA alone does
        // not arm the birds.
        QTest::addRow("%s, sound off", f)
            << s << false << true << true << QStringList{} << QStringList{} << false;
        QTest::addRow("%s, sound off on the panel", f)
            << s << false << true << false << QStringList{} << QStringList{} << false;
    }
}

void TestFenetresResultats::musiqueEtFermeture() {
    QFETCH(bool, statistiques);
    QFETCH(bool, sp);
    QFETCH(bool, sa);
    QFETCH(bool, profil);
    QFETCH(QStringList, ouverture);
    QFETCH(QStringList, fermeture);
    QFETCH(bool, oiseaux);
    EtatJeu& e = Table().Etat();
    e.SP = sp;
    e.SA = sa;
    e.JEC = profil;
    e.IDJ = profil ? 0 : -1;
    // Running before the opening, so that finding it off afterwards is the window's doing.
    Table().tAnimaux().SetMode(Mode::Multiple);
    // Keeps only the events that start a sound. The stops are left out here and checked on their
    // own.
    const QRegularExpression joue(" (joue|boucle)$");
    mSons->evenements.clear();

    // The two classes differ, so both branches are cast to the common base to give the conditional
    // one type.
    FenetreAuxiliaire* f = statistiques ? static_cast<FenetreAuxiliaire*>(&Statistiques())
                                        : static_cast<FenetreAuxiliaire*>(&MeilleursJoueurs());
    QCOMPARE(f->CouleurFond(), Utilites::Teinte(e.FEC, -15));
    QCOMPARE(Table().tAnimaux().GetMode(), Mode::Off);
    QCOMPARE(mSons->Filtrer(joue), ouverture);
    // The stops are expected with the sound off too, which is why they are not part of the table
    // of cases.
    for (const char* m : {"M01 stop", "M05 stop"})
        QVERIFY(mSons->evenements.contains(m));

    // From here on the journal holds only what the close does.
    mSons->evenements.clear();
    f->close();
    // The pointer may still be used: a close marks the window as closed, and its destruction waits
    // for the event loop.
    QVERIFY(f->Fermee());
    QCOMPARE(mSons->evenements.first(), QStringLiteral("M01 stop")); // the music first
    QCOMPARE(mSons->Filtrer(joue), fermeture);
    QCOMPARE(Table().tAnimaux().GetMode(), oiseaux ? Mode::Single : Mode::Off);
    // The pause is random, so only its bounds can be checked. Single means that it fires once.
    if (oiseaux)
        QVERIFY(Table().tAnimaux().Period() >= 5000 && Table().tAnimaux().Period() <= 90000);
}

// Creates the QApplication that the widgets need before running the tests.
QTEST_MAIN(TestFenetresResultats)
#include "test_fenetres_resultats.moc"
