/*
 * Turns stored profiles into the player tiles of the selection panel. Profiles are filtered and
 * counted before any tile is made, because the whole layout depends on the final count; a fixed
 * table then gives each tile its cell by its position in the list.
 */
#include "windows/table/PanneauSessions.h"

#include "core/EtatJeu.h"
#include "table/Joueur.h"

#include <array>

namespace PanneauSessions {

namespace {

using Ligne = std::array<QPoint, kMaxTuiles>;

// Row by row from the top, left to right within a row; only the first `n` cells of line n count.
const std::array<Ligne, kMaxTuiles + 1> kCellules = {{
    {},
    {{{2, 2}}},
    {{{1, 2}, {3, 2}}},
    {{{0, 2}, {2, 2}, {4, 2}}},
    {{{1, 1}, {3, 1}, {1, 3}, {3, 3}}},
    {{{0, 1}, {2, 1}, {4, 1}, {1, 3}, {3, 3}}},
    {{{0, 1}, {2, 1}, {4, 1}, {0, 3}, {2, 3}, {4, 3}}},
    {{{1, 0}, {3, 0}, {0, 2}, {2, 2}, {4, 2}, {1, 4}, {3, 4}}},
    {{{0, 0}, {2, 0}, {4, 0}, {1, 2}, {3, 2}, {0, 4}, {2, 4}, {4, 4}}},
    {{{0, 0}, {2, 0}, {4, 0}, {0, 2}, {2, 2}, {4, 2}, {0, 4}, {2, 4}, {4, 4}}},
}};

} // namespace

std::span<const QPoint> Cellules(int nombre) {
    if (nombre < 1 || nombre > kMaxTuiles)
        return {};
    // The span points into the constant table, so it outlives the call. For 4 it covers (1,1),
    // (3,1), (1,3) and (3,3), not the unused cells after them.
    return std::span<const QPoint>(kCellules[nombre].data(), static_cast<std::size_t>(nombre));
}

void CreerTuiles(EtatJeu& etat, const std::vector<Profil>& profils) {
    std::vector<const Profil*> retenus;
    for (const Profil& p : profils) {
        if (p.NOJ < 0 || p.NOJ > 8)
            continue;
        retenus.push_back(&p);
        // Stopping here keeps the count within the table; a tenth entry would make Cellules return
        // an empty span that the loop below still indexes.
        if (retenus.size() == kMaxTuiles)
            break;
    }
    const int n = static_cast<int>(retenus.size());
    const std::span<const QPoint> cellules = Cellules(n);
    etat.Session.assign(retenus.size(), nullptr);
    for (int k = 0; k < n; ++k) {
        const Profil& p = *retenus[k];
        etat.Session[k] =
            std::make_shared<Joueur>(cellules[k].x(), cellules[k].y(), p.NOJ, p.PJ, p.NJ);
    }
    etat.NTJ = n;
}

} // namespace PanneauSessions
