// The computer's Gluvet. GOEC(s) is 3 while all three Gluvet cards of suit s are face up and
// waiting, then 2 and 1 as they are played, and 0 when none is under way. The cards of one
// suit are played lowest index first; each beats whatever the human can hold in that suit, so
// the computer keeps the lead and the next leads run IA_1GluvetEnCours first.
//
// Only the two ...GluvetPremiere rules announce. A second suit that the lead refresh also set
// to 3 is played on later by IA_1GluvetEnCours without a word; a suit refreshed only when the
// computer started a Gluvet while following is not, and is announced when it starts.

#include "engine/Moteur.h"
#include "opponent/Balayage.h"
#include "opponent/Ordi.h"

using namespace Ordi::Balayage;

namespace {

int& Compteur(int s) {
    return Etat().GOEC[static_cast<std::size_t>(s)];
}

// The next Gluvet card of suit s, counted off. A counter that finds no such card face up does
// not match the table: it is cleared, so that nothing is announced or scored for a card that
// is not played, and the chain goes on.
int PrendreCarteGluvet(int s) {
    int p = Ordi::IA__SelectionnerCarteGluvet(s);
    if (p < 0) {
        Compteur(s) = 0;
        return -1;
    }
    --Compteur(s);
    return p;
}

} // namespace

namespace Ordi {

int IA_1GluvetEnCours(int choix) {
    if (choix != -1)
        return choix;
    for (int s = 1; s <= 4; ++s) {
        if (Compteur(s) <= 0)
            continue;
        int p = PrendreCarteGluvet(s);
        if (p >= 0 && Compteur(s) == 0)
            Moteur::CompleterGluvet(false); // scored as the third card is chosen, before it moves
        return p;
    }
    return -1;
}

int IA_1GluvetPremiere(int choix) {
    if (choix != -1)
        return choix;
    bool aucunEnCours = true;
    for (int s = 1; s <= 4; ++s)
        aucunEnCours = aucunEnCours && Compteur(s) == 0;
    if (aucunEnCours) {
        for (int s = 1; s <= 4; ++s)
            Compteur(s) = IA__TroisMinCartesGluvetOrdi(s);
    }
    for (int s = 1; s <= 4; ++s) {
        if (Compteur(s) != 3)
            continue;
        int p = PrendreCarteGluvet(s);
        if (p >= 0)
            Moteur::AnnoncerGluvet(false);
        return p;
    }
    return -1;
}

int IA_2GluvetPremiere(int choix) {
    if (choix != -1)
        return choix;
    int c = CarteMenee().c;
    if (c == 0)
        return -1;
    if (Compteur(c) == 0)
        Compteur(c) = IA__TroisMinCartesGluvetOrdi(c);
    if (Compteur(c) != 3)
        return -1;
    int p = PrendreCarteGluvet(c);
    if (p >= 0)
        Moteur::AnnoncerGluvet(false);
    return p;
}

} // namespace Ordi
