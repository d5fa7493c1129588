// Time from a click on a player tile to the first clash being playable, in the game table
// window itself: the game start with the profile read from the database, the round dealt, the
// first delayed action run at once (the 3,500 ms pause before it left out) and the table
// repainted. The first game start of the process (card sheets read from disk) is printed
// apart from the median of the next ones. Run headless:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_partie_fenetre

#include "core/App.h"
#include "core/BaseJoueurs.h"
#include "engine/Moteur.h"
#include "windows/table/Canevas.h"
#include "windows/table/FenetreJeu.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

double Ms(Horloge::time_point a, Horloge::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// One game start from the panel; returns {rules, rules and the repaint} in milliseconds.
std::pair<double, double> UnDepart(FenetreJeu& j, std::uint64_t graine) {
    EtatJeu& e = j.Etat();
    App().Randomizer.Seed(graine);
    const auto debut = Horloge::now();
    Moteur::cJeu_MouseDown(0); // the first tile
    while (e.JEC && e.CJV && j.tDelaisActionJeu().GetMode() != Minuterie::Mode::Off)
        Moteur::tDelaisActionJeu_Action();
    const auto jouable = Horloge::now();
    j.cJeu()->repaint();
    const auto peint = Horloge::now();
    if (!e.JEC || e.CJV) {
        std::fputs("the first clash never became playable\n", stderr);
        std::exit(1);
    }
    // Back to the panel without a question, as if the game had ended.
    j.tDelaisActionJeu().SetMode(Minuterie::Mode::Off);
    j.tAnimations().SetMode(Minuterie::Mode::Off);
    e.JEC = false;
    return {Ms(debut, jouable), Ms(debut, peint)};
}

double Mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dossier;
    qputenv("VALDRIME_DATA_DIR", dossier.path().toUtf8());
    App().Event_Open();
    SQLCreerPList(QStringLiteral("Bench"), QStringLiteral("Mark"));
    FenetreJeu& j = FenetreJeu::Instance();
    app.processEvents(); // the panel's first paint

    const auto [regles, peint] = UnDepart(j, 1);
    std::vector<double> r, p;
    for (std::uint64_t g = 2; g < 42; ++g) {
        const auto [a, b] = UnDepart(j, g);
        r.push_back(a);
        p.push_back(b);
        app.processEvents();
    }
    std::printf("window: tile click to the first clash playable, first game start of the "
                "process: %.2f ms, %.2f ms with the repaint\n",
                regles, peint);
    std::printf("window: tile click to the first clash playable: median %.2f ms, %.2f ms with "
                "the repaint (40 game starts)\n",
                Mediane(r), Mediane(p));
    FenetreJeu::Detruire();
    return 0;
}
