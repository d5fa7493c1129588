#pragma once

#include "core/Jeu.h"
#include "headless/HorlogeVirtuelle.h"

#include <QStringList>

#include <functional>
#include <vector>

// The game table without a window: a fixed canvas size, timers on a virtual clock, and a
// record of everything the game asked of the window (sounds, comments, title, repaints).
// Constructing it installs it as Jeu(); destroying it uninstalls it.
class TableVirtuelle : public JeuHote {
public:
    struct Son {
        enum Genre { Effet, Musique, Animal, StopMusique } genre;
        int n;
        bool operator==(const Son&) const = default;
    };

    // The settings that InitialiserInterfaceJeu loads onto the table when a game starts.
    struct Profil {
        int CND = 1, CNF = 1;
        bool CSV = false, ECJ = false, SP = true, SA = false;
        int VES = 100, VA = 100;
        QColor FEC = kCouleurTableParDefaut;
    };

    explicit TableVirtuelle(int largeur = 1280, int hauteur = 800);
    ~TableVirtuelle() override;

    // Does what the window's opening does to the state (step counts, marks, panel look).
    void Ouvrir();

    // Runs the pending delayed action at once, jumping the virtual clock to it. The rules never
    // wait on an animation or a bird, so those timers are off before and after. False when no
    // action is pending.
    bool ActionSuivante();

    EtatJeu& Etat() override { return mEtat; }
    int LargeurTable() const override { return mLargeur; }
    int HauteurTable() const override { return mHauteur; }
    void RepeindreTable() override { ++repeintsTable; }
    void DefinirCurseurTable(Curseur c) override { curseur = c; }
    void RepeindreRound() override { ++repeintsRound; }
    Minuterie& tAnimations() override { return mAnimations; }
    Minuterie& tDelaisActionJeu() override { return mDelais; }
    Minuterie& tAnimaux() override { return mAnimaux; }
    void AjouterCommentaire(const QString& texte) override { commentaires += texte; }
    void ViderCommentaires() override { commentaires.clear(); }
    void DefinirTitre(const QString& t) override { titre = t; }
    int ReponseMessage(const QString& message, const QString& explication, const QString& action,
                       const QString& annuler, const QString& alternative) override;
    void JouerSon(bool sp, Effet effet) override;
    void JouerMusique(bool sp, Musique musique) override;
    void StoperMusique() override { sons.push_back({Son::StopMusique, 0}); }
    void JouerAnimal(int n) override { sons.push_back({Son::Animal, n}); }
    void InitialiserInterfaceSessions() override;
    void InitialiserInterfaceJeu() override;
    void DemarrerBruitage() override;
    void JouerCarteOrdi() override;

    void Redimensionner(int largeur, int hauteur) {
        mLargeur = largeur;
        mHauteur = hauteur;
    }
    HorlogeVirtuelle& Horloge() { return mHorloge; }

    // Hooks a test or the simulator sets: the computer's move, the answer to the question
    // dialog.
    std::function<void()> jouerCarteOrdi;
    std::function<int(const QString& message)> reponse = [](const QString&) { return 1; };

    Profil profil;
    QString commentaires; // everything appended, in order
    QString titre;
    std::vector<Son> sons; // effects and music that sounded (only those with sp on)
    int repeintsTable = 0;
    int repeintsRound = 0;
    int questions = 0;
    Curseur curseur = Curseur::Fleche;

private:
    EtatJeu mEtat;
    int mLargeur, mHauteur;
    HorlogeVirtuelle mHorloge;
    HorlogeVirtuelle::Minuteur mAnimations{mHorloge};
    HorlogeVirtuelle::Minuteur mDelais{mHorloge};
    HorlogeVirtuelle::Minuteur mAnimaux{mHorloge};
};
