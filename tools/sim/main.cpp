// valdrime-sim: plays whole games headless through the real rules engine and computer
// opponent and prints one JSON line per game. See the README for the options and the format.

#include "Json.h"
#include "Simulateur.h"
#include "Substituts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace {

// The games' throwaway folder is removed however the run ends: at its end, on SIGINT or
// SIGTERM, or when whoever reads the output goes away (SIGPIPE, ignored so that the write fails
// instead). SIGINT and SIGTERM are blocked in every thread and taken by a thread of its own with
// sigwait, so the removal runs as ordinary code, never in a signal handler.
std::mutex gVerrouDossier;
QString gDossier; // "" once removed

sigset_t Arrets() {
    sigset_t arrets;
    sigemptyset(&arrets);
    sigaddset(&arrets, SIGINT);
    sigaddset(&arrets, SIGTERM);
    return arrets;
}

void RetirerDossier() {
    const std::lock_guard<std::mutex> garde(gVerrouDossier);
    if (!gDossier.isEmpty())
        QDir(gDossier).removeRecursively();
    gDossier.clear();
}

// Ends the process as the signal would have ended it, once the folder is gone.
[[noreturn]] void FinirPar(int signal) {
    RetirerDossier();
    std::signal(signal, SIG_DFL);
    sigset_t seul;
    sigemptyset(&seul);
    sigaddset(&seul, signal);
    std::raise(signal); // pending for this thread until it is unblocked just below
    pthread_sigmask(SIG_UNBLOCK, &seul, nullptr);
    std::_Exit(128 + signal);
}

// Before any other thread exists, so that every thread inherits the mask.
void BloquerArrets() {
    const sigset_t arrets = Arrets();
    pthread_sigmask(SIG_BLOCK, &arrets, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

void VeillerArrets(const QString& dossier) {
    {
        const std::lock_guard<std::mutex> garde(gVerrouDossier);
        gDossier = dossier;
    }
    std::thread([] {
        const sigset_t arrets = Arrets();
        int signal = 0;
        while (sigwait(&arrets, &signal) != 0) {
        }
        FinirPar(signal);
    }).detach();
}

// One game's line on stdout, or a flush with an empty one; 0, or the errno of a failed write.
int Ecrire(const QByteArray& ligne) {
    if (!ligne.isEmpty()) {
        std::fwrite(ligne.constData(), 1, size_t(ligne.size()), stdout);
        std::fputc('\n', stdout);
    } else {
        std::fflush(stdout);
    }
    return std::ferror(stdout) ? (errno != 0 ? errno : EIO) : 0;
}

struct Options {
    qint64 parties = 1;
    quint64 graine = 1;
    Sim::Politique politique = Sim::Politique::Hasard;
    bool listeCartes = false;
};

// Bad options: the message, and status 2.
[[noreturn]] void Refuser(const QString& message) {
    std::fprintf(stderr, "valdrime-sim: %s\n", qPrintable(message));
    std::exit(2);
}

Options Lire(const QCoreApplication& app) {
    QCommandLineParser p;
    p.setApplicationDescription(
        QStringLiteral("Plays whole games headless and prints one JSON line per game."));
    p.addHelpOption();
    const QCommandLineOption parties(QStringLiteral("games"),
                                     QStringLiteral("Number of games (default 1)."),
                                     QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption graine(QStringLiteral("seed"),
                                    QStringLiteral("Seed of the first game; game i uses S + i "
                                                   "(default 1)."),
                                    QStringLiteral("S"), QStringLiteral("1"));
    const QCommandLineOption politique(QStringLiteral("policy"),
                                       QStringLiteral("How the human plays: random (uniform "
                                                      "among his playable cards) or first (the "
                                                      "lowest-index one). Default random."),
                                       QStringLiteral("P"), QStringLiteral("random"));
    const QCommandLineOption liste(QStringLiteral("list-cards"),
                                   QStringLiteral("Turn the list of played cards on."));
    p.addOptions({parties, graine, politique, liste});
    if (!p.parse(app.arguments()))
        Refuser(p.errorText());
    p.process(app); // cannot fail now; answers --help
    if (!p.positionalArguments().isEmpty())
        Refuser(QStringLiteral("unexpected argument %1").arg(p.positionalArguments().first()));

    Options o;
    bool ok = false;
    o.parties = p.value(parties).toLongLong(&ok);
    if (!ok || o.parties < 0)
        Refuser(QStringLiteral("--games wants a whole number of 0 or more"));
    o.graine = p.value(graine).toULongLong(&ok);
    if (!ok || o.graine > quint64(INT64_MAX) - quint64(o.parties))
        Refuser(QStringLiteral("--seed wants a whole number from 0 to 2^63 - 1 - N"));
    const QString pol = p.value(politique);
    if (pol == QLatin1String("random"))
        o.politique = Sim::Politique::Hasard;
    else if (pol == QLatin1String("first"))
        o.politique = Sim::Politique::Premiere;
    else
        Refuser(QStringLiteral("--policy is random or first, not %1").arg(pol));
    o.listeCartes = p.isSet(liste);
    return o;
}

} // namespace

int main(int argc, char** argv) {
    BloquerArrets();
    QCoreApplication app(argc, argv);
    const Options o = Lire(app);
    // The games run in a folder of their own: stand-in pictures, and a player database that
    // does not exist, so that no result is ever recorded anywhere.
    QTemporaryDir dossier;
    dossier.setAutoRemove(false);
    if (dossier.isValid())
        VeillerArrets(dossier.path());
    if (!dossier.isValid() ||
        !Sim::EcrireImagesDeSubstitution(dossier.filePath(QStringLiteral("Resources")))) {
        RetirerDossier();
        std::fprintf(stderr, "valdrime-sim: cannot prepare a temporary folder\n");
        return 1; // no game can be played
    }
    qputenv("VALDRIME_RESOURCES", dossier.filePath(QStringLiteral("Resources")).toUtf8());
    qputenv("VALDRIME_DATA_DIR", dossier.filePath(QStringLiteral("Valdrime")).toUtf8());
    qputenv("VALDRIME_DATABASE_KEY", "valdrime-sim");

    int echecs = 0;
    int erreur = 0; // of the output
    for (qint64 i = 0; i < o.parties; ++i) {
        Sim::Reglages r;
        r.graine = o.graine + quint64(i);
        r.politique = o.politique;
        r.listeCartes = o.listeCartes;
        Sim::Simulateur sim(r);
        const Sim::Partie& partie = sim.Jouer();
        errno = 0;
        if ((erreur = Ecrire(Sim::EnJson(partie))) != 0)
            break;
        if (!partie.erreur.isEmpty()) {
            ++echecs;
            std::fprintf(stderr, "valdrime-sim: seed %llu: %s\n",
                         static_cast<unsigned long long>(r.graine), qPrintable(partie.erreur));
        }
    }
    errno = 0;
    if (erreur == 0)
        erreur = Ecrire({});
    RetirerDossier();
    if (erreur == EPIPE)
        FinirPar(SIGPIPE); // as if SIGPIPE had not been ignored
    if (erreur != 0) {
        std::fprintf(stderr, "valdrime-sim: cannot write the games: %s\n", std::strerror(erreur));
        return 1;
    }
    return echecs == 0 ? 0 : 1;
}
