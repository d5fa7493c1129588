/*
 * Plays one game on a virtual table and records it in mPartie. Jouer repeats UnPas, in which
 * ProchainPas picks the next input from the engine's state, Executer hands it over, and Noter
 * compares snapshots from before and after to tell what happened. The deck and the scores at a
 * round's end come by callback instead and wait in members until Noter needs them. The game state
 * is reached through the global Jeu(), not through a member.
 */
#include "Simulateur.h"

#include "core/App.h"
#include "engine/Moteur.h"
#include "engine/Temoins.h"
#include "headless/TableVirtuelle.h"
#include "opponent/Ordi.h"
#include "table/Carte.h"
#include "table/Joueur.h"

#include <QChar>

namespace Sim {

// An empty slot gives an empty string, the same value that NoterCartes reads as a card not yet
// laid.
QString CodeDe(const std::shared_ptr<Carte>& c) {
    return c ? c->Code() : QString();
}

namespace {

EtatJeu& E() {
    return Jeu().Etat();
}

} // namespace

Simulateur::Simulateur(const Reglages& reglages)
    : mReglages(reglages), mTable(std::make_unique<TableVirtuelle>()) {
    TableVirtuelle& t = *mTable;
    t.Ouvrir();
    t.tDelaisActionJeu().SetAction([] { Moteur::tDelaisActionJeu_Action(); });
    t.jouerCarteOrdi = [] { Ordi::JouerCarteOrdi(); };
    // The answer is 1 whatever the text.
    t.reponse = [](const QString&) { return 1; };
    t.profil.ECJ = reglages.listeCartes;
    EtatJeu& e = t.Etat();
    e.Session.assign(
        1, std::make_shared<Joueur>(0, 2, 0, QStringLiteral("Sim"), QStringLiteral("Player")));
    e.NTJ = 1;
    mPartie.graine = reglages.graine;
    mPartie.listeCartes = reglages.listeCartes;
    // Both callbacks capture `this`, so the object must stay at its address for as long as they
    // are set.
    Moteur::DefinirTemoinPaquet([this](const QStringList& deck) { mPaquet = deck; });
    Moteur::DefinirTemoinFinDeRound([this] {
        mFinDeRound = true;
        mScoreFinOrdi = E().TPO;
        mScoreFinJoueur = E().TPJ;
        if (finDeRound)
            finDeRound();
    });
}

Simulateur::~Simulateur() {
    // Empty functions take the place of the callbacks, which would otherwise point to a destroyed
    // object.
    Moteur::DefinirTemoinPaquet({});
    Moteur::DefinirTemoinFinDeRound({});
}

const Partie& Simulateur::Jouer() {
    // The human's choices have a generator of their own, so they use up no draws from
    // App().Randomizer; the same seed starts both.
    App().Randomizer.Seed(mReglages.graine);
    mHumain.Seed(mReglages.graine);
    int numero = 0;
    // UnPas receives the number before the increment and the limit sees the one after it, which is
    // the count of steps done: with pasMax = 3, steps 0, 1 and 2 run. A game that ends on the last
    // allowed step leaves through the loop condition, without an error.
    while (UnPas(numero++) && E().JEC) {
        if (numero >= mReglages.pasMax) {
            mPartie.erreur = QStringLiteral("no end after %1 steps").arg(numero);
            break;
        }
    }
    Conclure();
    return mPartie;
}

Pas Simulateur::ProchainPas(int numero) {
    Pas pas;
    pas.numero = numero;
    // Tested first, so step 0 is the tile click even if interrompreAuPas is 0.
    if (numero == 0) {
        pas.genre = Pas::Genre::Tuile;
        return pas;
    }
    if (numero == mReglages.interrompreAuPas) {
        pas.genre = Pas::Genre::Echap;
        return pas;
    }
    if (!E().CJV) {
        // Holds slot numbers rather than cards, because the click is sent as a slot number. If it
        // stays empty, the value -1 makes UnPas stop.
        std::vector<int> jouables;
        for (int i = 0; i < 16; ++i)
            if (E().CarteJoueur[i] && E().CarteJoueur[i]->Visible && E().CarteJoueur[i]->Disponible)
                jouables.push_back(i);
        pas.genre = Pas::Genre::Clic;
        if (jouables.empty())
            pas.valeur = -1;
        else if (mReglages.politique == Politique::Premiere)
            pas.valeur = jouables.front();
        else
            pas.valeur = jouables[mHumain.InRange(0, static_cast<int>(jouables.size()) - 1)];
        return pas;
    }
    pas.genre = Pas::Genre::Action;
    // With the timer off there is no action to run, and -1 ends the game at once instead of idling
    // up to pasMax. Otherwise NA is kept here, before the step can change it.
    pas.valeur = mTable->tDelaisActionJeu().GetMode() == Minuterie::Mode::Off ? -1 : E().NA;
    return pas;
}

bool Simulateur::UnPas(int numero) {
    const Pas pas = ProchainPas(numero);
    // Leaves before the hooks and Executer, so a step that cannot be played changes nothing but
    // the error text.
    if (pas.valeur < 0) {
        mPartie.erreur = pas.genre == Pas::Genre::Clic
                             ? QStringLiteral("the human has no playable card")
                             : QStringLiteral("the game waits for nothing");
        return false;
    }
    if (avantPas)
        avantPas(pas);
    // The order matters: the snapshot must precede Executer, and the flag must be cleared before
    // it too, as the callback raises it during the step and NoterPrise reads it afterwards.
    const Instantane avant = Prendre();
    mFinDeRound = false;
    Executer(pas);
    Noter(pas, avant);
    if (apresPas)
        apresPas(pas);
    return true;
}

void Simulateur::Executer(const Pas& pas) {
    switch (pas.genre) {
    case Pas::Genre::Tuile:
        Moteur::cJeu_MouseDown(0);
        break;
    case Pas::Genre::Clic:
        Moteur::cJeu_MouseDown(pas.valeur);
        break;
    case Pas::Genre::Echap:
        Moteur::Event_KeyDown(QString(QChar(27)));
        break;
    case Pas::Genre::Action:
        mTable->ActionSuivante();
        break;
    }
    mTable->tAnimations().SetMode(Minuterie::Mode::Off);
}

Simulateur::Instantane Simulateur::Prendre() {
    const EtatJeu& e = E();
    Instantane i;
    i.CJO = e.CJO;
    i.CJJ = e.CJJ;
    i.CT = e.CT;
    i.NR = e.NR;
    i.NA = e.NA;
    i.GOEC = e.GOEC;
    i.GJEC = e.GJEC;
    return i;
}

void Simulateur::Noter(const Pas& pas, const Instantane& avant) {
    const Instantane apres = Prendre();
    // Called once per step, because it moves the reading position on and a second call would find
    // nothing; NoterGluvets gets the same list.
    const QStringList nouvelles = NouvellesLignes();
    mPartie.commentaires += nouvelles;
    // Relies on the action number saved before the step, since NA may have moved on by now.
    const bool prise = pas.genre == Pas::Genre::Action &&
                       (pas.valeur == Moteur::kOrdiPrend || pas.valeur == Moteur::kJoueurPrend);
    if (pas.genre == Pas::Genre::Tuile)
        mPartie.ordiDonneEnPremier = E().DC;
    if (pas.genre == Pas::Genre::Echap)
        mPartie.interrompue = !E().JEC;
    if (pas.genre == Pas::Genre::Action && pas.valeur == Moteur::kFin)
        mPartie.terminee = !E().JEC;
    // A take can also set up the next round, and the state changed by that must not be read as
    // cards laid or gluvets completed. NoterCartes goes first because NoterGluvets uses the clash
    // number it sets.
    if (!prise) {
        NoterCartes(avant, apres);
        NoterGluvets(avant, apres, nouvelles);
    }
    // Must run before NoterManche, so that a round's last clash is stored in the round it closes
    // and not in the new one.
    if (prise)
        NoterPrise(pas);
    // A new round was prepared in this step (the tile click, or the take of a round's last
    // clash when the game goes on).
    if (E().JEC && apres.NR != avant.NR)
        NoterManche();
}

void Simulateur::NoterCartes(const Instantane& avant, const Instantane& apres) {
    // An index that goes from negative to zero or more means that this side laid a card during the
    // step.
    const bool joueur = avant.CJJ < 0 && apres.CJJ >= 0;
    const bool ordi = avant.CJO < 0 && apres.CJO >= 0;
    if (!joueur && !ordi)
        return;
    // Both codes are empty only before the first card of a clash, the one that fixes its number
    // and leader.
    if (mDuel.joueur.isEmpty() && mDuel.ordi.isEmpty()) {
        mDuel.n = E().CT;
        mDuel.meneur = joueur ? Cote::Joueur : Cote::Ordi;
    }
    if (joueur)
        mDuel.joueur = CodeDe(E().CarteJoueur[apres.CJJ]);
    if (ordi)
        mDuel.ordi = CodeDe(E().CarteOrdi[apres.CJO]);
}

void Simulateur::NoterPrise(const Pas& pas) {
    mDuel.preneur = pas.valeur == Moteur::kOrdiPrend ? Cote::Ordi : Cote::Joueur;
    // If the round ended in this step, TPO and TPJ may already have changed again, so the scores
    // saved by the callback are used.
    mDuel.TPO = mFinDeRound ? mScoreFinOrdi : E().TPO;
    mDuel.TPJ = mFinDeRound ? mScoreFinJoueur : E().TPJ;
    if (!mPartie.manches.empty())
        mPartie.manches.back().duels.push_back(mDuel);
    mDuel = Duel{};
}

void Simulateur::NoterGluvets(const Instantane& avant, const Instantane& apres,
                              const QStringList& nouvelles) {
    if (mPartie.manches.empty())
        return;
    Manche& m = mPartie.manches.back();
    for (Cote cote : {Cote::Joueur, Cote::Ordi}) {
        const auto& a = cote == Cote::Joueur ? avant.GJEC : avant.GOEC;
        const auto& b = cote == Cote::Joueur ? apres.GJEC : apres.GOEC;
        for (int s = 1; s <= 4; ++s) {
            // Reaching 2 opens a record, and falling from 1 to 0 completes it. If suit 3 goes from
            // 0 to 2, a gluvet with couleur 3 is added; a later step from 1 to 0 gives it the
            // number of the current clash.
            if (b[s] == 2 && a[s] != 2) {
                Gluvet g;
                g.cote = cote;
                g.couleur = s;
                g.annoncee = nouvelles.contains(Moteur::LigneGluvet(cote == Cote::Joueur));
                m.gluvets.push_back(g);
            } else if (a[s] == 1 && b[s] == 0) {
                // Searched from the newest, and only among records still at 0, so a completed
                // gluvet of the same side and suit keeps its clash number.
                for (auto it = m.gluvets.rbegin(); it != m.gluvets.rend(); ++it) {
                    if (it->cote == cote && it->couleur == s && it->duelComplete == 0) {
                        it->duelComplete = mDuel.n;
                        break;
                    }
                }
            }
        }
    }
}

void Simulateur::NoterManche() {
    Manche m;
    m.round = E().NR;
    m.paquet = mPaquet;
    mPartie.manches.push_back(std::move(m));
    // Emptied so that the next card laid counts as the first of a clash.
    mDuel = Duel{};
}

QStringList Simulateur::NouvellesLignes() {
    const QString& texte = mTable->commentaires;
    // A text shorter than the part already read must have been replaced, so reading starts again
    // from the top.
    if (texte.size() < mLus)
        mLus = 0;
    QStringList lignes;
    // Takes only lines closed by a line break. From "one\ntw" it returns "one" and leaves mLus at
    // 4, so the rest is read once it is complete.
    for (qsizetype fin = texte.indexOf(u'\n', mLus); fin >= 0; fin = texte.indexOf(u'\n', mLus)) {
        const QString ligne = texte.mid(mLus, fin - mLus);
        // Rule lines are left out of the result, yet mLus still moves past them.
        if (ligne != Moteur::RegleCommentaire())
            lignes << ligne;
        mLus = static_cast<int>(fin + 1);
    }
    return lignes;
}

void Simulateur::Conclure() {
    const EtatJeu& e = E();
    mPartie.RJ = e.TPJ / 3;
    mPartie.RO = e.TPO / 3;
    // Only a strictly higher RJ makes the human the winner; equal results go to the computer.
    mPartie.gagnant = mPartie.RJ > mPartie.RO ? Cote::Joueur : Cote::Ordi;
    // An error set earlier is more precise, so this general one fills in only when nothing else
    // explains the stop.
    if (!mPartie.terminee && !mPartie.interrompue && mPartie.erreur.isEmpty())
        mPartie.erreur = QStringLiteral("the game did not end");
}

} // namespace Sim
