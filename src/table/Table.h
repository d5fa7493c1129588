#pragma once

#include "core/Jeu.h"

#include <cstddef>
#include <utility>
#include <vector>

class QPainter;
class QRegion;
struct EtatJeu;

// The table canvas's routines: its grid in both layouts, its paint, its animation tick, its
// pointer feedback and the bird timer's action. They reach the table through Jeu().
namespace Table {

// The table grid written into a state for a canvas of w x h pixels.
void CalculerGrille(EtatJeu& e, int largeur, int hauteur, bool sousCartes);
// The panel's 5 x 5 tile grid (entries 0..4 of PX and PY, and CE).
void CalculerGrilleSessions(EtatJeu& e, int largeur, int hauteur);

void PositionnerAvecSousCartes();
void PositionnerSansSousCartes();
void Positionner(); // the layout that CSV selects
void CalculerPositionsSessions();

// Paint of the table canvas, whole game or whole panel, onto a painter over the canvas.
void cJeu_Paint(QPainter& g);
// The same paint limited to a region: each of its rectangles on its own, as the painter is far
// slower under a clip of several rectangles; the texts fade once, as in one paint.
void cJeu_Paint(QPainter& g, const QRegion& zone);
void PaintCadres(QPainter& g);
void PaintCartes(QPainter& g);
void PaintJeton(QPainter& g);
void PaintPointages(QPainter& g);
void PaintMessages(QPainter& g, bool fondre = true); // fondre: each text fades one step
void PaintSessions(QPainter& g);
// Paint of the 96 x 128 round badge.
void cRound_Paint(QPainter& g);
constexpr int LargeurRound = 96;
constexpr int HauteurRound = 128;

// How many player tiles exist: NTJ, never past the end of Session.
std::size_t NombreTuiles(const EtatJeu& e);

// The order in which PaintCartes draws the cards: (false = computer, true = human, index).
std::vector<std::pair<bool, int>> OrdreCartes(const EtatJeu& e);

// One step of every animation; true when nothing was left running.
bool AvancerAnimations(EtatJeu& e);
// The animation timer's action: step, ask for a repaint of what moved, switch off when idle.
void tAnimations_Action();

// The human's card under a point: the first index 0..15 hit, or -1.
int CarteJoueurSousPointeur(int x, int y);
// The first tile (index into Session) under a point on the panel, or -1; the tile grid is
// recomputed first so that it matches what the player sees.
int PremiereTuileSousPointeur(int x, int y);
// The cursor and the player number that a pointer move at (x, y) gives.
struct Retour {
    JeuHote::Curseur curseur = JeuHote::Curseur::Fleche;
    int IDJ = -1;
    bool repeindre = false;
};
Retour RetourPointeur(int x, int y);
// The canvas's mouse-move event.
void cJeu_MouseMove(int x, int y);

// The bird timer's action: plays one of the ten birds and draws the next pause.
void tAnimaux_Action();
// Arms the bird timer single-shot with a pause of 5 to 90 seconds, both bounds possible: the
// game table window's routine of that name.
void DemarrerBruitage();

} // namespace Table
