#include "engine/Moteur.h"

#include "core/Jeu.h"
#include "engine/CartesMontrees.h"
#include "table/Carte.h"
#include "table/Joueur.h"
#include "table/Table.h"

namespace {

// On the panel: the tile the window found under the pointer starts a game for its profile.
void ClicPanneau(int tuile) {
    EtatJeu& e = Jeu().Etat();
    if (tuile < 0 || static_cast<std::size_t>(tuile) >= Table::NombreTuiles(e))
        return;
    if (!e.Session[tuile])
        return;
    e.IDJ = e.Session[tuile]->ID;
    Moteur::DemarrerJeu();
}

// A suit whose counter is 0 may have become a Gluvet since it was last looked at (a sub card
// turned up beside the other two): look again. Counters under way (1, 2) or waiting (3) stay.
void RafraichirCompteursGluvet() {
    EtatJeu& e = Jeu().Etat();
    for (int s = 1; s <= 4; ++s)
        if (e.GJEC[s] == 0)
            e.GJEC[s] = Moteur::TroisCartesGluvet(e.CarteJoueur, s);
}

// The human's Gluvet moves on only when he leads or follows suit with one of its cards; a
// Gluvet card thrown onto another suit ends every Gluvet he was counting.
void EtapeGluvet(const Carte& c) {
    EtatJeu& e = Jeu().Etat();
    if (c.CC < 1 || c.CC > 4 || e.GJEC[c.CC] < 1 || !c.EstCarteGluvet())
        return;
    if (e.CJO == -1 || c.CC == Moteur::CouleurCarteOrdi()) {
        const int reste = --e.GJEC[c.CC];
        if (reste == 2)
            Moteur::AnnoncerGluvet(true);
        else if (reste == 0)
            Moteur::CompleterGluvet(true);
    } else {
        for (int s = 1; s <= 4; ++s)
            e.GJEC[s] = 0;
    }
}

void JouerCarteJoueur(int i) {
    EtatJeu& e = Jeu().Etat();
    e.CAQ = 0;
    e.CJV = true;
    Jeu().DefinirCurseurTable(JeuHote::Curseur::Fleche);
    e.CJJ = i;
    e.CarteJoueur[i]->Animer(11, 7, 100, 100);
    Jeu().JouerSon(e.SP, Effet::CarteJouee);
    if (e.CJO >= 0) {
        Moteur::Enchainer(Moteur::Etape::JoueurSuit);
    } else {
        e.CAQ = 1;
        Moteur::Enchainer(Moteur::Etape::JoueurMene);
    }
}

void ClicCarte(int i) {
    EtatJeu& e = Jeu().Etat();
    RafraichirCompteursGluvet();
    if (i < 0 || i > 15 || !e.CarteJoueur[i])
        return;
    Carte& c = *e.CarteJoueur[i];
    if (!c.Visible) // a card already on its way to a pile: nothing to click
        return;
    if (!c.Disponible) {
        Jeu().JouerSon(e.SP, Effet::CarteRefusee);
        return;
    }
    EtapeGluvet(c);
    JouerCarteJoueur(i);
}

} // namespace

namespace Moteur {

bool cJeu_MouseDown(int index) {
    EtatJeu& e = Jeu().Etat();
    if (!e.JEC)
        ClicPanneau(index);
    else if (!e.CJV)
        ClicCarte(index);
    return true;
}

} // namespace Moteur
