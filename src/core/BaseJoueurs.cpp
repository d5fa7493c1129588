#include "core/BaseJoueurs.h"

#include "core/ConnexionPList.h"
#include "core/CreationPList.h"
#include "core/RaisonEchec.h"
#include "core/Ressources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <limits>

using BaseJoueurs::Connexion;
using BaseJoueurs::Requete;

namespace {

// The statement of each setting column, written out so that no statement text is ever
// assembled from a caller's string.
struct Colonne {
    const char* nom;
    const char* lire;
    const char* ecrire;
};

#define VALDRIME_COLONNE(c)                                                                        \
    Colonne {                                                                                      \
#c, "SELECT " #c " FROM Sessions WHERE NOJ = ?1",                                          \
            "UPDATE Sessions SET " #c " = ?1 WHERE NOJ = ?2"                                       \
    }

constexpr std::array<Colonne, 9> kColonnes{
    VALDRIME_COLONNE(CND), VALDRIME_COLONNE(CNF), VALDRIME_COLONNE(CSV),
    VALDRIME_COLONNE(ECJ), VALDRIME_COLONNE(FEC), VALDRIME_COLONNE(SP),
    VALDRIME_COLONNE(SA),  VALDRIME_COLONNE(VES), VALDRIME_COLONNE(VA)};

// What each setting is called in a line on stderr.
QString NomReglage(const QString& colonne) {
    static const std::array<std::pair<const char*, const char*>, 9> kNoms = {{
        {"CND", "card back"},
        {"CNF", "face set"},
        {"CSV", "choice of showing the sub cards"},
        {"ECJ", "choice of listing the played cards"},
        {"FEC", "table colour"},
        {"SP", "main sound"},
        {"SA", "choice of bird sounds"},
        {"VES", "effects volume"},
        {"VA", "bird volume"},
    }};
    for (const auto& [c, nom] : kNoms)
        if (colonne == QLatin1String(c))
            return QLatin1String(nom);
    return QStringLiteral("setting %1").arg(colonne);
}

const Colonne* TrouverColonne(const QString& nom) {
    for (const Colonne& c : kColonnes)
        if (nom == QLatin1String(c.nom))
            return &c;
    return nullptr;
}

constexpr const char* kCreerSessions =
    "CREATE TABLE Sessions (NOJ integer, PJ string, NJ string, CND integer, CNF integer, "
    "CSV boolean, ECJ boolean, FEC integer, SP boolean, SA boolean, VES integer, VA integer)";
constexpr const char* kCreerStatistiques =
    "CREATE TABLE Statistiques (NOJ integer, RJ integer, RO integer, DH string)";

int VersInt(qint64 v) {
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

bool LireBooleen(const Requete& r, int colonne) {
    switch (r.Type(colonne)) {
    case SQLITE_INTEGER:
        return r.Entier(colonne) != 0;
    case SQLITE_FLOAT:
        return r.Reel(colonne) != 0.0;
    case SQLITE_TEXT: {
        const QString t = r.Texte(colonne).trimmed();
        return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
               t == QLatin1String("1");
    }
    default:
        return false;
    }
}

// Runs the setting's SELECT; the value is given to lire only when exactly one row matched.
template <class T, class F> T LireReglage(int noj, const QString& colonne, T defaut, F lire) {
    const Colonne* c = TrouverColonne(colonne);
    if (!c)
        return defaut;
    auto connexion = Connexion::Ouvrir();
    if (!connexion)
        return defaut;
    Requete r(*connexion, c->lire);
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

// Inserts the profile row on an open connection; false when it is refused or fails.
bool InsererJoueur(Connexion& connexion, const Utilites::LigneSessions& l) {
    Requete r(connexion,
              "INSERT INTO Sessions (NOJ, PJ, NJ, CND, CNF, CSV, ECJ, FEC, SP, SA, VES, VA) "
              "SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12 "
              "WHERE NOT EXISTS (SELECT 1 FROM Sessions WHERE NOJ = ?1)");
    r.Lier(1, l.NOJ).Lier(2, l.PJ).Lier(3, l.NJ).Lier(4, l.CND).Lier(5, l.CNF);
    r.Lier(6, l.CSV ? 1 : 0).Lier(7, l.ECJ ? 1 : 0).Lier(8, l.FEC);
    r.Lier(9, l.SP ? 1 : 0).Lier(10, l.SA ? 1 : 0).Lier(11, l.VES).Lier(12, l.VA);
    return r.Terminer() && sqlite3_changes(connexion.Base()) == 1;
}

Utilites::LigneSessions NouveauProfil(int noj, const QString& prenom, const QString& nom) {
    Utilites::LigneSessions l;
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

// One line on stderr: a database the game starts without, or a change it did not keep.
void Signaler(const QString& ligne) {
    std::fprintf(stderr, "%s\n", ligne.toLocal8Bit().constData());
}

bool CreerDossier(const QString& dossier) {
    if (QFileInfo(dossier).isDir())
        return true;
    if (!QDir().mkpath(dossier))
        return false;
    QFile::setPermissions(dossier,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

std::optional<std::vector<Utilites::LigneStatistiques>> LireStatistiques(const char* sql, int noj) {
    auto connexion = Connexion::Ouvrir();
    if (!connexion)
        return std::nullopt;
    Requete r(*connexion, sql);
    if (noj >= 0)
        r.Lier(1, noj);
    std::vector<Utilites::LigneStatistiques> lignes;
    while (r.Ligne())
        lignes.push_back(
            {VersInt(r.Entier(0)), VersInt(r.Entier(1)), VersInt(r.Entier(2)), r.Texte(3)});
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
    const auto remplir = [&](Connexion& connexion) {
        return connexion.Executer(kCreerSessions) && connexion.Executer(kCreerStatistiques) &&
               InsererJoueur(connexion, NouveauProfil(0, prenom, nom));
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
        raison = BaseJoueurs::RaisonInutilisable();
        if (!raison.isEmpty())
            Signaler(QStringLiteral("valdrime: the player database %1 cannot be used: %2; it is "
                                    "left as it is")
                         .arg(chemin, raison));
        return;
    }
}

namespace Utilites {

QString NomApp(const QString& nomAffiche) {
    const auto titre = [](const QString& s) {
        QString r = s.toLower();
        bool debut = true;
        for (QChar& c : r) {
            if (debut && c.isLetter())
                c = c.toUpper();
            debut = c.isSpace();
        }
        return r;
    };
    QString nom = titre(nomAffiche.toLower().remove(QStringLiteral("debug")));
    return titre(nom.toLower().remove(QLatin1Char('.')));
}

QString NomApp() {
    const QString exe = Ressources::Executable();
    return NomApp(exe.isEmpty() ? QStringLiteral("Valdrime") : QFileInfo(exe).fileName());
}

bool EstColonneReglage(const QString& colonne) {
    return TrouverColonne(colonne) != nullptr;
}

bool SQLEnregistrerJoueur(int NOJ, const QString& PJ, const QString& NJ, int CND, int CNF, bool CSV,
                          bool ECJ, const QString& FEC, bool SP, bool SA, int VES, int VA) {
    auto connexion = Connexion::Ouvrir();
    if (!connexion)
        return false;
    const LigneSessions l{NOJ, PJ, NJ, CND, CNF, CSV, ECJ, FEC, SP, SA, VES, VA};
    return InsererJoueur(*connexion, l); // a single statement, committed when it completes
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

bool SQLEnregistrerPList(int noj, const QString& colonne, const QVariant& valeur, QString* raison) {
    const Colonne* c = TrouverColonne(colonne);
    const int type = valeur.typeId();
    const bool entier = type == QMetaType::Int || type == QMetaType::UInt ||
                        type == QMetaType::LongLong || type == QMetaType::ULongLong;
    if (!c || (type != QMetaType::Bool && type != QMetaType::QString && !entier)) {
        BaseJoueurs::Dire(raison, QStringLiteral("the value is not one a setting takes"));
        return false;
    }
    auto connexion = Connexion::Ouvrir(raison);
    if (!connexion)
        return false;
    Requete r(*connexion, c->ecrire);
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

bool SQLEnregistrerReglage(int noj, const QString& colonne, const QVariant& valeur) {
    QString raison;
    if (SQLEnregistrerPList(noj, colonne, valeur, &raison))
        return true;
    Signaler(QStringLiteral("valdrime: the %1 cannot be stored in the player database: %2; it "
                            "stays as it was")
                 .arg(NomReglage(colonne), raison));
    return false;
}

QString SQLLireChainePList(int noj, const QString& colonne) {
    return LireReglage(noj, colonne, QString(), [](const Requete& r) { return r.Texte(0); });
}

int SQLLireEntierPList(int noj, const QString& colonne) {
    return LireReglage(noj, colonne, 0, [](const Requete& r) { return VersInt(r.Entier(0)); });
}

bool SQLLireBooleenPList(int noj, const QString& colonne) {
    return LireReglage(noj, colonne, false, [](const Requete& r) { return LireBooleen(r, 0); });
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
        l.NOJ = VersInt(r.Entier(0));
        l.PJ = r.Texte(1);
        l.NJ = r.Texte(2);
        l.CND = VersInt(r.Entier(3));
        l.CNF = VersInt(r.Entier(4));
        l.CSV = LireBooleen(r, 5);
        l.ECJ = LireBooleen(r, 6);
        l.FEC = r.Texte(7);
        l.SP = LireBooleen(r, 8);
        l.SA = LireBooleen(r, 9);
        l.VES = VersInt(r.Entier(10));
        l.VA = VersInt(r.Entier(11));
        lignes.push_back(std::move(l));
    }
    if (!r.Terminer())
        return std::nullopt;
    return lignes;
}

std::optional<std::vector<LigneStatistiques>> SQLLireStatistiques(int noj) {
    if (noj < 0)
        return LireStatistiques("SELECT NOJ, RJ, RO, DH FROM Statistiques", -1);
    return LireStatistiques("SELECT NOJ, RJ, RO, DH FROM Statistiques WHERE NOJ = ?1", noj);
}

std::optional<std::vector<LigneStatistiques>> SQLLireClassement() {
    // Ranked on the score as every reader takes it, a text that is no number counting as 0.
    return LireStatistiques("SELECT NOJ, RJ, RO, DH FROM Statistiques "
                            "ORDER BY IFNULL(CAST(RJ AS INTEGER), 0) DESC, rowid",
                            -1);
}

} // namespace Utilites
