// What a player of whole games feels, measured headless and printed as medians:
//   bench_sim games   headless games per second on one core, through the simulator, with
//                     stand-in pictures and with the real card sheets of the build;
//   bench_sim click   time from the click on a player tile to the first clash being playable,
//                     the 3,500 ms pause before it left out (the virtual clock skips it),
//                     without and with the first paint of the table, once the card sheets
//                     are read (bench_partie_fenetre measures the first game start of a
//                     process too).
// Without an argument both run.

#include "Mediane.h"
#include "Simulateur.h"
#include "Substituts.h"
#include "core/App.h"
#include "core/Images.h"
#include "engine/Moteur.h"
#include "headless/TableVirtuelle.h"
#include "opponent/Ordi.h"
#include "table/Joueur.h"
#include "table/Table.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

double Ms(Horloge::time_point debut, Horloge::time_point fin) {
    return std::chrono::duration<double, std::milli>(fin - debut).count();
}

// Games per second over `lots` batches of `parties` games each.
double PartiesParSeconde(int lots, int parties, std::uint64_t graine) {
    std::vector<double> debits;
    for (int l = 0; l < lots; ++l) {
        const auto debut = Horloge::now();
        for (int i = 0; i < parties; ++i) {
            Sim::Reglages r;
            r.graine = graine++;
            Sim::Simulateur sim(r);
            if (!sim.Jouer().erreur.isEmpty()) {
                std::fprintf(stderr, "game %llu: %s\n", static_cast<unsigned long long>(r.graine),
                             qPrintable(sim.EnCours().erreur));
                std::exit(1);
            }
        }
        debits.push_back(parties / (Ms(debut, Horloge::now()) / 1000.0));
    }
    return Mediane(debits);
}

void MesurerParties() {
    const QByteArray reelles = qgetenv("VALDRIME_RESOURCES");
    QTemporaryDir dossier;
    const QString substituts = dossier.filePath(QStringLiteral("Resources"));
    if (!dossier.isValid() || !Sim::EcrireImagesDeSubstitution(substituts))
        std::exit(1);
    qputenv("VALDRIME_RESOURCES", substituts.toUtf8());
    Ressources::OublierImages();
    qputenv("VALDRIME_DATA_DIR", dossier.filePath(QStringLiteral("Valdrime")).toUtf8());
    qputenv("VALDRIME_DATABASE_KEY", "bench");
    PartiesParSeconde(1, 200, 900000); // warm-up
    std::printf("headless games per second, one core (stand-in pictures, as valdrime-sim): "
                "median %.0f (7 batches of 1000 games)\n",
                PartiesParSeconde(7, 1000, 1));

    Ressources::OublierImages();
    if (reelles.isEmpty())
        qunsetenv("VALDRIME_RESOURCES");
    else
        qputenv("VALDRIME_RESOURCES", reelles);
    if (!iCFA()) {
        std::puts("headless games per second with the real card sheets: no sheets found");
        return;
    }
    std::printf("headless games per second, one core (the real card sheets cut for every "
                "card): median %.0f (5 batches of 100 games)\n",
                PartiesParSeconde(5, 100, 1));
}

struct Clic {
    double regles = 0, peinture = 0;
};

// One game start on a fresh table: the tile click, then the delayed actions up to the human's
// first chance to play, then one paint of the table as the window would show it.
Clic UnClic(std::uint64_t graine) {
    TableVirtuelle table;
    table.Ouvrir();
    table.tDelaisActionJeu().SetAction([] { Moteur::tDelaisActionJeu_Action(); });
    table.jouerCarteOrdi = [] { Ordi::JouerCarteOrdi(); };
    table.profil.CSV = graine % 2 == 0;
    EtatJeu& e = table.Etat();
    e.Session.assign(
        1, std::make_shared<Joueur>(0, 2, 0, QStringLiteral("Bench"), QStringLiteral("Mark")));
    e.NTJ = 1;
    App().Randomizer.Seed(graine);
    QImage toile(table.LargeurTable(), table.HauteurTable(), QImage::Format_ARGB32_Premultiplied);

    const auto debut = Horloge::now();
    Moteur::cJeu_MouseDown(0);
    while (e.JEC && e.CJV) {
        table.tAnimations().SetMode(Minuterie::Mode::Off);
        table.tAnimaux().SetMode(Minuterie::Mode::Off);
        if (!table.Horloge().Suivant())
            break;
    }
    const auto jouable = Horloge::now();
    {
        QPainter g(&toile);
        Table::cJeu_Paint(g);
    }
    const auto peint = Horloge::now();
    if (e.CJV) {
        std::fputs("the first clash never became playable\n", stderr);
        std::exit(1);
    }
    return {Ms(debut, jouable), Ms(debut, peint)};
}

void MesurerClic() {
    UnClic(1); // reads the card sheets: the first game start is measured in the window's bench
    std::vector<double> regles, peinture;
    for (std::uint64_t g = 2; g < 62; ++g) {
        const Clic c = UnClic(g);
        regles.push_back(c.regles);
        peinture.push_back(c.peinture);
    }
    std::printf("tile click to the first clash playable: median %.2f ms, %.2f ms with the "
                "first paint (60 game starts, both layouts)\n",
                Mediane(regles), Mediane(peinture));
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString quoi = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (quoi.isEmpty() || quoi == QLatin1String("click"))
        MesurerClic();
    if (quoi.isEmpty() || quoi == QLatin1String("games"))
        MesurerParties();
    return 0;
}
