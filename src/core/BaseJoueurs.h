#pragma once

#include <QDateTime>
#include <QLatin1String>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

// The player database: the encrypted file "PList" in the application folder, with the
// profiles (table Sessions) and the recorded games (table Statistiques). Every routine opens
// a connection of its own and closes it before it returns. A writer that cannot write changes
// nothing and returns false; a reader that cannot read gives "", 0 or false. The routines that
// insert and delete a profile and write or read one of its settings are in
// core/UtilitesPList.h; what the results windows read, in core/ResultatsJoueurs.h.

// Run at start-up: creates the application folder if needed, then, when the file is missing,
// the file with both tables and profile 0 with the names given (whole, or not at all; see
// CreationPList.h). An existing file is never touched: when it cannot be used (another key,
// not a database, cut short, damaged) one line on stderr names it and says why, and the game
// goes on without it, as it does when the file cannot be made.
void SQLCreerPList(const QString& prenom, const QString& nom);

namespace BaseJoueurs {

class Connexion;

// The nine settings of a profile, each a column of its Sessions row.
enum class Reglage { CND, CNF, CSV, ECJ, FEC, SP, SA, VES, VA };

// The setting's column name as stored ("CND" ... "VA"); "" for a value outside the nine.
QLatin1String NomColonne(Reglage reglage);

// A Sessions row, its fields in column order.
struct LigneSessions {
    int NOJ = 0;
    QString PJ, NJ;
    int CND = 0, CNF = 0;
    bool CSV = false, ECJ = false;
    QString FEC;
    bool SP = false, SA = false;
    int VES = 0, VA = 0;
};

struct LigneStatistiques {
    int NOJ = 0, RJ = 0, RO = 0;
    QString DH;
};

// The row of a new profile: its number and names with the settings every new profile starts
// with (the first start's profile 0 and every profile the players window makes).
LigneSessions NouveauProfil(int noj, const QString& prenom, const QString& nom);

// Inserts the row on an open connection; refused when a row of that player number exists.
bool InsererProfil(Connexion& connexion, const LigneSessions& ligne);

// Writes a setting the player has just changed (Utilites::SQLEnregistrerPList): when it is
// not stored, one line on stderr names the setting and says why.
bool SQLEnregistrerReglage(int noj, Reglage reglage, const QVariant& valeur);

// Records a finished game: the player's and the computer's whole points and the local time
// the game ended, written as "yyyy-MM-dd HH:mm:ss". Only for a profile that exists: none is
// recorded for a number whose profile was deleted, by another copy of the game say.
bool SQLEnregistrerPartie(int noj, int rj, int ro,
                          const QDateTime& fin = QDateTime::currentDateTime());

// Every profile row by ascending player number; std::nullopt when the database could not be
// read (a readable database without profiles gives an empty list).
std::optional<std::vector<LigneSessions>> SQLLireSessions();

// The recorded games of one profile, or of all with noj -1, in the database's own order;
// std::nullopt when the database could not be read.
std::optional<std::vector<LigneStatistiques>> SQLLireStatistiques(int noj = -1);

} // namespace BaseJoueurs
