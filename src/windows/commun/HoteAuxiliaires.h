#pragma once

#include "core/Jeu.h"

#include <QColor>

#include <functional>

class QObject;
class QWidget;

// What the game table window offers to the auxiliary windows that stand over it: what it offers
// the game (the state, the timers, the repaints, the birds), and the few things of its own that
// the windows change. The game table window implements it; an auxiliary window reaches it
// through FenetreAuxiliaire::Table(), never through the concrete window.
class HoteAuxiliaires : public JeuHote {
public:
    // The window itself: the auxiliary windows' parent, and the frame they are placed in.
    virtual QWidget& Fenetre() = 0;

    virtual void SQLCreerSessions() = 0; // rebuild the player tiles from the stored profiles
    virtual void ReglerVolumeEffetsSonores(int volume) = 0;
    virtual void ReglerVolumeAnimaux(int volume) = 0;
    // Store the card back (face set) in the profile of the game in progress, then show it on
    // every card that exists. When the database does not keep it, nothing changes, one line on
    // stderr says so and the answer is false. Without a game only the cards change.
    virtual bool ModifierDosCartes(int n) = 0;
    virtual bool ModifierFacadesCartes(int n) = 0;
    // The table colour on the window and the comment area (FEC is not changed).
    virtual void AppliquerCouleurTable(const QColor& couleur) = 0;
    virtual void MontrerBoutonSon(bool sp) = 0; // the sound button's resting picture for sp

    // Runs `action` whenever the panel's look is about to come back (the game has ended or was
    // interrupted), before anything of the game's look changes, for as long as `recepteur`
    // lives. The window announces it with a Qt signal, which this interface, being no QObject,
    // cannot declare: the window connects the action to its signal with `recepteur` as the
    // connection's context, so Qt drops the connection when the receiver is destroyed.
    virtual void SurRetourPanneau(QObject* recepteur, std::function<void()> action) = 0;
};
