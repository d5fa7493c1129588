#include "engine/Moteur.h"

#include "core/Jeu.h"
#include "table/Carte.h"

namespace {

using Cartes = std::array<std::shared_ptr<Carte>, 16>;

// Every card of the side playable exactly when it is face up; true when one is.
bool DisponiblesSiVisibles(Cartes& cartes) {
    bool une = false;
    for (auto& c : cartes)
        if (c) {
            c->Disponible = c->Visible;
            une = une || c->Visible;
        }
    return une;
}

// Playable: face up and of suit `couleur`; true when one is.
bool DisponiblesDeCouleur(Cartes& cartes, int couleur) {
    bool une = false;
    for (auto& c : cartes)
        if (c) {
            c->Disponible = c->Visible && c->CC == couleur;
            une = une || c->Disponible;
        }
    return une;
}

void NoterGluvetsImpossibles(const Cartes& cartes, std::array<bool, 5>& impossible) {
    for (const auto& c : cartes)
        if (c && c->Visible && c->EstCarteGluvet() && c->CC >= 1 && c->CC <= 4)
            impossible[c->CC] = true;
}

} // namespace

namespace Moteur {

int CouleurCarteOrdi() {
    const EtatJeu& e = Jeu().Etat();
    if (e.CJO < 0 || e.CJO > 15 || !e.CarteOrdi[e.CJO])
        return 0;
    return e.CarteOrdi[e.CJO]->CC;
}

void InitialiserDisponibiliteCartesJoueur() {
    DisponiblesSiVisibles(Jeu().Etat().CarteJoueur);
}

void InitialiserDisponibiliteCartesOrdi() {
    DisponiblesSiVisibles(Jeu().Etat().CarteOrdi);
}

void DeverouillerGluvetUniquement(int suit) {
    for (auto& c : Jeu().Etat().CarteJoueur)
        if (c)
            c->Disponible = c->Visible && c->CC == suit && c->EstCarteGluvet();
}

void DeterminerCartesDisponibles() {
    EtatJeu& e = Jeu().Etat();
    e.CAQ = 2;
    if (e.CJJ == -1 && e.CJO == -1) {
        for (int s = 1; s <= 4; ++s)
            if (e.GJEC[s] == 1 || e.GJEC[s] == 2) {
                DeverouillerGluvetUniquement(s);
                // A lock that leaves nothing to play would wait for a click that cannot come.
                for (const auto& c : e.CarteJoueur)
                    if (c && c->Disponible)
                        return;
                break;
            }
        InitialiserDisponibiliteCartesJoueur();
    } else if (e.CJJ == -1) {
        // He follows: the led suit when he shows it, otherwise any face-up card.
        if (!DisponiblesDeCouleur(e.CarteJoueur, CouleurCarteOrdi()))
            InitialiserDisponibiliteCartesJoueur();
    }
}

void NoterGluvetsImpossibleJoueur() {
    EtatJeu& e = Jeu().Etat();
    NoterGluvetsImpossibles(e.CarteJoueur, e.GOI);
}

void NoterGluvetsImpossibleOrdi() {
    EtatJeu& e = Jeu().Etat();
    NoterGluvetsImpossibles(e.CarteOrdi, e.GJI);
}

} // namespace Moteur
