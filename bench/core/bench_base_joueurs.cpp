// The player database's cost per operation: each opens, keys and closes a connection of its
// own, so the key derivation must not be paid again for every read. The game's first open of a
// file, which pays the derivation, beside its floors: the crypto library's PBKDF2 called alone,
// and the file opened the standard way, SQLCipher deriving the key from the passphrase.
// Run: build/bench/bench_base_joueurs   (targets: one read <= 2 ms, a game start's nine <= 15 ms)
//      build/bench/bench_base_joueurs --derivation   one derivation alone: "derivation-ms <ms>"

#include "Mediane.h"
#include "core/BaseJoueurs.h"
#include "core/ConnexionPList.h"
#include "core/UtilitesPList.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using BaseJoueurs::Reglage;

namespace {

double Mesurer(int fois, const std::function<void()>& geste) {
    std::vector<double> ms;
    for (int i = 0; i < fois; ++i) {
        QElapsedTimer t;
        t.start();
        geste();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return Mediane(ms);
}

// What loading a profile reads when a game starts, in its order.
void NeufLectures() {
    using namespace Utilites;
    volatile int somme = SQLLireEntierPList(0, Reglage::CND) + SQLLireEntierPList(0, Reglage::CNF);
    somme = somme + SQLLireBooleenPList(0, Reglage::CSV) + SQLLireBooleenPList(0, Reglage::ECJ);
    somme = somme + SQLLireBooleenPList(0, Reglage::SP) + SQLLireEntierPList(0, Reglage::VES);
    somme = somme + SQLLireBooleenPList(0, Reglage::SA) + SQLLireEntierPList(0, Reglage::VA);
    somme = somme + int(SQLLireChainePList(0, Reglage::FEC).size());
    (void)somme;
}

// The file's derivation: PBKDF2-HMAC-SHA1, 64,000 iterations, a 32-byte key.
constexpr int kIterations = 64000, kCle = 32;
const QByteArray kSel = QByteArray::fromHex("8c3f5e9a1b2d4c6e7f8091a2b3c4d5e6");
const QByteArray kPasse = "bench-key-15chr";

// The floor of a first open: the crypto library's PBKDF2 called alone, nothing round it.
void Pbkdf2Seul() {
    unsigned char cle[kCle];
    PKCS5_PBKDF2_HMAC(kPasse.constData(), int(kPasse.size()),
                      reinterpret_cast<const unsigned char*>(kSel.constData()), int(kSel.size()),
                      kIterations, EVP_sha1(), kCle, cle);
}

// The other floor: the file opened the standard way, SQLCipher deriving the key from the
// passphrase itself, and read once (the key is only used, so derived, at the first read).
bool OuvertureStandard(const QString& chemin,
                       const char* sql = "SELECT count(*) FROM sqlite_master") {
    sqlite3* base = nullptr;
    bool lue = sqlite3_open_v2(QFile::encodeName(chemin).constData(), &base,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
               sqlite3_key(base, kPasse.constData(), int(kPasse.size())) == SQLITE_OK &&
               sqlite3_exec(base, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(base);
    return lue;
}

// The game's first open of an existing file: its own derivation for that file's salt, then the
// raw key handed to SQLCipher and the file probed. Every file has a salt of its own, so the
// derivation the game keeps for the run is never found made already.
struct PremieresOuvertures {
    std::vector<double> pbkdf2, standard, jeu;
    bool ouvertes = true; // every open read the file
};

PremieresOuvertures MesurerPremieresOuvertures(int tours) {
    QTemporaryDir dossier;
    PremieresOuvertures m;
    for (int i = 0; i < tours; ++i) {
        const QString sous = dossier.filePath(QString::number(i));
        QDir().mkpath(sous);
        if (!OuvertureStandard(sous + QStringLiteral("/PList"), "CREATE TABLE t(x)")) {
            std::fputs("the file could not be made\n", stderr);
            std::exit(1);
        }
        qputenv("VALDRIME_DATA_DIR", sous.toUtf8());
        // In turn, the order turned at every round, so that all three see the same machine.
        const std::function<void()> gestes[3] = {
            [&] { m.pbkdf2.push_back(Mesurer(1, Pbkdf2Seul)); },
            [&] {
                m.standard.push_back(Mesurer(
                    1, [&] { m.ouvertes &= OuvertureStandard(sous + QStringLiteral("/PList")); }));
            },
            [&] {
                m.jeu.push_back(
                    Mesurer(1, [&] { m.ouvertes &= BaseJoueurs::Connexion::Ouvrir() != nullptr; }));
            },
        };
        for (int k = 0; k < 3; ++k)
            gestes[(i + k) % 3]();
    }
    return m;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (app.arguments().contains(QStringLiteral("--derivation"))) {
        QElapsedTimer t;
        t.start();
        const QByteArray cle = BaseJoueurs::Pbkdf2Sha1(kPasse, kSel, kIterations, kCle);
        std::printf("derivation-ms %.2f\n", double(t.nsecsElapsed()) / 1e6);
        return cle.size() == kCle ? 0 : 1;
    }
    qputenv("VALDRIME_DATABASE_KEY", kPasse);
    const PremieresOuvertures p = MesurerPremieresOuvertures(15);
    if (!p.ouvertes) {
        std::fputs("a file could not be opened\n", stderr);
        return 1;
    }
    const double jeu = Mediane(p.jeu);
    const auto [bas, haut] = Etendue(p.jeu);
    std::printf("the game's first open of a file (its derivation, the raw key, the probe): "
                "%.2f ms [%.2f-%.2f], in turn with its floors:\n",
                jeu, bas, haut);
    std::printf("  %.2f x the crypto library's PBKDF2 alone (%.2f ms)\n", jeu / Mediane(p.pbkdf2),
                Mediane(p.pbkdf2));
    std::printf("  %.2f x the file opened with the passphrase the standard way and read once "
                "(%.2f ms)\n",
                jeu / Mediane(p.standard), Mediane(p.standard));

    QTemporaryDir dossier;
    qputenv("VALDRIME_DATA_DIR", dossier.filePath("Valdrime").toUtf8());

    QElapsedTimer t;
    t.start();
    SQLCreerPList("Ada", "Byron");
    const double creation = double(t.nsecsElapsed()) / 1e6;
    if (Utilites::SQLLireEntierPList(0, Reglage::VES) != 100) {
        std::fputs("the database could not be created\n", stderr);
        return 1;
    }

    const double lecture =
        Mesurer(500, [] { (void)Utilites::SQLLireEntierPList(0, Reglage::VES); });
    const double neuf = Mesurer(100, NeufLectures);
    const double ecriture =
        Mesurer(100, [] { Utilites::SQLEnregistrerPList(0, Reglage::VES, 75); });
    const double tuiles = Mesurer(200, [] { (void)BaseJoueurs::SQLLireSessions(); });

    std::printf("first start (creation, with the one key derivation): %8.2f ms\n", creation);
    std::printf("median keyed read of one setting:                     %8.3f ms  (target <= 2)\n",
                lecture);
    std::printf("median nine reads of a game start:                    %8.3f ms  (target <= 15)\n",
                neuf);
    std::printf("median one-setting write:                             %8.3f ms\n", ecriture);
    std::printf("median read of every profile row:                     %8.3f ms\n", tuiles);
    return lecture <= 2.0 && neuf <= 15.0 ? 0 : 1;
}
