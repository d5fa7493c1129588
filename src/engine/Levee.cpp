#include "engine/Moteur.h"

#include "core/App.h"
#include "core/Jeu.h"
#include "engine/CartesMontrees.h"
#include "table/Carte.h"
#include "table/Texte.h"

#include <memory>

namespace {

bool CartesJoueesPresentes(const EtatJeu& e) {
    return e.CJO >= 0 && e.CJO <= 15 && e.CJJ >= 0 && e.CJJ <= 15 && e.CarteOrdi[e.CJO] &&
           e.CarteJoueur[e.CJJ];
}

// What differs between the computer taking a clash and the human taking it.
struct Preneur {
    bool joueur;
    int cadre;          // CAQ
    int pileX, pileY;   // trick pile
    int slot;           // animated-text slot of its score texts
    int texteX, texteY; // grid point of those texts
    int derive;         // their drift
    const char* steck;
};

constexpr Preneur kOrdi{false, 1, 0, 0, 2, 0, 5, +1, "+1 Steck"};
constexpr Preneur kJoueur{true, 2, 18, 14, 3, 18, 9, -1, "Steck +1"};

void MontrerTexte(const Preneur& p, const QString& texte, double taille) {
    EtatJeu& e = Jeu().Etat();
    e.Message[p.slot] = std::make_shared<Texte>(p.texteX, p.texteY, texte, taille, App().PC1);
    e.Message[p.slot]->Animer(p.derive);
}

// A played top card uncovers the sub card under it, which is face up from this moment.
void Decouvrir(std::array<std::shared_ptr<Carte>, 16>& cartes, int joue) {
    if (joue >= 8 || !cartes[joue + 8])
        return;
    cartes[joue + 8]->Retourner(100, 100);
    cartes[joue + 8]->Visible = true;
    Jeu().JouerSon(Jeu().Etat().SP, Effet::CarteDecouverte);
}

int CompterVisibles(const std::array<std::shared_ptr<Carte>, 16>& cartes) {
    int n = 0;
    for (const auto& c : cartes)
        if (c && c->Visible)
            ++n;
    return n;
}

void PrendreLevee(const Preneur& p) {
    EtatJeu& e = Jeu().Etat();
    if (!CartesJoueesPresentes(e))
        return;
    e.CAQ = p.cadre;
    Carte& ordi = *e.CarteOrdi[e.CJO];
    Carte& joueur = *e.CarteJoueur[e.CJJ];
    ordi.Animer(p.pileX, p.pileY, 0, 100);
    joueur.Animer(p.pileX, p.pileY, 0, 100);
    // Face down for the rules from now on, even when a turn-up of this card is still running
    // (its flip would then not restart and leave it counted as face up).
    ordi.Visible = false;
    joueur.Visible = false;

    int& score = p.joueur ? e.TPJ : e.TPO;
    const int avant = score / 3;
    score += Moteur::ValeurCarteEnTiers(ordi.CV) + Moteur::ValeurCarteEnTiers(joueur.CV);
    const int apres = score / 3;
    if (apres > avant) {
        // Built before the sound, started after it, as every score text is.
        e.Message[p.slot] = std::make_shared<Texte>(
            p.texteX, p.texteY, u'+' + QString::number(apres - avant), 4.5, App().PC1);
        Jeu().JouerSon(e.SP, Effet::PointsGagnes);
        e.Message[p.slot]->Animer(p.derive);
    }

    Decouvrir(e.CarteOrdi, e.CJO);
    Decouvrir(e.CarteJoueur, e.CJJ);

    if (CompterVisibles(p.joueur ? e.CarteJoueur : e.CarteOrdi) >= 1) {
        e.CJO = -1;
        e.CJJ = -1;
        if (!p.joueur) {
            Moteur::Enchainer(Moteur::Etape::OrdiReprend);
        } else {
            e.CJV = false;
            Moteur::NoterGluvetsImpossibleJoueur();
            Moteur::NoterGluvetsImpossibleOrdi();
            Moteur::DeterminerCartesDisponibles();
        }
        return;
    }
    // The round's last clash: the Steck, then the end-of-round test.
    score += 3;
    MontrerTexte(p, QString::fromLatin1(p.steck), 3);
    Moteur::VerifierSiFinDePartie();
}

} // namespace

namespace Moteur {

int ValeurCarteEnTiers(int rang) {
    switch (rang) {
    case kValet:
    case kDame:
    case kRoi:
    case kNeuf:
    case kDix:
        return 1;
    case kAs:
        return 3;
    default: // 7, 8 and anything else
        return 0;
    }
}

void ComparerCartesJouer() {
    EtatJeu& e = Jeu().Etat();
    if (!CartesJoueesPresentes(e))
        return;
    Carte& ordi = *e.CarteOrdi[e.CJO];
    Carte& joueur = *e.CarteJoueur[e.CJJ];
    const bool joueurMene = e.JPM;
    // A follower who did not follow suit loses: JPM then keeps naming the leader.
    if (ordi.CC == joueur.CC)
        e.JPM = ordi.CV < joueur.CV;
    if (e.ECJ) {
        const Carte& meneur = joueurMene ? joueur : ordi;
        const Carte& suiveur = joueurMene ? ordi : joueur;
        Commenter(
            LigneDuel(e.CT, joueurMene, meneur.Notation, e.JPM == joueurMene, suiveur.Notation));
    }
    e.CT += 1;
    if (e.JPM) {
        joueur.Animer(11, 7, 100, 110);
        ordi.Animer(7, 7, 100, 90);
    } else {
        ordi.Animer(7, 7, 100, 110);
        joueur.Animer(11, 7, 100, 90);
    }
    Enchainer(e.JPM ? Etape::JoueurGagne : Etape::OrdiGagne);
}

void OrdiPrendLevee() {
    PrendreLevee(kOrdi);
}

void JoueurPrendLevee() {
    PrendreLevee(kJoueur);
}

} // namespace Moteur
