// Time from a click on a card-back segment of the preferences window to the repainted table and
// back preview, mid-game at about 1920 x 1080: the back stored in the profile, all 32 cards
// given the new back, the table canvas and the preview painted. Beside it, the same two paints
// with nothing changed, the floor of the work. Run headless:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_preferences

#include "Mediane.h"
#include "core/App.h"
#include "core/BaseJoueurs.h"
#include "engine/Moteur.h"
#include "windows/settings/ApercusCartes.h"
#include "windows/settings/ControleSegmente.h"
#include "windows/settings/FenetrePreferences.h"
#include "windows/table/Canevas.h"
#include "windows/table/FenetreJeu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

double Ms(Horloge::time_point a, Horloge::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

void Repeindre(FenetreJeu& j, FenetrePreferences& p) {
    j.cJeu()->repaint();
    p.cDosCarte()->repaint();
}

// Medians of n clicks, each on another back than the last, and of n paints alone.
std::pair<double, double> Mesurer(FenetreJeu& j, FenetrePreferences& p, int n) {
    std::vector<double> clics, peintures;
    for (int i = 0; i < n; ++i) {
        QAbstractButton* segment = p.scDosCartes()->Segment(i % 8);
        const auto debut = Horloge::now();
        segment->click();
        Repeindre(j, p);
        const auto fin = Horloge::now();
        Repeindre(j, p);
        const auto seul = Horloge::now();
        clics.push_back(Ms(debut, fin));
        peintures.push_back(Ms(fin, seul));
    }
    return {Mediane(clics), Mediane(peintures)};
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dossier;
    qputenv("VALDRIME_DATA_DIR", dossier.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("VALDRIME_DATABASE_KEY"))
        qputenv("VALDRIME_DATABASE_KEY", "banc");
    App().Event_Open();
    SQLCreerPList(QStringLiteral("Ana"), QStringLiteral("Bel"));
    FenetreJeu& j = FenetreJeu::Instance();
    j.showNormal();
    j.centralWidget()->resize(1920, 1080);
    j.Etat().IDJ = 0;
    Moteur::DemarrerJeu();
    while (j.Etat().CJV && j.tDelaisActionJeu().GetMode() != Minuterie::Mode::Off)
        Moteur::tDelaisActionJeu_Action();
    j.tAnimations().SetMode(Minuterie::Mode::Off);
    FenetrePreferences& p = Preferences();
    p.show();
    QApplication::processEvents();
    Repeindre(j, p);
    const auto [clic, peinture] = Mesurer(j, p, 200);
    std::printf("card back changed, 32 cards: %.2f ms from the click to the repainted table and "
                "preview; the same paints alone %.2f ms (x%.2f) (medians of 200)\n",
                clic, peinture, peinture > 0 ? clic / peinture : 0.0);
    p.close();
    FenetreJeu::Detruire();
    return 0;
}
