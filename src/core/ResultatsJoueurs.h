#pragma once

#include <QString>

#include <optional>
#include <vector>

// What the statistics and top-players windows read of the recorded games (table Statistiques),
// each on a connection of its own. A field that does not read as a number counts as 0, as it
// would read one row at a time.
namespace ResultatsJoueurs {

// The figures of a selection of recorded games; all 0 for an empty selection.
struct BilanParties {
    qint64 parties = 0;        // games
    qint64 victoires = 0;      // games the player won (his score strictly above the computer's)
    qint64 somme = 0;          // the player's scores added up
    qint64 sommeVictoires = 0; // the same over the won games only
    int meilleur = 0;          // the best score, never below 0
    int pire = 0;              // the worst score
};

// The games of profile `noj`, or of every profile when `noj` is negative, in one aggregate
// statement; std::nullopt when the database or the statement could not be read.
std::optional<BilanParties> SQLLireBilan(int noj);

// One recorded result with the names of the profile that played it; both names are empty when
// the profile's row is missing (only a damaged store holds such a result).
struct ResultatClasse {
    int NOJ = 0;
    int RJ = 0;
    QString DH;
    QString PJ, NJ;
};

// The `nombre` best results, best first, equal scores in the order they were recorded; fewer
// when fewer games are recorded; std::nullopt when the database could not be read.
std::optional<std::vector<ResultatClasse>> SQLLireMeilleursResultats(int nombre);

} // namespace ResultatsJoueurs
