/*
 * Builds the game's menu bar and carries out its editing commands. The constructor fills the three
 * menus, each entry made through Item or, for the editing ones, ItemEdition. When an editing entry
 * is triggered, a ChampTexte finds the focused field and applies the gesture to it.
 * ActualiserEdition enables or disables those entries, at construction, at each focus change and
 * each time the Edit menu is about to open.
 */
#include "windows/commun/BarMenuJeu.h"

#include "core/Localisation.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The standard editing gestures on the focused text field, whichever kind it is.
struct ChampTexte {
    // The focus is read when the object is built and not followed afterwards, so a ChampTexte is
    // made at the moment of use and not stored. At most one of the three pointers is set, as these
    // widget classes do not derive from one another.
    QLineEdit* ligne = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QTextEdit* texte = qobject_cast<QTextEdit*>(QApplication::focusWidget());
    QPlainTextEdit* brut = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());

    bool Present() const { return ligne || texte || brut; }
    // The three classes have methods of the same names but no common base declaring them, so the
    // gesture is a generic callable compiled once for each. Without a focused text field it is not
    // called.
    template <class F> void Appliquer(F geste) const {
        if (ligne)
            geste(ligne);
        else if (texte)
            geste(texte);
        else if (brut)
            geste(brut);
    }
    bool Modifiable() const {
        return ligne   ? !ligne->isReadOnly()
               : texte ? !texte->isReadOnly()
               : brut  ? !brut->isReadOnly()
                       : false;
    }
};

// QLineEdit exposes no QTextCursor, so it has this overload, preferred to the template below.
// del() removes the selection, or the character after the cursor when there is none.
void Effacer(QLineEdit* champ) {
    champ->del();
}

// Does for the two multi-line editors what del() does for a line: without a selection, it first
// selects the next character. At the end of the text the cursor cannot move and nothing is
// removed.
template <class T> void Effacer(T* champ) {
    QTextCursor curseur = champ->textCursor();
    if (!curseur.hasSelection())
        curseur.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    curseur.removeSelectedText();
    // textCursor() returned a copy, so the field's own cursor has to be set from it.
    champ->setTextCursor(curseur);
}

} // namespace

BarMenuJeu* BarMenuJeu::Instance() {
    // The QPointer becomes null by itself when the bar is destroyed along with its owner, so a
    // dangling pointer is never returned.
    static QPointer<BarMenuJeu> instance;
    if (!instance)
        instance = new BarMenuJeu;
    return instance;
}

BarMenuJeu::BarMenuJeu(QWidget* parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("BarMenuJeu"));
    // The menus come first: ActualiserEdition dereferences the Edit actions, which are null until
    // Untitled1 has run.
    Untitled0();
    Untitled1();
    Untitled2();
    // Needs a live QApplication, so the bar cannot be built before it.
    connect(qApp, &QApplication::focusChanged, this, &BarMenuJeu::ActualiserEdition);
    ActualiserEdition();
}

// The role decides where Qt places the entry on macOS, which moves the quit, preferences and about
// entries to the application menu. The default, NoRole, keeps Qt from moving an entry because of
// its text.
QAction* BarMenuJeu::Item(QMenu* menu, const char* nom, const QString& texte,
                          const QKeySequence& touche, QAction::MenuRole role) {
    QAction* a = menu->addAction(texte);
    a->setObjectName(QLatin1String(nom));
    a->setShortcut(touche);
    a->setMenuRole(role);
    return a;
}

void BarMenuJeu::Separateur(QMenu* menu, const char* nom) {
    menu->addSeparator()->setObjectName(QLatin1String(nom));
}

void BarMenuJeu::Untitled0() {
    mMenuJeu = addMenu(Localisation::kMenuJeu());
    mMenuJeu->setObjectName(QStringLiteral("MenuJeu"));
    mMenuJeuJoueurs = Item(mMenuJeu, "MenuJeuJoueurs", Localisation::kMenuJeuJoueurs(),
                           QKeySequence(Qt::CTRL | Qt::Key_N));
    Separateur(mMenuJeu, "FileSeparator1");
    mMenuJeuQuitter = Item(mMenuJeu, "MenuJeuQuitter", Localisation::kMenuJeuQuitter(),
                           QKeySequence(Qt::CTRL | Qt::Key_Q), QAction::QuitRole);
    // Queued, so that quitting starts from the event loop, once the handling of the menu click has
    // finished.
    connect(mMenuJeuQuitter, &QAction::triggered, qApp, &QCoreApplication::quit,
            Qt::QueuedConnection);
}

void BarMenuJeu::Untitled1() {
    // Has to be set before the first ItemEdition call, which adds its entry to mMenuEdition.
    mMenuEdition = addMenu(Localisation::kMenuEdition());
    mMenuEdition->setObjectName(QStringLiteral("MenuEdition"));
    // The standard key sequences follow the platform's own shortcuts.
    mEditUndo = ItemEdition("EditUndo", Localisation::kMenuEditionAnnuler(), QKeySequence::Undo,
                            Edition::Annuler);
    Separateur(mMenuEdition, "EditSeparateur1");
    mEditCut = ItemEdition("EditCut", Localisation::kMenuEditionCouper(), QKeySequence::Cut,
                           Edition::Couper);
    mEditCopy = ItemEdition("EditCopy", Localisation::kMenuEditionCopier(), QKeySequence::Copy,
                            Edition::Copier);
    mEditPaste = ItemEdition("EditPaste", Localisation::kMenuEditionColler(), QKeySequence::Paste,
                             Edition::Coller);
    mEditClear = ItemEdition("EditClear", Localisation::kMenuEditionEffacer(),
                             QKeySequence(Qt::Key_Backspace), Edition::Effacer);
    Separateur(mMenuEdition, "EditSeparateur2");
    mMenuEditionPreferences =
        Item(mMenuEdition, "MenuEditionPreferences", Localisation::kMenuEditionPreferences(),
             QKeySequence(Qt::CTRL | Qt::Key_P), QAction::PreferencesRole);
    Separateur(mMenuEdition, "EditSeparator3");
    mEditSelectAll = ItemEdition("EditSelectAll", Localisation::kMenuEditionToutSelectionner(),
                                 QKeySequence::SelectAll, Edition::ToutSelectionner);
    // A field can become read-only or editable while it keeps the focus, which focusChanged does
    // not report; the state is therefore read again before the menu shows.
    connect(mMenuEdition, &QMenu::aboutToShow, this, &BarMenuJeu::ActualiserEdition);
}

void BarMenuJeu::Untitled2() {
    mMenuAide = addMenu(Localisation::kMenuAide());
    mMenuAide->setObjectName(QStringLiteral("MenuAide"));
    // An empty key sequence leaves the entry without a shortcut.
    mMenuAideAPropos = Item(mMenuAide, "MenuAideAPropos", Localisation::kMenuAideAPropos(),
                            QKeySequence(), QAction::AboutRole);
    Separateur(mMenuAide, "MenuAideSeparateur1");
    mMenuAideCommentJouer = Item(mMenuAide, "MenuAideCommentJouer",
                                 Localisation::kMenuAideCommentJouer(), QKeySequence());
}

QAction* BarMenuJeu::ItemEdition(const char* nom, const QString& texte, const QKeySequence& touche,
                                 Edition geste) {
    QAction* a = Item(mMenuEdition, nom, texte, touche);
    // With the bar as context, the connection ends when the bar is destroyed. The gesture is
    // captured by value because the lambda outlives this call.
    connect(a, &QAction::triggered, this, [geste] {
        const ChampTexte c;
        // The auto parameter takes the field's real class, so each call below, and the choice of
        // Effacer overload, is settled at compile time.
        c.Appliquer([geste, &c](auto* champ) {
            switch (geste) {
            case Edition::Annuler:
                champ->undo();
                break;
            case Edition::Couper:
                champ->cut();
                break;
            case Edition::Copier:
                champ->copy();
                break;
            case Edition::Coller:
                champ->paste();
                break;
            case Edition::Effacer:
                // Effacer works through a text cursor, which edits the document even when the
                // field is read-only, so this is tested here as well as in the enabling of the
                // entry.
                if (c.Modifiable())
                    Effacer(champ);
                break;
            case Edition::ToutSelectionner:
                champ->selectAll();
                break;
            }
        });
    });
    return a;
}

// Items are enabled while the focused field can take them (the standard automatic enabling).
// Selection and undo history are left to the field, which ignores what it cannot do: they
// change with every key, and a stale disabled item would swallow its shortcut.
void BarMenuJeu::ActualiserEdition() {
    const ChampTexte c;
    // These entries alter the text and need an editable field; with no text field focused,
    // Modifiable() is false too.
    for (QAction* a : {mEditUndo, mEditCut, mEditPaste, mEditClear})
        a->setEnabled(c.Modifiable());
    // Copying and selecting leave the text as it is, so a read-only field is enough.
    for (QAction* a : {mEditCopy, mEditSelectAll})
        a->setEnabled(c.Present());
}
