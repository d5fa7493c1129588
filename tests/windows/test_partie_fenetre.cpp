// The game table window driving a game: the pointer over a tile, a click that starts the game on
// that profile's settings, and Escape that interrupts it and gives back the panel.
#include "JournalSons.h"

#include "core/BaseJoueurs.h"
#include "core/Localisation.h"
#include "core/UtilitesPList.h"
#include "table/Joueur.h"
#include "windows/table/Canevas.h"
#include "windows/table/CouleurTexte.h"
#include "windows/table/FenetreJeu.h"
#include "windows/table/ZoneCommentaires.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Mode = Minuterie::Mode;

namespace {

// The window with the question dialog answered by the test.
class FenetreEssai : public FenetreJeu {
public:
    // 1 confirms the interruption, so tests that say nothing get a yes; echapRefuse sets 2 to
    // decline.
    int reponse = 1;
    // Counts the calls, so a test can tell a question that was declined from one never asked.
    int questions = 0;
    // Returns at once, so the key click that raises the question comes back with its outcome
    // already applied.
    int ReponseMessage(const QString&, const QString&, const QString&, const QString&,
                       const QString&) override {
        ++questions;
        return reponse;
    }
};

} // namespace

class TestPartieFenetre : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pointeurSurUneTuile();
    void clicDemarreLaPartie();
    void donneApresLeDelai();
    void echapInterrompt();
    void echapRefuse();
    void echapSurLePanneau();

private:
    QPoint CentreTuile(int k) const;
    void Demarrer(int k);
    std::unique_ptr<QTemporaryDir> mDossier;
    std::unique_ptr<JournalSons> mSons;
    std::unique_ptr<FenetreEssai> mJeu;
};

void TestPartieFenetre::initTestCase() {
    qputenv("VALDRIME_DATABASE_KEY", "cle-des-tests");
}

// Runs before each test function. The folder must be named in the environment before the first
// profile is created, and the profiles must be stored before the window opens and reads them.
void TestPartieFenetre::init() {
    mDossier = std::make_unique<QTemporaryDir>();
    qputenv("VALDRIME_DATA_DIR", mDossier->path().toUtf8());
    SQLCreerPList(QStringLiteral("Ana"), QStringLiteral("Bel"));
    // The profile numbers 0, 2 and 5 leave gaps, so a tile's index differs from its profile number
    // on tiles 1 and 2 and a mix-up of the two shows.
    auto cy = BaseJoueurs::NouveauProfil(2, "Cy", "Dor");
    cy.SA = false;
    Utilites::SQLEnregistrerJoueur(cy);
    auto eva = BaseJoueurs::NouveauProfil(5, "Eva", "Fox");
    eva.CND = 3;
    eva.CNF = 2;
    eva.CSV = false;
    // The colour is stored as text; clicDemarreLaPartie expects the same QColor back from it.
    eva.FEC = CouleurTexte::Ecrire(QColor(0x20, 0x50, 0x80));
    eva.VES = 70;
    eva.VA = 40;
    Utilites::SQLEnregistrerJoueur(eva);
    // Created before the window and released after it, so the log covers the window's whole life.
    mSons = std::make_unique<JournalSons>();
    mJeu = std::make_unique<FenetreEssai>();
    mJeu->Event_Open();
    mJeu->showNormal();
    mJeu->resize(1000, 740);
    QCoreApplication::processEvents(); // the menu bar and the content settle on the new size
}

// Undoes init in reverse: the window goes first, while the sound log and the data folder still
// exist.
void TestPartieFenetre::cleanup() {
    mJeu.reset();
    mSons.reset();
    mDossier.reset();
}

// Tile k's centre on the table canvas, from the panel's grid rule.
QPoint TestPartieFenetre::CentreTuile(int k) const {
    // k is the index in Session, not the profile number; with the three profiles of init it runs
    // from 0 to 2.
    const Joueur& t = *mJeu->Etat().Session[k];
    const int w = mJeu->cJeu()->width(), h = mJeu->cJeu()->height();
    // The step between tiles follows the canvas's smaller side and is cut to a whole pixel: on a
    // 1000 by 700 canvas it is 85, so a tile at column 3, row 2 has its centre at (585, 350).
    const int ce = static_cast<int>(std::min(w, h) * 0.12222222222222222);
    return {w / 2 + (t.NPx() - 2) * ce, h / 2 + (t.NPy() - 2) * ce};
}

void TestPartieFenetre::Demarrer(int k) {
    QTest::mouseClick(mJeu->cJeu(), Qt::LeftButton, {}, CentreTuile(k));
}

void TestPartieFenetre::pointeurSurUneTuile() {
    QCOMPARE(mJeu->Etat().NTJ, 3);
    // Away from the centre on purpose: the whole tile must react, not just its middle.
    QTest::mouseMove(mJeu->cJeu(), CentreTuile(2) + QPoint(20, -20));
    // IDJ holds the number of the profile, 5, not the index of its tile, 2.
    QCOMPARE(mJeu->Etat().IDJ, 5);
    QCOMPARE(mJeu->cJeu()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(mJeu->cJeu(), QPoint(3, 3));
    // No profile is -1, because 0 is a real profile.
    QCOMPARE(mJeu->Etat().IDJ, -1);
    QCOMPARE(mJeu->cJeu()->cursor().shape(), Qt::ArrowCursor);
}

// The third tile is profile 5: the game starts with its name in the title and its settings.
void TestPartieFenetre::clicDemarreLaPartie() {
    Demarrer(2);
    // A reference to the live state, so each check reads the current value.
    const EtatJeu& e = mJeu->Etat();
    QVERIFY(e.JEC);
    QCOMPARE(e.IDJ, 5);
    QCOMPARE(mJeu->windowTitle(), Localisation::kValdrime() + QStringLiteral(" [Eva Fox]"));
    QCOMPARE(e.CND, 3);
    QCOMPARE(e.CNF, 2);
    QCOMPARE(e.FEC, QColor(0x20, 0x50, 0x80));
    QCOMPARE(mJeu->CouleurFenetre(), QColor(0x20, 0x50, 0x80));
    QCOMPARE(e.NR, 1);
    QCOMPARE(mJeu->tAnimaux().GetMode(), Mode::Single);
    QCOMPARE(mJeu->tDelaisActionJeu().GetMode(), Mode::Single); // the deal is pending
    const QString commentaires = mJeu->taCommentaires()->toPlainText();
    // The opening message must come first in the comments, hence startsWith; a failure prints the
    // whole text.
    QVERIFY2(commentaires.startsWith(Localisation::kLaPartieCommence()), qPrintable(commentaires));
}

// The game-action timer runs the pending deal: one side is told that it leads the first clash.
void TestPartieFenetre::donneApresLeDelai() {
    Demarrer(0);
    QCOMPARE(mJeu->tDelaisActionJeu().GetMode(), Mode::Single);
    // Shortens the wait for the deal that the click left pending.
    mJeu->tDelaisActionJeu().SetPeriod(1);
    // Either side may lead, so both messages are accepted. The text is read again on each call, as
    // the deal adds to it later.
    auto ouvert = [this] {
        const QString t = mJeu->taCommentaires()->toPlainText();
        return t.contains(Localisation::kJeCommence()) ||
               t.contains(Localisation::kVousCommencez());
    };
    // Keeps the event loop running between tries, without which the timer could not fire.
    QTRY_VERIFY_WITH_TIMEOUT(ouvert(), 3000);
}

void TestPartieFenetre::echapInterrompt() {
    Demarrer(1);
    QVERIFY(mJeu->Etat().JEC);
    // Drops the sounds of the start, so Dernier() below can only find one caused by the
    // interruption.
    mSons->evenements.clear();
    QTest::keyClick(mJeu.get(), Qt::Key_Escape);
    const EtatJeu& e = mJeu->Etat();
    QCOMPARE(mJeu->questions, 1);
    QVERIFY(!e.JEC);
    QCOMPARE(e.IDJ, -1);
    QCOMPARE(e.NR, 0);
    QCOMPARE(mJeu->windowTitle(), Localisation::kValdrime());
    // The deal was still pending when Escape came; left armed, its timer could fire after the game
    // is gone.
    QCOMPARE(mJeu->tDelaisActionJeu().GetMode(), Mode::Off);
    QCOMPARE(mJeu->tAnimaux().GetMode(), Mode::Off);
    QCOMPARE(e.FEC, kCouleurTableParDefaut);
    QCOMPARE(mSons->Dernier(), QStringLiteral("M01 boucle"));
    // Looks anywhere in the text, since the messages of the start may come before this one.
    QVERIFY(mJeu->taCommentaires()->toPlainText().contains(Localisation::kLaPartieAnnulee()));
}

void TestPartieFenetre::echapRefuse() {
    Demarrer(0);
    // Set once the game has started and before the key, so the answer applies to this question.
    mJeu->reponse = 2;
    QTest::keyClick(mJeu.get(), Qt::Key_Escape);
    QCOMPARE(mJeu->questions, 1);
    QVERIFY(mJeu->Etat().JEC);
    QCOMPARE(mJeu->Etat().IDJ, 0);
    // Declining must leave the pending deal armed, or the game would stay open without its cards
    // being dealt.
    QCOMPARE(mJeu->tDelaisActionJeu().GetMode(), Mode::Single);
}

// With no game running, Escape has nothing to interrupt and must ask nothing; an ordinary key must
// not start a game either.
void TestPartieFenetre::echapSurLePanneau() {
    QTest::keyClick(mJeu.get(), Qt::Key_Escape);
    QTest::keyClick(mJeu.get(), Qt::Key_A);
    QCOMPARE(mJeu->questions, 0);
    QVERIFY(!mJeu->Etat().JEC);
}

// Creates the QApplication that the window, the mouse and key events and the timers need.
QTEST_MAIN(TestPartieFenetre)
#include "test_partie_fenetre.moc"
