// The profile's settings on the table: the panel's look between games, the chosen profile's
// settings when a game starts, the volumes, the bird timer and the sound button.
#include "windows/table/FenetreJeu.h"

#include "core/BaseJoueurs.h"
#include "core/Sons.h"
#include "core/UtilitesPList.h"
#include "table/Carte.h"
#include "table/Table.h"
#include "windows/table/Canevas.h"
#include "windows/table/CouleurTexte.h"

using BaseJoueurs::Reglage;

namespace {

// A stored card back or face set outside its range would name a cell that no sheet has.
int DansPlage(int valeur, int max) {
    return valeur >= 1 && valeur <= max ? valeur : 1;
}

} // namespace

void FenetreJeu::SurRetourPanneau(QObject* recepteur, std::function<void()> action) {
    connect(this, &FenetreJeu::RetourPanneau, recepteur, std::move(action));
}

void FenetreJeu::InitialiserInterfaceSessions() {
    emit RetourPanneau(); // what was open for the game's profile closes first
    mEtat.FEC = kCouleurTableParDefaut;
    AppliquerCouleurTable(mEtat.FEC);
    mEtat.SP = true;
    mBoutons->MontrerSon(true, false);
    mEtat.VES = 100;
    ReglerVolumeEffetsSonores(100);
    mAnimaux->SetMode(Minuterie::Mode::Off);
    ReglerVolumeMusique(100);
    JouerMusique(mEtat.SP, Musique::Panneau);
    mBoutons->MontrerPreferencesNeutre();
    RepeindreTable();
}

void FenetreJeu::InitialiserInterfaceJeu() {
    const int j = mEtat.IDJ;
    mEtat.CND = DansPlage(Utilites::SQLLireEntierPList(j, Reglage::CND), 8);
    mEtat.CNF = DansPlage(Utilites::SQLLireEntierPList(j, Reglage::CNF), 4);
    mEtat.CSV = Utilites::SQLLireBooleenPList(j, Reglage::CSV);
    mEtat.ECJ = Utilites::SQLLireBooleenPList(j, Reglage::ECJ);
    mEtat.SP = Utilites::SQLLireBooleenPList(j, Reglage::SP);
    mBoutons->MontrerSon(mEtat.SP, false);
    mEtat.VES = Utilites::SQLLireEntierPList(j, Reglage::VES);
    ReglerVolumeEffetsSonores(mEtat.VES);
    mEtat.SA = Utilites::SQLLireBooleenPList(j, Reglage::SA);
    mEtat.VA = Utilites::SQLLireEntierPList(j, Reglage::VA);
    ReglerVolumeAnimaux(mEtat.VA);
    if (mEtat.SP && mEtat.SA)
        DemarrerBruitage();
    else
        mAnimaux->SetMode(Minuterie::Mode::Off); // no bird left over from an earlier arming
    StoperMusique();
    mBoutons->MontrerPreferences();
    mEtat.FEC = CouleurTexte::Lire(Utilites::SQLLireChainePList(j, Reglage::FEC));
    AppliquerCouleurTable(mEtat.FEC);
    RepeindreTable();
}

void FenetreJeu::ReglerVolumeEffetsSonores(int volume) {
    Utilites::ReglerVolumeEffetsSonores(volume);
}

void FenetreJeu::ReglerVolumeAnimaux(int volume) {
    Utilites::ReglerVolumeAnimaux(volume);
}

void FenetreJeu::ReglerVolumeMusique(int volume) {
    Utilites::ReglerVolumeMusique(volume);
}

void FenetreJeu::DemarrerBruitage() {
    Table::DemarrerBruitage(); // on this window's bird timer: the window is the game table
}

bool FenetreJeu::ModifierDosCartes(int n) {
    return ModifierCartes(&Carte::ModifierDos, n, Reglage::CND);
}

bool FenetreJeu::ModifierFacadesCartes(int n) {
    return ModifierCartes(&Carte::ModifierFacade, n, Reglage::CNF);
}

// Stored first: a table that showed cards the profile does not have would give them back at the
// next game, without a word. The click waits for the disk (about 2 ms when it is idle, see
// bench_preferences); a picture that could be false is not worth those milliseconds.
bool FenetreJeu::ModifierCartes(void (Carte::*modifier)(int), int n, Reglage reglage) {
    if (ProfilChoisi(mEtat) && !BaseJoueurs::SQLEnregistrerReglage(mEtat.IDJ, reglage, n))
        return false;
    for (int i = 0; i < 16; ++i) {
        if (mEtat.CarteOrdi[i])
            (mEtat.CarteOrdi[i].get()->*modifier)(n);
        if (mEtat.CarteJoueur[i])
            (mEtat.CarteJoueur[i].get()->*modifier)(n);
    }
    mJeu->repaint();
    return true;
}

bool FenetreJeu::cSon_MouseDown() {
    if (mEtat.SP) {
        mEtat.SP = false;
        StoperMusique();
        mBoutons->MontrerSon(false, true);
        mAnimaux->SetMode(Minuterie::Mode::Off);
    } else {
        mEtat.SP = true;
        JouerSon(true, Effet::SonActiveOuSuppression);
        JouerMusique(mEtat.SP, Musique::Panneau);
        mBoutons->MontrerSon(true, true);
        // Repeating with the last pause; its first firing re-arms it as a single shot.
        if (mEtat.SA)
            mAnimaux->SetMode(Minuterie::Mode::Multiple);
    }
    if (ProfilChoisi(mEtat))
        Utilites::SQLEnregistrerPList(mEtat.IDJ, Reglage::SP, mEtat.SP);
    return true;
}
