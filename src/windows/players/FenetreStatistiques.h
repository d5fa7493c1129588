#pragma once

#include "windows/commun/FenetreAuxiliaire.h"

// The statistics window: the recorded results of one profile or of all, chosen from a pop-up
// menu, under a banner of its own.
class FenetreStatistiques : public FenetreAuxiliaire {
    Q_OBJECT
public:
    FenetreStatistiques();
};

// The single statistics window, built and opened on first use and after a close.
FenetreStatistiques& Statistiques();
