// Time from a click on a card-back segment of the preferences window to the table repainted with
// the new back, mid-game with the table canvas at about 1530 x 1060: the back written to the
// profile (on the disk that holds the temporary folder), all 32 cards given the new back and the
// table painted (the preview follows on the next turn of the event loop). Beside it, the same
// paint with nothing changed, the floor of the work, and the write alone. Then the first choice of
// a face set, which has a sheet of its own to read: clicked cold, and clicked after the pointer
// came over it (the window reads the sheet then); one sample each, a sheet being read once per run.
// Run headless:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_preferences

#include "BaseJetable.h"
#include "Mediane.h"
#include "core/BaseJoueurs.h"
#include "engine/Moteur.h"
#include "windows/settings/ControleSegmente.h"
#include "windows/settings/FenetrePreferences.h"
#include "windows/table/Canevas.h"
#include "windows/table/FenetreJeu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

double Ms(Horloge::time_point a, Horloge::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct Mesures {
    double clic, peinture, ecriture;
};

// Medians of n clicks, each on another back than the last, to the end of the table's first paint
// after the click; of n paints of the table alone; and of n writes of the back alone, in turn.
Mesures Mesurer(FenetreJeu& j, FenetrePreferences& p, int n) {
    Canevas* table = j.cJeu();
    const auto peindre = table->Paint;
    Horloge::time_point peinte;
    table->Paint = [&](QPainter& g) {
        peindre(g);
        if (peinte == Horloge::time_point{})
            peinte = Horloge::now(); // the first paint: the one the player sees
    };
    std::vector<double> clics, peintures, ecritures;
    for (int i = 0; i < n; ++i) {
        QAbstractButton* segment = p.scDosCartes()->Segment(i % 8);
        peinte = {};
        const auto debut = Horloge::now();
        segment->click();
        QApplication::processEvents(); // a paint the click only asked for happens here
        if (peinte == Horloge::time_point{}) {
            std::fputs("the table was not repainted\n", stderr);
            std::exit(1);
        }
        clics.push_back(Ms(debut, peinte));
        peinte = {};
        const auto seul = Horloge::now();
        table->repaint();
        peintures.push_back(Ms(seul, peinte));
        const auto ecrite = Horloge::now();
        Utilites::SQLEnregistrerPList(j.Etat().IDJ, QStringLiteral("CND"), i % 8 + 1);
        ecritures.push_back(Ms(ecrite, Horloge::now()));
    }
    table->Paint = peindre;
    return {Mediane(clics), Mediane(peintures), Mediane(ecritures)};
}

// From a click on face set `segment` + 1 to the end of the event loop's turn, the pointer having
// come over it first when `survol`.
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

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BaseJetable base;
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
    const auto [clic, peinture, ecriture] = Mesurer(j, p, 200);
    std::printf("card back changed, 32 cards, table %d x %d: %.2f ms from the click to the "
                "repainted table; the same paint alone %.2f ms (x%.2f), the write alone %.2f ms "
                "(medians of 200)\n",
                j.cJeu()->width(), j.cJeu()->height(), clic, peinture,
                peinture > 0 ? clic / peinture : 0.0, ecriture);
    const double froid = ChoisirFacades(p, 2, false);
    const double survole = ChoisirFacades(p, 3, true);
    std::printf("a face set's first choice: %.2f ms cold, %.2f ms with the pointer over it "
                "first (one sample each)\n",
                froid, survole);
    p.close();
    FenetreJeu::Detruire();
    return 0;
}
