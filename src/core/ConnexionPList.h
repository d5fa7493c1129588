#pragma once

#include <QByteArray>
#include <QString>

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

class Connexion {
public:
    // The existing file; never creates one.
    static std::unique_ptr<Connexion> Ouvrir();
    // A new file at that path, which must not exist: it is created with mode 0600 and a fresh
    // random salt. The caller removes the file if it fails to fill it.
    static std::unique_ptr<Connexion> Creer(const QString& chemin);

    ~Connexion();
    Connexion(const Connexion&) = delete;
    Connexion& operator=(const Connexion&) = delete;

    sqlite3* Base() const { return mBase; }
    bool Executer(const char* sql); // a statement without values

private:
    explicit Connexion(sqlite3* base) : mBase(base) {}
    static std::unique_ptr<Connexion> Connecter(const QString& chemin, const QByteArray& sel,
                                                bool nouveau);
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

private:
    sqlite3_stmt* mStmt = nullptr;
    bool mLiee = true; // every bind succeeded
    int mDernier = 0;
};

// PBKDF2-HMAC-SHA1, the derivation the file's cipher uses; exposed for its test.
QByteArray Pbkdf2Sha1(const QByteArray& passe, const QByteArray& sel, int iterations, int longueur);

} // namespace BaseJoueurs
