/*
 * Implements the bench on which the engine's tests run without a window. The constructor opens the
 * headless table and wires its timer and the computer's move to the engine, after which a test
 * lays out cards, steps through the delayed actions and reads back comments and effects. The
 * shuffle set through Moteur outlives a bench, so it is reset at both ends of the bench's life.
 */
#include "Banc.h"

#include "engine/CartesMontrees.h"
#include "engine/Moteur.h"
#include "table/Carte.h"
#include "table/Joueur.h"

#include <QTest>

#include <memory>

Banc::Banc() : e(table.Etat()) {
    table.Ouvrir();
    table.tDelaisActionJeu().SetAction([] { Moteur::tDelaisActionJeu_Action(); });
    table.jouerCarteOrdi = [] { OrdiPremiereCarte(); };
    // Drops what opening the table played, so a test sees only its own sounds.
    table.sons.clear();
    Moteur::DefinirBrassage({});
}

Banc::~Banc() {
    Moteur::DefinirBrassage({});
}

QStringList Banc::Paquet(const QStringList& ordi, const QStringList& joueur) {
    QStringList deck(32);
    for (int k = 0; k < 8; ++k) {
        // Top cards fill places 16 to 31 and sub cards 0 to 15, computer on even places and human
        // on odd ones. For k = 0, the computer's cards 0 and 8 go to 16 and 0, the human's to 17
        // and 1. value gives an empty string past the end of a short list, which marks the place
        // as open.
        deck[16 + 2 * k] = ordi.value(k);
        deck[17 + 2 * k] = joueur.value(k);
        deck[2 * k] = ordi.value(k + 8);
        deck[2 * k + 1] = joueur.value(k + 8);
    }
    // Whatever was left open gets the codes not placed, in the unshuffled order.
    QStringList libres = Moteur::PaquetOrdonne();
    for (const QString& c : deck)
        libres.removeOne(c);
    for (QString& c : deck)
        if (c.isEmpty() && !libres.isEmpty())
            c = libres.takeFirst();
    return deck;
}

void Banc::Poser(const QStringList& ordi, const QStringList& joueur) {
    Moteur::CreerCartes(Paquet(ordi, joueur));
}

void Banc::DonnerPaquets(std::vector<QStringList> paquets) {
    // Shared pointers, because std::function may copy the lambda: the copies must go on using one
    // set of decks and one counter.
    auto reste = std::make_shared<std::vector<QStringList>>(std::move(paquets));
    auto n = std::make_shared<std::size_t>(0);
    Moteur::DefinirBrassage([reste, n](QStringList& deck) {
        // Without decks the given one is left as it is, which also keeps the modulo below from
        // dividing by zero.
        if (reste->empty())
            return;
        // With two decks, successive deals take 0, 1, 0 and so on.
        deck = (*reste)[*n % reste->size()];
        ++*n;
    });
}

void Banc::Retirer(Carte& c) {
    c.Visible = false;
    c.Disponible = false;
}

int Banc::Indice(const std::array<std::shared_ptr<Carte>, 16>& cartes, const QString& code) {
    // The first character of a code is CC and the rest is CV, so "110" means CC 1 and CV 10. Empty
    // places are skipped.
    for (int i = 0; i < 16; ++i)
        if (cartes[i] && cartes[i]->CC == code.left(1).toInt() &&
            cartes[i]->CV == code.mid(1).toInt())
            return i;
    return -1;
}

void Banc::Tuiles(const std::vector<std::tuple<int, QString, QString>>& profils) {
    e.NTJ = static_cast<int>(profils.size());
    e.Session.assign(profils.size(), nullptr);
    for (std::size_t i = 0; i < profils.size(); ++i) {
        const auto& [id, prenom, nom] = profils[i];
        e.Session[i] = std::make_shared<Joueur>(static_cast<int>(i), 2, id, prenom, nom);
    }
}

bool Banc::ActionSuivante() {
    return table.ActionSuivante();
}

int Banc::JusquAuJoueur() {
    int n = 0;
    // CJV is true while the human can't click. The flags are tested before ActionSuivante, so no
    // action is run once it is his turn.
    while (e.JEC && e.CJV && ActionSuivante())
        ++n;
    return n;
}

QStringList Banc::Lignes() const {
    QStringList lignes;
    for (const QString& l : table.commentaires.split(u'\n'))
        if (l != Moteur::RegleCommentaire())
            lignes << l;
    // The text ends in a line break, so split leaves one empty piece at the end. Only that one is
    // removed, and an empty comment still counts as a line.
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    return lignes;
}

std::vector<Effet> Banc::Effets() const {
    std::vector<Effet> effets;
    for (const auto& s : table.sons)
        if (s.genre == TableVirtuelle::Son::Effet)
            effets.push_back(static_cast<Effet>(s.n));
    return effets;
}

int Banc::CompterEffet(Effet effet) const {
    int k = 0;
    for (Effet x : Effets())
        k += x == effet;
    return k;
}

void Banc::OrdiPremiereCarte() {
    EtatJeu& e = Jeu().Etat();
    // Sets which cards are available, so it has to come before the choice below.
    Moteur::InitialiserDisponibiliteCartesOrdi();
    Moteur::NoterGluvetsImpossibleJoueur();
    Moteur::NoterGluvetsImpossibleOrdi();
    // No human card on the table means the computer leads. couleur is then 0, the suit search
    // finds nothing among suits 1 to 4, and the second loop takes the first available card.
    const bool mene = e.CJJ < 0;
    if (mene)
        for (int s = 1; s <= 4; ++s)
            e.GJEC[s] = Moteur::TroisCartesGluvet(e.CarteJoueur, s);
    const int couleur = mene ? 0 : e.CarteJoueur[e.CJJ]->CC;
    int choix = -1;
    for (int i = 0; i < 16 && choix < 0; ++i)
        if (e.CarteOrdi[i] && e.CarteOrdi[i]->Disponible && e.CarteOrdi[i]->CC == couleur)
            choix = i;
    for (int i = 0; i < 16 && choix < 0; ++i)
        if (e.CarteOrdi[i] && e.CarteOrdi[i]->Disponible)
            choix = i;
    // On failure this returns from the function, so the index -1 is never used.
    QVERIFY(choix >= 0);
    e.CJO = choix;
    Carte& c = *e.CarteOrdi[choix];
    if (c.EstCarteGluvet()) {
        e.GOI[c.CC] = true;
        e.GJI[c.CC] = true;
    }
    e.CAQ = 0;
    c.Animer(7, 7, 100, 100);
    Jeu().JouerSon(e.SP, Effet::CarteJouee);
    // When following, the clash is handed on to the engine's next step. When leading, the human's
    // playable cards are settled before CJV lets him click.
    if (e.CJJ >= 0) {
        Moteur::Enchainer(Moteur::Etape::OrdiSuit);
    } else {
        Moteur::DeterminerCartesDisponibles();
        e.CJV = false;
    }
}

int Banc::PremiereJouable() const {
    for (int i = 0; i < 16; ++i)
        if (e.CarteJoueur[i] && e.CarteJoueur[i]->Disponible)
            return i;
    return -1;
}
