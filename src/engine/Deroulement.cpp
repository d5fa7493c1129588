/*
 * Carries a game from its start to its end or its cancellation. DemarrerJeu resets the scores and
 * calls PreparerRound, which deals and schedules ChangerBrasseurEtJouer to choose who leads. After
 * a round, VerifierSiFinDePartie either prepares another or schedules FinDePartie. The steps share
 * EtatJeu: JEC says a game is on, CJV blocks the human's clicks, and DC settles who opens the next
 * round.
 */
#include "engine/Moteur.h"
#include "engine/Temoins.h"

#include "core/App.h"
#include "core/Images.h"
#include "core/Jeu.h"
#include "core/Localisation.h"
#include "table/Jeton.h"
#include "table/Joueur.h"
#include "table/Texte.h"

#include <memory>

namespace {

// A pending action would otherwise run in a round or a panel it was not scheduled for.
void StopperMinuteries() {
    Jeu().tAnimations().SetMode(Minuterie::Mode::Off);
    Jeu().tDelaisActionJeu().SetMode(Minuterie::Mode::Off);
}

QString NomDuJoueur(const EtatJeu& e) {
    for (const auto& tuile : e.Session)
        if (tuile && tuile->ID == e.IDJ)
            return tuile->Nom();
    // No tile carries the number, so the title shows empty brackets.
    return QString();
}

// Back on the panel nothing paints the animated texts, so a text still fading would keep the
// animation timer ticking for nothing: the panel starts with every text faded and no tick.
void QuitterLaTable() {
    EtatJeu& e = Jeu().Etat();
    for (auto& texte : e.Message)
        if (texte)
            texte->Alpha = 100;
    Jeu().tAnimations().SetMode(Minuterie::Mode::Off);
}

void RetourAuPanneau() {
    EtatJeu& e = Jeu().Etat();
    e.NR = 0;
    Jeu().RepeindreRound();
    // IDJ is lost here, so whatever needs the player's number must run before this call.
    e.IDJ = -1;
    Jeu().InitialiserInterfaceSessions();
}

void TirerDonneur() {
    // A draw of 2 gives the first deal to the computer, so the human leads the first clash.
    Jeu().Etat().DC = App().Randomizer.InRange(1, 2) != 1;
}

void OuvrirParLeJoueur() {
    EtatJeu& e = Jeu().Etat();
    // Flipped each time a round opens, here and in OuvrirParLOrdi, so the lead alternates from
    // round to round.
    e.DC = false;
    if (e.NR == 1)
        Moteur::Commenter(Localisation::kJeSuisDonneur());
    if (e.Donneur)
        e.Donneur->Animer(17, 1, true);
    e.JPM = true;
    // Clicks on the cards are accepted from here on.
    e.CJV = false;
    Moteur::Commenter(Localisation::kVousCommencez());
    e.Message[1] = std::make_shared<Texte>(9, 6, Localisation::kVousCommencez(), 6.5, App().PC1);
    Jeu().JouerSon(e.SP, Effet::JoueurCommence);
    e.Message[1]->Animer(0);
    Moteur::DeterminerCartesDisponibles();
}

void OuvrirParLOrdi() {
    EtatJeu& e = Jeu().Etat();
    e.DC = true;
    if (e.NR == 1)
        Moteur::Commenter(Localisation::kVousEtesDonneur());
    if (e.Donneur)
        e.Donneur->Animer(1, 13, true);
    e.JPM = false;
    // The computer is about to play, so the human's clicks stay ignored.
    e.CJV = true;
    Moteur::Commenter(Localisation::kJeCommence());
    Jeu().JouerCarteOrdi();
}

void PartieDecidee(bool gagnee) {
    EtatJeu& e = Jeu().Etat();
    const QString texte = gagnee ? Localisation::kVousGagnez() : Localisation::kVousPerdez();
    e.CAQ = 0;
    Moteur::Commenter(texte);
    // Not animated: it only fades, paint by paint.
    e.Message[1] = std::make_shared<Texte>(9, 7, texte, 9.5, App().PC1);
    Jeu().JouerSon(e.SP, gagnee ? Effet::PartieGagnee : Effet::PartiePerdue);
    Moteur::Enchainer(Moteur::Etape::PartieDecidee);
}

} // namespace

namespace Moteur {

void DemarrerJeu() {
    EtatJeu& e = Jeu().Etat();
    // IDJ must already hold the chosen profile's number, since the name in the title is looked up
    // by it.
    Jeu().DefinirTitre(Localisation::kValdrime() + QStringLiteral(" [") + NomDuJoueur(e) + u']');
    StopperMinuteries();
    TirerDonneur();
    e.TPO = 0;
    e.TPJ = 0;
    e.Donneur = std::make_shared<Jeton>(iDealer(), 1, 7, false);
    Jeu().InitialiserInterfaceJeu();
    e.JEC = true;
    // PreparerRound adds 1, so the first round is number 1.
    e.NR = 0;
    // Whatever the last game left behind, nobody may play before the deal is passed.
    e.CJV = true;
    e.CAQ = 0;
    Jeu().ViderCommentaires();
    Commenter(Localisation::kLaPartieCommence());
    PreparerRound();
}

void PreparerRound() {
    EtatJeu& e = Jeu().Etat();
    StopperMinuteries();
    e.GOEC.fill(0);
    e.GJEC.fill(0);
    e.CJO = -1;
    e.CJJ = -1;
    e.NA = kChangerBrasseur;
    e.CT = 1;
    e.NR += 1;
    e.OOV = false;
    // Integer division drops the leftover thirds: 100 becomes 99, or 33 points. Each round
    // therefore starts from whole points, while the thirds gathered within a round still add up.
    e.TPO = e.TPO / 3 * 3;
    e.TPJ = e.TPJ / 3 * 3;
    Jeu().JouerSon(e.SP, Effet::PreparationRound);
    QStringList deck;
    BrasserCartes(deck);
    SignalerPaquet(deck);
    // The cards must exist before the two NoterGluvetsImpossible calls, and GOI and GJI are
    // cleared first so that no mark from the previous round survives.
    CreerCartes(deck);
    e.GOI.fill(false);
    e.GJI.fill(false);
    NoterGluvetsImpossibleJoueur();
    NoterGluvetsImpossibleOrdi();
    const QString round = Localisation::kRound();
    e.Message[0] =
        std::make_shared<Texte>(9, 6, round + u' ' + QString::number(e.NR), 12, App().PC2);
    Commenter(round.toUpper() + u' ' + QString::number(e.NR));
    Jeu().JouerSon(e.SP, Effet::AnnonceRound);
    e.Message[0]->Animer(0);
    // The lead is passed only after the delay, which leaves the round's title time to show.
    Enchainer(Etape::RoundPrepare);
    Jeu().RepeindreRound();
}

void ChangerBrasseurEtJouer() {
    if (Jeu().Etat().DC)
        OuvrirParLeJoueur();
    else
        OuvrirParLOrdi();
}

void VerifierSiFinDePartie() {
    SignalerFinDeRound();
    const EtatJeu& e = Jeu().Etat();
    // Compared in whole points: with PFP at 100, 305 and 303 thirds both give 101, so another
    // round is played. At 305 against 300 the scores are 101 and 100, and the game is decided.
    const int a = e.TPO / 3;
    const int b = e.TPJ / 3;
    // Equal scores play another round, however high they are.
    if ((a < e.PFP && b < e.PFP) || a == b)
        PreparerRound();
    else
        PartieDecidee(a < b);
}

void FinDePartie() {
    EtatJeu& e = Jeu().Etat();
    e.JEC = false;
    Commenter(Localisation::kLaPartieTerminee());
    // The result line and the saved game both come before RetourAuPanneau, which sets IDJ to -1;
    // saving after it would lose the player.
    Commenter(LigneResultats(e.TPO / 3, e.TPJ / 3));
    Jeu().DefinirTitre(Localisation::kValdrime());
    if (!e.ECJ)
        SQLEnregistrerPartie();
    QuitterLaTable();
    RetourAuPanneau();
    Jeu().RepeindreTable();
}

bool Event_KeyDown(const QString& touche) {
    EtatJeu& e = Jeu().Etat();
    // 27 is the Escape character; any other key, or Escape outside a game, is ignored.
    if (!e.JEC || touche.isEmpty() || touche.at(0).unicode() != 27)
        return true;
    const int reponse = Jeu().ReponseMessage(Localisation::kInterrompreMatch(), QString(),
                                             Localisation::kOui(), Localisation::kNon(), QString());
    // The game runs on while the question is open; it may have ended behind it.
    if (reponse != 1 || !e.JEC)
        return true;
    // Stopped first, so that no action already scheduled plays on in the cancelled game. The score
    // is not recorded on this path.
    StopperMinuteries();
    e.JEC = false;
    Commenter(Localisation::kLaPartieAnnulee());
    Jeu().DefinirTitre(Localisation::kValdrime());
    QuitterLaTable();
    RetourAuPanneau();
    return true;
}

} // namespace Moteur
