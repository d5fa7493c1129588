#pragma once

#include "Simulateur.h"

#include <QString>
#include <QStringList>

class Carte;

#include <array>
#include <vector>

// Watches one simulated game step by step and notes every broken rule of the game: the deck
// and its layout, the cards played, the taker, the points, the dealer, the pauses, the end of
// the game and the commentary. It judges from the game-table state around each step and from
// its own reading of the rules, not from the engine's helpers.
class Controleur {
public:
    explicit Controleur(Sim::Simulateur& sim);

    // The checks that need the whole game: its end and its commentary. Run after Jouer().
    void Terminer();

    QStringList fautes;
    // Trios (10, 9 and ace of a suit played one after another, all three face up at the first)
    // the computer played, and how many of them its own Gluvet rules scored.
    int triosOrdi = 0, triosOrdiMarques = 0;

private:
    // What the state showed before the step.
    struct Vue {
        std::array<std::array<bool, 16>, 2> visible{}, disponible{};
        int CJO = -1, CJJ = -1, TPO = 0, TPJ = 0, NR = 0, CT = 0;
        QString carteO, carteJ; // the codes of the cards on the table
        bool DC = false;
        std::array<int, 5> GOEC{}, GJEC{};
        int gluvets = 0, completsJ = 0, completsO = 0; // of the round, in the record
    };
    // What the checker keeps of a started Gluvet.
    struct Debut {
        int clash = 0;
        bool annonce = false;
    };

    // A side's run of Gluvet cards of one suit, each led or played on its suit.
    struct Suite {
        int couleur = 0, cartes = 0, clash = 0;
    };
    struct Attente {
        bool debut = false, fin = false;
    };

    Attente Jouer(bool joueur, const Carte& carte);
    void Avant(const Sim::Pas& pas);
    void Apres(const Sim::Pas& pas);
    void FinDeRound();

    void VerifierNouveauRound();
    void VerifierCartesJouees();
    void VerifierComparaison();
    void VerifierPrise(const Sim::Pas& pas);
    void VerifierPoints();
    void VerifierGluvets();
    void VerifierPause();
    void VerifierMarquage();
    void VerifierDonneur(const Sim::Pas& pas);

    QStringList LignesAttendues() const;
    void Faute(const QString& quoi);

    Sim::Simulateur& mSim;
    Vue mAvant;
    bool mJoueurMene = false;                // the human played first in the clash under way
    bool mJoueurGagne = false;               // what the comparison should have decided
    int mDebutO = 0, mDebutJ = 0;            // scores at the round's start
    int mFinO = -1, mFinJ = -1;              // scores the round's last take left, Steck included
    std::vector<std::vector<Debut>> mDebuts; // per round, per Gluvet of the record
    std::vector<bool> mMeneurs;              // per round, the human led its first clash
    std::array<Suite, 2> mSuites{};          // the computer's, the human's
    std::array<Attente, 2> mAttentes{};      // what this step's card should do to a Gluvet
};

// Thirds of a point of a card by strength rank, and a card's text form, as the rules give them.
int Tiers(int rang);
QString Notation(const QString& code);
