#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

// The program's one shared random generator. Seedable, so tests and tools replay a game.
class Aleatoire {
public:
    Aleatoire() : mMoteur(std::random_device{}()) {}
    void Seed(std::uint64_t graine) { mMoteur.seed(graine); }
    // A whole number from lo to hi, both bounds possible; lo when hi < lo.
    int InRange(int lo, int hi) {
        if (hi <= lo)
            return lo;
        return std::uniform_int_distribution<int>(lo, hi)(mMoteur);
    }
    template <class It> void Shuffle(It debut, It fin) { std::shuffle(debut, fin, mMoteur); }
    std::mt19937_64& Moteur() { return mMoteur; }

private:
    std::mt19937_64 mMoteur;
};
