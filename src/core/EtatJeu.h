#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class Carte;
class Jeton;
class Texte;
class Joueur;

// Everything on the game table, as one plain record. The game table window owns the one
// instance; the table objects, the rules engine and the computer opponent read and write it
// through Jeu().Etat(). Field names are the game's own abbreviations, declared in their
// historical order; the comments give each one's meaning and range.
struct EtatJeu {
    QColor FEC = Qt::black; // table colour (background of the window and the comments)
    bool CJV = true;        // the human's cards are locked
    int CE = 0;             // gap between cards; on the panel, the tile-grid step
    int CH = 0;             // card height at zoom 100
    int CL = 0;             // card width at zoom 100
    bool JEC = false;       // a game is in progress
    int VA = 0;             // bird-sound volume 1..100
    int CJO = 0;            // index in CarteOrdi of the computer's card in this clash; -1 none
    int TPJ = 0;            // the human's score in thirds
    int TPO = 0;            // the computer's score in thirds
    std::array<std::shared_ptr<Carte>, 16> CarteOrdi{};   // 0..7 top cards, k+8 under k
    std::array<std::shared_ptr<Carte>, 16> CarteJoueur{}; // same layout
    std::array<int, 15> PY{};                             // table-grid rows in pixels
    std::array<int, 19> PX{};                             // table-grid columns in pixels
    std::array<std::shared_ptr<Texte>, 7> Message{};      // the seven animated-text slots
    int CJJ = 0;               // index in CarteJoueur of the human's card in this clash; -1 none
    int NA = 0;                // pending delayed action code 0..5
    bool JPM = false;          // the human leads this clash (after a comparison: he won it)
    int PFP = 32;              // whole points that end a game
    bool DC = false;           // the computer deals the coming round
    int NR = 0;                // round number, 0 outside a game
    int NAR = 0;               // animation ticks of a flip (8 once the window opens)
    int NAD = 0;               // animation ticks of a move (14)
    int NAZ = 0;               // animation ticks of a zoom (4)
    std::array<int, 5> GOEC{}; // computer's Gluvet counter per suit 1..4
    std::array<int, 5> GJEC{}; // human's Gluvet counter per suit 1..4
    int CAQ = 0;               // turn frame: 0 none, 1 computer, 2 human
    double TD = 0.0;           // drift of an animated text per tick, in pixels
    bool SP = false;           // main sound on
    std::shared_ptr<Jeton> Donneur; // the dealer chip
    bool SA = false;                // bird sounds on
    int CND = 0;                    // card back 1..8
    int CNF = 0;                    // face set 1..4
    int VES = 0;                    // sound-effects volume 1..100
    bool CSV = false;               // show the sub cards (selects the layout)
    bool ECJ = false;               // list the played cards in the comments
    std::vector<std::shared_ptr<Joueur>> Session = std::vector<std::shared_ptr<Joueur>>(9);
    int NTJ = 0;               // number of player tiles
    int IDJ = -1;              // current player number; -1 none chosen
    std::array<bool, 5> GOI{}; // per suit, a Gluvet is no longer possible for the computer
    QString CSH;               // comment mark of the human
    QString CSO;               // comment mark of the computer
    QString CST;               // "the leader keeps the clash" mark and line separator
    QString CSM;               // "the follower takes the clash" mark
    int CT = 0;                // clash number in the round, 1..17
    std::array<bool, 5> GJI{}; // per suit, a Gluvet is no longer possible for the human
    bool OOV = false;          // the computer's late Gluvet hunt has started this round
};

// The table colour of the player-selection panel, and of a profile without a colour of its own.
inline constexpr QColor kCouleurTableParDefaut(0x99, 0x33, 0x00);

// A profile is chosen while a game is in progress for it. On the panel IDJ follows the tile
// under the pointer (and keeps the last one hovered), which chooses nothing: settings must
// never be read from or written into a profile merely hovered.
inline bool ProfilChoisi(const EtatJeu& e) {
    return e.JEC && e.IDJ >= 0;
}

// The values the game table gives the state when it opens, and never changes afterwards: the
// animation ticks of a move (14), a flip (8) and a zoom (4), and the four comment marks.
void DefinirValeursOuverture(EtatJeu& e);
