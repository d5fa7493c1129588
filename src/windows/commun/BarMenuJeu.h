#pragma once

#include <QMenuBar>
#include <QPointer>

class QAction;
class QMenu;

// The game's one menu bar: Game, Edit and Help. The game table window installs it as its own
// menu bar and connects the triggered() signals of four items to its commands:
// MenuAideAPropos, MenuJeuJoueurs, MenuAideCommentJouer and MenuEditionPreferences. Every item
// exists from the bar's construction on; its accessor never answers nullptr.
// The bar itself connects the others: Quit quits; the Edit items act on the text field that
// has the focus.
class BarMenuJeu : public QMenuBar {
    Q_OBJECT
public:
    // The single instance, built at the first call. The window that installs it owns it; once
    // that window is gone, the next call builds a new one.
    static BarMenuJeu* Instance();

    explicit BarMenuJeu(QWidget* parent = nullptr);

    QMenu* MenuJeu() const { return mMenuJeu; }
    QMenu* MenuEdition() const { return mMenuEdition; }
    QMenu* MenuAide() const { return mMenuAide; }
    QAction* MenuJeuJoueurs() const { return mMenuJeuJoueurs; }
    QAction* MenuJeuQuitter() const { return mMenuJeuQuitter; }
    QAction* EditUndo() const { return mEditUndo; }
    QAction* EditCut() const { return mEditCut; }
    QAction* EditCopy() const { return mEditCopy; }
    QAction* EditPaste() const { return mEditPaste; }
    QAction* EditClear() const { return mEditClear; }
    QAction* MenuEditionPreferences() const { return mMenuEditionPreferences; }
    QAction* EditSelectAll() const { return mEditSelectAll; }
    QAction* MenuAideAPropos() const { return mMenuAideAPropos; }
    QAction* MenuAideCommentJouer() const { return mMenuAideCommentJouer; }

private:
    enum class Edition { Annuler, Couper, Copier, Coller, Effacer, ToutSelectionner };

    void Untitled0(); // the Game menu
    void Untitled1(); // the Edit menu
    void Untitled2(); // the Help menu
    QAction* Item(QMenu* menu, const char* nom, const QString& texte, const QKeySequence& touche,
                  QAction::MenuRole role = QAction::NoRole);
    QAction* ItemEdition(const char* nom, const QString& texte, const QKeySequence& touche,
                         Edition geste);
    void Separateur(QMenu* menu, const char* nom);
    void ActualiserEdition();

    QMenu* mMenuJeu = nullptr;
    QMenu* mMenuEdition = nullptr;
    QMenu* mMenuAide = nullptr;
    QAction* mMenuJeuJoueurs = nullptr;
    QAction* mMenuJeuQuitter = nullptr;
    QAction* mEditUndo = nullptr;
    QAction* mEditCut = nullptr;
    QAction* mEditCopy = nullptr;
    QAction* mEditPaste = nullptr;
    QAction* mEditClear = nullptr;
    QAction* mMenuEditionPreferences = nullptr;
    QAction* mEditSelectAll = nullptr;
    QAction* mMenuAideAPropos = nullptr;
    QAction* mMenuAideCommentJouer = nullptr;
};
