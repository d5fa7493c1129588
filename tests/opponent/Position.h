#pragma once

// Hand-built table positions for the computer's rules, written the way a player reads them.
//
// A hand is a list of cards separated by blanks, each a rank (7 8 J Q K A 9 10) followed by a
// suit letter (S ♠, C ♣, D ♦, H ♥). Cards fill successive indexes from 0; "12:7S" puts a card
// at index 12 and the following ones after it. A trailing "~" lays the card face down.
// Suit sets are strings of suit letters ("SD" is ♠ and ♦).

#include "headless/TableVirtuelle.h"

#include <QString>
#include <QStringList>

#include <array>

namespace Position {

// The card code ("SRR") of a card written as above, e.g. "10S" -> "114".
QString Code(const QString& carte);
// The suit number 1..4 of a suit letter.
int Couleur(QChar lettre);

// Replaces the side's 16 cards by the hand (unnamed indexes are left empty).
void MainOrdi(const QString& main);
void MainJoueur(const QString& main);

// Per-suit flags and counters from suit sets.
std::array<bool, 5> Drapeaux(const QString& couleurs);
std::array<int, 5> Compteurs(const QString& couleurs, int valeur);

// The index of the computer's card written `carte`, or -1 for "-" or a card it does not hold.
int IndexOrdi(const QString& carte);
int IndexJoueur(const QString& carte);
// The computer's card at index i written as above with its index ("AC@3"), or "-" for -1.
QString NomOrdi(int i);

// A table opened as the window opens it, with every counter and flag of a round's start.
struct Table : TableVirtuelle {
    Table();
};

} // namespace Position

namespace Position {

// A table that keeps one journal of the sounds and comment lines, each with a snapshot of what
// the table showed at that moment, so that a test can check their order against the card move,
// the texts and the flags.
struct TableTemoin : Table {
    void JouerSon(bool sp, Effet effet) override;
    void AjouterCommentaire(const QString& texte) override;
    // "m4:<slot 4 text or ->  m5:<slot 5 text or ->  anim:<on|off>  caq:<CAQ>  tpo:<TPO>
    // goi:<suits>"
    QString Instantane();
    QStringList journal;
};

} // namespace Position
