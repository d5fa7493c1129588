// The player database's cost per operation: each opens, keys and closes a connection of its
// own, so the key derivation must not be paid again for every read.
// Run: build/bench/bench_base_joueurs   (targets: one read <= 2 ms, a game start's nine <= 15 ms)

#include "Mediane.h"
#include "core/BaseJoueurs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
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
