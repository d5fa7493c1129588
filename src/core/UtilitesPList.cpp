#include "core/UtilitesPList.h"

#include "core/ConnexionPList.h"
#include "core/RaisonEchec.h"

#include <sqlite3.h>

#include <array>

using BaseJoueurs::Connexion;
using BaseJoueurs::Reglage;
using BaseJoueurs::Requete;

namespace {

// The two statements of each setting, written out whole so that no statement text is ever
// assembled at run time.
struct Instructions {
    Reglage reglage;
    const char* lire;
    const char* ecrire;
};

#define VALDRIME_COLONNE(c)                                                                        \
    Instructions {                                                                                 \
        Reglage::c, "SELECT " #c " FROM Sessions WHERE NOJ = ?1",                                  \
            "UPDATE Sessions SET " #c " = ?1 WHERE NOJ = ?2"                                       \
    }

constexpr std::array<Instructions, 9> kInstructions{
    VALDRIME_COLONNE(CND), VALDRIME_COLONNE(CNF), VALDRIME_COLONNE(CSV),
    VALDRIME_COLONNE(ECJ), VALDRIME_COLONNE(FEC), VALDRIME_COLONNE(SP),
    VALDRIME_COLONNE(SA),  VALDRIME_COLONNE(VES), VALDRIME_COLONNE(VA)};

#undef VALDRIME_COLONNE

// nullptr for a value outside the nine, which a cast can make.
const Instructions* Trouver(Reglage reglage) {
    for (const Instructions& i : kInstructions)
        if (i.reglage == reglage)
            return &i;
    return nullptr;
}

// Runs the setting's SELECT; the value is given to lire only when exactly one row matched.
template <class T, class F> T LireReglage(int noj, Reglage reglage, T defaut, F lire) {
    const Instructions* instructions = Trouver(reglage);
    if (!instructions)
        return defaut;
    auto connexion = Connexion::Ouvrir();
    if (!connexion)
        return defaut;
    Requete r(*connexion, instructions->lire);
    r.Lier(1, noj);
    int lignes = 0;
    T valeur = defaut;
    while (r.Ligne())
        if (++lignes == 1)
            valeur = lire(r);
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
    const bool fait = connexion->EnTransaction([&] {
        Requete sessions(*connexion, "DELETE FROM Sessions WHERE NOJ = ?1");
        if (!sessions.Lier(1, noj).Terminer())
            return false;
        profils = sqlite3_changes(connexion->Base());
        Requete statistiques(*connexion, "DELETE FROM Statistiques WHERE NOJ = ?1");
        return statistiques.Lier(1, noj).Terminer();
    });
    return fait && profils > 0; // games left without their profile go too, but report nothing
}

bool SQLEnregistrerPList(int noj, Reglage reglage, const QVariant& valeur, QString* raison) {
    const Instructions* instructions = Trouver(reglage);
    const int type = valeur.typeId();
    const bool entier = type == QMetaType::Int || type == QMetaType::UInt ||
                        type == QMetaType::LongLong || type == QMetaType::ULongLong;
    if (!instructions || (type != QMetaType::Bool && type != QMetaType::QString && !entier)) {
        BaseJoueurs::Dire(raison, QStringLiteral("the value is not one a setting takes"));
        return false;
    }
    auto connexion = Connexion::Ouvrir(raison);
    if (!connexion)
        return false;
    Requete r(*connexion, instructions->ecrire);
    if (type == QMetaType::Bool)
        r.Lier(1, valeur.toBool() ? QStringLiteral("True") : QStringLiteral("False"));
    else if (entier)
        r.Lier(1, valeur.toLongLong());
    else
        r.Lier(1, valeur.toString());
    if (!r.Lier(2, noj).Terminer()) {
        BaseJoueurs::Dire(raison, QStringLiteral("it cannot be written (%1)")
                                      .arg(QString::fromUtf8(sqlite3_errmsg(connexion->Base()))));
        return false;
    }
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
