#pragma once

#include "windows/commun/FenetreAuxiliaire.h"

// The about window: the program's icon, title and version, its web site and copyright.
class FenetreAPropos : public FenetreAuxiliaire {
    Q_OBJECT
public:
    FenetreAPropos();
};

// The single about window, built and opened on first use and after a close.
FenetreAPropos& APropos();
