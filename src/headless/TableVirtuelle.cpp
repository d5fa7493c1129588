/*
 * Runs the game table on one virtual clock shared by three timers, and answers the rules from
 * public hooks, the profile and counters. Ouvrir sets the panel state, InitialiserInterfaceJeu
 * later copies the profile over it, and ActionSuivante steps through the delayed actions.
 */
#include "headless/TableVirtuelle.h"

TableVirtuelle::TableVirtuelle(int largeur, int hauteur) : mLargeur(largeur), mHauteur(hauteur) {
    // Registration order settles ties: at one due time animations fire first, then the delayed
    // action, then the animal timer.
    mHorloge.Enregistrer(&mAnimations);
    mHorloge.Enregistrer(&mDelais);
    mHorloge.Enregistrer(&mAnimaux);
    mAnimations.SetPeriod(20);
    mAnimaux.SetPeriod(1000);
    InstallerJeu(this);
}

TableVirtuelle::~TableVirtuelle() {
    // A table installed after this one stays in place.
    if (JeuInstalle() && &Jeu() == this)
        InstallerJeu(nullptr);
}

bool TableVirtuelle::ActionSuivante() {
    // With the other two timers off, the delay is the only one Suivant can pick.
    mAnimations.SetMode(Minuterie::Mode::Off);
    mAnimaux.SetMode(Minuterie::Mode::Off);
    if (mDelais.GetMode() == Minuterie::Mode::Off)
        return false;
    mHorloge.Suivant();
    mAnimations.SetMode(Minuterie::Mode::Off);
    return true;
}

void TableVirtuelle::Ouvrir() {
    InitialiserInterfaceSessions();
    mAnimations.SetPeriod(15);
    DefinirValeursOuverture(mEtat);
}

int TableVirtuelle::ReponseMessage(const QString& message, const QString&, const QString&,
                                   const QString&, const QString&) {
    ++questions;
    return reponse ? reponse(message) : 0;
}

void TableVirtuelle::JouerSon(bool sp, Effet effet) {
    if (sp)
        sons.push_back({Son::Effet, static_cast<int>(effet)});
}

void TableVirtuelle::JouerMusique(bool sp, Musique musique) {
    if (sp)
        sons.push_back({Son::Musique, static_cast<int>(musique)});
}

void TableVirtuelle::InitialiserInterfaceSessions() {
    mEtat.FEC = kCouleurTableParDefaut;
    mEtat.SP = true;
    mEtat.VES = 100;
    mAnimaux.SetMode(Minuterie::Mode::Off);
    JouerMusique(mEtat.SP, Musique::Panneau);
    RepeindreTable();
}

void TableVirtuelle::InitialiserInterfaceJeu() {
    mEtat.CND = profil.CND == 0 ? 1 : profil.CND;
    mEtat.CNF = profil.CNF == 0 ? 1 : profil.CNF;
    mEtat.CSV = profil.CSV;
    mEtat.ECJ = profil.ECJ;
    mEtat.SP = profil.SP;
    mEtat.VES = profil.VES;
    mEtat.SA = profil.SA;
    mEtat.VA = profil.VA;
    // Must follow the copies above, or the panel's SP would decide instead of the profile's.
    if (mEtat.SP && mEtat.SA)
        DemarrerBruitage();
    else
        mAnimaux.SetMode(Minuterie::Mode::Off);
    StoperMusique();
    mEtat.FEC = profil.FEC;
    RepeindreTable();
}

void TableVirtuelle::DemarrerBruitage() {
    mAnimaux.SetPeriod(30000);
    // Fires once, 30 seconds of virtual time from now; another sound needs a new arming.
    mAnimaux.SetMode(Minuterie::Mode::Single);
}

void TableVirtuelle::JouerCarteOrdi() {
    if (jouerCarteOrdi)
        jouerCarteOrdi();
}
