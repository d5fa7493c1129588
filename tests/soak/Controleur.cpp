/*
 * Hooks into a simulator and checks the rules around each step: Avant copies the table state into
 * mAvant, the step runs, and Apres compares the new state and the record with that copy. Checks
 * also hand results forward: playing a card sets who leads, the comparison sets who should win,
 * and the later take is judged against both. Scores are counted in thirds of a point. A fault only
 * adds a text to a list, so checking goes on after it.
 */
#include "Controleur.h"
#include "Lecture.h"

#include "core/Jeu.h"
#include "engine/Moteur.h"
#include "headless/TableVirtuelle.h"
#include "table/Carte.h"
#include "table/Jeton.h"

#include <algorithm>

using namespace Lecture;
using Sim::Cote;

namespace {

// The cell a card of this side and element is laid out in.
std::pair<int, int> Cellule(bool joueur, int element) {
    static const int colonnes[4] = {4, 7, 11, 14};
    // Elements 0 to 7 are two rows of four, 8 to 15 the cards under them, shifted one cell
    // diagonally. Human element 13: k is 5, so column 7 and row 13, then shifted to (8, 14); the
    // computer's 13 goes to (6, 3).
    const int k = element % 8;
    int x = colonnes[k % 4];
    int y = joueur ? (k < 4 ? 10 : 13) : (k < 4 ? 1 : 4);
    if (element >= 8) {
        x += joueur ? 1 : -1;
        y += joueur ? 1 : -1;
    }
    return {x, y};
}

} // namespace

// Over the whole deck this gives 32 thirds: four aces at 3 and twenty cards at 1. VerifierPrise
// relies on that sum at the round's end.
int Tiers(int rang) {
    switch (rang) {
    case 12:
        return 3; // ace
    case 9:
    case 10:
    case 11:
    case 13:
    case 14:
        return 1; // J Q K 9 10
    default:
        return 0; // 7 8
    }
}

QString Notation(const QString& code) {
    const int r = Rang(code), c = Couleur(code);
    if (r < 7 || r > 14 || c < 1 || c > 4)
        return QString();
    return Carte::EnTexte(c, r);
}

Controleur::Controleur(Sim::Simulateur& sim) : mSim(sim) {
    // The callbacks hold this object's address, so it must be built before the game is played and
    // stay in place until the last step.
    sim.avantPas = [this](const Sim::Pas& p) { Avant(p); };
    sim.apresPas = [this](const Sim::Pas& p) { Apres(p); };
    sim.finDeRound = [this] { FinDeRound(); };
}

void Controleur::Faute(const QString& quoi) {
    const Sim::Partie& p = mSim.EnCours();
    // Where the step began.
    fautes << QStringLiteral("seed %1 round %2 clash %3: %4")
                  .arg(p.graine)
                  .arg(mAvant.NR)
                  .arg(mAvant.CT)
                  .arg(quoi);
}

// The engine changes the state in place, so whatever a check will compare must be copied here.
// Clearing mAttentes makes a step without a played card expect no Gluvet start or finish.
void Controleur::Avant(const Sim::Pas&) {
    const EtatJeu& e = E();
    Vue& v = mAvant;
    mAttentes = {};
    for (int cote = 0; cote < 2; ++cote) {
        const auto& cartes = cote ? e.CarteJoueur : e.CarteOrdi;
        for (int i = 0; i < 16; ++i) {
            v.visible[cote][i] = cartes[i] && cartes[i]->Visible;
            v.disponible[cote][i] = cartes[i] && cartes[i]->Disponible;
        }
    }
    v.CJO = e.CJO;
    v.CJJ = e.CJJ;
    // Kept as codes, because a take sets CJO and CJJ back to -1 and the round's last one may lay
    // out a new deck before Apres runs.
    v.carteO = e.CJO >= 0 && e.CJO < 16 ? CodeDe(e.CarteOrdi[e.CJO]) : QString();
    v.carteJ = e.CJJ >= 0 && e.CJJ < 16 ? CodeDe(e.CarteJoueur[e.CJJ]) : QString();
    v.TPO = e.TPO;
    v.TPJ = e.TPJ;
    v.NR = e.NR;
    v.CT = e.CT;
    v.DC = e.DC;
    v.GOEC = e.GOEC;
    v.GJEC = e.GJEC;
    const Sim::Manche* m = MancheEnCours(mSim.EnCours());
    v.gluvets = m ? static_cast<int>(m->gluvets.size()) : 0;
    v.completsJ = Complets(m, Cote::Joueur);
    v.completsO = Complets(m, Cote::Ordi);
}

void Controleur::Apres(const Sim::Pas& pas) {
    const bool nouveauRound = E().JEC && E().NR != mAvant.NR;
    const bool prise = pas.genre == Sim::Pas::Genre::Action &&
                       (pas.valeur == Moteur::kOrdiPrend || pas.valeur == Moteur::kJoueurPrend);
    // The last take can prepare the next round in the same step, so it is checked first:
    // VerifierNouveauRound overwrites the round's starting scores, resets mFinO and mFinJ and adds
    // a new mDebuts entry, all of which VerifierPrise still reads for the old round.
    if (prise)
        VerifierPrise(pas);
    if (nouveauRound) {
        VerifierNouveauRound();
    } else if (E().JEC) {
        // This order matters: VerifierCartesJouees fills mAttentes, which VerifierGluvets then
        // holds against the record.
        VerifierCartesJouees();
        VerifierGluvets();
        if (pas.genre == Sim::Pas::Genre::Action && pas.valeur == Moteur::kComparer)
            VerifierComparaison();
        if (!prise)
            VerifierPoints();
    }
    VerifierDonneur(pas);
    VerifierPause();
}

// Keeps the final scores apart from the state, where a following round drops their spare thirds
// before Apres can read them.
void Controleur::FinDeRound() {
    mFinO = E().TPO;
    mFinJ = E().TPJ;
}

void Controleur::VerifierNouveauRound() {
    const EtatJeu& e = E();
    const Sim::Manche* m = MancheEnCours(mSim.EnCours());
    if (!m || m->round != e.NR || e.NR != mAvant.NR + 1)
        return Faute(QStringLiteral("a round was prepared out of turn"));
    // Added even if the round never has a Gluvet, so that mDebuts keeps the same index as the
    // record's rounds.
    mDebuts.emplace_back();

    // The deck: each code once, and neither side's top cards hold all four 7s or all four 8s.
    const QStringList& deck = m->paquet;
    QStringList tries = deck;
    tries.sort();
    QStringList toutes;
    for (int c = 1; c <= 4; ++c)
        for (int r = 7; r <= 14; ++r)
            toutes << Carte::Code(c, r);
    toutes.sort();
    if (tries != toutes)
        Faute(QStringLiteral("the deck is not the 32 codes: %1").arg(deck.join(u',')));
    // From index 16 on, the even places are the computer's top cards and the odd ones the human's,
    // eight each.
    for (int debut : {16, 17}) {
        int sept = 0, huit = 0;
        for (int i = debut; i < deck.size(); i += 2) {
            sept += deck[i].endsWith(QLatin1String("07"));
            huit += deck[i].endsWith(QLatin1String("08"));
        }
        if (sept == 4 || huit == 4)
            Faute(QStringLiteral("four 7s or four 8s among one side's top cards"));
    }
    // The layout: top card k from element 16 + 2k (the human's one further), the sub card under
    // it from element 2k, in their cells, only the top cards face up.
    for (bool joueur : {false, true}) {
        const auto& cartes = joueur ? e.CarteJoueur : e.CarteOrdi;
        // deck[source] is only read once the deck has proved complete, as a short one would be
        // indexed past its end.
        for (int element = 0; element < 16 && tries == toutes; ++element) {
            const int k = element % 8;
            // Human element 2 comes from 16 + 4 + 1 = 21, and element 10, the card under it, from
            // 0 + 4 + 1 = 5.
            const int source = (element < 8 ? 16 : 0) + 2 * k + (joueur ? 1 : 0);
            const auto& c = cartes[element];
            const auto [x, y] = Cellule(joueur, element);
            if (CodeDe(c) != deck[source] || c->Visible != (element < 8) || c->NPAx() != x ||
                c->NPAy() != y)
                Faute(QStringLiteral("card %1 of the %2 is not laid out from the deck")
                          .arg(element)
                          .arg(joueur ? "human" : "computer"));
        }
    }

    // Whole points at the start, carried over from the last round with the thirds dropped.
    const int o = e.NR == 1 ? 0 : mFinO / 3 * 3, j = e.NR == 1 ? 0 : mFinJ / 3 * 3;
    if (e.TPO != o || e.TPJ != j)
        Faute(QStringLiteral("round starts at %1/%2 thirds, not %3/%4")
                  .arg(e.TPO)
                  .arg(e.TPJ)
                  .arg(o)
                  .arg(j));
    mDebutO = e.TPO;
    mDebutJ = e.TPJ;
    // -1 means that no round end has been seen yet; VerifierPrise tests for it at the last take.
    mFinO = mFinJ = -1;
    bool remis = e.CT == 1 && e.CJO == -1 && e.CJJ == -1 && !e.OOV;
    for (int s = 0; s <= 4; ++s)
        remis = remis && e.GOEC[s] == 0 && e.GJEC[s] == 0;
    if (!remis)
        Faute(QStringLiteral("the round does not start afresh"));
    if (e.NA != Moteur::kChangerBrasseur || Jeu().tDelaisActionJeu().Period() != 3500)
        Faute(QStringLiteral("the round's first clash is not 3,500 ms away"));
}

void Controleur::VerifierCartesJouees() {
    const EtatJeu& e = E();
    const bool joueur = mAvant.CJJ < 0 && e.CJJ >= 0;
    const bool ordi = mAvant.CJO < 0 && e.CJO >= 0;
    if (joueur && ordi)
        Faute(QStringLiteral("both sides played in one step"));
    if (joueur) {
        const int i = e.CJJ;
        if (!mAvant.visible[1][i] || !mAvant.disponible[1][i])
            Faute(QStringLiteral("the human played card %1, face down or not playable").arg(i));
        if (e.CarteJoueur[i]->NPBx() != 11 || e.CarteJoueur[i]->NPBy() != 7)
            Faute(QStringLiteral("the human's card does not go to the middle"));
        if (mAvant.CJO < 0)
            mJoueurMene = true;
        // Jouer advances the side's run in mSuites, so it must be called just once for a played
        // card.
        mAttentes[1] = Jouer(true, *e.CarteJoueur[i]);
    }
    if (ordi) {
        const int j = e.CJO;
        if (!mAvant.visible[0][j] || !e.CarteOrdi[j]->Disponible)
            Faute(QStringLiteral("the computer played card %1, face down or not playable").arg(j));
        if (mAvant.CJJ >= 0) {
            const int mene = e.CarteJoueur[mAvant.CJJ]->CC;
            bool pouvait = false;
            // Only cards face up before the step oblige the computer to follow; one of the led
            // suit still hidden under a top card does not count.
            for (int k = 0; k < 16; ++k)
                pouvait = pouvait || (mAvant.visible[0][k] && e.CarteOrdi[k]->CC == mene);
            if (pouvait && e.CarteOrdi[j]->CC != mene)
                Faute(QStringLiteral("the computer did not follow suit"));
        } else {
            mJoueurMene = false;
        }
        if (e.CarteOrdi[j]->NPBx() != 7 || e.CarteOrdi[j]->NPBy() != 7)
            Faute(QStringLiteral("the computer's card does not go to the middle"));
        mAttentes[0] = Jouer(false, *e.CarteOrdi[j]);
    }
}

// Reads both cards without testing their indexes, so both must still lie on the table after the
// comparison. mJoueurGagne is kept for the take, which comes in a later step.
void Controleur::VerifierComparaison() {
    const EtatJeu& e = E();
    const Carte& o = *e.CarteOrdi[e.CJO];
    const Carte& j = *e.CarteJoueur[e.CJJ];
    // The stronger card of the led suit wins; a follower who did not follow suit loses.
    mJoueurGagne = o.CC == j.CC ? j.CV > o.CV : mJoueurMene;
    const int attendue = mJoueurGagne ? Moteur::kJoueurPrend : Moteur::kOrdiPrend;
    if (e.NA != attendue || e.JPM != mJoueurGagne || e.CT != mAvant.CT + 1)
        Faute(QStringLiteral("%1 against %2: the wrong side takes the clash")
                  .arg(o.Notation, j.Notation));
}

void Controleur::VerifierPrise(const Sim::Pas& pas) {
    const EtatJeu& e = E();
    const bool joueur = pas.valeur == Moteur::kJoueurPrend;
    if (joueur != mJoueurGagne)
        Faute(QStringLiteral("the clash is taken by the side that lost it"));
    // The comparison has already raised CT, so the take of clash 16 begins with CT at 17.
    const bool dernier = mAvant.CT == 17;
    if (dernier && mFinO < 0)
        return Faute(QStringLiteral("the round's last take was not followed by the round's end"));
    const int apresO = dernier ? mFinO : e.TPO, apresJ = dernier ? mFinJ : e.TPJ;
    // An ace and a jack give 3 + 1 = 4 thirds, or 7 in the last clash with the Steck's 3.
    const int gain = Tiers(Rang(mAvant.carteO)) + Tiers(Rang(mAvant.carteJ)) + (dernier ? 3 : 0);
    const int attenduO = mAvant.TPO + (joueur ? 0 : gain);
    const int attenduJ = mAvant.TPJ + (joueur ? gain : 0);
    if (apresO != attenduO || apresJ != attenduJ)
        Faute(QStringLiteral("take of %1 and %2 gives %3/%4 thirds, not %5/%6")
                  .arg(mAvant.carteO, mAvant.carteJ)
                  .arg(apresO)
                  .arg(apresJ)
                  .arg(attenduO)
                  .arg(attenduJ));

    // The record says the same.
    const Sim::Partie& p = mSim.EnCours();
    // If a new round has begun, the record already ends with it and the finished one is second
    // from the end; otherwise the finished one is still last.
    const Sim::Manche* m =
        dernier && e.NR != mAvant.NR
            ? (p.manches.size() >= 2 ? &p.manches[p.manches.size() - 2] : nullptr)
            : MancheEnCours(p);
    const Sim::Duel* d = m && !m->duels.empty() ? &m->duels.back() : nullptr;
    if (!d || d->n != mAvant.CT - 1 || d->joueur != mAvant.carteJ || d->ordi != mAvant.carteO ||
        (d->preneur == Cote::Joueur) != joueur || (d->meneur == Cote::Joueur) != mJoueurMene ||
        d->TPO != apresO || d->TPJ != apresJ)
        Faute(QStringLiteral("the recorded clash differs from the game"));

    if (!dernier) {
        const auto& o = e.CarteOrdi;
        const auto& j = e.CarteJoueur;
        const int io = mAvant.CJO, ij = mAvant.CJJ;
        // Elements 0 to 7 have a sub card eight places further; from 8 on nothing lies beneath.
        // The last take skips this, since the table may already hold a new deck.
        if (o[io]->Visible || j[ij]->Visible || (io < 8 && !o[io + 8]->Visible) ||
            (ij < 8 && !j[ij + 8]->Visible) || e.CJO != -1 || e.CJJ != -1)
            Faute(QStringLiteral("the played cards are not cleared, or their sub cards not shown"));
        if (!joueur && (e.NA != Moteur::kOrdiJoue || Jeu().tDelaisActionJeu().Period() != 2000))
            Faute(QStringLiteral("the computer does not lead 2,000 ms after its take"));
        return;
    }

    // The round's end: every point of the deck, the Steck and 33 thirds per Gluvet completed.
    if (!m || m->duels.size() != 16)
        Faute(QStringLiteral("the round did not have 16 clashes"));
    // A round with one completed Gluvet must give 32 + 3 + 33 = 68 thirds.
    const int gluvets = Complets(m, Cote::Joueur) + Complets(m, Cote::Ordi);
    const int gagne = mFinO + mFinJ - mDebutO - mDebutJ;
    if (gagne != 32 + 3 + 33 * gluvets)
        Faute(QStringLiteral("the round gave %1 thirds with %2 Gluvets").arg(gagne).arg(gluvets));
    if (m && !mDebuts.empty()) {
        const auto& debuts = mDebuts.back();
        // The three cards fall in successive clashes: started in clash 5, completed in clash 7.
        // mDebuts.back() is still the ending round's here.
        for (std::size_t g = 0; g < m->gluvets.size() && g < debuts.size(); ++g)
            if (m->gluvets[g].duelComplete != debuts[g].clash + 2)
                Faute(QStringLiteral("a Gluvet started in clash %1 ended in clash %2")
                          .arg(debuts[g].clash)
                          .arg(m->gluvets[g].duelComplete));
    }
    const int a = mFinO / 3, b = mFinJ / 3;
    // Whole points decide, so 100 against 101 thirds is 33 all and play goes on, even past PFP.
    const bool suite = (a < e.PFP && b < e.PFP) || a == b;
    if (suite != (e.NR == mAvant.NR + 1))
        Faute(QStringLiteral("%1 to %2 points: wrongly %3")
                  .arg(a)
                  .arg(b)
                  .arg(suite ? "ended" : "went on"));
    if (!suite && (e.NA != Moteur::kFin || Jeu().tDelaisActionJeu().Period() != 7000 || e.CAQ != 0))
        Faute(QStringLiteral("the decided game does not end 7,000 ms later"));
}

void Controleur::VerifierPoints() {
    // Outside a take, only a completed Gluvet changes a score, by 33 thirds.
    const Sim::Manche* m = MancheEnCours(mSim.EnCours());
    const int dJ = E().TPJ - mAvant.TPJ, dO = E().TPO - mAvant.TPO;
    if (dJ != 33 * (Complets(m, Cote::Joueur) - mAvant.completsJ) ||
        dO != 33 * (Complets(m, Cote::Ordi) - mAvant.completsO))
        Faute(QStringLiteral("scores moved by %1/%2 thirds outside a take").arg(dO).arg(dJ));
}

void Controleur::VerifierDonneur(const Sim::Pas& pas) {
    const EtatJeu& e = E();
    if (pas.genre == Sim::Pas::Genre::Tuile)
        return;
    if (pas.genre != Sim::Pas::Genre::Action || pas.valeur != Moteur::kChangerBrasseur) {
        if (e.DC != mAvant.DC)
            Faute(QStringLiteral("the dealer changed outside a round's first clash"));
        return;
    }
    // DC passes to the other side during this action, so the dealer of the round now starting is
    // the value in mAvant.
    if (e.DC == mAvant.DC)
        Faute(QStringLiteral("the deal was not passed"));
    // The side that does not deal leads; the chip goes to the dealer's corner.
    const bool ordiDonne = mAvant.DC;
    // A human lead shows as the table waiting for him, a computer lead as its card already played
    // within the same step.
    const bool joueurMene = !e.CJV && e.JPM && e.CJO == -1;
    const bool ordiMene = e.CJO >= 0 && e.CJJ == -1;
    if (ordiDonne ? !joueurMene : !ordiMene)
        Faute(QStringLiteral("the dealer leads the round's first clash"));
    const int x = ordiDonne ? 17 : 1, y = ordiDonne ? 1 : 13;
    if (!e.Donneur || e.Donneur->NPBx() != x || e.Donneur->NPBy() != y)
        Faute(QStringLiteral("the dealer chip does not go to the dealer"));
    if (mMeneurs.empty() && ordiDonne != mSim.EnCours().ordiDonneEnPremier)
        Faute(QStringLiteral("the first dealer is recorded wrongly"));
    if (!mMeneurs.empty() && mMeneurs.back() == ordiDonne)
        Faute(QStringLiteral("the same side deals twice in a row"));
    // Pushed after the checks above, which need the previous dealer at the back. LignesAttendues
    // reads it to tell who leads.
    mMeneurs.push_back(ordiDonne);
}

void Controleur::VerifierPause() {
    const EtatJeu& e = E();
    const bool enAttente = Jeu().tDelaisActionJeu().GetMode() != Minuterie::Mode::Off;
    if (!e.JEC) {
        if (enAttente)
            Faute(QStringLiteral("an action is pending on the panel"));
        return;
    }
    const bool tour = !e.CJV && e.CAQ == 2;
    // Exactly one of the two must hold, so equal values mean either both or neither.
    if (enAttente == tour)
        Faute(QStringLiteral("at a pause %1")
                  .arg(tour ? "an action is pending in the human's turn"
                            : "nothing is pending and he may not play"));
    if (enAttente && (e.NA < Moteur::kChangerBrasseur || e.NA > Moteur::kFin))
        Faute(QStringLiteral("pending action %1").arg(e.NA));
    if (tour)
        VerifierMarquage();
}

void Controleur::VerifierMarquage() {
    const EtatJeu& e = E();
    std::array<bool, 16> face{}, jouable{};
    for (int i = 0; i < 16; ++i)
        face[i] = e.CarteJoueur[i] && e.CarteJoueur[i]->Visible;
    // Only when the human leads: a suit at 1 or 2 in GJEC limits him to that suit's Gluvet cards,
    // and the first such suit found wins.
    int lock = 0;
    for (int s = 1; s <= 4 && e.CJO < 0 && !lock; ++s)
        if (e.GJEC[s] == 1 || e.GJEC[s] == 2)
            lock = s;
    const int mene = e.CJO >= 0 ? e.CarteOrdi[e.CJO]->CC : 0;
    bool peutSuivre = false;
    for (int i = 0; i < 16; ++i)
        peutSuivre = peutSuivre || (face[i] && mene && e.CarteJoueur[i]->CC == mene);
    bool une = false;
    for (int i = 0; i < 16; ++i) {
        if (!face[i])
            continue;
        const Carte& c = *e.CarteJoueur[i];
        // The lock outranks following suit, but the two never meet, as lock stays 0 once the
        // computer has led. With no card of the led suit face up, each face-up card is playable.
        if (lock)
            jouable[i] = EstCarteGluvet(e.CarteJoueur[i], lock);
        else if (peutSuivre)
            jouable[i] = c.CC == mene;
        else
            jouable[i] = true;
        une = une || jouable[i];
        if (jouable[i] != c.Disponible)
            Faute(QStringLiteral("the human's %1 is %2 playable")
                      .arg(c.Notation)
                      .arg(c.Disponible ? "wrongly" : "not"));
    }
    if (!une)
        Faute(QStringLiteral("the human's turn with nothing to play"));
}
