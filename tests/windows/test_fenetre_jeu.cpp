// The game table window as the player meets it: its opening, its layout at any size, the side
// bar's pictures under the pointer and the sound button.
#include "JournalSons.h"
#include "Survol.h"

#include "core/Images.h"
#include "core/Localisation.h"
#include "windows/commun/BarMenuJeu.h"
#include "windows/table/Canevas.h"
#include "windows/table/FenetreJeu.h"
#include "windows/table/ZoneCommentaires.h"

#include <QtTest>

#include <memory>

using Mode = Minuterie::Mode;

class TestFenetreJeu : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ouverture();
    void salutation();
    void policeDesCommentaires();
    void disposition_data();
    void disposition();
    void survolDesBoutons();
    void survolPreferences();
    void boutonSonDeuxClics();
    void boutonSonAvecOiseaux();
    void boutonSonSansOiseaux();
    void fermerQuitte();
    void minuteriesBranchees();
    void accesseurUnique();

private:
    std::unique_ptr<JournalSons> mSons;
    std::unique_ptr<FenetreJeu> mJeu;
};

void TestFenetreJeu::init() {
    mSons = std::make_unique<JournalSons>();
    mJeu = std::make_unique<FenetreJeu>();
    mJeu->Event_Open();
}

void TestFenetreJeu::cleanup() {
    mJeu.reset();
    mSons.reset();
}

void TestFenetreJeu::ouverture() {
    FenetreJeu& j = *mJeu;
    EtatJeu& e = j.Etat();
    QCOMPARE(&Jeu(), static_cast<JeuHote*>(&j));
    QCOMPARE(j.windowTitle(), Localisation::kValdrime());
    QCOMPARE(j.menuBar(), static_cast<QMenuBar*>(BarMenuJeu::Instance()));
    QCOMPARE(j.tAnimations().GetMode(), Mode::Off);
    QCOMPARE(j.tAnimations().Period(), 15);
    QCOMPARE(j.tDelaisActionJeu().GetMode(), Mode::Off);
    QCOMPARE(j.tAnimaux().GetMode(), Mode::Off);
    QCOMPARE(j.tAnimaux().Period(), 1000);
    QCOMPARE(e.NAD, 14);
    QCOMPARE(e.NAR, 8);
    QCOMPARE(e.NAZ, 4);
    QCOMPARE(e.CSH, QString::fromUtf8("\xF0\x9F\x91\xA4"));
    QCOMPARE(e.CSO, QString::fromUtf8("\xF0\x9F\x96\xA5"));
    QCOMPARE(e.CST, QString::fromUtf8("\xE2\x80\x94"));
    QCOMPARE(e.CSM, QString::fromUtf8("\xE2\x9C\x95"));
    // The panel's look.
    const QColor table(0x99, 0x33, 0x00);
    QCOMPARE(e.FEC, table);
    QCOMPARE(j.CouleurFenetre(), table);
    QCOMPARE(j.taCommentaires()->CouleurFond(), table);
    QVERIFY(e.SP);
    QCOMPARE(e.VES, 100);
    QVERIFY(j.cSon()->ImageActuelle() == &iAvecSonOff);
    QVERIFY(j.cPreferences()->ImageActuelle() == &iPreferences);
    QVERIFY(j.isMaximized());
    // The panel music looping at full volume; the effects get theirs when first played.
    const QStringList& s = mSons->evenements;
    QCOMPARE(mSons->Dernier(), QStringLiteral("M01 boucle"));
    QVERIFY(s.indexOf("M01 volume 100") < s.indexOf("M01 boucle"));
    Utilites::JouerSon(true, Effet::FermetureFenetre);
    QCOMPARE(mSons->Filtrer("S01"), (QStringList{"S01 volume 100", "S01 joue"}));
}

void TestFenetreJeu::salutation() {
    const int h = QTime::currentTime().hour();
    const QString texte = mJeu->taCommentaires()->toPlainText();
    // The hour may have turned between the window's greeting and this line.
    QVERIFY2(texte.startsWith(Salutation::DeLHeure(h)) ||
                 texte.startsWith(Salutation::DeLHeure((h + 23) % 24)),
             qPrintable(texte));
    QVERIFY(texte.contains(QString(15, QChar(0x2500))));
    QVERIFY(mJeu->taCommentaires()->isReadOnly());
    QCOMPARE(mJeu->taCommentaires()->focusPolicy(), Qt::NoFocus);
}

// The comment area's 18-point text is 18 logical pixels high, like every text size of the
// table, whatever the screen's resolution: a clash line then fits on one line of the area.
void TestFenetreJeu::policeDesCommentaires() {
    const ZoneCommentaires* zone = mJeu->taCommentaires();
    QCOMPARE(QFontInfo(zone->font()).pixelSize(), 18);
    const QString ligne =
        QStringLiteral("16\u2026  \U0001F5A5  10\u2665  \u2715  \U0001F464  10\u2660");
    const qreal place = zone->viewport()->width() - 2 * zone->document()->documentMargin();
    QVERIFY(QFontMetrics(zone->font()).horizontalAdvance(ligne) < place);
}

void TestFenetreJeu::disposition_data() {
    QTest::addColumn<QSize>("contenu");
    QTest::newRow("design") << QSize(800, 600);
    QTest::newRow("1280x800") << QSize(1280, 800);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

// The controls follow the window's content at every size; the content never shrinks below the
// design size.
void TestFenetreJeu::disposition() {
    QFETCH(QSize, contenu);
    FenetreJeu& j = *mJeu;
    j.showNormal();
    QWidget* c = j.centralWidget();
    QCOMPARE(c->minimumSize(), QSize(800, 600));
    c->resize(contenu); // the content widget lays the controls out on its own size
    const GeometrieJeu::Disposition d = GeometrieJeu::Calculer(contenu);
    QCOMPARE(j.cJeu()->geometry(), d.cJeu);
    QCOMPARE(j.cRound()->geometry(), QRect(0, 0, 96, 128));
    QCOMPARE(j.taCommentaires()->geometry(), d.taCommentaires);
    QCOMPARE(j.Boutons().Bouton(GeometrieJeu::kJoueurs)->geometry(), d.boutons[0]);
    QCOMPARE(j.cSon()->geometry(), d.boutons[GeometrieJeu::kSon]);
    QCOMPARE(j.Boutons().Bouton(GeometrieJeu::kAPropos)->geometry().bottom() + 1, contenu.height());
    QCOMPARE(j.LargeurTable(), contenu.width() - 386);
    QCOMPARE(j.HauteurTable(), contenu.height());
}

void TestFenetreJeu::survolDesBoutons() {
    struct Cas {
        GeometrieJeu::Bouton bouton;
        BoutonImage::Image repos, survol;
    };
    const Cas cas[] = {
        {GeometrieJeu::kJoueurs, iJoueursOff, iJoueursOn},
        {GeometrieJeu::kTop, iTopOff, iTopOn},
        {GeometrieJeu::kStatistiques, iStatOff, iStatOn},
        {GeometrieJeu::kLivre, iLivreOff, iLivreOn},
        {GeometrieJeu::kAPropos, iAProposOff, iAProposOn},
    };
    for (const Cas& c : cas) {
        BoutonImage* b = mJeu->Boutons().Bouton(c.bouton);
        QVERIFY(b->ImageActuelle() == c.repos);
        QVERIFY(!b->toolTip().isEmpty());
        Survoler(b, true);
        QVERIFY(b->ImageActuelle() == c.survol);
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        Survoler(b, false);
        QVERIFY(b->ImageActuelle() == c.repos);
        QCOMPARE(b->cursor().shape(), Qt::ArrowCursor);
    }
    // The sound button's pictures follow the main sound at the moment of the hover.
    BoutonImage* son = mJeu->cSon();
    mJeu->Etat().SP = false;
    Survoler(son, true);
    QVERIFY(son->ImageActuelle() == &iSansSonOn);
    Survoler(son, false);
    QVERIFY(son->ImageActuelle() == &iSansSonOff);
    mJeu->Etat().SP = true;
    Survoler(son, true);
    QVERIFY(son->ImageActuelle() == &iAvecSonOn);
}

// Without a chosen profile the preferences button ignores the pointer, also while IDJ still holds
// the tile last hovered on the panel; during a game it behaves like the others and leaves its
// neutral picture for its resting one.
void TestFenetreJeu::survolPreferences() {
    BoutonImage* b = mJeu->cPreferences();
    EtatJeu& e = mJeu->Etat();
    for (int survol : {-1, 2}) {
        e.IDJ = survol;
        Survoler(b, true);
        QVERIFY(b->ImageActuelle() == &iPreferences);
        QCOMPARE(b->cursor().shape(), Qt::ArrowCursor);
        Survoler(b, false);
        QVERIFY(b->ImageActuelle() == &iPreferences);
    }
    e.JEC = true;
    Survoler(b, true);
    QVERIFY(b->ImageActuelle() == &iPreferencesOn);
    QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
    Survoler(b, false);
    QVERIFY(b->ImageActuelle() == &iPreferencesOff);
}

// Off, then on again: the music stops at once, effect 9 sounds once (when switching on) and the
// panel music starts over; the picture changes under the pointer.
void TestFenetreJeu::boutonSonDeuxClics() {
    FenetreJeu& j = *mJeu;
    j.Etat().SA = false;
    mSons->evenements.clear();
    QTest::mouseClick(j.cSon(), Qt::LeftButton);
    QVERIFY(!j.Etat().SP);
    QVERIFY(j.cSon()->ImageActuelle() == &iSansSonOn);
    QCOMPARE(mSons->evenements, QStringList{"M01 stop"}); // the one piece read so far
    QCOMPARE(j.tAnimaux().GetMode(), Mode::Off);

    mSons->evenements.clear();
    QTest::mouseClick(j.cSon(), Qt::LeftButton);
    QVERIFY(j.Etat().SP);
    QVERIFY(j.cSon()->ImageActuelle() == &iAvecSonOn);
    QCOMPARE(mSons->Filtrer("S09 joue"), QStringList{"S09 joue"});
    QCOMPARE(mSons->Dernier(), QStringLiteral("M01 boucle"));
    QVERIFY(mSons->evenements.indexOf("S09 joue") < mSons->evenements.indexOf("M01 boucle"));
    QCOMPARE(j.tAnimaux().GetMode(), Mode::Off); // bird sounds off: the bird timer is left alone
}

// Switching the sound on with the bird sounds on resumes the birds on the last pause drawn.
void TestFenetreJeu::boutonSonAvecOiseaux() {
    FenetreJeu& j = *mJeu;
    j.Etat().SA = true;
    j.DemarrerBruitage();
    const int pause = j.tAnimaux().Period();
    QVERIFY(pause >= 5000 && pause <= 90000);
    QCOMPARE(j.tAnimaux().GetMode(), Mode::Single);
    QVERIFY(j.cSon_MouseDown());
    QCOMPARE(j.tAnimaux().GetMode(), Mode::Off);
    QVERIFY(j.cSon_MouseDown());
    QCOMPARE(j.tAnimaux().GetMode(), Mode::Multiple);
    QCOMPARE(j.tAnimaux().Period(), pause);
}

// Never armed: the birds come back on the timer's first period of 1000 ms.
void TestFenetreJeu::boutonSonSansOiseaux() {
    FenetreJeu& j = *mJeu;
    j.Etat().SA = true;
    j.Etat().SP = false;
    QVERIFY(j.cSon_MouseDown());
    QCOMPARE(j.tAnimaux().GetMode(), Mode::Multiple);
    QCOMPARE(j.tAnimaux().Period(), 1000);
}

// Closing the table ends the program's event loop with exit code 0, mid-game too, and while
// another window is still open.
void TestFenetreJeu::fermerQuitte() {
    mJeu->Etat().JEC = true;
    QWidget autre;
    autre.show();
    QTimer::singleShot(0, mJeu.get(), [this] { mJeu->close(); });
    QTimer garde; // a window that did not quit would leave the loop running for ever
    garde.setSingleShot(true);
    connect(&garde, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    garde.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
}

// The bird timer plays a bird and draws the next pause; the animation timer stops itself once
// nothing moves.
void TestFenetreJeu::minuteriesBranchees() {
    FenetreJeu& j = *mJeu;
    mSons->evenements.clear();
    j.tAnimaux().SetPeriod(1);
    j.tAnimaux().SetMode(Mode::Single);
    QTRY_VERIFY_WITH_TIMEOUT(!mSons->Filtrer(QRegularExpression("^A(0[1-9]|10) joue$")).isEmpty(),
                             2000);
    QCOMPARE(j.tAnimaux().GetMode(), Mode::Single);
    QVERIFY(j.tAnimaux().Period() >= 5000 && j.tAnimaux().Period() <= 90000);

    j.tAnimations().SetPeriod(1);
    j.tAnimations().SetMode(Mode::Multiple);
    QTRY_COMPARE_WITH_TIMEOUT(j.tAnimations().GetMode(), Mode::Off, 2000);
}

// The accessor builds and opens the window once; later calls return the same window.
void TestFenetreJeu::accesseurUnique() {
    mJeu.reset();
    mSons->evenements.clear();
    FenetreJeu& a = FenetreJeu::Instance();
    FenetreJeu& b = FenetreJeu::Instance();
    QCOMPARE(&a, &b);
    QCOMPARE(&Jeu(), static_cast<JeuHote*>(&a));
    QVERIFY(a.isMaximized());
    const QString texte = a.taCommentaires()->toPlainText();
    QCOMPARE(texte.count(QString(15, QChar(0x2500))), 1); // one greeting
    QCOMPARE(mSons->Filtrer("M01 boucle").size(), 1);     // one opening
    FenetreJeu::Detruire();
    QVERIFY(!JeuInstalle());
}

QTEST_MAIN(TestFenetreJeu)
#include "test_fenetre_jeu.moc"
