#pragma once

#include <QPoint>
#include <QString>

#include <span>
#include <vector>

struct EtatJeu;

// The player-selection panel's tiles: one per stored profile, in ascending player-number order,
// on the cells of a 5 x 5 tile grid that depend on how many profiles there are.
namespace PanneauSessions {

inline constexpr int kMaxTuiles = 9;

// One stored profile as the panel needs it.
struct Profil {
    int NOJ = 0;
    QString PJ; // first name
    QString NJ; // family name
};

// The cells (column, row) of tiles 0, 1, ... for `nombre` profiles; empty outside 1..9.
std::span<const QPoint> Cellules(int nombre);

// Replaces the tiles of `etat` by one tile per profile of `profils`, taken in order: a profile
// whose player number is outside 0..8 is skipped and no more than nine are kept. NTJ becomes
// the number of tiles and Session holds exactly them.
void CreerTuiles(EtatJeu& etat, const std::vector<Profil>& profils);

} // namespace PanneauSessions
