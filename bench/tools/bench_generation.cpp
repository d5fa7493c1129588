// Prints the median wall time of the generator for each group of files and for all of them in one
// run (the build runs the groups in parallel). Usage: bench_generation [runs] [other-generator]:
// another generator (an older build's, say) is timed in turn with the build's and compared.
#include "Mediane.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double runOnce(const QString& generator, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(generator, args);
    p.waitForFinished(-1);
    return p.exitCode() == 0 ? t.nsecsElapsed() / 1e6 : -1.0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QString generator = QStringLiteral(VALDRIME_ASSETS_GENERATOR);
    const QString other = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QTemporaryDir dir;
    const QStringList groups = {"faces", "backs", "interface", "effects", "music", "birds", ""};
    for (const QString& g : groups) {
        QStringList args = {"--out", dir.path()};
        if (!g.isEmpty())
            args << "--group" << g;
        // With another generator, both in turn, the order turned at every run.
        std::vector<double> times, others;
        for (int i = 0; i < runs; ++i) {
            if (!other.isEmpty() && i % 2 == 1)
                others.push_back(runOnce(other, args));
            times.push_back(runOnce(generator, args));
            if (!other.isEmpty() && i % 2 == 0)
                others.push_back(runOnce(other, args));
        }
        std::printf("%-10s median %8.1f ms over %d runs", g.isEmpty() ? "all" : qPrintable(g),
                    Mediane(times), runs);
        if (!other.isEmpty())
            std::printf(" = %.2f x the other generator's %.1f ms, in turn",
                        Mediane(times) / Mediane(others), Mediane(others));
        std::printf("\n");
    }
    return 0;
}
