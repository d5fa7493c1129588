#pragma once

#include "windows/table/BoutonImage.h"
#include "windows/table/GeometrieJeu.h"

#include <array>

struct EtatJeu;

// The side button bar: seven picture buttons down the left edge of the game table window. Each
// shows its resting picture, and its hovered picture with the pointing finger while the pointer
// is over it. The sound button's pictures follow the main sound; the preferences button keeps
// its neutral picture and ignores the pointer while no profile is chosen.
class BarreBoutons {
public:
    BarreBoutons(EtatJeu& etat, QWidget* parent);

    BoutonImage* Bouton(GeometrieJeu::Bouton k) const { return mBoutons[k]; }
    void Placer(const GeometrieJeu::Disposition& d);

    // The sound button's picture for the main sound `sp`, hovered or resting.
    void MontrerSon(bool sp, bool survole);
    // The preferences button's neutral picture (no profile chosen) or its resting one.
    void MontrerPreferencesNeutre();
    void MontrerPreferences();

private:
    void Survoler(GeometrieJeu::Bouton k, bool dessus);

    EtatJeu& mEtat;
    std::array<BoutonImage*, GeometrieJeu::kNombreBoutons> mBoutons{};
};
