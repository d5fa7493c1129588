// Time from a click on a card-back segment of the preferences window to the table repainted with
// the new back, mid-game with the table canvas at about 1530 x 1060: the back written to the
// profile (on the disk that holds the temporary folder), all 32 cards given the new back and the
// table painted; and on to the end of the click's turn of the event loop (the preview is painted
// on the next turn). In turn with it, the same paint with nothing changed, the floor of the
// work, and the write alone. Then the
// first choice of a face set, which has a sheet of its own to read: clicked cold, and clicked
// after the pointer came over it (the window reads the sheet then), each sample in a fresh
// process, a sheet being read once per run. Run headless:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_preferences

#include "BaseJetable.h"
#include "Mediane.h"
#include "core/BaseJoueurs.h"
#include "core/UtilitesPList.h"
#include "engine/Moteur.h"
#include "windows/settings/ControleSegmente.h"
#include "windows/settings/FenetrePreferences.h"
#include "windows/table/Canevas.h"
#include "windows/table/FenetreJeu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QProcess>

#include <chrono>
#include <cstdio>
#include <vector>

using BaseJoueurs::Reglage;

namespace {

using Horloge = std::chrono::steady_clock;

double Ms(Horloge::time_point a, Horloge::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// "median [smallest-largest]" of the measures.
QByteArray Dire(const std::vector<double>& ms) {
    const auto [bas, haut] = Etendue(ms);
    return QByteArray::number(Mediane(ms), 'f', 2) + " [" + QByteArray::number(bas, 'f', 2) + '-' +
           QByteArray::number(haut, 'f', 2) + ']';
}

struct Clics {
    std::vector<double> peinte, libre;   // to the paint, to the end of the turn
    std::vector<double> seule, ecriture; // the paint alone (the floor), the write alone
};

// n clicks, each on another back than the last, in turn with n paints of the table alone and n
// writes of the back alone: the time to the end of the table's first paint after the click, and
// to the end of the event loop's turn that ran the click (the interface answers nothing before).
Clics Mesurer(FenetreJeu& j, FenetrePreferences& p, int n) {
    Canevas* table = j.cJeu();
    const auto peindre = table->Paint;
    Horloge::time_point peinte;
    table->Paint = [&](QPainter& g) {
        peindre(g);
        if (peinte == Horloge::time_point{})
            peinte = Horloge::now(); // the first paint: the one the player sees
    };
    Clics c;
    for (int i = 0; i < n; ++i) {
        QAbstractButton* segment = p.scDosCartes()->Segment(i % 8);
        peinte = {};
        const auto debut = Horloge::now();
        segment->click();
        QApplication::processEvents(); // a paint the click only asked for happens here
        const auto fin = Horloge::now();
        if (peinte == Horloge::time_point{}) {
            std::fputs("the table was not repainted\n", stderr);
            std::exit(1);
        }
        c.peinte.push_back(Ms(debut, peinte));
        c.libre.push_back(Ms(debut, fin));
        peinte = {};
        const auto seul = Horloge::now();
        table->repaint();
        c.seule.push_back(Ms(seul, peinte));
        const auto ecrite = Horloge::now();
        Utilites::SQLEnregistrerPList(j.Etat().IDJ, Reglage::CND, i % 8 + 1);
        c.ecriture.push_back(Ms(ecrite, Horloge::now()));
    }
    table->Paint = peindre;
    return c;
}

// From a click on face set `segment` + 1 to the end of the event loop's turn (the profile
// written and the table repainted), the pointer having come over it first when `survol`.
double ChoisirFacades(FenetrePreferences& p, int segment, bool survol) {
    QAbstractButton* bouton = p.scFacadesCartes()->Segment(segment);
    if (survol) {
        QEnterEvent arrivee(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
        QApplication::sendEvent(bouton, &arrivee);
        QApplication::processEvents(); // the turns the pointer takes to reach the click
    }
    const auto debut = Horloge::now();
    bouton->click();
    QApplication::processEvents();
    return Ms(debut, Horloge::now());
}

// The player's table mid-game at 1920 x 1080 and the preferences window over it.
FenetrePreferences& Scene() {
    FenetreJeu& j = FenetreJeu::Instance();
    j.showNormal();
    j.resize(1920, 1080);
    QApplication::processEvents(); // the content takes the new size
    j.Etat().IDJ = 0;
    Moteur::DemarrerJeu();
    while (j.Etat().CJV && j.tDelaisActionJeu().GetMode() != Minuterie::Mode::Off)
        Moteur::tDelaisActionJeu_Action();
    j.tAnimations().SetMode(Minuterie::Mode::Off);
    FenetrePreferences& p = Preferences();
    p.show();
    QApplication::processEvents();
    return p;
}

// A face set's first choice is met once per run, so each sample is a process of its own: the
// cold choice and the hovered one, in turn, the order turned at every sample.
std::pair<std::vector<double>, std::vector<double>> FacadesEnProcessus(int n) {
    std::vector<double> froids, survoles;
    for (int i = 0; i < 2 * n; ++i) {
        const bool survol = (i % 2 == 0) == (i / 2 % 2 == 0);
        QProcess processus;
        processus.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--facades"),
                         survol ? QStringLiteral("survol") : QStringLiteral("froid")});
        processus.waitForFinished(60000);
        bool ok = false;
        const double ms =
            QString::fromLatin1(processus.readAllStandardOutput()).trimmed().toDouble(&ok);
        if (ok)
            (survol ? survoles : froids).push_back(ms);
    }
    return {froids, survoles};
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BaseJetable base;
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--facades")) {
        FenetrePreferences& p = Scene();
        std::printf("%.3f\n", ChoisirFacades(p, 2, arguments[2] == QLatin1String("survol")));
        p.close();
        FenetreJeu::Detruire();
        return 0;
    }
    FenetrePreferences& p = Scene();
    FenetreJeu& j = FenetreJeu::Instance();
    const Clics c = Mesurer(j, p, 200);
    std::printf("card back changed, 32 cards, table %d x %d (%s), medians [spread] of 200 in "
                "turn with the same paint alone, %s ms:\n",
                j.cJeu()->width(), j.cJeu()->height(), qPrintable(QGuiApplication::platformName()),
                Dire(c.seule).constData());
    std::printf("  click to the repainted table:                  %s ms = %.2f x the paint alone\n",
                Dire(c.peinte).constData(), Mediane(c.peinte) / Mediane(c.seule));
    std::printf("  click to the end of its turn:                  %s ms = %.2f x the paint alone\n",
                Dire(c.libre).constData(), Mediane(c.libre) / Mediane(c.seule));
    std::printf("  the write alone:                               %s ms\n",
                Dire(c.ecriture).constData());
    p.close();
    FenetreJeu::Detruire();
    const auto [froids, survoles] = FacadesEnProcessus(7);
    std::printf("a face set's first choice, click to the end of its turn, medians of %zu fresh "
                "processes each, in turn: %s ms cold, %s ms with the pointer over it first "
                "(%.2f x)\n",
                froids.size(), Dire(froids).constData(), Dire(survoles).constData(),
                Mediane(survoles) / Mediane(froids));
    return 0;
}
