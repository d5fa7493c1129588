#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

// The player database: the encrypted file "PList" in the application folder, with the
// profiles (table Sessions) and the recorded games (table Statistiques). Every routine opens
// a connection of its own and closes it before it returns. A writer that cannot write changes
// nothing and returns false; a reader that cannot read gives "", 0 or false.

// Run at start-up: creates the application folder if needed, then, when the file is missing,
// the file with both tables and profile 0 with the names given (whole, or not at all; see
// CreationPList.h). An existing file is never touched: when it cannot be used (another key,
// not a database, cut short, damaged) one line on stderr names it and says why, and the game
// goes on without it, as it does when the file cannot be made.
void SQLCreerPList(const QString& prenom, const QString& nom);

namespace Utilites {

// The application folder's name, from the executable's name ("valdrime", "Valdrime.debug"
// and "VALDRIME" all give "Valdrime").
QString NomApp();
QString NomApp(const QString& nomAffiche);

// The writers return true only when the change is committed: the row stored, deleted or
// updated. False when the database cannot be opened or written, or there was nothing to
// change (no profile of that number, or a refused value).

// Inserts one profile row. Refused when a row of that player number exists already.
bool SQLEnregistrerJoueur(int NOJ, const QString& PJ, const QString& NJ, int CND, int CNF, bool CSV,
                          bool ECJ, const QString& FEC, bool SP, bool SA, int VES, int VA);

// Deletes the profile's row and all its recorded games, both or neither.
bool SQLSupprimerJoueur(int noj);

// Writes one setting of the profile. The column must be one of the nine settings (CND CNF
// CSV ECJ FEC SP SA VES VA); the value a text, a yes/no value (stored as 'True'/'False') or
// an integer. Anything else is refused. When it is not stored, raison (when given) says why in
// a few words fit for the user, never the key.
bool SQLEnregistrerPList(int noj, const QString& colonne, const QVariant& valeur,
                         QString* raison = nullptr);

// The same for a setting the player has just changed: when it is not stored, one line on
// stderr names the setting and says why.
bool SQLEnregistrerReglage(int noj, const QString& colonne, const QVariant& valeur);

// One setting of the profile when exactly one row has that number, else "", 0 or false. A
// yes/no value reads the same stored as 'True'/'False' (any case), '1'/'0' or 1/0.
QString SQLLireChainePList(int noj, const QString& colonne);
int SQLLireEntierPList(int noj, const QString& colonne);
bool SQLLireBooleenPList(int noj, const QString& colonne);

// Whether the name is one of the nine setting columns.
bool EstColonneReglage(const QString& colonne);

// Records a finished game: the player's and the computer's whole points and the local time
// the game ended, written as "yyyy-MM-dd HH:mm:ss". Only for a profile that exists: none is
// recorded for a number whose profile was deleted, by another copy of the game say.
bool SQLEnregistrerPartie(int noj, int rj, int ro,
                          const QDateTime& fin = QDateTime::currentDateTime());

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

// Every profile row by ascending player number; std::nullopt when the database could not be
// read (a readable database without profiles gives an empty list).
std::optional<std::vector<LigneSessions>> SQLLireSessions();

// The recorded games of one profile, or of all with noj -1, in the database's own order;
// std::nullopt when the database could not be read.
std::optional<std::vector<LigneStatistiques>> SQLLireStatistiques(int noj = -1);

// All recorded games from the best player score down (the score read as an integer, as the
// statistics read it), equal scores in the order they were recorded.
std::optional<std::vector<LigneStatistiques>> SQLLireClassement();

} // namespace Utilites
