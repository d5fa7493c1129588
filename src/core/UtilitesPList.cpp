/*
 * Reads and writes single settings in Sessions, and inserts or deletes whole profiles. A setting
 * goes through Trouver, which finds its row in kColonnes, and the statement stored there is then
 * bound and run on a connection opened for that call. The readers share LireReglage and fall back
 * to a default on any failure. The writers return false instead, and SQLEnregistrerReglage turns
 * the reason given by SQLEnregistrerPList into a line on stderr.
 */
#include "core/UtilitesPList.h"

#include "core/ConnexionPList.h"
#include "core/RaisonEchec.h"

#include <sqlite3.h>

#include <array>
#include <cstdio>

using BaseJoueurs::Connexion;
using BaseJoueurs::Reglage;
using BaseJoueurs::Requete;

namespace {

// Each setting's column, what it is called in a line on stderr, and its two statements,
// written out whole so that no statement text is ever assembled at run time.
struct Colonne {
    Reglage reglage;
    const char* nom;
    const char* mots;
    const char* lire;
    const char* ecrire;
};

// The column name is pasted in by the preprocessor: FEC gives "SELECT FEC FROM Sessions WHERE NOJ
// = ?1". The player number is ?1 when reading but ?2 when writing, where ?1 is the value, so the
// binding order differs between the two.
#define VALDRIME_COLONNE(c, mots)                                                                  \
    Colonne {                                                                                      \
        Reglage::c, #c, mots, "SELECT " #c " FROM Sessions WHERE NOJ = ?1",                        \
            "UPDATE Sessions SET " #c " = ?1 WHERE NOJ = ?2"                                       \
    }

constexpr std::array<Colonne, 9> kColonnes{
    VALDRIME_COLONNE(CND, "card back"),
    VALDRIME_COLONNE(CNF, "face set"),
    VALDRIME_COLONNE(CSV, "choice of showing the sub cards"),
    VALDRIME_COLONNE(ECJ, "choice of listing the played cards"),
    VALDRIME_COLONNE(FEC, "table colour"),
    VALDRIME_COLONNE(SP, "main sound"),
    VALDRIME_COLONNE(SA, "choice of bird sounds"),
    VALDRIME_COLONNE(VES, "effects volume"),
    VALDRIME_COLONNE(VA, "bird volume")};

#undef VALDRIME_COLONNE

// nullptr for a value outside the nine, which a cast can make.
const Colonne* Trouver(Reglage reglage) {
    for (const Colonne& c : kColonnes)
        if (c.reglage == reglage)
            return &c;
    return nullptr;
}

// Runs the setting's SELECT; the value is given to lire only when exactly one row matched.
template <class T, class F> T LireReglage(int noj, Reglage reglage, T defaut, F lire) {
    const Colonne* colonne = Trouver(reglage);
    if (!colonne)
        return defaut;
    auto connexion = Connexion::Ouvrir();
    if (!connexion)
        return defaut;
    Requete r(*connexion, colonne->lire);
    r.Lier(1, noj);
    int lignes = 0;
    T valeur = defaut;
    // Reads on past the first row in order to count them: two profiles with the same number give
    // the default, not the first one's value.
    while (r.Ligne())
        if (++lignes == 1)
            valeur = lire(r);
    // A value already read is dropped too if the statement did not finish properly.
    if (!r.Terminer() || lignes != 1)
        return defaut;
    return valeur;
}

} // namespace

namespace Utilites {

bool SQLEnregistrerJoueur(const BaseJoueurs::LigneSessions& ligne) {
    auto connexion = Connexion::Ouvrir();
    if (!connexion)
        return false;
    return BaseJoueurs::InsererProfil(*connexion, ligne); // one statement, committed when done
}

bool SQLSupprimerJoueur(int noj) {
    auto connexion = Connexion::Ouvrir();
    if (!connexion)
        return false;
    int profils = 0;
    // Both deletions share one transaction, and returning false from the function reports that a
    // step failed.
    const bool fait = connexion->EnTransaction([&] {
        Requete sessions(*connexion, "DELETE FROM Sessions WHERE NOJ = ?1");
        if (!sessions.Lier(1, noj).Terminer())
            return false;
        // Taken before the second DELETE, since sqlite3_changes reports only the latest completed
        // statement and would otherwise give the number of games.
        profils = sqlite3_changes(connexion->Base());
        Requete statistiques(*connexion, "DELETE FROM Statistiques WHERE NOJ = ?1");
        return statistiques.Lier(1, noj).Terminer();
    });
    return fait && profils > 0; // games left without their profile go too, but report nothing
}

bool SQLEnregistrerPList(int noj, Reglage reglage, const QVariant& valeur, QString* raison) {
    const Colonne* colonne = Trouver(reglage);
    const int type = valeur.typeId();
    const bool entier = type == QMetaType::Int || type == QMetaType::UInt ||
                        type == QMetaType::LongLong || type == QMetaType::ULongLong;
    // Checked before the database is opened, so a refused value or an unknown setting costs no
    // connection. A double, for example, is refused here.
    if (!colonne || (type != QMetaType::Bool && type != QMetaType::QString && !entier)) {
        BaseJoueurs::Dire(raison, QStringLiteral("the value is not one a setting takes"));
        return false;
    }
    auto connexion = Connexion::Ouvrir(raison);
    if (!connexion)
        return false;
    Requete r(*connexion, colonne->ecrire);
    // A yes/no value is bound as text, not as 1 or 0.
    if (type == QMetaType::Bool)
        r.Lier(1, valeur.toBool() ? QStringLiteral("True") : QStringLiteral("False"));
    else if (entier)
        r.Lier(1, valeur.toLongLong());
    else
        r.Lier(1, valeur.toString());
    // The SQLite message is fetched at once, because a later call on the same connection could
    // replace it.
    if (!r.Lier(2, noj).Terminer()) {
        BaseJoueurs::Dire(raison, QStringLiteral("it cannot be written (%1)")
                                      .arg(QString::fromUtf8(sqlite3_errmsg(connexion->Base()))));
        return false;
    }
    // An UPDATE that matches no row still succeeds, so the row count is what reveals a missing
    // profile. SQLite counts a matched row even when its new value equals the old one, so storing
    // the same setting again returns true.
    if (sqlite3_changes(connexion->Base()) == 0) {
        BaseJoueurs::Dire(raison, QStringLiteral("it holds no profile %1").arg(noj));
        return false;
    }
    return true;
}

QString SQLLireChainePList(int noj, Reglage reglage) {
    return LireReglage(noj, reglage, QString(), [](const Requete& r) { return r.Texte(0); });
}

int SQLLireEntierPList(int noj, Reglage reglage) {
    return LireReglage(noj, reglage, 0, [](const Requete& r) { return r.EntierBorne(0); });
}

bool SQLLireBooleenPList(int noj, Reglage reglage) {
    return LireReglage(noj, reglage, false, [](const Requete& r) { return r.Booleen(0); });
}

} // namespace Utilites

namespace BaseJoueurs {

QLatin1String NomColonne(Reglage reglage) {
    const Colonne* c = Trouver(reglage);
    // The result points at a string literal in kColonnes, so it stays valid for the whole run and
    // nobody frees it. A setting outside the table gives an empty name.
    return c ? QLatin1String(c->nom) : QLatin1String();
}

bool SQLEnregistrerReglage(int noj, Reglage reglage, const QVariant& valeur) {
    QString raison;
    if (Utilites::SQLEnregistrerPList(noj, reglage, valeur, &raison))
        return true;
    const Colonne* c = Trouver(reglage);
    // A value not in the table has no wording of its own, so it is named by its number, such as
    // "setting 42".
    const QString nom =
        c ? QLatin1String(c->mots) : QStringLiteral("setting %1").arg(static_cast<int>(reglage));
    // Both texts go into a single arg call, which replaces them in one pass: a "%1" inside the
    // reason is left as it is.
    const QString ligne = QStringLiteral("valdrime: the %1 cannot be stored in the player "
                                         "database: %2; it stays as it was")
                              .arg(nom, raison);
    std::fprintf(stderr, "%s\n", ligne.toLocal8Bit().constData());
    return false;
}

} // namespace BaseJoueurs
