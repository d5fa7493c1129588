// Medians of opening each auxiliary window from a click on its side-bar button to its first
// painted frame, over a game just dealt in a 1280 x 800 table window: the first opening of the
// run (each measure in a fresh process, as the player meets it after start-up) and an opening
// after the window was closed. The floor beside them, measured in turn with them, is a bare
// window of the same size shown over the table and painted: what the window system's part
// costs. Silent sounds. On a desktop of its own (Xvfb and openbox), as the player meets it:
//   bench/bureau.sh build/bench/bench_ouverture
// or headless, where first openings are several times quicker:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_ouverture

#include "BaseJetable.h"
#include "Mediane.h"
#include "core/BaseJoueurs.h"
#include "core/Sons.h"
#include "engine/Moteur.h"
#include "headless/SonsMuets.h"
#include "windows/commun/FenetreAuxiliaire.h"
#include "windows/table/FenetreJeu.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

constexpr int kPremieres = 9;    // fresh processes per window
constexpr int kApresFermer = 30; // openings after a close, per window

struct Genre {
    const char* nom;
    GeometrieJeu::Bouton bouton;
};

const Genre kGenres[] = {
    {"players", GeometrieJeu::kJoueurs},   {"statistics", GeometrieJeu::kStatistiques},
    {"top players", GeometrieJeu::kTop},   {"preferences", GeometrieJeu::kPreferences},
    {"how to play", GeometrieJeu::kLivre}, {"about", GeometrieJeu::kAPropos},
};

// Notes the first paint of any window but the table's.
class Guetteur : public QObject {
public:
    explicit Guetteur(QWidget* table) : mTable(table) { qApp->installEventFilter(this); }
    bool peint = false;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            auto* w = qobject_cast<QWidget*>(objet);
            if (w && w->window() != mTable)
                peint = true;
        }
        return false;
    }

private:
    QWidget* mTable;
};

// Lets the window system finish what the last step began (on a server: the window manager's
// mapping, focus and exposures), as the time a player takes before the next click does.
void Reposer() {
    const auto fin = Horloge::now() + std::chrono::milliseconds(100);
    while (Horloge::now() < fin)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The player's table: a game dealt for profile 0 (the preferences open only during a game), its
// timers stopped so that nothing but the opening runs, painted once.
struct Scene {
    BaseJetable base;
    std::unique_ptr<FenetreJeu> table;

    Scene() {
        SonsMuets::Installer();
        table = std::make_unique<FenetreJeu>();
        table->Event_Open();
        table->showNormal();
        table->resize(1280, 800);
        table->Etat().IDJ = 0;
        Moteur::DemarrerJeu();
        table->tAnimations().SetMode(Minuterie::Mode::Off);
        table->tDelaisActionJeu().SetMode(Minuterie::Mode::Off);
        Reposer();
    }
    ~Scene() {
        table.reset();
        Sons::Liberer();
    }
};

// Milliseconds from `ouvrir` to the end of the event-loop pass that painted the new window.
double Mesurer(QWidget* table, const std::function<void()>& ouvrir) {
    Guetteur guetteur(table);
    const auto debut = Horloge::now();
    ouvrir();
    while (!guetteur.peint)
        QCoreApplication::processEvents();
    const auto fin = Horloge::now();
    return std::chrono::duration<double, std::milli>(fin - debut).count();
}

void Cliquer(QWidget* bouton) {
    const QPointF p(bouton->width() / 2.0, bouton->height() / 2.0);
    const QPointF global = bouton->mapToGlobal(p);
    QMouseEvent appui(QEvent::MouseButtonPress, p, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent relache(QEvent::MouseButtonRelease, p, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(bouton, &appui);
    QCoreApplication::sendEvent(bouton, &relache);
}

// Closes every window over the table and lets it go, as the event loop does.
void FermerTout(FenetreJeu& table) {
    for (QWidget* w : table.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isWindow())
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Reposer();
}

// One opening of window `k` (the bare window when k is the count of windows).
double Ouvrir(FenetreJeu& table, int k) {
    if (k < int(std::size(kGenres)))
        return Mesurer(&table, [&] { Cliquer(table.Boutons().Bouton(kGenres[k].bouton)); });
    return Mesurer(&table, [&] {
        auto* nue = new QWidget(&table, Qt::Window);
        nue->setAttribute(Qt::WA_DeleteOnClose);
        nue->setFixedSize(800, 600);
        nue->setAutoFillBackground(true);
        nue->show();
    });
}

// The first opening of window k in this process, printed for the parent process.
int Premiere(int k) {
    Scene scene;
    std::printf("%.3f\n", Ouvrir(*scene.table, k));
    return 0;
}

using Durees = std::vector<std::vector<double>>; // per window, the floor last

// First openings of every window, each in a fresh process; the windows in turn, the order
// turned at every round, so that all of them and the floor see the same machine.
Durees Premieres(const QString& programme, int fenetres) {
    Durees durees(static_cast<std::size_t>(fenetres));
    for (int i = 0; i < kPremieres; ++i)
        for (int j = 0; j < fenetres; ++j) {
            const int k = (i + j) % fenetres;
            QProcess p;
            p.start(programme, {QStringLiteral("--premiere"), QString::number(k)});
            p.waitForFinished(60000);
            bool ok = false;
            const double ms =
                QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble(&ok);
            if (ok)
                durees[static_cast<std::size_t>(k)].push_back(ms);
        }
    return durees;
}

// Openings after a close, every window in turn once it has been opened once (not counted).
Durees ApresFermer(FenetreJeu& table, int fenetres) {
    Durees durees(static_cast<std::size_t>(fenetres));
    for (int i = -1; i < kApresFermer; ++i)
        for (int j = 0; j < fenetres; ++j) {
            const int k = (std::max(i, 0) + j) % fenetres;
            FermerTout(table);
            const double ms = Ouvrir(table, k);
            if (i >= 0)
                durees[static_cast<std::size_t>(k)].push_back(ms);
        }
    FermerTout(table);
    return durees;
}

// "median [smallest-largest] = ratio" against the floor's median.
void Dire(const std::vector<double>& ms, double plancher) {
    const auto [bas, haut] = Etendue(ms);
    std::printf(" %7.2f [%6.2f-%6.2f] %5.1f x", Mediane(ms), bas, haut, Mediane(ms) / plancher);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--premiere"))
        return Premiere(arguments[2].toInt());

    const int fenetres = int(std::size(kGenres)) + 1;
    const Durees premieres = Premieres(QCoreApplication::applicationFilePath(), fenetres);
    Scene scene;
    const Durees apres = ApresFermer(*scene.table, fenetres);
    std::printf("opening a window from a click to its first painted frame, over a game (%s; ms, "
                "median [spread] and ratio to the floor; first: %d fresh runs, after a close: %d "
                "openings; windows in turn)\n",
                qPrintable(QGuiApplication::platformName()), kPremieres, kApresFermer);
    std::printf("  %-22s %30s %30s\n", "window", "first", "after a close");
    const double plancherPremiere = Mediane(premieres.back());
    const double plancherApres = Mediane(apres.back());
    for (int k = 0; k < fenetres; ++k) {
        std::printf("  %-22s", k + 1 < fenetres ? kGenres[k].nom : "floor: a bare window");
        Dire(premieres[static_cast<std::size_t>(k)], plancherPremiere);
        Dire(apres[static_cast<std::size_t>(k)], plancherApres);
        std::printf("\n");
    }
    std::printf("  target: at most 30 ms\n");
    return 0;
}
