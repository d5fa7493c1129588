// The side bar's window buttons and the four menu commands of the game table window: which window
// each shows and how, the preferences only while a profile is chosen, and the menu shortcuts from
// whatever control of the table window has the focus.
#include "BancFenetres.h"

#include "windows/commun/BarMenuJeu.h"
#include "windows/table/Canevas.h"
#include "windows/table/ZoneCommentaires.h"

#include <QAction>

#include <memory>

class TestCommandesJeu : public QObject {
    Q_OBJECT
private slots:
    void init() { mBanc = std::make_unique<BancFenetres>(); }
    void cleanup() { mBanc.reset(); }
    void boutonsDeFenetre();
    void preferencesSansProfilChoisi();
    void commandesDuMenu();
    void aProposDuMenuApresLeBouton();
    void raccourcisDepuisLaTable();

private:
    // The open window, shown over the table: centred (fractions dropped) and of the given
    // modality. Then it is closed.
    void VerifierEtFermer(const char* nom, Qt::WindowModality modalite);
    std::unique_ptr<BancFenetres> mBanc;
};

void TestCommandesJeu::VerifierEtFermer(const char* nom, Qt::WindowModality modalite) {
    FenetreAuxiliaire* f = mBanc->Ouverte();
    QVERIFY2(f, nom);
    QCOMPARE(f->objectName(), QString(nom));
    QVERIFY(f->isVisible());
    QCOMPARE(f->windowModality(), modalite);
    const QRect t = mBanc->Table().frameGeometry();
    const QRect r = f->frameGeometry();
    QCOMPARE(r.left(), t.left() + (t.width() - r.width()) / 2);
    QCOMPARE(r.top(), t.top() + (t.height() - r.height()) / 2);
    f->close();
    BancFenetres::Liberer();
    mBanc->ActiverTable();
}

// A click on each window button shows its window centred over the table; the preferences button
// does so during a game. Every click counts as handled.
void TestCommandesJeu::boutonsDeFenetre() {
    FenetreJeu& j = mBanc->Table();
    mBanc->Partie(0);
    const std::pair<GeometrieJeu::Bouton, const char*> kBoutons[] = {
        {GeometrieJeu::kJoueurs, "Joueurs"},           {GeometrieJeu::kTop, "MeilleursJoueurs"},
        {GeometrieJeu::kStatistiques, "Statistiques"}, {GeometrieJeu::kPreferences, "Preferences"},
        {GeometrieJeu::kLivre, "CommentJouer"},        {GeometrieJeu::kAPropos, "APropos"},
    };
    for (const auto& [bouton, nom] : kBoutons) {
        QTest::mouseClick(j.Boutons().Bouton(bouton), Qt::LeftButton);
        VerifierEtFermer(nom, Qt::NonModal);
        if (QTest::currentTestFailed())
            return;
    }
    for (auto clic : {&FenetreJeu::cJoueurs_MouseDown, &FenetreJeu::cTop_MouseDown,
                      &FenetreJeu::cStatistiques_MouseDown, &FenetreJeu::cPreferences_MouseDown,
                      &FenetreJeu::cLivre_MouseDown, &FenetreJeu::cAPropos_MouseDown}) {
        QVERIFY((j.*clic)());
        mBanc->Ouverte()->close();
    }
}

// Without a game in progress, also with a tile left hovered on the panel, the preferences button,
// its menu item and its shortcut open nothing, and still count as handled.
void TestCommandesJeu::preferencesSansProfilChoisi() {
    FenetreJeu& j = mBanc->Table();
    for (int survol : {-1, 0}) {
        mBanc->Etat().IDJ = survol;
        QTest::mouseClick(j.cPreferences(), Qt::LeftButton);
        BarMenuJeu::Instance()->MenuEditionPreferences()->trigger();
        QTest::keyClick(&j, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(j.cPreferences_MouseDown());
        QVERIFY(j._MenuEditionPreferences_Action());
        QCOMPARE(mBanc->Ouverte(), nullptr);
        QVERIFY(mBanc->Sons().evenements.isEmpty());
    }
}

// Each of the four items of the table window's menu bar runs its command: the about window modal
// within the table window, the others centred over it; each command counts as handled.
void TestCommandesJeu::commandesDuMenu() {
    FenetreJeu& j = mBanc->Table();
    BarMenuJeu* barre = BarMenuJeu::Instance();
    QCOMPARE(j.menuBar(), static_cast<QMenuBar*>(barre));
    mBanc->Partie(0);
    const std::tuple<QAction*, const char*, Qt::WindowModality> kItems[] = {
        {barre->MenuAideAPropos(), "APropos", Qt::WindowModal},
        {barre->MenuJeuJoueurs(), "Joueurs", Qt::NonModal},
        {barre->MenuAideCommentJouer(), "CommentJouer", Qt::NonModal},
        {barre->MenuEditionPreferences(), "Preferences", Qt::NonModal},
    };
    for (const auto& [item, nom, modalite] : kItems) {
        item->trigger();
        VerifierEtFermer(nom, modalite);
        if (QTest::currentTestFailed())
            return;
    }
    for (auto action :
         {&FenetreJeu::_MenuAideAPropos_Action, &FenetreJeu::_MenuJeuJoueurs_Action,
          &FenetreJeu::_MenuAideCommentJouer_Action, &FenetreJeu::_MenuEditionPreferences_Action}) {
        QVERIFY((j.*action)());
        mBanc->Ouverte()->close();
    }
}

// The Help menu asks for the about window already shown from its button: that window closes and
// the menu's opens afresh, modal within the table; one window at a time, each with its music.
void TestCommandesJeu::aProposDuMenuApresLeBouton() {
    FenetreJeu& j = mBanc->Table();
    QTest::mouseClick(j.Boutons().Bouton(GeometrieJeu::kAPropos), Qt::LeftButton);
    QPointer<FenetreAuxiliaire> bouton = mBanc->Ouverte();
    QVERIFY(bouton);
    BarMenuJeu::Instance()->MenuAideAPropos()->trigger();
    QTest::qWait(20);
    BancFenetres::Liberer();
    QVERIFY(!bouton);
    QCOMPARE(mBanc->Sons().Filtrer("S01 joue").size(), 1);
    QCOMPARE(mBanc->Sons().Filtrer("M02 joue").size(), 2);
    VerifierEtFermer("APropos", Qt::WindowModal);
}

// Ctrl+N and Ctrl+P reach the window's commands whichever of its controls has the focus.
void TestCommandesJeu::raccourcisDepuisLaTable() {
    FenetreJeu& j = mBanc->Table();
    mBanc->Partie(0);
    QWidget* controles[] = {&j, j.cJeu(), j.cRound(), j.taCommentaires(),
                            j.Boutons().Bouton(GeometrieJeu::kSon)};
    for (QWidget* c : controles) {
        for (const auto& [touche, nom] :
             {std::pair{Qt::Key_N, "Joueurs"}, std::pair{Qt::Key_P, "Preferences"}}) {
            c->setFocus();
            QCOMPARE(QApplication::focusWidget(), c);
            QTest::keyClick(c, touche, Qt::ControlModifier);
            VerifierEtFermer(nom, Qt::NonModal);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

QTEST_MAIN(TestCommandesJeu)
#include "test_commandes_jeu.moc"
