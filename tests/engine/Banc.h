#pragma once

#include "core/EtatJeu.h"
#include "headless/TableVirtuelle.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class Carte;

// The bench the engine's tests play on: a headless table opened as the window opens, its
// game-action timer wired to the engine, and helpers to lay out chosen cards and to run the
// delayed actions on the virtual clock without a single animation tick.
class Banc {
public:
    Banc();
    ~Banc();

    TableVirtuelle table;
    EtatJeu& e;

    // A deck that lays out the given cards: each side's top cards 0..7 and sub cards 8..15;
    // the places left empty (or out of the lists) get the other codes in the unshuffled order.
    static QStringList Paquet(const QStringList& ordi, const QStringList& joueur);
    // Lays out that deck as CreerCartes does.
    void Poser(const QStringList& ordi, const QStringList& joueur);
    // The next rounds are dealt from these decks, in turn, instead of a shuffle.
    void DonnerPaquets(std::vector<QStringList> paquets);

    // Marks a side's card as played earlier in the round (face down, gone).
    static void Retirer(Carte& c);
    // The index of a side's card with this code, or -1.
    static int Indice(const std::array<std::shared_ptr<Carte>, 16>& cartes, const QString& code);

    // One tile per (player number, first name, family name), as the window builds them.
    void Tuiles(const std::vector<std::tuple<int, QString, QString>>& profils);

    // Runs the pending delayed action (jumping the clock to it); false when none is pending.
    bool ActionSuivante();
    // Runs delayed actions until the human has to click, or the table is back on the panel,
    // or nothing is pending. Returns the number of actions run.
    int JusquAuJoueur();

    // The comment lines written, separators left out.
    QStringList Lignes() const;
    // The sound effects played, in order.
    std::vector<Effet> Effets() const;
    int CompterEffet(Effet effet) const;

    // A computer that keeps the engine's contract and plays its first legal card: the led suit
    // when it shows one, else its first face-up card.
    static void OrdiPremiereCarte();
    // The human's first playable card, or -1.
    int PremiereJouable() const;
};
