#pragma once

#include "windows/commun/FenetreAuxiliaire.h"

class QTextEdit;

// The how-to-play window: the rules of the game as styled, read-only text. It stands as high as
// the game table window less 30 pixels above and below, and plays music 3 once.
class FenetreCommentJouer : public FenetreAuxiliaire {
    Q_OBJECT
public:
    FenetreCommentJouer();

    // The text area, the window's one control.
    QTextEdit* Instructions() const { return mInstructions; }

    // Fills the text area with `texte`, whose lines are separated by the two characters "/n".
    // Lines are styled by their number, so that every translation keeps its look: the headings
    // (lines 0, 3, 6, 9, 12, 23 and 28) bold and 3 points larger, the strength table (lines 13
    // to 20) in Courier, or the monospaced font that stands in for it; every line ends with a
    // line break, the last one too.
    void RemplirInstructions(const QString& texte);

protected:
    void Charger() override;

private:
    void Instructions_Open();

    QTextEdit* mInstructions = nullptr;
};

// The single how-to-play window, built and opened on first use and after a close.
FenetreCommentJouer& CommentJouer();
