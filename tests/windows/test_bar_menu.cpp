/*
 * Checks the menu bar in two ways: its contents against tables of expected items, and its
 * behaviour by triggering actions and sending keys. The contents test builds a bar of its own and
 * passes each menu to one shared helper. The editing tests put a bar into a shown, active window,
 * because the items act on the widget that holds the focus, and then read the field's text back.
 * Another test follows the shared instance through the life of the window that owns it, and one
 * runs the real event loop to see Quit end it.
 */
#include "windows/commun/BarMenuJeu.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// For a separator only the name is compared; its text, shortcut and role are ignored.
struct Attendu {
    const char* nom; // "-name" for a separator
    const char* texte;
    QKeySequence touche;
    QAction::MenuRole role;
};

// Items are compared by position, so their order counts too. By default a failed check leaves this
// function alone, and the caller goes on to the next menu.
void Verifier(QMenu* menu, const char* nomMenu, const char* titre,
              const std::vector<Attendu>& items) {
    QCOMPARE(menu->objectName(), QString(nomMenu));
    QCOMPARE(menu->title(), QString::fromUtf8(titre));
    const QList<QAction*> actions = menu->actions();
    // Must come before the loop, which indexes the actions by the expected items' positions.
    QCOMPARE(actions.size(), qsizetype(items.size()));
    for (size_t i = 0; i < items.size(); ++i) {
        QAction* a = actions[qsizetype(i)];
        const Attendu& e = items[i];
        const bool separateur = e.nom[0] == '-';
        QCOMPARE(a->isSeparator(), separateur);
        // Skips the marker: "-FileSeparator1" expects a separator named "FileSeparator1".
        QCOMPARE(a->objectName(), QString(separateur ? e.nom + 1 : e.nom));
        QVERIFY(a->isVisible());
        if (separateur)
            continue;
        QCOMPARE(a->text(), QString::fromUtf8(e.texte));
        QCOMPARE(a->shortcut(), e.touche);
        QCOMPARE(a->menuRole(), e.role);
    }
}

} // namespace

class TestBarMenu : public QObject {
    Q_OBJECT
private slots:
    void theThreeMenusAndTheirItems() {
        BarMenuJeu bar;
        const QList<QAction*> menus = bar.actions();
        QCOMPARE(menus.size(), 3);
        QCOMPARE(menus[0]->menu(), bar.MenuJeu());
        QCOMPARE(menus[1]->menu(), bar.MenuEdition());
        QCOMPARE(menus[2]->menu(), bar.MenuAide());
        const QAction::MenuRole non = QAction::NoRole;
        Verifier(bar.MenuJeu(), "MenuJeu", "Game",
                 {{"MenuJeuJoueurs", "Players…", QKeySequence("Ctrl+N"), non},
                  {"-FileSeparator1", "", {}, non},
                  {"MenuJeuQuitter", "Quit", QKeySequence("Ctrl+Q"), QAction::QuitRole}});
        // Texts must match to the character: "Players…" ends in one ellipsis character,
        // "Preferences..." in three dots.
        Verifier(bar.MenuEdition(), "MenuEdition", "Edit",
                 {{"EditUndo", "Undo", QKeySequence("Ctrl+Z"), non},
                  {"-EditSeparateur1", "", {}, non},
                  {"EditCut", "Cut", QKeySequence("Ctrl+X"), non},
                  {"EditCopy", "Copy", QKeySequence("Ctrl+C"), non},
                  {"EditPaste", "Paste", QKeySequence("Ctrl+V"), non},
                  {"EditClear", "Delete", QKeySequence(Qt::Key_Backspace), non},
                  {"-EditSeparateur2", "", {}, non},
                  {"MenuEditionPreferences", "Preferences...", QKeySequence("Ctrl+P"),
                   QAction::PreferencesRole},
                  {"-EditSeparator3", "", {}, non},
                  {"EditSelectAll", "Select All", QKeySequence("Ctrl+A"), non}});
        Verifier(bar.MenuAide(), "MenuAide", "Help",
                 {{"MenuAideAPropos", "About Valdrime", {}, QAction::AboutRole},
                  {"-MenuAideSeparateur1", "", {}, non},
                  {"MenuAideCommentJouer", "How To Play…", {}, non}});
    }

    void theInstanceIsOneUntilItsWindowGoes() {
        BarMenuJeu* premiere = BarMenuJeu::Instance();
        QCOMPARE(BarMenuJeu::Instance(), premiere);
        {
            QMainWindow fenetre;
            // The window takes ownership of the bar, so the end of this block destroys both.
            fenetre.setMenuBar(premiere);
            QCOMPARE(BarMenuJeu::Instance(), premiere);
        }
        // Checked by use and not by address, since a new bar may be given the memory of the old
        // one.
        BarMenuJeu* seconde = BarMenuJeu::Instance();
        QVERIFY(seconde);
        QCOMPARE(seconde->actions().size(), 3);
        // No window has taken this bar, so the test frees it.
        delete seconde;
    }

    void quitEndsTheEventLoop() {
        BarMenuJeu bar;
        QSignalSpy fin(qApp, &QCoreApplication::aboutToQuit);
        // Queued, so that Quit is triggered once exec() is running; exit code 0 then tells it from
        // the fallback's 7.
        QTimer::singleShot(0, bar.MenuJeuQuitter(), &QAction::trigger);
        QTimer::singleShot(5000, [] { QCoreApplication::exit(7); }); // only if Quit failed
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(fin.count(), 1);
    }

    void editItemsActOnTheFocusedField() {
        QMainWindow fenetre;
        auto* bar = new BarMenuJeu;
        fenetre.setMenuBar(bar);
        auto* centre = new QWidget;
        auto* ligne = new QLineEdit(centre);
        auto* zone = new QTextEdit(centre);
        auto* lecture = new QLineEdit(centre);
        lecture->setReadOnly(true);
        lecture->setText("fixed");
        auto* disposition = new QVBoxLayout(centre);
        disposition->addWidget(ligne);
        disposition->addWidget(zone);
        disposition->addWidget(lecture);
        fenetre.setCentralWidget(centre);
        fenetre.show();
        // The focus checks below depend on the window being active.
        QApplication::setActiveWindow(&fenetre);
        QVERIFY(QTest::qWaitForWindowActive(&fenetre));

        ligne->setFocus();
        QCOMPARE(QApplication::focusWidget(), ligne);
        QTest::keyClicks(ligne, "Gluvet");
        bar->EditSelectAll()->trigger();
        QCOMPARE(ligne->selectedText(), QString("Gluvet"));
        bar->EditCopy()->trigger();
        // Drops the selection, so that the paste appends and gives "GluvetGluvet" instead of
        // replacing the word.
        ligne->setCursorPosition(6);
        bar->EditPaste()->trigger();
        QCOMPARE(ligne->text(), QString("GluvetGluvet"));
        bar->EditUndo()->trigger();
        QCOMPARE(ligne->text(), QString("Gluvet"));
        // Cutting the first three characters, "Glu", leaves "vet"; clearing the "v" then leaves
        // "et".
        ligne->setSelection(0, 3);
        bar->EditCut()->trigger();
        QCOMPARE(ligne->text(), QString("vet"));
        ligne->setSelection(0, 1);
        bar->EditClear()->trigger();
        QCOMPARE(ligne->text(), QString("et"));

        zone->setFocus();
        zone->setPlainText("Steck");
        bar->EditSelectAll()->trigger();
        bar->EditClear()->trigger();
        QCOMPARE(zone->toPlainText(), QString());

        // A read-only field is not changed, and no field at all is no harm.
        lecture->setFocus();
        bar->EditSelectAll()->trigger();
        bar->EditCut()->trigger();
        bar->EditPaste()->trigger();
        bar->EditClear()->trigger();
        QCOMPARE(lecture->text(), QString("fixed"));
        // popup() returns at once, unlike exec(), so the items' states can be read while the menu
        // is open.
        bar->MenuEdition()->popup(QPoint(0, 0));
        QVERIFY(!bar->EditCut()->isEnabled());
        QVERIFY(!bar->EditPaste()->isEnabled());
        QVERIFY(bar->EditCopy()->isEnabled());
        bar->MenuEdition()->hide();
        // A plain widget takes the focus, so the triggers below find no text field; the loop
        // passes by running to its end.
        centre->setFocus();
        for (QAction* a : bar->MenuEdition()->actions())
            a->trigger();
    }

    // Backspace is also the shortcut of the Delete item. With nothing selected the key must still
    // take one character: "Ada" would remain if the menu swallowed it, and "A" if it acted twice.
    void backspaceInAFieldDeletesOneCharacter() {
        QMainWindow fenetre;
        fenetre.setMenuBar(new BarMenuJeu);
        auto* ligne = new QLineEdit;
        fenetre.setCentralWidget(ligne);
        fenetre.show();
        QApplication::setActiveWindow(&fenetre);
        QVERIFY(QTest::qWaitForWindowActive(&fenetre));
        ligne->setFocus();
        QTest::keyClicks(ligne, "Ada");
        QTest::keyClick(ligne, Qt::Key_Backspace);
        QCOMPARE(ligne->text(), QString("Ad"));
    }
};

QTEST_MAIN(TestBarMenu)
#include "test_bar_menu.moc"
