/*
 * Small readers that the checks share: the live table state, the suit and rank inside a card code,
 * and the current round of the record with its completed Gluvets.
 */
#pragma once

#include "Simulateur.h"
#include "core/Jeu.h"
#include "table/Carte.h"

#include <QString>

#include <algorithm>
#include <memory>

// What the checks read of the table and of the record, in one place.
namespace Lecture {

using Sim::Cote;

inline EtatJeu& E() {
    return Jeu().Etat();
}

inline int Couleur(const QString& code) {
    return code.left(1).toInt();
}

inline int Rang(const QString& code) {
    return code.mid(1).toInt();
}

using Sim::CodeDe;

inline bool EstCarteGluvet(const std::shared_ptr<Carte>& c, int couleur) {
    return c && c->CC == couleur && c->EstCarteGluvet();
}

inline const Sim::Manche* MancheEnCours(const Sim::Partie& p) {
    return p.manches.empty() ? nullptr : &p.manches.back();
}

// No round counts as 0 completed, which lets Avant call this before the first round exists.
inline int Complets(const Sim::Manche* m, Cote cote) {
    if (!m)
        return 0;
    return static_cast<int>(std::count_if(m->gluvets.begin(), m->gluvets.end(), [&](const auto& g) {
        return g.cote == cote && g.duelComplete > 0;
    }));
}

} // namespace Lecture
