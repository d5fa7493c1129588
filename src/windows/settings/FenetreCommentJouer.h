#pragma once

#include "windows/commun/FenetreAuxiliaire.h"

// The how-to-play window: the rules of the game as styled, read-only text.
class FenetreCommentJouer : public FenetreAuxiliaire {
    Q_OBJECT
public:
    FenetreCommentJouer();
};

// The single how-to-play window, built and opened on first use and after a close.
FenetreCommentJouer& CommentJouer();
