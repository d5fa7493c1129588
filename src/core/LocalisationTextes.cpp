#include "core/Localisation.h"

namespace Localisation {

QString kMenuJeu(const QString& langue) {
    return Texte("kMenuJeu", QString::fromUtf16(u"Game"), langue);
}
QString kMenuJeuJoueurs(const QString& langue) {
    return Texte("kMenuJeuJoueurs", QString::fromUtf16(u"Players\u2026"), langue);
}
QString kMenuJeuQuitter(const QString& langue) {
    return Texte("kMenuJeuQuitter", QString::fromUtf16(u"Quit"), langue);
}
QString kMenuEdition(const QString& langue) {
    return Texte("kMenuEdition", QString::fromUtf16(u"Edit"), langue);
}
QString kMenuEditionAnnuler(const QString& langue) {
    return Texte("kMenuEditionAnnuler", QString::fromUtf16(u"Undo"), langue);
}
QString kMenuEditionCouper(const QString& langue) {
    return Texte("kMenuEditionCouper", QString::fromUtf16(u"Cut"), langue);
}
QString kMenuEditionCopier(const QString& langue) {
    return Texte("kMenuEditionCopier", QString::fromUtf16(u"Copy"), langue);
}
QString kMenuEditionColler(const QString& langue) {
    return Texte("kMenuEditionColler", QString::fromUtf16(u"Paste"), langue);
}
QString kMenuEditionEffacer(const QString& langue) {
    return Texte("kMenuEditionEffacer", QString::fromUtf16(u"Delete"), langue);
}
QString kMenuEditionPreferences(const QString& langue) {
    return Texte("kMenuEditionPreferences", QString::fromUtf16(u"Preferences..."), langue);
}
QString kMenuEditionToutSelectionner(const QString& langue) {
    return Texte("kMenuEditionToutSelectionner", QString::fromUtf16(u"Select All"), langue);
}
QString kMenuAide(const QString& langue) {
    return Texte("kMenuAide", QString::fromUtf16(u"Help"), langue);
}
QString kMenuAideAPropos(const QString& langue) {
    return Texte("kMenuAideAPropos", QString::fromUtf16(u"About Valdrime"), langue);
}
QString kMenuAideCommentJouer(const QString& langue) {
    return Texte("kMenuAideCommentJouer", QString::fromUtf16(u"How To Play\u2026"), langue);
}
QString kValdrime(const QString& langue) {
    return Texte("kValdrime", QString::fromUtf16(u"Valdrime"), langue);
}
QString kJoueurs(const QString& langue) {
    return Texte("kJoueurs", QString::fromUtf16(u"Players"), langue);
}
QString kMeilleursJoueurs(const QString& langue) {
    return Texte("kMeilleursJoueurs", QString::fromUtf16(u"Top Players"), langue);
}
QString kStatistiques(const QString& langue) {
    return Texte("kStatistiques", QString::fromUtf16(u"Statistics"), langue);
}
QString kVosStatistiques(const QString& langue) {
    return Texte("kVosStatistiques", QString::fromUtf16(u"Your statistics"), langue);
}
QString kSonPrincipal(const QString& langue) {
    return Texte("kSonPrincipal", QString::fromUtf16(u"Main sound"), langue);
}
QString kPreferences(const QString& langue) {
    return Texte("kPreferences", QString::fromUtf16(u"Preferences"), langue);
}
QString kCommentJouer(const QString& langue) {
    return Texte("kCommentJouer", QString::fromUtf16(u"How to play?"), langue);
}
QString kAPropos(const QString& langue) {
    return Texte("kAPropos", QString::fromUtf16(u"About"), langue);
}
QString kBonneNuit(const QString& langue) {
    return Texte("kBonneNuit", QString::fromUtf16(u"Good night!"), langue);
}
QString kBonneAvantMidi(const QString& langue) {
    return Texte("kBonneAvantMidi", QString::fromUtf16(u"Good morning!"), langue);
}
QString kBonneApresMidi(const QString& langue) {
    return Texte("kBonneApresMidi", QString::fromUtf16(u"Good afternoon!"), langue);
}
QString kBonsoir(const QString& langue) {
    return Texte("kBonsoir", QString::fromUtf16(u"Good evening!"), langue);
}
QString kLaPartieCommence(const QString& langue) {
    return Texte("kLaPartieCommence", QString::fromUtf16(u"The game begins!"), langue);
}
QString kRound(const QString& langue) {
    return Texte("kRound", QString::fromUtf16(u"Round"), langue);
}
QString kJeSuisDonneur(const QString& langue) {
    return Texte(
        "kJeSuisDonneur",
        QString::fromUtf16(u"Chance has determined that I am the first to distribute the cards"),
        langue);
}
QString kVousEtesDonneur(const QString& langue) {
    return Texte(
        "kVousEtesDonneur",
        QString::fromUtf16(u"Chance has determined that you are the first to distribute the cards"),
        langue);
}
QString kVousCommencez(const QString& langue) {
    return Texte("kVousCommencez", QString::fromUtf16(u"You start!"), langue);
}
QString kJeCommence(const QString& langue) {
    return Texte("kJeCommence", QString::fromUtf16(u"I begin!"), langue);
}
QString kUneGluvet(const QString& langue) {
    return Texte("kUneGluvet", QString::fromUtf16(u"A Gluvet!"), langue);
}
QString kVousGagnez(const QString& langue) {
    return Texte("kVousGagnez", QString::fromUtf16(u"You win the game!"), langue);
}
QString kVousPerdez(const QString& langue) {
    return Texte("kVousPerdez", QString::fromUtf16(u"You lose the game!"), langue);
}
QString kLaPartieTerminee(const QString& langue) {
    return Texte("kLaPartieTerminee", QString::fromUtf16(u"The game is over"), langue);
}
QString kResultats(const QString& langue) {
    return Texte("kResultats", QString::fromUtf16(u"Results"), langue);
}
QString kInterrompreMatch(const QString& langue) {
    return Texte("kInterrompreMatch",
                 QString::fromUtf16(u"Do you want to interrupt the current game?"), langue);
}
QString kOui(const QString& langue) {
    return Texte("kOui", QString::fromUtf16(u"Yes"), langue);
}
QString kNon(const QString& langue) {
    return Texte("kNon", QString::fromUtf16(u"No"), langue);
}
QString kLaPartieAnnulee(const QString& langue) {
    return Texte("kLaPartieAnnulee", QString::fromUtf16(u"The game is canceled"), langue);
}
QString kPrenom(const QString& langue) {
    return Texte("kPrenom", QString::fromUtf16(u"First name"), langue);
}
QString kNomDeFamille(const QString& langue) {
    return Texte("kNomDeFamille", QString::fromUtf16(u"Last name"), langue);
}
QString kConfirmerSupression(const QString& langue) {
    return Texte("kConfirmerSupression",
                 QString::fromUtf16(u"Click a second time to confirm the deletion"), langue);
}
QString kTousLesJoueurs(const QString& langue) {
    return Texte("kTousLesJoueurs", QString::fromUtf16(u"All players"), langue);
}
QString kNombrePartiesJouees(const QString& langue) {
    return Texte("kNombrePartiesJouees", QString::fromUtf16(u"Number of game played :"), langue);
}
QString kNombreDeVictoires(const QString& langue) {
    return Texte("kNombreDeVictoires", QString::fromUtf16(u"Number of wins :"), langue);
}
QString kNombreDeDefaites(const QString& langue) {
    return Texte("kNombreDeDefaites", QString::fromUtf16(u"Number of defeats :"), langue);
}
QString kMoyenneDesVictoires(const QString& langue) {
    return Texte("kMoyenneDesVictoires", QString::fromUtf16(u"Average wins :"), langue);
}
QString kMeilleurPointage(const QString& langue) {
    return Texte("kMeilleurPointage", QString::fromUtf16(u"Best score:"), langue);
}
QString kPirePointage(const QString& langue) {
    return Texte("kPirePointage", QString::fromUtf16(u"Worst score :"), langue);
}
QString kMoyenneDesPointages(const QString& langue) {
    return Texte("kMoyenneDesPointages", QString::fromUtf16(u"Average score:"), langue);
}
QString kDosCarte(const QString& langue) {
    return Texte("kDosCarte", QString::fromUtf16(u"The back of the cards"), langue);
}
QString kFacadeCarte(const QString& langue) {
    return Texte("kFacadeCarte", QString::fromUtf16(u"The front of the cards"), langue);
}
QString kAfficherSousCartes(const QString& langue) {
    return Texte("kAfficherSousCartes", QString::fromUtf16(u"Show sub playing cards"), langue);
}
QString kEnumererCartesJouees(const QString& langue) {
    return Texte("kEnumererCartesJouees",
                 QString::fromUtf16(u"List the cards played (Help for beginners)"), langue);
}
QString kEnumererDetails(const QString& langue) {
    return Texte("kEnumererDetails",
                 QString::fromUtf16(u"If checked, the results of the games are not recorded."),
                 langue);
}
QString kEffetsSonores(const QString& langue) {
    return Texte("kEffetsSonores", QString::fromUtf16(u"Sound effects"), langue);
}
QString kSonsOiseauxFerme(const QString& langue) {
    return Texte("kSonsOiseauxFerme", QString::fromUtf16(u"Sounds of farm birds (Played randomly)"),
                 langue);
}
QString kCouleurDeFond(const QString& langue) {
    return Texte("kCouleurDeFond", QString::fromUtf16(u"Background color"), langue);
}
QString kVolume(const QString& langue) {
    return Texte("kVolume", QString::fromUtf16(u"Volume"), langue);
}
QString kInstructionsCommentJouer(const QString& langue) {
    return Texte(
        "kInstructionsCommentJouer",
        QString::fromUtf16(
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
            u"GAME !"),
        langue);
}
QString kCopyright(const QString& langue) {
    return Texte("kCopyright",
                 QString::fromUtf16(u"Copyright \u00a9 2026 Valdrime. All rights reserved."),
                 langue);
}
QString kVersion(const QString& langue) {
    return Texte("kVersion", QString::fromUtf16(u"Version"), langue);
}
QString kBuild(const QString& langue) {
    return Texte("kBuild", QString::fromUtf16(u"Build"), langue);
}

} // namespace Localisation
