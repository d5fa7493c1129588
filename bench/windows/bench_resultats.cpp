// The statistics and top-players windows over a player database of 10,000 recorded games and
// nine profiles, which the benchmark makes itself: the time from the button's accessor to the
// window's first painted frame, and, in the statistics window, from a new choice in the pop-up
// to the figures painted again. Each is a median over fresh windows (the first opening of the
// run, which also reads the medals and the fonts, is printed apart), in turn with the same
// openings over an empty database, the floor of the window's own work (and, for a choice, with
// one keyed read of a setting, the floor of any database read). Sounds are silent stand-ins.
// Run headless:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_resultats   (targets: opening <= 30 ms,
//   a new choice <= 10 ms)

#include "Mediane.h"
#include "core/App.h"
#include "core/BaseJoueurs.h"
#include "core/ConnexionPList.h"
#include "core/Utilites.h"
#include "core/UtilitesPList.h"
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

using BaseJoueurs::Reglage;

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
    for (int k = 1; k < kProfils; ++k) {
        auto profil = BaseJoueurs::NouveauProfil(k, QStringLiteral("Prenom%1").arg(k),
                                                 QStringLiteral("Nom%1").arg(k));
        profil.SP = false;
        profil.SA = false;
        Utilites::SQLEnregistrerJoueur(profil);
    }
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

double Depuis(Horloge::time_point debut) {
    return std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
}

// One opening of a fresh window through `acces`, to its first painted frame; `toile` gives the
// window's last painted control.
template <class T, class A, class C> double UneOuverture(FenetreJeu& j, A acces, C toile) {
    // The window is built before its first paint can be watched: the watch starts at the
    // accessor and ends at the frame.
    const auto debut = Horloge::now();
    T* fenetre = &acces();
    const double avant = Depuis(debut);
    const double ms =
        avant + JusquAuDessin(toile(*fenetre), [&] { Utilites::ShowCentered(fenetre, &j); });
    fenetre->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return ms;
}

struct Mesure {
    double premiere = 0;              // the run's first opening, which reads medals and fonts
    std::vector<double> pleine, vide; // over 10,000 games, and over none (the floor)
};

// The first opening of the run apart, then openings over the full and the empty database in
// turn, the order turned at every round, so that both see the same machine.
template <class T, class A, class C>
Mesure Ouvertures(FenetreJeu& j, const QTemporaryDir& pleine, const QTemporaryDir& vide, A acces,
                  C toile) {
    Mesure m;
    qputenv("VALDRIME_DATA_DIR", vide.path().toUtf8());
    m.premiere = UneOuverture<T>(j, acces, toile);
    for (int i = 0; i < 2 * kOuvertures; ++i) {
        const bool surPleine = (i % 2 == 0) == (i / 2 % 2 == 0);
        qputenv("VALDRIME_DATA_DIR", (surPleine ? pleine : vide).path().toUtf8());
        (surPleine ? m.pleine : m.vide).push_back(UneOuverture<T>(j, acces, toile));
    }
    return m;
}

Mesure OuvrirStatistiques(FenetreJeu& j, const QTemporaryDir& pleine, const QTemporaryDir& vide) {
    return Ouvertures<FenetreStatistiques>(
        j, pleine, vide, Statistiques,
        [](FenetreStatistiques& f) { return static_cast<QWidget*>(f.pmJoueur()); });
}

Mesure OuvrirMeilleursJoueurs(FenetreJeu& j, const QTemporaryDir& pleine,
                              const QTemporaryDir& vide) {
    return Ouvertures<FenetreMeilleursJoueurs>(
        j, pleine, vide, MeilleursJoueurs,
        [](FenetreMeilleursJoueurs& f) { return static_cast<QWidget*>(f.cPointages()); });
}

struct Choix {
    std::vector<double> choix, lectures; // a new choice painted; one keyed read (the floor)
};

// A new choice in the pop-up, every profile and "All players" in turn, until the figures are
// painted again (every choice changes them: each profile has its own games), each in turn
// with one keyed read of a setting, the floor of any database read.
Choix ChangerDeChoix(FenetreJeu& j) {
    FenetreStatistiques& f = Statistiques();
    Utilites::ShowCentered(&f, &j);
    QCoreApplication::processEvents();
    QComboBox* menu = f.pmJoueur();
    Choix c;
    for (int i = 0; i < kChoix; ++i) {
        const int ligne = i % (kProfils + 1) == kProfils ? 0 : 2 + i % (kProfils + 1);
        if (ligne == menu->currentIndex())
            continue;
        c.choix.push_back(
            JusquAuDessin(f.lMoyenneDesPointagesD(), [&] { menu->setCurrentIndex(ligne); }));
        const auto debut = Horloge::now();
        (void)Utilites::SQLLireEntierPList(0, Reglage::VES);
        c.lectures.push_back(Depuis(debut));
    }
    f.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return c;
}

// "median [smallest-largest]" of the measures.
QByteArray Dire(const std::vector<double>& ms) {
    const auto [bas, haut] = Etendue(ms);
    return QByteArray::number(Mediane(ms), 'f', 2) + " [" + QByteArray::number(bas, 'f', 2) + '-' +
           QByteArray::number(haut, 'f', 2) + ']';
}

void Afficher(const char* quoi, const Mesure& m) {
    std::printf("%s, opening to first frame: %s ms = %.1f x the same with no games (%s ms); "
                "first of the run %.2f ms; target <= 30 ms\n",
                quoi, Dire(m.pleine).constData(), Mediane(m.pleine) / Mediane(m.vide),
                Dire(m.vide).constData(), m.premiere);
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

    const Mesure stats = OuvrirStatistiques(j, pleine, vide);
    const Mesure top = OuvrirMeilleursJoueurs(j, pleine, vide);
    qputenv("VALDRIME_DATA_DIR", pleine.path().toUtf8());
    const Choix choix = ChangerDeChoix(j);

    std::printf("%d games, %d profiles; medians [spread] of %d openings over each database, in "
                "turn, and %zu choices\n",
                kParties, kProfils, kOuvertures, choix.choix.size());
    Afficher("statistics", stats);
    Afficher("top players", top);
    std::printf("statistics, a new choice painted: %s ms = %.1f x one keyed read of a setting "
                "(%s ms), in turn; target <= 10 ms\n",
                Dire(choix.choix).constData(), Mediane(choix.choix) / Mediane(choix.lectures),
                Dire(choix.lectures).constData());
    return Mediane(stats.pleine) <= 30 && Mediane(top.pleine) <= 30 && Mediane(choix.choix) <= 10
               ? 0
               : 1;
}
