/*
 * Defines the text functions declared in Localisation.h, each from one TEXTE row that gives a name
 * and an English default. The macro turns the name into both the function and the string passed to
 * Texte, which does the lookup and chooses between translation and default. It calls Texte
 * unqualified, so the rows have to stay inside namespace Localisation. A new text needs a row here
 * and a declaration in the header: with the declaration alone, code that calls it compiles but
 * does not link. The default is built as a QString at each call, even when a translation is then
 * found.
 */
#include "core/Localisation.h"

// One row per text, naming it once: the row defines the function and takes its key from the
// function's own name, so a key can never drift from the name that the translation tables use.
#define TEXTE(nom, anglais)                                                                        \
    QString nom(const QString& langue) {                                                           \
        return Texte(#nom, QString::fromUtf16(anglais), langue);                                   \
    }

namespace Localisation {

// This row becomes a function kMenuJeu that calls Texte("kMenuJeu", QString::fromUtf16(u"Game"),
// langue), which looks up the key "Localisation.kMenuJeu". Renaming a row therefore changes its
// key, and a translation stored under the old one is no longer found; rewording the English leaves
// the key alone. The u prefix is required, because fromUtf16 takes char16_t text and reads it up
// to the terminating zero. Commas inside the quotes do not split the macro's arguments, and
// neighbouring literals join into one string, which is how the long instructions fit in a single
// row.
TEXTE(kMenuJeu, u"Game")
TEXTE(kMenuJeuJoueurs, u"Players\u2026")
TEXTE(kMenuJeuQuitter, u"Quit")
TEXTE(kMenuEdition, u"Edit")
TEXTE(kMenuEditionAnnuler, u"Undo")
TEXTE(kMenuEditionCouper, u"Cut")
TEXTE(kMenuEditionCopier, u"Copy")
TEXTE(kMenuEditionColler, u"Paste")
TEXTE(kMenuEditionEffacer, u"Delete")
TEXTE(kMenuEditionPreferences, u"Preferences...")
TEXTE(kMenuEditionToutSelectionner, u"Select All")
TEXTE(kMenuAide, u"Help")
TEXTE(kMenuAideAPropos, u"About Valdrime")
TEXTE(kMenuAideCommentJouer, u"How To Play\u2026")
TEXTE(kValdrime, u"Valdrime")
TEXTE(kJoueurs, u"Players")
TEXTE(kMeilleursJoueurs, u"Top Players")
TEXTE(kStatistiques, u"Statistics")
TEXTE(kVosStatistiques, u"Your statistics")
TEXTE(kSonPrincipal, u"Main sound")
TEXTE(kPreferences, u"Preferences")
TEXTE(kCommentJouer, u"How to play?")
TEXTE(kAPropos, u"About")
TEXTE(kBonneNuit, u"Good night!")
TEXTE(kBonneAvantMidi, u"Good morning!")
TEXTE(kBonneApresMidi, u"Good afternoon!")
TEXTE(kBonsoir, u"Good evening!")
TEXTE(kLaPartieCommence, u"The game begins!")
TEXTE(kRound, u"Round")
TEXTE(kJeSuisDonneur, u"Chance has determined that I am the first to distribute the cards")
TEXTE(kVousEtesDonneur, u"Chance has determined that you are the first to distribute the cards")
TEXTE(kVousCommencez, u"You start!")
TEXTE(kJeCommence, u"I begin!")
TEXTE(kUneGluvet, u"A Gluvet!")
TEXTE(kVousGagnez, u"You win the game!")
TEXTE(kVousPerdez, u"You lose the game!")
TEXTE(kLaPartieTerminee, u"The game is over")
TEXTE(kResultats, u"Results")
TEXTE(kInterrompreMatch, u"Do you want to interrupt the current game?")
TEXTE(kOui, u"Yes")
TEXTE(kNon, u"No")
TEXTE(kLaPartieAnnulee, u"The game is canceled")
TEXTE(kPrenom, u"First name")
TEXTE(kNomDeFamille, u"Last name")
TEXTE(kConfirmerSupression, u"Click a second time to confirm the deletion")
TEXTE(kTousLesJoueurs, u"All players")
TEXTE(kNombrePartiesJouees, u"Number of game played :")
TEXTE(kNombreDeVictoires, u"Number of wins :")
TEXTE(kNombreDeDefaites, u"Number of defeats :")
TEXTE(kMoyenneDesVictoires, u"Average wins :")
TEXTE(kMeilleurPointage, u"Best score:")
TEXTE(kPirePointage, u"Worst score :")
TEXTE(kMoyenneDesPointages, u"Average score:")
TEXTE(kDosCarte, u"The back of the cards")
TEXTE(kFacadeCarte, u"The front of the cards")
TEXTE(kAfficherSousCartes, u"Show sub playing cards")
TEXTE(kEnumererCartesJouees, u"List the cards played (Help for beginners)")
TEXTE(kEnumererDetails, u"If checked, the results of the games are not recorded.")
TEXTE(kEffetsSonores, u"Sound effects")
TEXTE(kSonsOiseauxFerme, u"Sounds of farm birds (Played randomly)")
TEXTE(kCouleurDeFond, u"Background color")
TEXTE(kVolume, u"Volume")
TEXTE(kInstructionsCommentJouer,
      u"THE BEGINNING OF THE GAME/nBetween you and the AI \u200b\u200b(Artificial "
      u"Intelligence), the player who begins the first round is determined randomly. This "
      u"will alternate for the following rounds./n/nTHE RUNNING OF A ROUND/nA round requires "
      u"16 card clashes. The first player plays a card, and announces the colour / kind of "
      u"card that the second player must play. If he does not, he discards a card and loses "
      u"the clash. The player who plays the strongest card wins the clash and starts the "
      u"next one./n/nSTECK/nThe player who wins the last clash of a round, wins 1 bonus "
      u"point./n/nGLUVET/nThe player who plays the cards [10, 9 and A] one after the other "
      u"(no matter the order), counts a magnificent 11 bonus points./n/nTHE STRENGTH OF "
      u"CARDS FROM THE STRONGEST TO THE LOWEST/n10  (\u2153 point)/n 9  (\u2153 point)/n A  "
      u"(1 point)/n K  (\u2153 point)/n Q  (\u2153 point)/n J  (\u2153 point)/n 8  (0 "
      u"points)/n 7  (0 points)/n(This game is appreciated when you master the strength of "
      u"the cards.)/n/nTHE END OF THE GAME/nAt the end of a round, a winner is declared when "
      u"a player reaches 32 points or more./n/nIf the players have reached 32 points or more "
      u"and have the same score, then the game continues with an additional round./n/nGOOD "
      u"GAME !")
TEXTE(kCopyright, u"Copyright \u00a9 2026 Valdrime. All rights reserved.")
TEXTE(kVersion, u"Version")
TEXTE(kBuild, u"Build")

} // namespace Localisation

#undef TEXTE
