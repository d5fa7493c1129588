#include "engine/Moteur.h"

#include "core/App.h"
#include "core/Jeu.h"
#include "core/Localisation.h"
#include "table/Texte.h"

#include <memory>

namespace {

// Where each side shows the 11 points of its completed Gluvet.
struct Onze {
    int slot;            // animated-text slot
    int x, y;            // grid point
    double taille;       // text size
    int derive;          // drift of the text
    int EtatJeu::*tiers; // the side's score in thirds
};

constexpr Onze kOnzeJoueur{6, 18, 9, 4.5, -1, &EtatJeu::TPJ};
constexpr Onze kOnzeOrdi{5, 0, 5, 5.5, +1, &EtatJeu::TPO};

} // namespace

namespace Moteur {

void AnnoncerGluvet(bool joueur) {
    EtatJeu& e = Jeu().Etat();
    Commenter(LigneGluvet(joueur));
    e.Message[4] =
        std::make_shared<Texte>(9, 6, Localisation::kUneGluvet().toUpper(), 14, App().PC2);
    Jeu().JouerSon(e.SP, Effet::AnnonceGluvet);
    e.Message[4]->Animer(0);
}

void CompleterGluvet(bool joueur) {
    EtatJeu& e = Jeu().Etat();
    const Onze& o = joueur ? kOnzeJoueur : kOnzeOrdi;
    e.*o.tiers += 33;
    e.Message[o.slot] =
        std::make_shared<Texte>(o.x, o.y, QStringLiteral("+11"), o.taille, App().PC2);
    Jeu().JouerSon(e.SP, Effet::GluvetComplete);
    e.Message[o.slot]->Animer(o.derive);
}

} // namespace Moteur
