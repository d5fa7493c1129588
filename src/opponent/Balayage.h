#pragma once

// The three ways the rules look through the cards. Each takes the first candidate, in its own
// order, that is face up and meets the rule's condition; a rule names its order so that ties
// fall where the game expects them:
//  - suit first: suits 1..4, then ranks upwards, then indexes 0..15 (the lowest card of the
//    lowest-numbered suit that has one);
//  - rank first: ranks upwards, then indexes 0..15 (among equal ranks, the lower index);
//  - index first: indexes 0..15.
// Face-down cards, the computer's own included, are never candidates.

#include "core/EtatJeu.h"
#include "core/Jeu.h"
#include "engine/CartesMontrees.h"
#include "table/Carte.h"

#include <array>

namespace Ordi::Balayage {

using Main = Moteur::Cartes;
using Moteur::Compter;
using Moteur::FaceVisible;
using Moteur::IndexDAbord;

inline EtatJeu& Etat() {
    return Jeu().Etat();
}
inline const Main& CartesOrdi() {
    return Jeu().Etat().CarteOrdi;
}
inline const Main& CartesJoueur() {
    return Jeu().Etat().CarteJoueur;
}

using enum Moteur::Rang;
inline constexpr std::array<int, 5> kBasses{kSept, kHuit, kValet, kDame, kRoi};
inline constexpr std::array<int, 7> kSansAs{kSept, kHuit, kValet, kDame, kRoi, kNeuf, kDix};

inline constexpr bool kToujours(const Carte&) {
    return true;
}

// Over the computer's cards.
template <class Rangs, class Condition> int RangDAbord(const Rangs& rangs, Condition condition) {
    for (int rang : rangs) {
        int i =
            IndexDAbord(CartesOrdi(), [&](const Carte& c) { return c.CV == rang && condition(c); });
        if (i >= 0)
            return i;
    }
    return -1;
}

// Over the computer's cards, in the suits that couleurPermise lets through.
template <class Rangs, class CouleurPermise, class Condition>
int CouleurDAbord(const Rangs& rangs, CouleurPermise couleurPermise, Condition condition) {
    for (int s = 1; s <= 4; ++s) {
        if (!couleurPermise(s))
            continue;
        int i = RangDAbord(rangs, [&](const Carte& c) { return c.CC == s && condition(c); });
        if (i >= 0)
            return i;
    }
    return -1;
}

inline constexpr bool kToutesCouleurs(int) {
    return true;
}

// The human's led card while the computer follows: its suit c and rank w, fixed for the whole
// clash; both 0 when no card of his lies on the table.
struct Menee {
    int c = 0;
    int w = 0;
};

inline Menee CarteMenee() {
    const EtatJeu& e = Etat();
    if (e.CJJ < 0 || e.CJJ > 15)
        return {};
    const auto& carte = e.CarteJoueur[static_cast<std::size_t>(e.CJJ)];
    if (!carte || carte->CC < 1 || carte->CC > 4)
        return {};
    return {carte->CC, carte->CV};
}

} // namespace Ordi::Balayage
