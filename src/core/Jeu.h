#pragma once

#include "core/EtatJeu.h"
#include "core/Minuterie.h"
#include "core/NumerosSons.h"

#include <QString>

// What the game table offers to the table objects, the rules engine and the computer
// opponent. The game table window implements it; the headless table of src/headless, on a
// virtual clock, implements it for the simulator, the tests and the benchmarks. Nothing below
// src/windows includes a window header or a widget: everything the game needs of the window
// goes through this interface.
class JeuHote {
public:
    enum class Curseur { Fleche, Doigt };

    virtual ~JeuHote() = default;

    // The one game-table state record.
    virtual EtatJeu& Etat() = 0;

    // The table canvas cJeu.
    virtual int LargeurTable() const = 0;
    virtual int HauteurTable() const = 0;
    virtual void RepeindreTable() = 0; // repaint request, without erasing
    // The animation tick's repaint request: what moved since the last paint is enough.
    virtual void RepeindreMouvements() { RepeindreTable(); }
    virtual void DefinirCurseurTable(Curseur c) = 0;
    virtual void RepeindreRound() = 0; // the round badge cRound

    // The three timers of the table.
    virtual Minuterie& tAnimations() = 0;
    virtual Minuterie& tDelaisActionJeu() = 0;
    virtual Minuterie& tAnimaux() = 0;

    // The comment area taCommentaires: append a text at the end and scroll to it; empty it.
    virtual void AjouterCommentaire(const QString& texte) = 0;
    virtual void ViderCommentaires() = 0;
    virtual void DefinirTitre(const QString& titre) = 0;

    // The question dialog: 1 action, 2 cancel, 3 alternate, 0 otherwise.
    virtual int ReponseMessage(const QString& message, const QString& explication,
                               const QString& action, const QString& annuler,
                               const QString& alternative) = 0;

    // Sound: an effect and a music, each only when sp is on; a bird sound 1..10.
    virtual void JouerSon(bool sp, Effet effet) = 0;
    virtual void JouerMusique(bool sp, Musique musique) = 0;
    virtual void StoperMusique() = 0;
    virtual void JouerAnimal(int n) = 0;

    // Routines of the game table window that the game flow calls.
    virtual void InitialiserInterfaceSessions() = 0; // restore the player-selection panel's look
    virtual void InitialiserInterfaceJeu() = 0;      // load the profile IDJ onto the table
    virtual void DemarrerBruitage() = 0;             // arm the bird timer with a random pause
    virtual void JouerCarteOrdi() = 0;               // the computer plays its card
};

// The game table, wherever it is reached from. The window (or a headless table) installs
// itself once; reaching it before then is a programming error.
JeuHote& Jeu();
void InstallerJeu(JeuHote* hote);
bool JeuInstalle();
