#include "core/ResultatsJoueurs.h"

#include "core/ConnexionPList.h"

#include <algorithm>

using BaseJoueurs::Connexion;
using BaseJoueurs::Requete;

namespace {

// Every figure in one pass: each row's scores read as integers first (a NULL or a text that is
// not a number is 0), so that the sums of an empty selection are 0 rather than NULL.
constexpr const char* kBilan =
    "SELECT COUNT(*), IFNULL(SUM(gagne), 0), IFNULL(SUM(rj), 0), IFNULL(SUM(gagne * rj), 0), "
    "IFNULL(MAX(rj), 0), IFNULL(MIN(rj), 0) "
    "FROM (SELECT IFNULL(CAST(RJ AS INTEGER), 0) AS rj, "
    "IFNULL(CAST(RO AS INTEGER), 0) < IFNULL(CAST(RJ AS INTEGER), 0) AS gagne "
    "FROM Statistiques WHERE ?1 < 0 OR NOJ = ?1)";

// The ranking is cut to its first rows before the names are looked up, so a large table costs
// one sort and only those few look-ups. A name is looked up by player number, never joined: a
// number stored twice in Sessions must not repeat a result. The scores are ranked as the
// statistics read them: a text that is no number counts as 0, it does not outrank them all.
constexpr const char* kClassement =
    "SELECT t.NOJ, t.score, t.DH, "
    "(SELECT PJ FROM Sessions WHERE NOJ = t.NOJ ORDER BY rowid LIMIT 1), "
    "(SELECT NJ FROM Sessions WHERE NOJ = t.NOJ ORDER BY rowid LIMIT 1) "
    "FROM (SELECT rowid AS ordre, NOJ, IFNULL(CAST(RJ AS INTEGER), 0) AS score, DH "
    "FROM Statistiques ORDER BY score DESC, rowid LIMIT ?1) AS t "
    "ORDER BY t.score DESC, t.ordre";

} // namespace

namespace ResultatsJoueurs {

std::optional<BilanParties> SQLLireBilan(int noj) {
    auto connexion = Connexion::Ouvrir();
    if (!connexion)
        return std::nullopt;
    Requete r(*connexion, kBilan);
    r.Lier(1, noj < 0 ? -1 : noj);
    if (!r.Ligne())
        return std::nullopt;
    BilanParties b;
    b.parties = r.Entier(0);
    b.victoires = r.Entier(1);
    b.somme = r.Entier(2);
    b.sommeVictoires = r.Entier(3);
    b.meilleur = std::max(0, r.EntierBorne(4));
    b.pire = r.EntierBorne(5);
    if (!r.Terminer())
        return std::nullopt;
    return b;
}

std::optional<std::vector<ResultatClasse>> SQLLireMeilleursResultats(int nombre) {
    auto connexion = Connexion::Ouvrir();
    if (!connexion)
        return std::nullopt;
    Requete r(*connexion, kClassement);
    r.Lier(1, std::max(0, nombre));
    std::vector<ResultatClasse> resultats;
    while (r.Ligne())
        resultats.push_back(
            {r.EntierBorne(0), r.EntierBorne(1), r.Texte(2), r.Texte(3), r.Texte(4)});
    if (!r.Terminer())
        return std::nullopt;
    return resultats;
}

} // namespace ResultatsJoueurs
