#pragma once

#include "windows/commun/FenetreAuxiliaire.h"

// The top-players window: the three best recorded results, with their medals, under a banner of
// its own.
class FenetreMeilleursJoueurs : public FenetreAuxiliaire {
    Q_OBJECT
public:
    FenetreMeilleursJoueurs();
};

// The single top-players window, built and opened on first use and after a close.
FenetreMeilleursJoueurs& MeilleursJoueurs();
