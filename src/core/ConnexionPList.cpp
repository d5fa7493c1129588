#include "core/ConnexionPList.h"

#include "core/BaseJoueurs.h"
#include "core/Installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtEndian>

#include <sqlite3.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// The file is SQLCipher 3's default format (AES-256-CBC, 1024-byte pages, HMAC-SHA1 per page,
// a random 16-byte salt at the start of the file, key = PBKDF2-HMAC-SHA1 of the passphrase
// with 64,000 iterations). The derivation costs tens of milliseconds, and every operation
// opens its own connection; so it runs once per process and file salt, and the connections
// hand SQLCipher the derived key itself ("x'...'" raw-key form), which it uses as is.

namespace BaseJoueurs {

namespace {

constexpr int kSel = 16;
constexpr int kIterations = 64000;
constexpr int kCle = 32;
constexpr int kAttenteVerrou = 2000; // ms a held lock is waited for before a write gives up

QByteArray Passe() {
    const QString cle = Installation::CleBase();
    if (cle.isEmpty()) {
        static bool dit = false;
        if (!dit) {
            dit = true;
            std::fputs("valdrime: no database key is set (DatabaseKey in Resources/valdrime.conf "
                       "or VALDRIME_DATABASE_KEY); the player database is not used\n",
                       stderr);
        }
    }
    return cle.toUtf8();
}

QByteArray CleDerivee(const QByteArray& passe, const QByteArray& sel) {
    static QHash<QByteArray, QByteArray> memoire;
    const QByteArray qui = QCryptographicHash::hash(passe + sel, QCryptographicHash::Sha256);
    auto trouve = memoire.constFind(qui);
    if (trouve != memoire.constEnd())
        return *trouve;
    const QByteArray cle = Pbkdf2Sha1(passe, sel, kIterations, kCle);
    memoire.insert(qui, cle);
    return cle;
}

QByteArray LireSel(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray sel = f.read(kSel);
    return sel.size() == kSel ? sel : QByteArray();
}

bool Sonder(sqlite3* base) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(base, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr) !=
        SQLITE_OK)
        return false;
    const bool lu = sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    return lu;
}

} // namespace

QString Dossier() {
    if (qEnvironmentVariableIsSet("VALDRIME_DATA_DIR"))
        return qEnvironmentVariable("VALDRIME_DATA_DIR");
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return donnees.isEmpty() ? QString() : donnees + QLatin1Char('/') + Utilites::NomApp();
}

QString Fichier() {
    const QString dossier = Dossier();
    return dossier.isEmpty() ? QString() : dossier + QStringLiteral("/PList");
}

QByteArray Pbkdf2Sha1(const QByteArray& passe, const QByteArray& sel, int iterations,
                      int longueur) {
    QByteArray sortie;
    QMessageAuthenticationCode mac(QCryptographicHash::Sha1, passe);
    for (quint32 bloc = 1; sortie.size() < longueur; ++bloc) {
        char numero[4];
        qToBigEndian(bloc, numero);
        mac.reset();
        mac.addData(sel);
        mac.addData(numero, 4);
        QByteArray u = mac.result();
        QByteArray t = u;
        char* somme = t.data();
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            const char* suivant = u.constData();
            for (qsizetype j = 0; j < t.size(); ++j)
                somme[j] ^= suivant[j];
        }
        sortie += t;
    }
    return sortie.left(longueur);
}

std::unique_ptr<Connexion> Connexion::Ouvrir() {
    const QString chemin = Fichier();
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile())
        return nullptr;
    const QByteArray sel = LireSel(chemin);
    if (sel.isEmpty()) // shorter than a salt: truncated or not ours
        return nullptr;
    return Connecter(chemin, sel, false);
}

std::unique_ptr<Connexion> Connexion::Creer(const QString& chemin) {
    // Created empty and private first, so the file never exists with looser rights.
    const QByteArray local = QFile::encodeName(chemin);
    const int fd = ::open(local.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    ::close(fd);
    QByteArray sel(kSel, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(sel.data()), kSel / 4);
    return Connecter(chemin, sel, true);
}

std::unique_ptr<Connexion> Connexion::Connecter(const QString& chemin, const QByteArray& sel,
                                                bool nouveau) {
    QByteArray passe = Passe();
    if (passe.isEmpty())
        return nullptr; // never a file without encryption
    sqlite3* base = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(chemin).constData(), &base, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(base);
        return nullptr;
    }
    // The raw key, followed for a new file by the salt it is to be written with.
    QByteArray brute = "x'" + CleDerivee(passe, sel).toHex() + (nouveau ? sel.toHex() : "") + "'";
    const int cle = sqlite3_key(base, brute.constData(), static_cast<int>(brute.size()));
    brute.fill('\0');
    passe.fill('\0');
    sqlite3_busy_timeout(base, kAttenteVerrou);
    if (cle != SQLITE_OK || !Sonder(base)) {
        sqlite3_close(base);
        return nullptr;
    }
    return std::unique_ptr<Connexion>(new Connexion(base));
}

Connexion::~Connexion() {
    sqlite3_close_v2(mBase);
}

bool Connexion::Executer(const char* sql) {
    return sqlite3_exec(mBase, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Requete::Requete(Connexion& connexion, const char* sql) {
    if (sqlite3_prepare_v2(connexion.Base(), sql, -1, &mStmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(mStmt);
        mStmt = nullptr;
    }
}

Requete::~Requete() {
    sqlite3_finalize(mStmt);
}

Requete& Requete::Lier(int indice, qint64 valeur) {
    mLiee = mLiee && mStmt && sqlite3_bind_int64(mStmt, indice, valeur) == SQLITE_OK;
    return *this;
}

Requete& Requete::Lier(int indice, const QString& valeur) {
    const QByteArray texte = valeur.toUtf8();
    mLiee = mLiee && mStmt &&
            sqlite3_bind_text(mStmt, indice, texte.constData(), static_cast<int>(texte.size()),
                              SQLITE_TRANSIENT) == SQLITE_OK;
    return *this;
}

bool Requete::Ligne() {
    // A finished statement is not stepped again: SQLite would run it once more.
    if (!mStmt || !mLiee || (mDernier != 0 && mDernier != SQLITE_ROW))
        return false;
    mDernier = sqlite3_step(mStmt);
    return mDernier == SQLITE_ROW;
}

bool Requete::Terminer() {
    while (Ligne()) {
    }
    return mLiee && mStmt && mDernier == SQLITE_DONE;
}

int Requete::Type(int colonne) const {
    return sqlite3_column_type(mStmt, colonne);
}
qint64 Requete::Entier(int colonne) const {
    return sqlite3_column_int64(mStmt, colonne);
}
double Requete::Reel(int colonne) const {
    return sqlite3_column_double(mStmt, colonne);
}

QString Requete::Texte(int colonne) const {
    const auto* texte = reinterpret_cast<const char*>(sqlite3_column_text(mStmt, colonne));
    return texte ? QString::fromUtf8(texte, sqlite3_column_bytes(mStmt, colonne)) : QString();
}

} // namespace BaseJoueurs
