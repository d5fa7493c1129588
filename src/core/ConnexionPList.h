#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// One connection to the encrypted player database, for one operation: opened with the
// installation's key, probed, closed when it goes out of scope. A connection that exists
// has read the file with the right key; any failure (no key, no file, another key, a file
// that is not a database) gives no connection at all.
namespace BaseJoueurs {

// The application folder that holds the file (VALDRIME_DATA_DIR overrides it), and the file
// "PList" in it; "" when the user has no application-data folder.
QString Dossier();
QString Fichier();

// Whether anything is at that path (a link counts, wherever it leads), or Inconnu when its
// folder cannot be searched (erreur, when given, then holds the errno).
enum class Presence { Oui, Non, Inconnu };
Presence Chercher(const QString& chemin, int* erreur = nullptr);

// Whether the installation supplies a database key; the first time it does not, one line on
// stderr says that the player database is not used.
bool CleInstallee();

// The steps of making a new database file, in order. A test may watch them (SurEtapeCreation)
// to stop the creation at any one of them as a crash or a failure would.
enum class EtapeCreation {
    Fichier, // the file exists, empty
    Cle,     // a keyed connection is open on it, nothing written
    Tables,  // tables and first profile written, not committed
    Validee, // committed
    Fermee,  // the connection is closed
    Liee,    // linked under its final name, its own name not yet removed
    EnPlace, // under its final name only
};
// The watcher is called at each step; when it returns false, that step fails (from Liee on the
// file is whole under its name, and the answer is not asked for). An empty function removes it.
void SurEtapeCreation(std::function<bool(EtapeCreation)> sonde);
bool EtapeFranchie(EtapeCreation etape);

class Connexion {
public:
    // The existing file; never creates one. On failure, raison (when given) says why in a few
    // words fit for the user: never the key.
    static std::unique_ptr<Connexion> Ouvrir(QString* raison = nullptr);
    // A new file at that path, which must not exist: the key is derived for a fresh random
    // salt, then the file is created with mode 0600. The caller removes the file if it fails to
    // fill it.
    static std::unique_ptr<Connexion> Creer(const QString& chemin, QString* raison = nullptr);

    ~Connexion();
    Connexion(const Connexion&) = delete;
    Connexion& operator=(const Connexion&) = delete;

    sqlite3* Base() const { return mBase; }
    bool Executer(const char* sql); // a statement without values
    // Runs the steps in one transaction: all of them are kept (committed), or none, and then
    // erreur (when given) holds SQLite's words for what failed.
    bool EnTransaction(const std::function<bool()>& etapes, QString* erreur = nullptr);

private:
    explicit Connexion(sqlite3* base) : mBase(base) {}
    static std::unique_ptr<Connexion> Connecter(const QString& chemin, const QByteArray& sel,
                                                bool nouveau, QString* raison);
    sqlite3* mBase;
};

// A prepared statement; values are bound, never written into the statement's text.
class Requete {
public:
    Requete(Connexion& connexion, const char* sql);
    ~Requete();
    Requete(const Requete&) = delete;
    Requete& operator=(const Requete&) = delete;

    Requete& Lier(int indice, qint64 valeur); // indices from 1
    Requete& Lier(int indice, const QString& valeur);
    bool Ligne();    // steps; true while a row is there
    bool Terminer(); // runs to the end; true when the statement completed
    int Type(int colonne) const;
    qint64 Entier(int colonne) const;
    double Reel(int colonne) const;
    QString Texte(int colonne) const;
    // The integer, kept within int's range.
    int EntierBorne(int colonne) const;
    // A yes/no value: 'True'/'False' in any case, '1'/'0' or a number other than 0; anything
    // else (NULL, another text) is false.
    bool Booleen(int colonne) const;

private:
    sqlite3_stmt* mStmt = nullptr;
    bool mLiee = true; // every bind succeeded
    int mDernier = 0;
};

// Starts deriving the key of the file there (or of the file start-up is about to make) on a
// thread of its own, so that the application and its window are built meanwhile: pure
// computation on plain bytes, nothing shared with the interface. The first connection joins
// it and takes the key; nothing is derived twice. Does nothing without a key, or when the file
// there cannot be used.
void DeriverCleEnAvance();
// Waits for that derivation, if one was started (the connections do so themselves).
void AttendreCleEnAvance();

// PBKDF2-HMAC-SHA1 of the crypto library, the derivation the file's cipher uses; exposed for
// its test and benchmark.
QByteArray Pbkdf2Sha1(const QByteArray& passe, const QByteArray& sel, int iterations, int longueur);
// How many derivations this run has made, for the tests.
int NombreDerivations();

} // namespace BaseJoueurs
