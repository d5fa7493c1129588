// The statistics and top-players windows over a player database of 10,000 recorded games and
// nine profiles, which the benchmark makes itself: the time from the button's accessor to the
// window's first painted frame, and, in the statistics window, from a new choice in the pop-up
// to the figures painted again. Each is a median over fresh windows (the first opening of the
// run, which also reads the medals and the fonts, is printed apart), beside the same openings
// over an empty database as the floor of the window's own work (and, for a choice, one keyed
// read of a setting, the floor of any database read). Sounds are silent stand-ins.
// Run headless:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_resultats   (targets: opening <= 30 ms,
//   a new choice <= 10 ms)

#include "Mediane.h"
#include "core/App.h"
#include "core/BaseJoueurs.h"
#include "core/ConnexionPList.h"
#include "core/Utilites.h"
#include "headless/SonsMuets.h"
#include "windows/commun/UtilitesFenetres.h"
#include "windows/players/FenetreMeilleursJoueurs.h"
#include "windows/players/FenetreStatistiques.h"
#include "windows/table/Canevas.h"
#include "windows/table/FenetreJeu.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

constexpr int kParties = 10000;
constexpr int kProfils = 9;
constexpr int kOuvertures = 40;
constexpr int kChoix = 200;

// Notes the first paint of the widget it watches.
class Espion : public QObject {
public:
    bool peint = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            peint = true;
        return false;
    }
};

// A fresh player database in `dossier` with nine profiles and `parties` games among them.
bool PreparerBase(const QString& dossier, int parties) {
    qputenv("VALDRIME_DATA_DIR", dossier.toUtf8());
    SQLCreerPList(QStringLiteral("Ana"), QStringLiteral("Bel"));
    for (int k = 1; k < kProfils; ++k)
        Utilites::SQLEnregistrerJoueur(k, QStringLiteral("Prenom%1").arg(k),
                                       QStringLiteral("Nom%1").arg(k), 1, 1, true, false,
                                       QStringLiteral("&c99330000"), false, false, 100, 50);
    auto c = BaseJoueurs::Connexion::Ouvrir();
    if (!c || !c->Executer("BEGIN"))
        return false;
    QRandomGenerator hasard(11);
    for (int i = 0; i < parties; ++i) {
        BaseJoueurs::Requete r(*c, "INSERT INTO Statistiques (NOJ, RJ, RO, DH) "
                                   "VALUES (?1, ?2, ?3, ?4)");
        const QString dh = QStringLiteral("2026-%1-%2 20:00:00")
                               .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                               .arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        r.Lier(1, i % kProfils).Lier(2, hasard.bounded(10, 45)).Lier(3, hasard.bounded(10, 45));
        if (!r.Lier(4, dh).Terminer())
            return false;
    }
    return c->Executer("COMMIT");
}

// Milliseconds from calling `geste` until `toile` has been painted and the frame is done.
template <class F> double JusquAuDessin(QWidget* toile, F geste) {
    Espion espion;
    toile->installEventFilter(&espion);
    const auto debut = Horloge::now();
    geste();
    while (!espion.peint)
        QCoreApplication::processEvents();
    const auto fin = Horloge::now();
    toile->removeEventFilter(&espion);
    return std::chrono::duration<double, std::milli>(fin - debut).count();
}

struct Mesure {
    double premiere = 0;
    double mediane = 0;
};

// Openings of fresh windows through `acces`; `toile` gives the window's last painted control.
template <class T, class A, class C> Mesure Ouvertures(FenetreJeu& j, A acces, C toile) {
    std::vector<double> ms;
    for (int i = 0; i < kOuvertures; ++i) {
        T* fenetre = nullptr;
        // The window is built before its first paint can be watched: the watch starts at the
        // accessor and ends at the frame.
        const auto debut = Horloge::now();
        fenetre = &acces();
        const double avant =
            std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
        ms.push_back(avant +
                     JusquAuDessin(toile(*fenetre), [&] { Utilites::ShowCentered(fenetre, &j); }));
        fenetre->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    Mesure m;
    m.premiere = ms.front();
    m.mediane = Mediane(std::vector<double>(ms.begin() + 1, ms.end()));
    return m;
}

Mesure OuvrirStatistiques(FenetreJeu& j) {
    return Ouvertures<FenetreStatistiques>(j, Statistiques, [](FenetreStatistiques& f) {
        return static_cast<QWidget*>(f.pmJoueur());
    });
}

Mesure OuvrirMeilleursJoueurs(FenetreJeu& j) {
    return Ouvertures<FenetreMeilleursJoueurs>(j, MeilleursJoueurs, [](FenetreMeilleursJoueurs& f) {
        return static_cast<QWidget*>(f.cPointages());
    });
}

// A new choice in the pop-up, every profile and "All players" in turn, until the figures are
// painted again (every choice changes them: each profile has its own games).
double ChangerDeChoix(FenetreJeu& j) {
    FenetreStatistiques& f = Statistiques();
    Utilites::ShowCentered(&f, &j);
    QCoreApplication::processEvents();
    QComboBox* menu = f.pmJoueur();
    std::vector<double> ms;
    for (int i = 0; i < kChoix; ++i) {
        const int ligne = i % (kProfils + 1) == kProfils ? 0 : 2 + i % (kProfils + 1);
        if (ligne == menu->currentIndex())
            continue;
        ms.push_back(
            JusquAuDessin(f.lMoyenneDesPointagesD(), [&] { menu->setCurrentIndex(ligne); }));
    }
    f.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return Mediane(ms);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("VALDRIME_DATABASE_KEY"))
        qputenv("VALDRIME_DATABASE_KEY", "bench-key-15chr");
    SonsMuets::Installer();
    App().Event_Open();
    QTemporaryDir vide, pleine;
    if (!PreparerBase(vide.path(), 0) || !PreparerBase(pleine.path(), kParties)) {
        std::fputs("the player databases could not be made\n", stderr);
        return 1;
    }

    FenetreJeu j;
    j.Event_Open();
    j.showNormal();
    j.resize(1280, 800);
    QCoreApplication::processEvents();

    qputenv("VALDRIME_DATA_DIR", vide.path().toUtf8());
    const Mesure statsVide = OuvrirStatistiques(j);
    const Mesure topVide = OuvrirMeilleursJoueurs(j);
    qputenv("VALDRIME_DATA_DIR", pleine.path().toUtf8());
    const Mesure stats = OuvrirStatistiques(j);
    const Mesure top = OuvrirMeilleursJoueurs(j);
    const double choix = ChangerDeChoix(j);
    std::vector<double> lectures;
    for (int i = 0; i < kChoix; ++i) {
        const auto debut = Horloge::now();
        (void)Utilites::SQLLireEntierPList(0, QStringLiteral("VES"));
        lectures.push_back(
            std::chrono::duration<double, std::milli>(Horloge::now() - debut).count());
    }

    std::printf("%d games, %d profiles; medians of %d openings, %d choices (ms)\n", kParties,
                kProfils, kOuvertures - 1, kChoix);
    std::printf("statistics, opening to first frame: %7.2f  (no games %6.2f, first of run %6.2f)"
                "  target <= 30\n",
                stats.mediane, statsVide.mediane, statsVide.premiere);
    std::printf("top players, opening to first frame:%7.2f  (no games %6.2f, first of run %6.2f)"
                "  target <= 30\n",
                top.mediane, topVide.mediane, topVide.premiere);
    std::printf("statistics, a new choice painted:   %7.2f  (one keyed read of a setting %5.2f)"
                "     target <= 10\n",
                choix, Mediane(lectures));
    return stats.mediane <= 30 && top.mediane <= 30 && choix <= 10 ? 0 : 1;
}
