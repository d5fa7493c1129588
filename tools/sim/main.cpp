// valdrime-sim: plays whole games headless through the real rules engine and computer
// opponent and prints one JSON line per game. See the README for the options and the format.

#include "Json.h"
#include "Simulateur.h"
#include "Substituts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

struct Options {
    qint64 parties = 1;
    quint64 graine = 1;
    Sim::Politique politique = Sim::Politique::Hasard;
    bool listeCartes = false;
};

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
    p.process(app);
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
    QCoreApplication app(argc, argv);
    const Options o = Lire(app);
    // The games run in a folder of their own: stand-in pictures, and a player database that
    // does not exist, so that no result is ever recorded anywhere.
    QTemporaryDir dossier;
    if (!dossier.isValid() ||
        !Sim::EcrireImagesDeSubstitution(dossier.filePath(QStringLiteral("Resources"))))
        Refuser(QStringLiteral("cannot prepare a temporary folder"));
    qputenv("VALDRIME_RESOURCES", dossier.filePath(QStringLiteral("Resources")).toUtf8());
    qputenv("VALDRIME_DATA_DIR", dossier.filePath(QStringLiteral("Valdrime")).toUtf8());
    qputenv("VALDRIME_DATABASE_KEY", "valdrime-sim");

    int echecs = 0;
    for (qint64 i = 0; i < o.parties; ++i) {
        Sim::Reglages r;
        r.graine = o.graine + quint64(i);
        r.politique = o.politique;
        r.listeCartes = o.listeCartes;
        Sim::Simulateur sim(r);
        const Sim::Partie& partie = sim.Jouer();
        const QByteArray ligne = Sim::EnJson(partie);
        std::fwrite(ligne.constData(), 1, size_t(ligne.size()), stdout);
        std::fputc('\n', stdout);
        if (!partie.erreur.isEmpty()) {
            ++echecs;
            std::fprintf(stderr, "valdrime-sim: seed %llu: %s\n",
                         static_cast<unsigned long long>(r.graine), qPrintable(partie.erreur));
        }
    }
    std::fflush(stdout);
    return echecs == 0 ? 0 : 1;
}
