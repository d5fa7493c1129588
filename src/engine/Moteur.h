#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The rules of the game: the deck, the playable cards, the human's move and his Gluvet, the
// clashes and their points, the rounds and the game, the commentary and the result record.
// Every routine works on the one game-table state Jeu().Etat() and reaches the table (sounds,
// comments, title, timers, question dialog) only through Jeu(), so it runs the same under the
// window and under a headless test table.
//
// Entry points for the game table window:
//   - the game-action timer tDelaisActionJeu runs Moteur::tDelaisActionJeu_Action();
//   - a mouse press on the table canvas runs Moteur::cJeu_MouseDown(index), with the index the
//     window's hit test found: Table::PremiereTuileSousPointeur on the panel,
//     Table::CarteJoueurSousPointeur during a game;
//   - a key press runs Moteur::Event_KeyDown(text of the key);
//   - a click on a player tile starts a game through cJeu_MouseDown while no game runs.
namespace Moteur {

// The delayed action codes held in EtatJeu::NA.
enum Action : int {
    kChangerBrasseur = 0, // pass the deal and open the round's first clash
    kComparer = 1,        // compare the two played cards
    kOrdiJoue = 2,        // the computer plays its card
    kOrdiPrend = 3,       // the computer takes the clash
    kJoueurPrend = 4,     // the human takes the clash
    kFin = 5,             // end the decided game
};

// The steps of the game after which it waits for a delayed action. Each step has one delay and
// one next action, in the table of Delais.cpp: the whole timing of a clash and of a round.
enum class Etape {
    JoueurMene,    // the human led a card
    JoueurSuit,    // the human answered the computer's card
    OrdiSuit,      // the computer answered the human's card
    JoueurGagne,   // the two cards compared, the human takes the clash
    OrdiGagne,     // the two cards compared, the computer takes it
    OrdiReprend,   // the computer took a clash and leads the next one
    RoundPrepare,  // a round's cards are laid out
    PartieDecidee, // a side has won the game
};

// --- Deck and layout -----------------------------------------------------------------------------

// Replaces whatever deck holds with the 32 card codes, shuffled until neither side's top cards
// hold all four 7s or all four 8s.
void BrasserCartes(QStringList& deck);
// True when neither side's top cards (deck elements 16..31) hold all four 7s or all four 8s.
bool PaquetAcceptable(const QStringList& deck);
// The unshuffled deck: suit 1 to 4, each from the 10 down to the 7.
QStringList PaquetOrdonne();
// The one shuffle step BrasserCartes repeats. By default the shared random generator
// App().Randomizer; a test may hand in its own (an empty function restores the default).
void DefinirBrassage(std::function<void(QStringList&)> brassage);

// Lays the 32 codes out as both sides' 16 new cards, after computing the grid of the layout
// the profile chose.
void CreerCartes(const QStringList& deck);

// --- Commentary and result record ----------------------------------------------------------------

// Appends one comment line followed by its separator rule.
void Commenter(const QString& texte);
// The separator rule that follows every comment line (on a line of its own).
const QString& RegleCommentaire();
// The composed comment lines. Marks: CSH the human, CSO the computer.
QString LigneGluvet(bool joueur);
// A clash line: the clash number ct as two digits, then the leader and his card, CST when the
// leader kept the clash or CSM when the follower took it, then the follower and his card.
QString LigneDuel(int ct, bool joueurMene, const QString& carteMeneur, bool meneurGagne,
                  const QString& carteSuiveur);
// The result line from the whole points; the computer is written first only when it won.
QString LigneResultats(int pointsOrdi, int pointsJoueur);
// Records the finished game's result row for the profile IDJ; every failure is silent.
void SQLEnregistrerPartie();

// --- Playable cards, the human's move, Gluvet tracking -------------------------------------------

void DeterminerCartesDisponibles();
// The suit of the computer's card in this clash, or 0 while it has played none.
int CouleurCarteOrdi();
void DeverouillerGluvetUniquement(int suit);
void InitialiserDisponibiliteCartesJoueur();
void InitialiserDisponibiliteCartesOrdi();
void NoterGluvetsImpossibleJoueur();
void NoterGluvetsImpossibleOrdi();
// A side's Gluvet announced (comment line, text, sound) and completed (its 11 points, text,
// sound); joueur: the human's, else the computer's.
void AnnoncerGluvet(bool joueur);
void CompleterGluvet(bool joueur);

// The mouse press on the table canvas. `index` is what the window's hit test found under the
// pointer: while no game runs, the element of Session of the first tile under it; during a game,
// the element of CarteJoueur of the first of the human's cards under it; -1 when nothing is hit.
// Returns true: every click is handled.
bool cJeu_MouseDown(int index);

// --- Clash resolution, scoring, Steck ------------------------------------------------------------

// Thirds of a point a card of this strength rank is worth.
int ValeurCarteEnTiers(int rang);
void ComparerCartesJouer();
void OrdiPrendLevee();
void JoueurPrendLevee();

// --- Round and game flow -------------------------------------------------------------------------

// Schedules the action that follows the step, after its delay.
void Enchainer(Etape etape);
// Schedules delayed action `code` after `ms`; a pending action is replaced and never runs.
void ActionApresDelais(Action code, int ms);
// The game-action timer's action: switches the timer off, then runs the action in NA.
void tDelaisActionJeu_Action();

void DemarrerJeu();
void PreparerRound();
void ChangerBrasseurEtJouer();
void VerifierSiFinDePartie();
void FinDePartie();

// The key press on the game table window, as the key's text. Escape during a game asks whether
// to interrupt it. Returns true: every key is handled.
bool Event_KeyDown(const QString& touche);

} // namespace Moteur
