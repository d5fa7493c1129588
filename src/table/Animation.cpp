#include "core/EtatJeu.h"
#include "table/Carte.h"
#include "table/Jeton.h"
#include "table/Table.h"
#include "table/Texte.h"

namespace Table {

namespace {

// One step of one animation: a counter at (or past) its count ends the animation, a running
// one counts on. Returns whether it is still running after this tick.
template <class Fixer> bool Avancer(int& compteur, int nombre, Fixer fixer) {
    if (compteur <= 0)
        return false;
    if (compteur >= nombre) {
        fixer();
        return false;
    }
    ++compteur;
    return true;
}

} // namespace

bool AvancerAnimations(EtatJeu& e) {
    bool inactif = true;
    auto etape = [&](Carte* c, int Carte::*compteur, int nombre, void (Carte::*fixer)()) {
        if (c && Avancer(c->*compteur, nombre, [&] { (c->*fixer)(); }))
            inactif = false;
    };
    for (std::size_t i = 0; i < 16; ++i) {
        Carte* o = e.CarteOrdi[i].get();
        Carte* j = e.CarteJoueur[i].get();
        etape(o, &Carte::CND, e.NAD, &Carte::FixerDeplacement);
        etape(j, &Carte::CND, e.NAD, &Carte::FixerDeplacement);
        etape(o, &Carte::CNR, e.NAR, &Carte::FixerRetournement);
        etape(j, &Carte::CNR, e.NAR, &Carte::FixerRetournement);
        etape(o, &Carte::CNZ, e.NAZ, &Carte::FixerZoom);
        etape(j, &Carte::CNZ, e.NAZ, &Carte::FixerZoom);
    }
    if (Jeton* d = e.Donneur.get(); d && Avancer(d->JND, e.NAD, [d] { d->FixerDeplacement(); }))
        inactif = false;
    // Texts fade only when a game paint draws them: off the game they would never finish.
    const int derive = static_cast<int>(e.TD);
    for (const auto& t : e.Message) {
        if (t && t->Alpha < 100 && e.JEC) {
            t->Deplacement += derive;
            inactif = false;
        }
    }
    return inactif;
}

void tAnimations_Action() {
    Positionner();
    const bool inactif = AvancerAnimations(Jeu().Etat());
    Jeu().RepeindreMouvements();
    if (inactif)
        Jeu().tAnimations().SetMode(Minuterie::Mode::Off);
}

} // namespace Table
