// The checks of the Gluvets: each start and its announcement, each completion, and the human's
// Gluvet against his trios of 10, 9 and ace.

#include "Controleur.h"
#include "Lecture.h"

using namespace Lecture;
using Sim::Cote;

// The Gluvet as the rules tell it: the 10, 9 and ace of a suit played one after the other,
// each leading or on a lead of its suit, all three face up when the first is played.
Controleur::Attente Controleur::Jouer(bool joueur, const Carte& carte) {
    const EtatJeu& e = E();
    const int autre = joueur ? mAvant.CJO : mAvant.CJJ;
    const int mene = autre < 0 ? 0 : (joueur ? e.CarteOrdi[autre] : e.CarteJoueur[autre])->CC;
    const bool compte = carte.EstCarteGluvet() && (mene == 0 || mene == carte.CC);
    Suite& suite = mSuites[joueur];
    Attente a;
    if (compte && suite.cartes > 0 && suite.couleur == carte.CC && suite.clash == e.CT - 1) {
        suite.clash = e.CT;
        a.fin = ++suite.cartes == 3;
        if (a.fin)
            suite = {};
        return a;
    }
    suite = {};
    if (!compte)
        return a;
    const auto& cartes = joueur ? e.CarteJoueur : e.CarteOrdi;
    int visibles = 0;
    for (int k = 0; k < 16; ++k)
        visibles += mAvant.visible[joueur][k] && EstCarteGluvet(cartes[k], carte.CC);
    if (visibles == 3) {
        suite = {carte.CC, 1, e.CT};
        a.debut = true;
    }
    return a;
}

void Controleur::VerifierGluvets() {
    const EtatJeu& e = E();
    const Sim::Manche* m = MancheEnCours(mSim.EnCours());
    if (!m || mDebuts.empty())
        return;
    auto& debuts = mDebuts.back();
    for (std::size_t g = debuts.size(); g < m->gluvets.size(); ++g) {
        const Sim::Gluvet& gl = m->gluvets[g];
        const bool joueur = gl.cote == Cote::Joueur;
        // Started with a Gluvet card of its suit played in this very step.
        const bool joue = joueur ? mAvant.CJJ < 0 && e.CJJ >= 0 : mAvant.CJO < 0 && e.CJO >= 0;
        const auto& carte =
            joueur ? e.CarteJoueur[std::max(e.CJJ, 0)] : e.CarteOrdi[std::max(e.CJO, 0)];
        if (!joue || !EstCarteGluvet(carte, gl.couleur))
            Faute(QStringLiteral("a Gluvet started without its card"));
        // Every start is announced but the computer's lead on a suit that already waited at 3
        // beside a Gluvet it had just finished.
        const bool annonce =
            joueur || !(mAvant.CJJ < 0 && mAvant.GOEC[static_cast<std::size_t>(gl.couleur)] == 3);
        if (gl.annoncee != annonce)
            Faute(QStringLiteral("a Gluvet of suit %1 %2 announced")
                      .arg(gl.couleur)
                      .arg(gl.annoncee ? "wrongly" : "not"));
        debuts.push_back({e.CT, annonce});
    }
    for (Cote cote : {Cote::Joueur, Cote::Ordi}) {
        const int avant = cote == Cote::Joueur ? mAvant.completsJ : mAvant.completsO;
        if (Complets(m, cote) > avant + 1)
            Faute(QStringLiteral("two Gluvets completed by one card"));
    }
    // The human's Gluvet is his trio exactly. The computer's is whatever its own rules start;
    // its other trios are only counted.
    int debutsJoueur = 0;
    for (std::size_t g = static_cast<std::size_t>(mAvant.gluvets); g < m->gluvets.size(); ++g)
        debutsJoueur += m->gluvets[g].cote == Cote::Joueur;
    const bool finJoueur = Complets(m, Cote::Joueur) > mAvant.completsJ;
    if ((debutsJoueur > 0) != mAttentes[1].debut || finJoueur != mAttentes[1].fin)
        Faute(QStringLiteral("the human's trio and his Gluvet differ: %1 started, %2 completed")
                  .arg(debutsJoueur)
                  .arg(finJoueur));
    if (mAttentes[0].fin) {
        ++triosOrdi;
        triosOrdiMarques += Complets(m, Cote::Ordi) > mAvant.completsO;
    }
}
