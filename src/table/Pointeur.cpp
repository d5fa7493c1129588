/*
 * Turns a pointer position into a cursor shape, a player number and a repaint request.
 * RetourPointeur works out the three values and cJeu_MouseMove applies them to the game. While JEC
 * is set the human's cards are tested, otherwise the panel's tiles, whose positions must be
 * recomputed before any hit test.
 */
#include "core/EtatJeu.h"
#include "table/Carte.h"
#include "table/Joueur.h"
#include "table/Table.h"

#include <algorithm>

namespace Table {

namespace {

// The tiles that exist, in order.
template <class F> void PourChaqueTuile(const EtatJeu& e, F f) {
    for (std::size_t i = 0, n = NombreTuiles(e); i < n; ++i)
        if (e.Session[i])
            f(static_cast<int>(i), *e.Session[i]);
}

} // namespace

std::size_t NombreTuiles(const EtatJeu& e) {
    // A negative NTJ is raised to 0 before the cast: -1 would otherwise become a huge unsigned
    // value and the result would be Session.size().
    return std::min<std::size_t>(static_cast<std::size_t>(std::max(0, e.NTJ)), e.Session.size());
}

int CarteJoueurSousPointeur(int x, int y) {
    const EtatJeu& e = Jeu().Etat();
    for (std::size_t i = 0; i < e.CarteJoueur.size(); ++i)
        if (e.CarteJoueur[i] && e.CarteJoueur[i]->SousPointeur(x, y))
            return static_cast<int>(i);
    return -1;
}

int PremiereTuileSousPointeur(int x, int y) {
    CalculerPositionsSessions();
    int trouvee = -1;
    PourChaqueTuile(Jeu().Etat(), [&](int i, const Joueur& t) {
        // The visit goes on after a hit, so this test is what keeps the lowest index.
        if (trouvee < 0 && t.SousPointeur(x, y))
            trouvee = i;
    });
    return trouvee;
}

Retour RetourPointeur(int x, int y) {
    const EtatJeu& e = Jeu().Etat();
    Retour r;
    // While JEC is set this number goes back unchanged, so cJeu_MouseMove leaves the state's IDJ
    // as it was.
    r.IDJ = e.IDJ;
    if (e.JEC) {
        if (e.CJV)
            return r;
        const int i = CarteJoueurSousPointeur(x, y);
        if (i >= 0 && e.CarteJoueur[static_cast<std::size_t>(i)]->Disponible)
            r.curseur = JeuHote::Curseur::Doigt;
        return r;
    }
    // The tick may have left the table grid in the shared arrays since the panel's last paint.
    CalculerPositionsSessions();
    r.IDJ = -1;
    PourChaqueTuile(e, [&](int, const Joueur& t) {
        if (t.SousPointeur(x, y)) {
            // Each later hit overwrites the earlier one: if two tiles overlapped, the last would
            // win here, whereas PremiereTuileSousPointeur keeps the first.
            r.IDJ = t.ID;
            r.curseur = JeuHote::Curseur::Doigt;
        }
    });
    r.repeindre = true;
    return r;
}

void cJeu_MouseMove(int x, int y) {
    const Retour r = RetourPointeur(x, y);
    Jeu().DefinirCurseurTable(r.curseur);
    Jeu().Etat().IDJ = r.IDJ;
    if (r.repeindre)
        Jeu().RepeindreTable();
}

} // namespace Table
