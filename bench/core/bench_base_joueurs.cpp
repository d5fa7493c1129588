// The player database's cost per operation: each opens, keys and closes a connection of its
// own, so the key derivation must not be paid again for every read. The key derivation itself,
// the crypto library's, beside the same PBKDF2 written over Qt's HMAC (what it replaced).
// Run: build/bench/bench_base_joueurs   (targets: one read <= 2 ms, a game start's nine <= 15 ms)
//      build/bench/bench_base_joueurs --derivation   one derivation alone: "derivation-ms <ms>"

#include "Mediane.h"
#include "core/BaseJoueurs.h"
#include "core/ConnexionPList.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageAuthenticationCode>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <functional>
#include <vector>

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
    volatile int somme = SQLLireEntierPList(0, "CND") + SQLLireEntierPList(0, "CNF");
    somme = somme + SQLLireBooleenPList(0, "CSV") + SQLLireBooleenPList(0, "ECJ");
    somme = somme + SQLLireBooleenPList(0, "SP") + SQLLireEntierPList(0, "VES");
    somme = somme + SQLLireBooleenPList(0, "SA") + SQLLireEntierPList(0, "VA");
    somme = somme + int(SQLLireChainePList(0, "FEC").size());
    (void)somme;
}

// The file's derivation: PBKDF2-HMAC-SHA1, 64,000 iterations, a 32-byte key.
constexpr int kIterations = 64000, kCle = 32;
const QByteArray kSel = QByteArray::fromHex("8c3f5e9a1b2d4c6e7f8091a2b3c4d5e6");

// The same derivation as a loop over Qt's HMAC.
QByteArray Pbkdf2Qt(const QByteArray& passe, const QByteArray& sel, int iterations, int longueur) {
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
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype j = 0; j < t.size(); ++j)
                t[j] = static_cast<char>(t[j] ^ u[j]);
        }
        sortie += t;
    }
    return sortie.left(longueur);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QByteArray passe = "bench-key-15chr";
    if (app.arguments().contains(QStringLiteral("--derivation"))) {
        QElapsedTimer t;
        t.start();
        const QByteArray cle = BaseJoueurs::Pbkdf2Sha1(passe, kSel, kIterations, kCle);
        std::printf("derivation-ms %.2f\n", double(t.nsecsElapsed()) / 1e6);
        return cle.size() == kCle ? 0 : 1;
    }
    // In turn, so that both see the same machine.
    std::vector<double> bibliotheque, qt;
    bool pareilles = true;
    for (int i = 0; i < 7; ++i) {
        QByteArray a, b;
        bibliotheque.push_back(
            Mesurer(1, [&] { a = BaseJoueurs::Pbkdf2Sha1(passe, kSel, kIterations, kCle); }));
        qt.push_back(Mesurer(1, [&] { b = Pbkdf2Qt(passe, kSel, kIterations, kCle); }));
        pareilles = pareilles && a == b;
    }
    if (!pareilles) {
        std::fputs("the two derivations differ\n", stderr);
        return 1;
    }
    std::printf("key derivation, the crypto library's:                 %8.2f ms = %.2f x the "
                "loop over Qt's HMAC (%.2f ms)\n",
                Mediane(bibliotheque), Mediane(bibliotheque) / Mediane(qt), Mediane(qt));

    QTemporaryDir dossier;
    qputenv("VALDRIME_DATA_DIR", dossier.filePath("Valdrime").toUtf8());
    if (!qEnvironmentVariableIsSet("VALDRIME_DATABASE_KEY"))
        qputenv("VALDRIME_DATABASE_KEY", "bench-key-15chr");

    QElapsedTimer t;
    t.start();
    SQLCreerPList("Ada", "Byron");
    const double creation = double(t.nsecsElapsed()) / 1e6;
    if (Utilites::SQLLireEntierPList(0, "VES") != 100) {
        std::fputs("the database could not be created\n", stderr);
        return 1;
    }

    const double lecture = Mesurer(500, [] { (void)Utilites::SQLLireEntierPList(0, "VES"); });
    const double neuf = Mesurer(100, NeufLectures);
    const double ecriture = Mesurer(100, [] { Utilites::SQLEnregistrerPList(0, "VES", 75); });
    const double tuiles = Mesurer(200, [] { (void)Utilites::SQLLireSessions(); });

    std::printf("first start (creation, with the one key derivation): %8.2f ms\n", creation);
    std::printf("median keyed read of one setting:                     %8.3f ms  (target <= 2)\n",
                lecture);
    std::printf("median nine reads of a game start:                    %8.3f ms  (target <= 15)\n",
                neuf);
    std::printf("median one-setting write:                             %8.3f ms\n", ecriture);
    std::printf("median read of every profile row:                     %8.3f ms\n", tuiles);
    return lecture <= 2.0 && neuf <= 15.0 ? 0 : 1;
}
