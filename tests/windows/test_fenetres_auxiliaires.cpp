// What the six auxiliary windows share: one window of each at a time through its accessor, their
// opening (tint, silence, their own music), their closing on focus loss, and the common close
// that hands the sound back to the panel or to the birds.
#include "BancFenetres.h"

#include "core/Utilites.h"
#include "windows/commun/BarMenuJeu.h"
#include "windows/commun/UtilitesFenetres.h"
#include "windows/players/FenetreJoueurs.h"
#include "windows/players/FenetreMeilleursJoueurs.h"
#include "windows/players/FenetreStatistiques.h"
#include "windows/settings/FenetreAPropos.h"
#include "windows/settings/FenetreCommentJouer.h"
#include "windows/settings/FenetrePreferences.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>

#include <memory>

using Mode = Minuterie::Mode;
using Cadre = FenetreAuxiliaire::Cadre;

namespace {

struct Genre {
    const char* nom;
    FenetreAuxiliaire& (*ouvrir)();
    int teinte;
    const char* musique; // the recorded start of its music, "" for none
    Cadre cadre;
    QSize taille; // empty: as high as the table window less 60
};

const Genre kGenres[] = {
    {"Joueurs",
     []() -> FenetreAuxiliaire& { return Joueurs(); },
     -15,
     "",
     Cadre::Document,
     {600, 550}},
    {"Statistiques",
     []() -> FenetreAuxiliaire& { return Statistiques(); },
     -15,
     "M04 boucle",
     Cadre::Boite,
     {600, 500}},
    {"MeilleursJoueurs",
     []() -> FenetreAuxiliaire& { return MeilleursJoueurs(); },
     -15,
     "M05 joue",
     Cadre::Boite,
     {800, 400}},
    {"Preferences",
     []() -> FenetreAuxiliaire& { return Preferences(); },
     15,
     "",
     Cadre::Document,
     {700, 720}},
    {"CommentJouer",
     []() -> FenetreAuxiliaire& { return CommentJouer(); },
     -15,
     "M03 joue",
     Cadre::Document,
     {}},
    {"APropos",
     []() -> FenetreAuxiliaire& { return APropos(); },
     -25,
     "M02 joue",
     Cadre::Document,
     {500, 500}},
};

// The birds' and the music's part of a recording: what the opening and the close decide.
QStringList OiseauxEtMusique(const QStringList& evenements) {
    return evenements.filter(QRegularExpression("^[AM]\\d\\d (stop|joue|boucle)$"));
}

} // namespace

class TestFenetresAuxiliaires : public QObject {
    Q_OBJECT
private slots:
    void init() { mBanc = std::make_unique<BancFenetres>(); }
    void cleanup() { mBanc.reset(); }
    void ouverture_data();
    void ouverture();
    void fermetureCommune_data();
    void fermetureCommune();
    void accesseur();
    void perteDuFocus();
    void uneSeuleALaFois();
    void unClicUneFenetre_data();
    void unClicUneFenetre();
    void reduireFerme();
    void laSuivanteApresLaFermeture();

private:
    std::unique_ptr<BancFenetres> mBanc;
};

void TestFenetresAuxiliaires::ouverture_data() {
    QTest::addColumn<int>("genre");
    QTest::addColumn<bool>("sp");
    for (int g = 0; g < int(std::size(kGenres)); ++g)
        for (bool sp : {true, false})
            QTest::addRow("%s, sound %s", kGenres[g].nom, sp ? "on" : "off") << g << sp;
}

// During a game: the table colour tinted, the birds and the music stopped and the bird timer
// off, then the window's own music with the main sound on; the game's timers run on. The window
// is fixed in size, without close, minimise or maximise button, and titled only where it is a
// document window.
void TestFenetresAuxiliaires::ouverture() {
    QFETCH(int, genre);
    QFETCH(bool, sp);
    const Genre& g = kGenres[genre];
    FenetreJeu& j = mBanc->Table();
    mBanc->Partie(0);
    mBanc->Etat().SP = sp;
    mBanc->Etat().FEC = QColor(0x20, 0x60, 0x40);
    j.DemarrerBruitage();
    j.tDelaisActionJeu().SetMode(Mode::Single);

    FenetreAuxiliaire& f = g.ouvrir();
    QCOMPARE(f.objectName(), QString(g.nom));
    QCOMPARE(f.CouleurFond(), Utilites::Teinte(QColor(0x20, 0x60, 0x40), g.teinte));
    QStringList attendu = BancFenetres::Arrets('A') + BancFenetres::Arrets('M');
    if (sp && *g.musique)
        attendu += BancFenetres::Arrets('A') + BancFenetres::Arrets('M') + QStringList{g.musique};
    QCOMPARE(OiseauxEtMusique(mBanc->Sons().evenements), attendu);
    QCOMPARE(j.tAnimaux().GetMode(), Mode::Off);
    QCOMPARE(j.tDelaisActionJeu().GetMode(), Mode::Single);

    const QSize taille = g.taille.isEmpty() ? QSize(800, j.height() - 60) : g.taille;
    QCOMPARE(f.size(), taille);
    QCOMPARE(f.minimumSize(), taille);
    QCOMPARE(f.maximumSize(), taille);
    const Qt::WindowFlags drapeaux = f.windowFlags();
    QVERIFY(f.isWindow());
    QCOMPARE(f.parentWidget(), static_cast<QWidget*>(&j));
    for (Qt::WindowType bouton : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint})
        QVERIFY(!drapeaux.testFlag(bouton));
    QCOMPARE(drapeaux.testFlag(Qt::FramelessWindowHint), g.cadre == Cadre::Boite);
    if (g.cadre == Cadre::Document) {
        QVERIFY(drapeaux.testFlag(Qt::WindowTitleHint));
        QVERIFY(drapeaux.testFlag(Qt::CustomizeWindowHint));
    }
    QVERIFY(!f.windowTitle().isEmpty());
}

void TestFenetresAuxiliaires::fermetureCommune_data() {
    QTest::addColumn<int>("partie"); // the profile of a game in progress, -1 for the panel
    QTest::addColumn<int>("idj");    // IDJ on the panel
    QTest::addColumn<bool>("sp");
    QTest::addColumn<bool>("panneau"); // the panel music starts again
    QTest::addColumn<bool>("oiseaux"); // the birds are armed once
    QTest::newRow("panel") << -1 << -1 << true << true << false;
    QTest::newRow("panel, a tile left hovered") << -1 << 2 << true << true << false;
    QTest::newRow("panel, sound off") << -1 << -1 << false << false << false;
    QTest::newRow("game, sound and birds on") << 0 << 0 << true << false << true;
    QTest::newRow("game, birds off") << 2 << 2 << true << false << false;
    QTest::newRow("game, sound off") << 0 << 0 << false << false << false;
}

// Every window, in this order: the music stops, effect 1, then the panel music while no profile
// is chosen, or the birds armed once (a single random pause) when a game runs with both the main
// sound and the birds on. A tile merely hovered on the panel chooses nothing.
void TestFenetresAuxiliaires::fermetureCommune() {
    QFETCH(int, partie);
    QFETCH(int, idj);
    QFETCH(bool, sp);
    QFETCH(bool, panneau);
    QFETCH(bool, oiseaux);
    FenetreJeu& j = mBanc->Table();
    if (partie >= 0)
        mBanc->Partie(partie);
    mBanc->Etat().IDJ = idj;
    mBanc->Etat().SP = sp;
    QStringList attendu = BancFenetres::Arrets('M');
    if (sp)
        attendu << "S01 joue";
    if (panneau)
        attendu +=
            BancFenetres::Arrets('A') + BancFenetres::Arrets('M') + QStringList{"M01 boucle"};
    for (const Genre& g : kGenres) {
        FenetreAuxiliaire& f = g.ouvrir();
        mBanc->Sons().evenements.clear();
        f.close();
        QVERIFY2(f.Fermee(), g.nom);
        QCOMPARE(mBanc->Sons().evenements, attendu);
        QCOMPARE(j.tAnimaux().GetMode(), oiseaux ? Mode::Single : Mode::Off);
        if (oiseaux)
            QVERIFY(j.tAnimaux().Period() >= 5000 && j.tAnimaux().Period() <= 90000);
        j.tAnimaux().SetMode(Mode::Off);
        f.close(); // a second close changes nothing
        QCOMPARE(mBanc->Sons().evenements, attendu);
        BancFenetres::Liberer();
    }
}

// One window of each class: the same while it is open; a new one once it is closed, also before
// the closed one is gone and while its close is still running.
void TestFenetresAuxiliaires::accesseur() {
    for (const Genre& g : kGenres) {
        FenetreAuxiliaire* premiere = &g.ouvrir();
        QCOMPARE(&g.ouvrir(), premiere);
        QPointer<FenetreAuxiliaire> fermee = premiere;
        FenetreAuxiliaire* pendant = nullptr;
        mBanc->Sons().aChaqueEvenement = [&](const QString& e) {
            if (e == QLatin1String("S01 joue"))
                pendant = &g.ouvrir();
        };
        premiere->close();
        mBanc->Sons().aChaqueEvenement = nullptr;
        QVERIFY2(pendant && pendant != premiere, g.nom);
        QVERIFY(fermee); // not destroyed yet
        FenetreAuxiliaire* suivante = &g.ouvrir();
        QCOMPARE(suivante, pendant);
        QVERIFY(!suivante->Fermee());
        BancFenetres::Liberer();
        QVERIFY(!fermee);
        QCOMPARE(&g.ouvrir(), suivante);
        suivante->close();
        BancFenetres::Liberer();
    }
}

// The window closes once the focus has gone to another window, not while its own pop-up menu or
// its own question box holds the focus.
void TestFenetresAuxiliaires::perteDuFocus() {
    FenetreJeu& j = mBanc->Table();
    QPointer<FenetreAuxiliaire> f = &CommentJouer();
    Utilites::ShowCentered(f, &j);
    BancFenetres::Activer(f);

    auto* menu = new QMenu(f); // the window's own, gone with it
    menu->addAction(QStringLiteral("Gluvet"));
    menu->popup(f->geometry().center());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QApplication::setActiveWindow(&j);
    QTest::qWait(20);
    QVERIFY(f && !f->Fermee());
    menu->close();
    BancFenetres::Activer(f);

    auto* question = new QMessageBox(QMessageBox::Question, QStringLiteral("?"),
                                     QStringLiteral("?"), QMessageBox::Yes, f);
    question->show();
    BancFenetres::Activer(question);
    QTest::qWait(20);
    QVERIFY(f && !f->Fermee());
    question->close();
    BancFenetres::Activer(f);

    mBanc->Sons().evenements.clear();
    QApplication::setActiveWindow(&j);
    QVERIFY(!f->Fermee()); // only once the event loop turns
    QTRY_VERIFY(!f);
    QCOMPARE(mBanc->Sons().Filtrer("S01"), QStringList{"S01 joue"});
    QCOMPARE(mBanc->Sons().Dernier(), QStringLiteral("M01 boucle"));
}

// A click on the table takes the focus from the open window and opens another at once: the first
// one's close runs before the second one's opening, which keeps its own music.
void TestFenetresAuxiliaires::uneSeuleALaFois() {
    FenetreJeu& j = mBanc->Table();
    QPointer<FenetreAuxiliaire> regles = &CommentJouer();
    Utilites::ShowCentered(regles, &j);
    BancFenetres::Activer(regles);
    mBanc->Sons().evenements.clear();
    mBanc->ActiverTable();
    QTest::mouseClick(j.Boutons().Bouton(GeometrieJeu::kAPropos), Qt::LeftButton);
    QTest::qWait(20);
    QVERIFY(!regles || regles->Fermee());
    QCOMPARE(mBanc->Ouverte(), static_cast<FenetreAuxiliaire*>(&APropos()));
    const QStringList& s = mBanc->Sons().evenements;
    QCOMPARE(s.filter("S01"), QStringList{"S01 joue"});
    QVERIFY(s.indexOf("S01 joue") < s.indexOf("M02 joue"));
    QCOMPARE(mBanc->Sons().Dernier(), QStringLiteral("M02 joue"));
}

// The orders in which X may hand over a click on the button of the window that is open: the
// window's focus loss (its close waits for the event loop), the table's activation and the
// button's press. Each order leaves one window, built afresh, for every window and for the menu
// command of the players window.
void TestFenetresAuxiliaires::unClicUneFenetre_data() {
    QTest::addColumn<int>("genre");
    QTest::addColumn<QString>("ordre"); // d deactivated, c clicked, t table activated
    for (int g = 0; g < int(std::size(kGenres)); ++g)
        for (const char* ordre : {"dct", "dtc", "cdt", "ct"})
            QTest::addRow("%s, %s", kGenres[g].nom, ordre) << g << QString(ordre);
    QTest::newRow("Joueurs from the menu, dct") << -1 << QStringLiteral("dct");
}

void TestFenetresAuxiliaires::unClicUneFenetre() {
    QFETCH(int, genre);
    QFETCH(QString, ordre);
    FenetreJeu& j = mBanc->Table();
    mBanc->Partie(0); // the preferences open only during a game
    const GeometrieJeu::Bouton kBoutons[] = {GeometrieJeu::kJoueurs, GeometrieJeu::kStatistiques,
                                             GeometrieJeu::kTop,     GeometrieJeu::kPreferences,
                                             GeometrieJeu::kLivre,   GeometrieJeu::kAPropos};
    const auto cliquer = [&] {
        if (genre < 0)
            BarMenuJeu::Instance()->MenuJeuJoueurs()->trigger();
        else
            QTest::mouseClick(j.Boutons().Bouton(kBoutons[genre]), Qt::LeftButton);
    };
    const char* nom = genre < 0 ? "Joueurs" : kGenres[genre].nom;
    QPointer<FenetreAuxiliaire> ouverte = genre < 0 ? &Joueurs() : &kGenres[genre].ouvrir();
    Utilites::ShowCentered(ouverte, &j);
    BancFenetres::Activer(ouverte);
    for (const QChar evenement : ordre) {
        if (evenement == 'd')
            QApplication::setActiveWindow(nullptr);
        else if (evenement == 't')
            QApplication::setActiveWindow(&j);
        else
            cliquer();
    }
    QTest::qWait(20);
    BancFenetres::Liberer();
    QVERIFY(!ouverte);
    FenetreAuxiliaire* nouvelle = mBanc->Ouverte();
    QVERIFY(nouvelle);
    QCOMPARE(nouvelle->objectName(), QString(nom));
    QVERIFY(nouvelle->isVisible());
    QCOMPARE(mBanc->Table().findChildren<FenetreAuxiliaire*>().size(), 1);
}

// A window manager that offers a minimise button anyway: the window closes as on a focus loss,
// with the common close, rather than stay hidden and alive.
void TestFenetresAuxiliaires::reduireFerme() {
    FenetreJeu& j = mBanc->Table();
    mBanc->Partie(0);
    for (const Genre& g : kGenres) {
        QPointer<FenetreAuxiliaire> f = &g.ouvrir();
        Utilites::ShowCentered(f, &j);
        mBanc->Sons().evenements.clear();
        f->setWindowState(Qt::WindowMinimized);
        QVERIFY2(!f || f->Fermee(), g.nom);
        QCOMPARE(mBanc->Sons().Filtrer("S01"), QStringList{"S01 joue"});
        BancFenetres::Liberer();
        QVERIFY(!f);
        QCOMPARE(mBanc->Ouverte(), nullptr);
    }
}

// The window a click opens is built after the last one has closed, so it shows what that close
// did: a profile created in the players window is in the statistics pop-up opened by the click
// that takes the players window's focus.
void TestFenetresAuxiliaires::laSuivanteApresLaFermeture() {
    FenetreJeu& j = mBanc->Table();
    FenetreJoueurs& joueurs = Joueurs();
    Utilites::ShowCentered(&joueurs, &j);
    joueurs.tfPrenom(1)->setText(QStringLiteral("Ed"));
    joueurs.tfNom(1)->setText(QStringLiteral("Fox"));
    QTest::keyClick(joueurs.tfNom(1), Qt::Key_Return);
    QCOMPARE(mBanc->Etat().NTJ, 2); // the tiles follow only at the close
    QTest::mouseClick(j.Boutons().Bouton(GeometrieJeu::kStatistiques), Qt::LeftButton);
    QVERIFY(joueurs.Fermee());
    QCOMPARE(mBanc->Etat().NTJ, 3);
    QComboBox* menu = Statistiques().pmJoueur();
    QStringList lignes;
    for (int i = 2; i < menu->count(); ++i)
        lignes << menu->itemText(i);
    QCOMPARE(lignes, (QStringList{"Ana Bel", "Ed Fox", "Cy Dor"}));
}

QTEST_MAIN(TestFenetresAuxiliaires)
#include "test_fenetres_auxiliaires.moc"
