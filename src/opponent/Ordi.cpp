// The computer's move and its decision chain.

#include "opponent/Ordi.h"

#include "engine/Moteur.h"
#include "opponent/Balayage.h"

using namespace Ordi::Balayage;

namespace {

template <class Compteurs> bool UneCouleurVaut(const Compteurs& compteurs, int valeur) {
    for (std::size_t s = 1; s <= 4; ++s) {
        if (compteurs[s] == valeur)
            return true;
    }
    return false;
}

// The computer leads: the human's Gluvet counters are rewritten from what he shows now, and
// the computer's own Gluvet cards are counted once, before any rule runs.
int ChaineMener() {
    using namespace Ordi;
    EtatJeu& e = Etat();
    std::array<int, 5> gluvetOrdi{};
    for (int s = 1; s <= 4; ++s) {
        e.GJEC[static_cast<std::size_t>(s)] = IA__TroisMinCartesGluvetJoueur(s);
        gluvetOrdi[static_cast<std::size_t>(s)] = IA__NombreCartesGluvetOrdi(s);
    }

    int a = -1;
    a = IA_1GluvetEnCours(a);
    a = IA_1VolerAsEn2(a);
    a = IA_1VolerAs(a);
    a = IA_1SauverAs(a);
    a = IA_1CouleurAbsente(a);

    if (UneCouleurVaut(e.GJEC, 3)) {
        // The human shows a whole trio: race him with a Gluvet of our own, or take tricks.
        a = IA_1GluvetPremiere(a);
        a = IA_1TouteCarteGagnante(a);
    } else if (e.CT >= 10 && UneCouleurVaut(gluvetOrdi, 2)) {
        // Late in the round with two Gluvet cards of a suit: the hunt holds for the rest of it,
        // whatever card has already been chosen this time.
        e.OOV = true;
        a = IA_1GluvetPremiere(a);
        a = IA_1TouteCarteGagnante(a);
    } else if (e.OOV) {
        a = IA_1GluvetPremiere(a);
        a = IA_1TouteCarteGagnante(a);
    } else {
        a = IA_1CarteGagnante(a);
        a = IA_1HauteGagnante(a);
        a = IA_1GluvetPremiere(a);
    }

    a = IA_1BriserGluvetPossible(a);
    a = IA_1SeCoucherEvitantGluvet(a);
    a = IA_1SeCoucher(a);
    a = IA_1SeCoucherDernierRecours(a);
    return a;
}

int ChaineSuivre() {
    using namespace Ordi;
    int a = -1;
    a = IA_2SauverAs(a);
    a = IA_2CarteGagnante(a);
    a = IA_2HauteGagnante(a);
    a = IA_2GluvetPremiere(a);
    a = IA_2SeCoucher(a);
    a = IA_2SeCoucherDernierRecours(a);
    a = IA_2AutreCouleur(a);
    a = IA_2AutreCouleurDernierRecours(a);
    return a;
}

} // namespace

namespace Ordi {

int IASelection() {
    // The human's card on the table, when he has led, is still face up and counts as his.
    Moteur::NoterGluvetsImpossibleJoueur();
    Moteur::NoterGluvetsImpossibleOrdi();
    int choix = Etat().CJJ == -1 ? ChaineMener() : ChaineSuivre();
    // Each chain ends with a rule that takes any face-up card; should one ever come back
    // empty-handed, the first face-up card is played rather than none.
    if (choix < 0)
        choix = IndexDAbord(CartesOrdi(), kToujours);
    return choix;
}

void JouerCarteOrdi() {
    Moteur::InitialiserDisponibiliteCartesOrdi();
    EtatJeu& e = Etat();
    e.CJO = IASelection();
    if (e.CJO < 0)
        return; // nothing face up: the engine never asks for a move then
    Carte& carte = *e.CarteOrdi[static_cast<std::size_t>(e.CJO)];
    if (carte.EstCarteGluvet()) {
        // Once one of its A, 9 and 10 has been played, neither side can make that Gluvet.
        e.GOI[static_cast<std::size_t>(carte.CC)] = true;
        e.GJI[static_cast<std::size_t>(carte.CC)] = true;
    }
    e.CAQ = 0;
    carte.Animer(7, 7, 100, 100);
    Jeu().JouerSon(e.SP, Effet::CarteJouee);
    if (e.CJJ >= 0) {
        Moteur::Enchainer(Moteur::Etape::OrdiSuit);
    } else {
        Moteur::DeterminerCartesDisponibles();
        e.CJV = false;
    }
}

} // namespace Ordi
