/*
 * Gives the table canvas's routines bodies that do no work: the paints leave the painter
 * untouched, the searches answer -1, and the card order is empty.
 */
#include "table/Table.h"

#include "core/EtatJeu.h"

#include <QPainter>

namespace Table {

void CalculerGrille(EtatJeu&, int, int, bool) {}
void CalculerGrilleSessions(EtatJeu&, int, int) {}
void PositionnerAvecSousCartes() {}
void PositionnerSansSousCartes() {}
void Positionner() {}
void CalculerPositionsSessions() {}
void cJeu_Paint(QPainter&) {}
void PaintCadres(QPainter&) {}
void PaintCartes(QPainter&) {}
void PaintJeton(QPainter&) {}
void PaintPointages(QPainter&) {}
void PaintMessages(QPainter&) {}
void PaintSessions(QPainter&) {}
void cRound_Paint(QPainter&) {}
std::vector<std::pair<bool, int>> OrdreCartes(const EtatJeu&) {
    return {};
}
bool AvancerAnimations(EtatJeu&) {
    // True means that nothing is left running, so a caller that steps until idle stops after one
    // call.
    return true;
}
void tAnimations_Action() {}
int CarteJoueurSousPointeur(int, int) {
    return -1;
}
int PremiereTuileSousPointeur(int, int) {
    return -1;
}
Retour RetourPointeur(int, int) {
    // The default Retour: arrow cursor, player number -1, no repaint.
    return {};
}
void cJeu_MouseMove(int, int) {}
void tAnimaux_Action() {}

} // namespace Table
