#pragma once

#include "windows/commun/FenetreAuxiliaire.h"

#include <QString>

#include <array>

class Canevas;
class QPainter;

// The top-players window: the three best recorded results, with their medals, under a banner of
// its own. The results are read once, when the window opens; every paint draws the same rows.
class FenetreMeilleursJoueurs : public FenetreAuxiliaire {
    Q_OBJECT
public:
    FenetreMeilleursJoueurs();

    Canevas* cPointages() const { return mPointages; }

    // Element i is the (i + 1)-th best result: its score, its stored date and time, the player
    // number and the names of the profile that played it; 0 and "" where there is no result.
    const std::array<int, 3>& RJ() const { return mRJ; }
    const std::array<QString, 3>& DH() const { return mDH; }
    const std::array<int, 3>& NOJ() const { return mNOJ; }
    const std::array<QString, 3>& PJ() const { return mPJ; }
    const std::array<QString, 3>& NJ() const { return mNJ; }

    // What row i shows, as it is drawn: the name (shortened to fit), the score and the day.
    struct Rangee {
        QString nom, pointage, date;
    };
    Rangee Textes(int i) const;

protected:
    void Charger() override;

private:
    void CreateControls();
    void cPointages_Paint(QPainter& g);
    QFont Police(bool gras) const;

    Canevas* mPointages = nullptr;
    std::array<int, 3> mRJ{};
    std::array<QString, 3> mDH;
    std::array<int, 3> mNOJ{};
    std::array<QString, 3> mPJ, mNJ;
};

// The single top-players window, built and opened on first use and after a close.
FenetreMeilleursJoueurs& MeilleursJoueurs();
