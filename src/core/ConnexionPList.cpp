#include "core/ConnexionPList.h"
#include "core/RaisonEchec.h"

#include "core/Installation.h"
#include "core/Utilites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <openssl/evp.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// The file is SQLCipher 3's default format (AES-256-CBC, 1024-byte pages, HMAC-SHA1 per page,
// a random 16-byte salt at the start of the file, key = PBKDF2-HMAC-SHA1 of the passphrase
// with 64,000 iterations). The derivation costs well over a hundred milliseconds, and every
// operation opens its own connection; so it runs once per process and file salt, and the
// connections hand SQLCipher the derived key itself ("x'...'" raw-key form), which it uses as
// is. Start-up derives it on a thread of its own while the application and its window are
// built (DeriverCleEnAvance).

namespace BaseJoueurs {

namespace {

constexpr int kSel = 16;
constexpr int kIterations = 64000;
constexpr int kCle = 32;
constexpr int kAttenteVerrou = 2000; // ms a held lock is waited for before a write gives up

QByteArray Passe() {
    const QString cle = Installation::CleBase();
    static std::atomic<bool> dit{false};
    if (cle.isEmpty() && !dit.exchange(true))
        std::fputs("valdrime: no database key is set (DatabaseKey in Resources/valdrime.conf "
                   "or VALDRIME_DATABASE_KEY); the player database is not used\n",
                   stderr);
    return cle.toUtf8();
}

std::atomic<int> gDerivations{0};

// PBKDF2-HMAC-SHA1 of the crypto library over plain bytes, so that any thread may run it; ""
// if the library fails.
std::string Deriver(const std::string& passe, const std::string& sel, int iterations,
                    int longueur) {
    ++gDerivations;
    std::string cle(static_cast<std::size_t>(longueur), '\0');
    const auto* octetsSel = reinterpret_cast<const unsigned char*>(sel.data());
    if (PKCS5_PBKDF2_HMAC(passe.data(), static_cast<int>(passe.size()), octetsSel,
                          static_cast<int>(sel.size()), iterations, EVP_sha1(), longueur,
                          reinterpret_cast<unsigned char*>(cle.data())) != 1)
        return {};
    return cle;
}

// The derivations of the run, each made once by the first thread that asks for it; another
// asking meanwhile waits for that one. They are found by a digest of passphrase and salt: the
// passphrase itself is not kept.
struct Derivations {
    std::mutex verrou;
    std::map<std::string, std::shared_future<std::string>> cles;
};

Derivations& LesDerivations() {
    static Derivations d;
    return d;
}

std::string Empreinte(const std::string& passe, const std::string& sel) {
    const std::string tout = passe + '\0' + sel;
    unsigned char empreinte[EVP_MAX_MD_SIZE];
    unsigned int taille = 0;
    EVP_Digest(tout.data(), tout.size(), empreinte, &taille, EVP_sha256(), nullptr);
    return std::string(reinterpret_cast<const char*>(empreinte), taille);
}

std::string CleDerivee(const std::string& passe, const std::string& sel) {
    Derivations& d = LesDerivations();
    const std::string qui = Empreinte(passe, sel);
    std::promise<std::string> promesse;
    std::shared_future<std::string> cle;
    bool aDeriver = false;
    {
        const std::lock_guard<std::mutex> garde(d.verrou);
        auto trouvee = d.cles.find(qui);
        if (trouvee == d.cles.end()) {
            trouvee = d.cles.emplace(qui, promesse.get_future().share()).first;
            aDeriver = true;
        }
        cle = trouvee->second;
    }
    if (aDeriver)
        promesse.set_value(Deriver(passe, sel, kIterations, kCle));
    return cle.get();
}

std::string Octets(const QByteArray& b) {
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// Start-up's derivation thread, joined by the first connection (or at exit). Made after the
// derivations it writes into, so that it is joined before they go.
struct EnAvance {
    std::thread fil;
    std::string selPrevu; // the salt of the file to be made, whose key is derived already
    ~EnAvance() { Attendre(); }
    void Attendre() {
        if (fil.joinable() && fil.get_id() != std::this_thread::get_id())
            fil.join();
    }
};

EnAvance& LEnAvance() {
    LesDerivations();
    static EnAvance e;
    return e;
}

QByteArray SelNeuf() {
    QByteArray sel(kSel, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(sel.data()), kSel / 4);
    return sel;
}

std::mutex gVerrouSonde;
std::function<bool(EtapeCreation)> gSonde;

// The salt at the start of the file, or "" with the reason when there is none to read.
QByteArray LireSel(const QString& chemin, QString* raison) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        Dire(raison, QStringLiteral("it cannot be read (%1)").arg(f.errorString().toLower()));
        return {};
    }
    const QByteArray sel = f.read(kSel);
    if (sel.size() != kSel) {
        Dire(raison, QStringLiteral("it is too short to be a database (%1 bytes)").arg(f.size()));
        return {};
    }
    if (sel == QByteArray("SQLite format 3\0", kSel)) {
        Dire(raison, QStringLiteral("it is an unencrypted SQLite file"));
        return {};
    }
    return sel;
}

// Reads the schema, which a wrong key or a file that is not a database cannot do.
bool Sonder(sqlite3* base, QString* raison) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(base, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_NOTADB)
        Dire(raison, QStringLiteral("it is not a database, or was made with another key"));
    else if (rc == SQLITE_CORRUPT)
        Dire(raison, QStringLiteral("it is damaged (%1)").arg(sqlite3_errmsg(base)));
    else if (rc == SQLITE_BUSY)
        Dire(raison, QStringLiteral("it is locked by another program"));
    else
        Dire(raison, QStringLiteral("it cannot be read (%1)").arg(sqlite3_errmsg(base)));
    return false;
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

Presence Chercher(const QString& chemin, int* erreur) {
    struct stat infos {};
    if (::lstat(QFile::encodeName(chemin).constData(), &infos) == 0)
        return Presence::Oui;
    if (erreur)
        *erreur = errno;
    // Not there, or a folder on the way that is no folder; anything else keeps it from view.
    return errno == ENOENT || errno == ENOTDIR ? Presence::Non : Presence::Inconnu;
}

QByteArray Pbkdf2Sha1(const QByteArray& passe, const QByteArray& sel, int iterations,
                      int longueur) {
    const std::string cle = Deriver(Octets(passe), Octets(sel), iterations, longueur);
    return QByteArray(cle.data(), static_cast<qsizetype>(cle.size()));
}

int NombreDerivations() {
    return gDerivations;
}

void DeriverCleEnAvance() {
    EnAvance& e = LEnAvance();
    const QByteArray passe = Passe();
    const QString chemin = Fichier();
    if (e.fil.joinable() || passe.isEmpty() || chemin.isEmpty())
        return;
    // The salt of the file there, or of the file the start-up is about to make.
    QByteArray sel;
    if (QFileInfo(chemin).isFile())
        sel = LireSel(chemin, nullptr);
    else if (!QFileInfo(chemin).exists()) {
        sel = SelNeuf();
        e.selPrevu = Octets(sel);
    }
    if (sel.isEmpty())
        return; // a file that cannot be used: start-up will say why
    e.fil = std::thread([p = Octets(passe), s = Octets(sel)] { CleDerivee(p, s); });
}

void AttendreCleEnAvance() {
    LEnAvance().Attendre();
}

bool CleInstallee() {
    return !Passe().isEmpty();
}

void SurEtapeCreation(std::function<bool(EtapeCreation)> sonde) {
    const std::lock_guard<std::mutex> garde(gVerrouSonde);
    gSonde = std::move(sonde);
}

bool EtapeFranchie(EtapeCreation etape) {
    std::function<bool(EtapeCreation)> sonde;
    {
        const std::lock_guard<std::mutex> garde(gVerrouSonde);
        sonde = gSonde;
    }
    return !sonde || sonde(etape);
}

std::unique_ptr<Connexion> Connexion::Ouvrir(QString* raison) {
    const QString chemin = Fichier();
    if (chemin.isEmpty()) {
        Dire(raison, QStringLiteral("the user has no application-data folder"));
        return nullptr;
    }
    int erreur = 0;
    switch (Chercher(chemin, &erreur)) {
    case Presence::Non:
        Dire(raison, QStringLiteral("it does not exist"));
        return nullptr;
    case Presence::Inconnu:
        Dire(raison, QStringLiteral("its folder cannot be read (%1)").arg(Systeme(erreur)));
        return nullptr;
    case Presence::Oui:
        break;
    }
    const QFileInfo info(chemin);
    if (!info.exists()) {
        Dire(raison, QStringLiteral("it is a link that leads nowhere"));
        return nullptr;
    }
    if (!info.isFile()) {
        Dire(raison, QStringLiteral("it is not a regular file"));
        return nullptr;
    }
    const QByteArray sel = LireSel(chemin, raison);
    if (sel.isEmpty())
        return nullptr;
    return Connecter(chemin, sel, false, raison);
}

std::unique_ptr<Connexion> Connexion::Creer(const QString& chemin, QString* raison) {
    const QByteArray passe = Passe();
    if (passe.isEmpty()) {
        Dire(raison, QStringLiteral("no database key is set"));
        return nullptr;
    }
    AttendreCleEnAvance();
    QByteArray sel = SelNeuf();
    if (std::string& prevu = LEnAvance().selPrevu; !prevu.empty()) {
        sel = QByteArray(prevu.data(), static_cast<qsizetype>(prevu.size()));
        prevu.clear(); // one file only
    }
    CleDerivee(Octets(passe), Octets(sel)); // the slow part, before any file exists
    // Created empty and private first, so the file never exists with looser rights.
    const QByteArray local = QFile::encodeName(chemin);
    const int fd = ::open(local.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        Dire(raison, QStringLiteral("its folder cannot be written (%1)").arg(Systeme(errno)));
        return nullptr;
    }
    ::close(fd);
    if (!EtapeFranchie(EtapeCreation::Fichier)) {
        Dire(raison, QStringLiteral("the creation was stopped"));
        return nullptr;
    }
    return Connecter(chemin, sel, true, raison);
}

std::unique_ptr<Connexion> Connexion::Connecter(const QString& chemin, const QByteArray& sel,
                                                bool nouveau, QString* raison) {
    QByteArray passe = Passe();
    if (passe.isEmpty()) {
        Dire(raison, QStringLiteral("no database key is set"));
        return nullptr; // never a file without encryption
    }
    sqlite3* base = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(chemin).constData(), &base, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK) {
        Dire(raison, QStringLiteral("it cannot be opened (%1)").arg(sqlite3_errmsg(base)));
        sqlite3_close(base);
        return nullptr;
    }
    // The raw key, followed for a new file by the salt it is to be written with.
    AttendreCleEnAvance();
    std::string cle = CleDerivee(Octets(passe), Octets(sel));
    QByteArray brute = "x'" + QByteArray(cle.data(), static_cast<qsizetype>(cle.size())).toHex() +
                       (nouveau ? sel.toHex() : "") + "'";
    std::fill(cle.begin(), cle.end(), '\0');
    const int code = sqlite3_key(base, brute.constData(), static_cast<int>(brute.size()));
    brute.fill('\0');
    passe.fill('\0');
    sqlite3_busy_timeout(base, kAttenteVerrou);
    if (code != SQLITE_OK) {
        Dire(raison, QStringLiteral("its key cannot be set"));
        sqlite3_close(base);
        return nullptr;
    }
    if (!Sonder(base, raison)) {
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

bool Connexion::EnTransaction(const std::function<bool()>& etapes, QString* erreur) {
    if (Executer("BEGIN IMMEDIATE") && etapes() && Executer("COMMIT"))
        return true;
    Dire(erreur, QString::fromUtf8(sqlite3_errmsg(mBase)));
    Executer("ROLLBACK");
    return false;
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

int Requete::EntierBorne(int colonne) const {
    return static_cast<int>(std::clamp<qint64>(Entier(colonne), std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

bool Requete::Booleen(int colonne) const {
    switch (Type(colonne)) {
    case SQLITE_INTEGER:
        return Entier(colonne) != 0;
    case SQLITE_FLOAT:
        return Reel(colonne) != 0.0;
    case SQLITE_TEXT: {
        const QString t = Texte(colonne).trimmed();
        return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
               t == QLatin1String("1");
    }
    default:
        return false;
    }
}

} // namespace BaseJoueurs
