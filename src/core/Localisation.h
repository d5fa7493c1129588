/*
 * Declares one function per text, defined by the TEXTE rows of LocalisationTextes.cpp, and the
 * lookup they share. Each function hands Texte its own name, its English default and the language.
 * No result is kept between calls, so a translator installed later shows from the next call on,
 * while a string already handed out stays as it was. A language given explicitly must equal the
 * default QLocale's name() or bcp47Name(): under fr_FR, asking for fr_CA gives the English default
 * without a lookup.
 */
#pragma once

#include <QString>

// Every user-visible text of the game, by name. Each returns the text stored under the key
// "Localisation." + its name for the given language (empty: the user's current one), or its
// English default where no translation holds one.
namespace Localisation {

// The lookup behind every constant: the translation of key "Localisation." + name, else the
// default.
QString Texte(const char* nom, const QString& parDefaut, const QString& langue);

// The empty default argument skips the language test in Texte. It stands only in these
// declarations, since C++ does not let the definitions repeat it.
QString kMenuJeu(const QString& langue = QString());
QString kMenuJeuJoueurs(const QString& langue = QString());
QString kMenuJeuQuitter(const QString& langue = QString());
QString kMenuEdition(const QString& langue = QString());
QString kMenuEditionAnnuler(const QString& langue = QString());
QString kMenuEditionCouper(const QString& langue = QString());
QString kMenuEditionCopier(const QString& langue = QString());
QString kMenuEditionColler(const QString& langue = QString());
QString kMenuEditionEffacer(const QString& langue = QString());
// Has its own key, apart from kPreferences, so a translation of one leaves the other in English.
QString kMenuEditionPreferences(const QString& langue = QString());
QString kMenuEditionToutSelectionner(const QString& langue = QString());
QString kMenuAide(const QString& langue = QString());
QString kMenuAideAPropos(const QString& langue = QString());
QString kMenuAideCommentJouer(const QString& langue = QString());
QString kValdrime(const QString& langue = QString());
QString kJoueurs(const QString& langue = QString());
QString kMeilleursJoueurs(const QString& langue = QString());
QString kStatistiques(const QString& langue = QString());
QString kVosStatistiques(const QString& langue = QString());
QString kSonPrincipal(const QString& langue = QString());
QString kPreferences(const QString& langue = QString());
QString kCommentJouer(const QString& langue = QString());
QString kAPropos(const QString& langue = QString());
// This greeting and the next three do not look at the clock; the caller picks the one that suits
// the hour.
QString kBonneNuit(const QString& langue = QString());
QString kBonneAvantMidi(const QString& langue = QString());
QString kBonneApresMidi(const QString& langue = QString());
QString kBonsoir(const QString& langue = QString());
QString kLaPartieCommence(const QString& langue = QString());
QString kRound(const QString& langue = QString());
QString kJeSuisDonneur(const QString& langue = QString());
QString kVousEtesDonneur(const QString& langue = QString());
QString kVousCommencez(const QString& langue = QString());
QString kJeCommence(const QString& langue = QString());
QString kUneGluvet(const QString& langue = QString());
QString kVousGagnez(const QString& langue = QString());
QString kVousPerdez(const QString& langue = QString());
QString kLaPartieTerminee(const QString& langue = QString());
QString kResultats(const QString& langue = QString());
QString kInterrompreMatch(const QString& langue = QString());
QString kOui(const QString& langue = QString());
QString kNon(const QString& langue = QString());
QString kLaPartieAnnulee(const QString& langue = QString());
QString kPrenom(const QString& langue = QString());
QString kNomDeFamille(const QString& langue = QString());
QString kConfirmerSupression(const QString& langue = QString());
QString kTousLesJoueurs(const QString& langue = QString());
// The English defaults from here to kMoyenneDesPointages end with their own colon, so a caller
// that adds one would show two.
QString kNombrePartiesJouees(const QString& langue = QString());
QString kNombreDeVictoires(const QString& langue = QString());
QString kNombreDeDefaites(const QString& langue = QString());
QString kMoyenneDesVictoires(const QString& langue = QString());
QString kMeilleurPointage(const QString& langue = QString());
QString kPirePointage(const QString& langue = QString());
QString kMoyenneDesPointages(const QString& langue = QString());
QString kDosCarte(const QString& langue = QString());
QString kFacadeCarte(const QString& langue = QString());
QString kAfficherSousCartes(const QString& langue = QString());
QString kEnumererCartesJouees(const QString& langue = QString());
// The default makes a promise about recording results, so it has to change along with that
// behaviour.
QString kEnumererDetails(const QString& langue = QString());
QString kEffetsSonores(const QString& langue = QString());
QString kSonsOiseauxFerme(const QString& langue = QString());
QString kCouleurDeFond(const QString& langue = QString());
QString kVolume(const QString& langue = QString());
// The rules' numbers, such as 16 clashes, 11 bonus points and 32 points to win, are written into
// the text: changing a rule means changing the default and each translation.
QString kInstructionsCommentJouer(const QString& langue = QString());
QString kCopyright(const QString& langue = QString());
QString kVersion(const QString& langue = QString());
QString kBuild(const QString& langue = QString());

} // namespace Localisation
