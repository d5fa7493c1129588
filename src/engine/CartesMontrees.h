#pragma once

// The strength ranks and what one side shows: the queries over a side's 16 cards that the rules
// and the computer opponent share. Each looks only at face-up cards and changes nothing.

#include "table/Carte.h"

#include <array>
#include <memory>

namespace Moteur {

// Strength ranks in winning order: a card takes one of a lower rank of its suit.
enum Rang : int { kSept = 7, kHuit, kValet, kDame, kRoi, kAs, kNeuf, kDix };

// The A, 9 and 10, lowest first: the three cards of a Gluvet.
inline constexpr std::array<int, 3> kRangsGluvet{kAs, kNeuf, kDix};
// Every rank, lowest first.
inline constexpr std::array<int, 8> kRangs{kSept, kHuit, kValet, kDame, kRoi, kAs, kNeuf, kDix};

// One side's cards: 0..7 its top cards, k + 8 the sub card under k.
using Cartes = std::array<std::shared_ptr<Carte>, 16>;

// The card at index i when it lies face up; nullptr for an empty or face-down element.
inline const Carte* FaceVisible(const Cartes& cartes, int i) {
    const auto& carte = cartes[static_cast<std::size_t>(i)];
    return carte && carte->Visible ? carte.get() : nullptr;
}

// The lowest index of a face-up card that meets the condition; -1 when none does.
template <class Condition> int IndexDAbord(const Cartes& cartes, Condition condition) {
    for (int i = 0; i < 16; ++i) {
        const Carte* c = FaceVisible(cartes, i);
        if (c && condition(*c))
            return i;
    }
    return -1;
}

// The number of face-up cards that meet the condition.
template <class Condition> int Compter(const Cartes& cartes, Condition condition) {
    int n = 0;
    for (int i = 0; i < 16; ++i) {
        const Carte* c = FaceVisible(cartes, i);
        if (c && condition(*c))
            ++n;
    }
    return n;
}

// The side's face-up cards of suit s.
int NombreDeCouleur(const Cartes& cartes, int s);
// The side's face-up A, 9 and 10 of suit s (0..3).
int NombreCartesGluvet(const Cartes& cartes, int s);
// 3 when the side shows all three Gluvet cards of suit s, else 0: the Gluvet counter of a suit
// whose Gluvet the side can start.
int TroisCartesGluvet(const Cartes& cartes, int s);

} // namespace Moteur
