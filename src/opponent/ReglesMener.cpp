// The lead rules: the card with which the computer opens a clash. IASelection runs them in
// chain order once the human's Gluvet counters have been rewritten from his face-up cards.

#include "opponent/Balayage.h"
#include "opponent/Ordi.h"

using namespace Ordi::Balayage;

namespace {

bool Maitre(const Carte& c) {
    return Ordi::IA_CarteOrdiMaitre(c.CV, c.CC);
}

int NombreJoueur(int s) {
    return Ordi::IA__NombreCarteJoueurDeCouleur(s);
}

// The suit of the first face-up ace of the human that he shows with exactly `nombre` cards of
// its suit, or 0. Aces with another count are passed over; the first match ends the search,
// whether or not the computer can then take that ace.
int CouleurAsDuJoueur(int nombre) {
    const Main& joueur = CartesJoueur();
    int i = IndexDAbord(
        joueur, [=](const Carte& c) { return c.CV == kAs && NombreJoueur(c.CC) == nombre; });
    return i < 0 ? 0 : joueur[static_cast<std::size_t>(i)]->CC;
}

int NombreGluvetJoueur(int s) {
    return Moteur::NombreCartesGluvet(CartesJoueur(), s);
}

} // namespace

namespace Ordi {

// The human shows an ace with one other card of its suit: lead the 10 first (keeping the 9),
// so that a later lead may find the ace alone.
int IA_1VolerAsEn2(int choix) {
    if (choix != -1)
        return choix;
    int s = CouleurAsDuJoueur(2);
    if (s == 0 || IA_CarteOrdiVisible(kNeuf, s) < 0)
        return -1;
    return IA_CarteOrdiVisible(kDix, s);
}

// The human shows an ace alone in its suit: he must give it to the 9, else to the 10.
int IA_1VolerAs(int choix) {
    if (choix != -1)
        return choix;
    int s = CouleurAsDuJoueur(1);
    if (s == 0)
        return -1;
    int neuf = IA_CarteOrdiVisible(kNeuf, s);
    return neuf >= 0 ? neuf : IA_CarteOrdiVisible(kDix, s);
}

// An ace that can no longer serve a Gluvet and that no face-up 9 or 10 of the human beats.
int IA_1SauverAs(int choix) {
    if (choix != -1)
        return choix;
    const EtatJeu& e = Etat();
    return IndexDAbord(CartesOrdi(), [&](const Carte& c) {
        return c.CV == kAs && e.GOI[static_cast<std::size_t>(c.CC)] && Maitre(c);
    });
}

// A low card of a suit the human shows none of.
int IA_1CouleurAbsente(int choix) {
    if (choix != -1)
        return choix;
    return CouleurDAbord(
        kBasses, [](int s) { return NombreJoueur(s) == 0; }, kToujours);
}

int IA_1CarteGagnante(int choix) {
    if (choix != -1)
        return choix;
    return CouleurDAbord(kBasses, kToutesCouleurs, Maitre);
}

// A master A, 9 or 10 of a suit whose Gluvet is lost, where the human shows at most one card.
int IA_1HauteGagnante(int choix) {
    if (choix != -1)
        return choix;
    const EtatJeu& e = Etat();
    return CouleurDAbord(
        Moteur::kRangsGluvet, [&](int s) { return e.GOI[static_cast<std::size_t>(s)]; },
        [](const Carte& c) { return Maitre(c) && NombreJoueur(c.CC) < 2; });
}

int IA_1TouteCarteGagnante(int choix) {
    if (choix != -1)
        return choix;
    return CouleurDAbord(Moteur::kRangs, kToutesCouleurs, Maitre);
}

// The human shows exactly two cards of a suit, both Gluvet cards: lead a low card of it to
// draw one of them out before the third turns up.
int IA_1BriserGluvetPossible(int choix) {
    if (choix != -1)
        return choix;
    const EtatJeu& e = Etat();
    return CouleurDAbord(
        kBasses,
        [&](int s) {
            return !e.GJI[static_cast<std::size_t>(s)] && NombreJoueur(s) == 2 &&
                   NombreGluvetJoueur(s) == 2;
        },
        kToujours);
}

// A cheap card of a suit whose Gluvet is lost, away from a suit where the human shows a trio.
int IA_1SeCoucherEvitantGluvet(int choix) {
    if (choix != -1)
        return choix;
    const EtatJeu& e = Etat();
    return RangDAbord(kSansAs, [&](const Carte& c) {
        auto s = static_cast<std::size_t>(c.CC);
        return e.GOI[s] && e.GJEC[s] == 0;
    });
}

int IA_1SeCoucher(int choix) {
    if (choix != -1)
        return choix;
    const EtatJeu& e = Etat();
    return RangDAbord(kSansAs,
                      [&](const Carte& c) { return e.GOI[static_cast<std::size_t>(c.CC)]; });
}

// The last lead rule: the lowest card of the lowest-numbered suit the computer shows.
int IA_1SeCoucherDernierRecours(int choix) {
    if (choix != -1)
        return choix;
    return CouleurDAbord(Moteur::kRangs, kToutesCouleurs, kToujours);
}

} // namespace Ordi
