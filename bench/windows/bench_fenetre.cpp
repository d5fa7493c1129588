// Medians of one live-resizing step of the game table window at about 1920 x 1080: the content
// takes a new size, the controls are laid out again and the whole content is painted into an
// offscreen picture (what the window system shows after each drag step). Measured on the panel
// with nine tiles and on the table of a game just dealt. Run headless:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_fenetre

#include "BaseJetable.h"
#include "Mediane.h"
#include "core/BaseJoueurs.h"
#include "core/UtilitesPList.h"
#include "engine/Moteur.h"
#include "windows/table/FenetreJeu.h"

#include <QApplication>
#include <QPixmap>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// Milliseconds of one resize-and-paint step, median of `n`.
double MesurerRedimensionnement(FenetreJeu& j, int n) {
    QWidget* contenu = j.centralWidget();
    QPixmap image(1930, 1090);
    std::vector<double> durees;
    for (int i = 0; i < n; ++i) {
        const QSize taille(1900 + (i % 2) * 20, 1060 + (i % 2) * 10);
        const auto debut = std::chrono::steady_clock::now();
        contenu->resize(taille);
        contenu->render(&image);
        const auto fin = std::chrono::steady_clock::now();
        durees.push_back(std::chrono::duration<double, std::milli>(fin - debut).count());
    }
    return Mediane(durees);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BaseJetable base;
    for (int k = 1; k < 9; ++k) {
        auto profil = BaseJoueurs::NouveauProfil(k, QStringLiteral("P%1").arg(k),
                                                 QStringLiteral("N%1").arg(k));
        profil.SP = false;
        profil.SA = false;
        Utilites::SQLEnregistrerJoueur(profil);
    }
    FenetreJeu j;
    j.Event_Open();
    j.showNormal();
    j.Etat().IDJ = 4;
    std::printf("panel, 9 tiles: %.2f ms per resize step (median of 200)\n",
                MesurerRedimensionnement(j, 200));
    Moteur::DemarrerJeu();
    j.tAnimations().SetMode(Minuterie::Mode::Off);
    j.tDelaisActionJeu().SetMode(Minuterie::Mode::Off);
    std::printf("game, round 1: %.2f ms per resize step (median of 200)\n",
                MesurerRedimensionnement(j, 200));
    return 0;
}
