/*
 * Composes the commentary lines and records a finished game's score. The Ligne functions only
 * return text built from the strings and scores in EtatJeu or passed in; nothing appears until a
 * caller gives it to Commenter, which appends the text, a rule and the line breaks.
 */
#include "engine/Moteur.h"

#include "core/BaseJoueurs.h"
#include "core/Jeu.h"
#include "core/Localisation.h"

namespace Moteur {

void Commenter(const QString& texte) {
    JeuHote& jeu = Jeu();
    jeu.AjouterCommentaire(texte + u'\n');
    // The separator rule goes in one character at a time, as the area has always received it.
    for (QChar c : RegleCommentaire())
        jeu.AjouterCommentaire(QString(c));
    jeu.AjouterCommentaire(QStringLiteral("\n"));
}

const QString& RegleCommentaire() {
    // Built on the first call and then shared, so the returned reference stays valid.
    static const QString regle(15, QChar(0x2500));
    return regle;
}

QString LigneGluvet(bool joueur) {
    const EtatJeu& e = Jeu().Etat();
    return (joueur ? e.CSH : e.CSO) + QStringLiteral("  ") + e.CST + QStringLiteral("  ") +
           Localisation::kUneGluvet();
}

QString LigneDuel(int ct, bool joueurMene, const QString& carteMeneur, bool meneurGagne,
                  const QString& carteSuiveur) {
    const EtatJeu& e = Jeu().Etat();
    const QString deux = QStringLiteral("  ");
    const QString& meneur = joueurMene ? e.CSH : e.CSO;
    const QString& suiveur = joueurMene ? e.CSO : e.CSH;
    // The clash number is padded to two digits, so 3 is written 03. The leader comes first whoever
    // wins; only the linking word changes, CST when he wins and CSM when he loses.
    return QStringLiteral("%1").arg(ct, 2, 10, QLatin1Char('0')) + QStringLiteral("\u2026  ") +
           meneur + deux + carteMeneur + deux + (meneurGagne ? e.CST : e.CSM) + deux + suiveur +
           deux + carteSuiveur;
}

QString LigneResultats(int pointsOrdi, int pointsJoueur) {
    const EtatJeu& e = Jeu().Etat();
    const QString ordi = e.CSO + u' ' + QString::number(pointsOrdi);
    const QString joueur = e.CSH + u' ' + QString::number(pointsJoueur);
    // The winner is named first; on equal points the human is.
    const bool ordiGagne = pointsJoueur < pointsOrdi;
    return Localisation::kResultats() + QStringLiteral(" :  ") + (ordiGagne ? ordi : joueur) +
           QStringLiteral("   ") + e.CST + QStringLiteral("   ") + (ordiGagne ? joueur : ordi);
}

void SQLEnregistrerPartie() {
    const EtatJeu& e = Jeu().Etat();
    // Whole points only: the leftover thirds were never shown to anyone.
    BaseJoueurs::SQLEnregistrerPartie(e.IDJ, e.TPJ / 3, e.TPO / 3);
}

} // namespace Moteur
