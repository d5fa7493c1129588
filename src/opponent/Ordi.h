#pragma once

// The computer opponent: its move, the decision chain that picks its card, the lead and follow
// rules of that chain, the queries they share and the computer's Gluvet.
//
// Everything works on the game-table state Jeu().Etat() and looks only at face-up cards, so
// the choice is a deterministic function of what both sides show and of a few counters. Every
// rule takes the index chosen so far (or -1) and returns it unchanged when it is not -1, with
// no side effect at all; otherwise it returns the index (0..15 into CarteOrdi) of the card it
// picks, or -1. The chains pass each rule's result to the next, so the first rule that picks
// decides.
//
// Strength ranks are the engine's (Moteur::Rang, 7..14 for 7, 8, J, Q, K, A, 9, 10): the ace is
// lower than the 9 and the 10 in every "lowest" scan below.

namespace Ordi {

// The computer plays its card: the engine runs this as its delayed "computer plays" action.
void JouerCarteOrdi();
// The decision chain: the index in CarteOrdi of the face-up card to play.
int IASelection();

// --- The computer's Gluvet (GluvetOrdi.cpp) ---
int IA_1GluvetEnCours(int choix);  // lead: plays on a started (or waiting) Gluvet
int IA_1GluvetPremiere(int choix); // lead: starts and announces a Gluvet
int IA_2GluvetPremiere(int choix); // follow: starts and announces a Gluvet of the led suit

// --- Lead rules (ReglesMener.cpp), in chain order ---
int IA_1VolerAsEn2(int choix);
int IA_1VolerAs(int choix);
int IA_1SauverAs(int choix);
int IA_1CouleurAbsente(int choix);
int IA_1CarteGagnante(int choix);
int IA_1HauteGagnante(int choix);
int IA_1TouteCarteGagnante(int choix);
int IA_1BriserGluvetPossible(int choix);
int IA_1SeCoucherEvitantGluvet(int choix);
int IA_1SeCoucher(int choix);
int IA_1SeCoucherDernierRecours(int choix);

// --- Follow rules (ReglesSuivre.cpp), in chain order ---
int IA_2SauverAs(int choix);
int IA_2CarteGagnante(int choix);
int IA_2HauteGagnante(int choix);
int IA_2SeCoucher(int choix);
int IA_2SeCoucherDernierRecours(int choix);
int IA_2AutreCouleur(int choix);
int IA_2AutreCouleurDernierRecours(int choix);

// --- Queries (Requetes.cpp): no side effects; each looks at all 16 cards of one side. The
// counts are the engine's queries of what a side shows (engine/CartesMontrees.h). ---
// Lowest index of a face-up A, 9 or 10 of suit s of the computer; -1 when there is none.
int IA__SelectionnerCarteGluvet(int s);
// False when a face-up card of the human of suit s has a strength rank above v.
bool IA_CarteOrdiMaitre(int v, int s);
// Index of the computer's face-up card of rank v and suit s; -1 when it is not face up.
int IA_CarteOrdiVisible(int v, int s);
// Number of the human's face-up cards of suit s.
int IA__NombreCarteJoueurDeCouleur(int s);
// Number of the computer's face-up A, 9 and 10 of suit s (0..3).
int IA__NombreCartesGluvetOrdi(int s);
// 3 when the computer shows the A, 9 and 10 of suit s face up, else 0.
int IA__TroisMinCartesGluvetOrdi(int s);
// 3 when the human shows the A, 9 and 10 of suit s face up, else 0.
int IA__TroisMinCartesGluvetJoueur(int s);

} // namespace Ordi
