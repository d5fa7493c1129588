#pragma once

#include "windows/commun/FenetreAuxiliaire.h"

// The players window: nine rows, one per profile slot, where profiles are created and deleted.
class FenetreJoueurs : public FenetreAuxiliaire {
    Q_OBJECT
public:
    FenetreJoueurs();

protected:
    // The panel's tiles follow the profiles created and deleted here, also during a game.
    void Ferme() override;
};

// The single players window, built and opened on first use and after a close.
FenetreJoueurs& Joueurs();
