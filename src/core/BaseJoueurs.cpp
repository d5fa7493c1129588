/*
 * Creates the player database at start-up, then stores and reads its rows. SQLCreerPList makes
 * sure of a folder and a key, then hands CreerSiAbsent a function that fills the new file with
 * both tables and the first profile. The readers and SQLEnregistrerPartie each run one Requete on
 * a fresh Connexion, while InsererProfil works on its caller's. Since Ligne returns false both at
 * the end and on an error, success is judged by Terminer, and the inserts also check the count of
 * changed rows.
 */
#include "core/BaseJoueurs.h"

#include "core/ConnexionPList.h"
#include "core/CreationPList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstdio>

using BaseJoueurs::Connexion;
using BaseJoueurs::Requete;

namespace {

// FEC is declared integer yet receives text such as "&c99330000"; SQLite keeps text that does not
// look like a number as text, so it reads back unchanged.
constexpr const char* kCreerSessions =
    "CREATE TABLE Sessions (NOJ integer, PJ string, NJ string, CND integer, CNF integer, "
    "CSV boolean, ECJ boolean, FEC integer, SP boolean, SA boolean, VES integer, VA integer)";
constexpr const char* kCreerStatistiques =
    "CREATE TABLE Statistiques (NOJ integer, RJ integer, RO integer, DH string)";

// One line on stderr: a database the game starts without.
void Signaler(const QString& ligne) {
    std::fprintf(stderr, "%s\n", ligne.toLocal8Bit().constData());
}

// Only a folder made here is restricted to its owner; one that already exists keeps its rights.
bool CreerDossier(const QString& dossier) {
    if (QFileInfo(dossier).isDir())
        return true;
    if (!QDir().mkpath(dossier))
        return false;
    QFile::setPermissions(dossier,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

// The SQL must contain ?1 exactly when noj is 0 or more: binding a parameter the statement lacks
// fails, and the result is then std::nullopt.
std::optional<std::vector<BaseJoueurs::LigneStatistiques>> LireStatistiques(const char* sql,
                                                                            int noj) {
    auto connexion = Connexion::Ouvrir();
    if (!connexion)
        return std::nullopt;
    Requete r(*connexion, sql);
    if (noj >= 0)
        r.Lier(1, noj);
    std::vector<BaseJoueurs::LigneStatistiques> lignes;
    while (r.Ligne())
        lignes.push_back({r.EntierBorne(0), r.EntierBorne(1), r.EntierBorne(2), r.Texte(3)});
    // An error part way discards the rows already read, so a caller never takes a partial list for
    // a whole one.
    if (!r.Terminer())
        return std::nullopt;
    return lignes;
}

} // namespace

void SQLCreerPList(const QString& prenom, const QString& nom) {
    const QString dossier = BaseJoueurs::Dossier();
    if (dossier.isEmpty()) {
        Signaler("valdrime: the user has no application-data folder; the player database is not "
                 "used");
        return;
    }
    // Checked before the folder is made, so without a key none is created.
    if (!BaseJoueurs::CleInstallee()) // which says so itself
        return;
    if (!CreerDossier(dossier)) {
        Signaler(QStringLiteral("valdrime: the folder %1 cannot be made; the player database is "
                                "not used")
                     .arg(dossier));
        return;
    }
    const QString chemin = BaseJoueurs::Fichier();
    QString raison;
    // The tables must exist before the row goes in; the first step that fails skips the rest and
    // returns false.
    const auto remplir = [&](Connexion& connexion) {
        return connexion.Executer(kCreerSessions) && connexion.Executer(kCreerStatistiques) &&
               BaseJoueurs::InsererProfil(connexion, BaseJoueurs::NouveauProfil(0, prenom, nom));
    };
    switch (BaseJoueurs::CreerSiAbsent(chemin, remplir, &raison)) {
    case BaseJoueurs::IssueCreation::Cree:
        return;
    case BaseJoueurs::IssueCreation::Echec:
        Signaler(QStringLiteral("valdrime: the player database %1 cannot be created: %2")
                     .arg(chemin, raison));
        return;
    case BaseJoueurs::IssueCreation::Cachee:
        Signaler(QStringLiteral("valdrime: the player database %1 cannot be reached: %2; the "
                                "player database is not used")
                     .arg(chemin, raison));
        return;
    case BaseJoueurs::IssueCreation::Existant:
        // An empty reason means the existing file can be used, so nothing is printed.
        raison = BaseJoueurs::RaisonInutilisable();
        if (!raison.isEmpty())
            Signaler(QStringLiteral("valdrime: the player database %1 cannot be used: %2; it is "
                                    "left as it is")
                         .arg(chemin, raison));
        return;
    }
}

namespace BaseJoueurs {

LigneSessions NouveauProfil(int noj, const QString& prenom, const QString& nom) {
    LigneSessions l;
    l.NOJ = noj;
    l.PJ = prenom;
    l.NJ = nom;
    l.CND = 1;
    l.CNF = 1;
    l.CSV = true;
    l.ECJ = false;
    l.FEC = QStringLiteral("&c99330000");
    l.SP = true;
    l.SA = true;
    l.VES = 100;
    l.VA = 50;
    return l;
}

// When the number is taken, the SELECT yields no row and the statement still finishes without
// error; only the change count, 0 instead of 1, reveals the refusal. Terminer is tested first
// because a failed statement would leave the count of an earlier one.
bool InsererProfil(Connexion& connexion, const LigneSessions& l) {
    Requete r(connexion,
              "INSERT INTO Sessions (NOJ, PJ, NJ, CND, CNF, CSV, ECJ, FEC, SP, SA, VES, VA) "
              "SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12 "
              "WHERE NOT EXISTS (SELECT 1 FROM Sessions WHERE NOJ = ?1)");
    r.Lier(1, l.NOJ).Lier(2, l.PJ).Lier(3, l.NJ).Lier(4, l.CND).Lier(5, l.CNF);
    r.Lier(6, l.CSV ? 1 : 0).Lier(7, l.ECJ ? 1 : 0).Lier(8, l.FEC);
    r.Lier(9, l.SP ? 1 : 0).Lier(10, l.SA ? 1 : 0).Lier(11, l.VES).Lier(12, l.VA);
    return r.Terminer() && sqlite3_changes(connexion.Base()) == 1;
}

bool SQLEnregistrerPartie(int noj, int rj, int ro, const QDateTime& fin) {
    auto connexion = Connexion::Ouvrir();
    if (!connexion)
        return false;
    // In the one statement: another copy of the game may have deleted the profile meanwhile,
    // and a result left behind would go to the next profile made in its slot.
    Requete r(*connexion, "INSERT INTO Statistiques (NOJ, RJ, RO, DH) "
                          "SELECT ?1, ?2, ?3, ?4 "
                          "WHERE EXISTS (SELECT 1 FROM Sessions WHERE NOJ = ?1)");
    r.Lier(1, noj).Lier(2, rj).Lier(3, ro);
    // A missing profile gives 0 changes, hence false, although the statement itself succeeded.
    return r.Lier(4, fin.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))).Terminer() &&
           sqlite3_changes(connexion->Base()) == 1;
}

std::optional<std::vector<LigneSessions>> SQLLireSessions() {
    auto connexion = Connexion::Ouvrir();
    if (!connexion)
        return std::nullopt;
    Requete r(*connexion, "SELECT NOJ, PJ, NJ, CND, CNF, CSV, ECJ, FEC, SP, SA, VES, VA "
                          "FROM Sessions ORDER BY NOJ");
    std::vector<LigneSessions> lignes;
    while (r.Ligne()) {
        LigneSessions l;
        // The indices follow the SELECT list above, so a column added or moved there must be
        // matched here. EntierBorne clamps a stored number beyond the int range instead of
        // wrapping it.
        l.NOJ = r.EntierBorne(0);
        l.PJ = r.Texte(1);
        l.NJ = r.Texte(2);
        l.CND = r.EntierBorne(3);
        l.CNF = r.EntierBorne(4);
        l.CSV = r.Booleen(5);
        l.ECJ = r.Booleen(6);
        l.FEC = r.Texte(7);
        l.SP = r.Booleen(8);
        l.SA = r.Booleen(9);
        l.VES = r.EntierBorne(10);
        l.VA = r.EntierBorne(11);
        lignes.push_back(std::move(l));
    }
    // Tells a table without rows, which returns an empty list, from a read that failed.
    if (!r.Terminer())
        return std::nullopt;
    return lignes;
}

// Any negative number, not just -1, selects all profiles; 0 is a real profile and is filtered like
// the others.
std::optional<std::vector<LigneStatistiques>> SQLLireStatistiques(int noj) {
    if (noj < 0)
        return LireStatistiques("SELECT NOJ, RJ, RO, DH FROM Statistiques", -1);
    return LireStatistiques("SELECT NOJ, RJ, RO, DH FROM Statistiques WHERE NOJ = ?1", noj);
}

} // namespace BaseJoueurs
