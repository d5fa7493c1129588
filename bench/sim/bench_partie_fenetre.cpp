// Time from a click on a player tile to the first clash being playable, in the game table
// window itself: the game start with the profile read from the database, the round dealt, the
// first delayed action run at once (the 3,500 ms pause before it left out) and the table
// repainted. The first game start of a process is measured in fresh processes of its own and
// printed apart from the median of the next ones: once as a player meets it (the pointer comes
// over the tile before the click, which lets the window read that profile's card sheet ahead),
// once cold (a click with no pointer move before it, every sheet read on the click). Run headless:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_partie_fenetre

#include "BaseJetable.h"
#include "Mediane.h"
#include "core/App.h"
#include "core/BaseJoueurs.h"
#include "engine/Moteur.h"
#include "windows/table/Canevas.h"
#include "windows/table/FenetreJeu.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProcess>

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

// The pointer arrives over the panel's only tile, in the middle of the canvas, and the event
// loop turns a few times, as it does between a player's hover and his click.
void SurvolerLaTuile(QApplication& app, FenetreJeu& j) {
    QWidget* canevas = j.cJeu();
    const QPointF centre(canevas->width() / 2.0, canevas->height() / 2.0);
    QMouseEvent survol(QEvent::MouseMove, centre, canevas->mapToGlobal(centre), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canevas, &survol);
    for (int i = 0; i < 3; ++i)
        app.processEvents();
}

// The first game start of `n` fresh processes of this program, each run with `mode`.
std::pair<double, double> PremiersDeparts(int n, const QString& mode) {
    std::vector<double> r, p;
    for (int i = 0; i < n; ++i) {
        QProcess fils;
        fils.start(QCoreApplication::applicationFilePath(), {mode});
        fils.waitForFinished(60000);
        const QList<QByteArray> v = fils.readAllStandardOutput().trimmed().split(' ');
        if (v.size() != 2) {
            std::fputs("a first game start was not measured\n", stderr);
            std::exit(1);
        }
        r.push_back(v[0].toDouble());
        p.push_back(v[1].toDouble());
    }
    return {Mediane(r), Mediane(p)};
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BaseJetable base(QStringLiteral("Bench"), QStringLiteral("Mark"));
    FenetreJeu& j = FenetreJeu::Instance();
    app.processEvents(); // the panel's first paint
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode != "--cold")
        SurvolerLaTuile(app, j);

    const auto [regles, peint] = UnDepart(j, 1);
    if (mode == "--first" || mode == "--cold") {
        std::printf("%.3f %.3f\n", regles, peint);
        FenetreJeu::Detruire();
        return 0;
    }
    std::vector<double> r, p;
    for (std::uint64_t g = 2; g < 42; ++g) {
        const auto [a, b] = UnDepart(j, g);
        r.push_back(a);
        p.push_back(b);
        app.processEvents();
    }
    FenetreJeu::Detruire();
    const auto [premier, premierPeint] = PremiersDeparts(7, QStringLiteral("--first"));
    std::printf("window: tile click to the first clash playable, first game start of a "
                "process, the pointer over the tile first: median %.2f ms, %.2f ms with the "
                "repaint (7 processes)\n",
                premier, premierPeint);
    const auto [froid, froidPeint] = PremiersDeparts(7, QStringLiteral("--cold"));
    std::printf("window: the same, clicked with no pointer move before (every sheet read on "
                "the click): median %.2f ms, %.2f ms with the repaint (7 processes)\n",
                froid, froidPeint);
    std::printf("window: tile click to the first clash playable: median %.2f ms, %.2f ms with "
                "the repaint (40 game starts)\n",
                Mediane(r), Mediane(p));
    return 0;
}
