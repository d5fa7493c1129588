#pragma once

#include "windows/commun/FenetreAuxiliaire.h"

#include <array>

class Canevas;
class QComboBox;
class QLabel;
class QPainter;

// The statistics window: the recorded results of one profile or of all, chosen from a pop-up
// menu, under a banner of its own. Nothing it shows is kept but in its controls; every choice
// in the pop-up reads the figures again.
class FenetreStatistiques : public FenetreAuxiliaire {
    Q_OBJECT
public:
    FenetreStatistiques();

    // Captions (G) and figures (D), top row first.
    QLabel* lPartiesJoueesG() const { return mLignes[0].G; }
    QLabel* lPartiesJoueesD() const { return mLignes[0].D; }
    QLabel* lVictoiresG() const { return mLignes[1].G; }
    QLabel* lVictoiresD() const { return mLignes[1].D; }
    QLabel* lDefaitesG() const { return mLignes[2].G; }
    QLabel* lDefaitesD() const { return mLignes[2].D; }
    QLabel* lMoyenneDesVictoiresG() const { return mLignes[3].G; }
    QLabel* lMoyenneDesVictoiresD() const { return mLignes[3].D; }
    QLabel* lMeilleurPointageG() const { return mLignes[4].G; }
    QLabel* lMeilleurPointageD() const { return mLignes[4].D; }
    QLabel* lPirePointageG() const { return mLignes[5].G; }
    QLabel* lPirePointageD() const { return mLignes[5].D; }
    QLabel* lMoyenneDesPointagesG() const { return mLignes[6].G; }
    QLabel* lMoyenneDesPointagesD() const { return mLignes[6].D; }
    Canevas* cTitre() const { return mTitre; }
    QComboBox* pmJoueur() const { return mJoueur; }

    // "YOUR STATISTICS" while a profile is chosen, else "STATISTICS".
    QString Titre() const;

    // The figures of the games of profile `a`, or of all games for a negative `a`, written
    // into the seven figure labels.
    void SQLCompilerStatistiquesJoueur(int a);

private:
    struct Ligne {
        QLabel* G = nullptr;
        QLabel* D = nullptr;
    };

    void CreateControls();
    void cTitre_Paint(QPainter& g);
    // "All players", then every profile of the panel; the chosen profile's row, or "All players"
    // when none is chosen, is selected and its figures read.
    void pmJoueur_Open();
    void pmJoueur_Change(int index);

    std::array<Ligne, 7> mLignes{};
    Canevas* mTitre = nullptr;
    QComboBox* mJoueur = nullptr;
};

// The single statistics window, built and opened on first use and after a close.
FenetreStatistiques& Statistiques();
