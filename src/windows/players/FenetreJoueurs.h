#pragma once

#include "core/MinuterieQt.h"
#include "windows/commun/FenetreAuxiliaire.h"
#include "windows/players/ElementsJoueurs.h"

#include <array>

class QLabel;

// The players window: nine rows, one per profile slot, where profiles are created and deleted.
// Row k always shows the profile of player number k. A row is saved (its names are stored and
// read-only), complete (both names typed, not yet stored) or incomplete; its state is read from
// its controls and kept nowhere else. A stored profile is deleted by two clicks on its button,
// the second within the ten seconds a countdown under the row shows.
class FenetreJoueurs : public FenetreAuxiliaire {
    Q_OBJECT
public:
    static constexpr int kRangees = 9;

    FenetreJoueurs();

    // --- Controls ----------------------------------------------------------------------------
    QLabel* lPrenom() const { return mPrenom; }
    QLabel* lNom() const { return mNom; }
    ChampNom* tfPrenom(int k) const { return mPrenoms.at(static_cast<size_t>(k)); }
    ChampNom* tfNom(int k) const { return mNoms.at(static_cast<size_t>(k)); }
    QLabel* lMessage(int k) const { return mMessages.at(static_cast<size_t>(k)); }
    IconeJoueur* cIconJoueur(int k) const { return mIcones.at(static_cast<size_t>(k)); }
    BoutonRangee* cValidationSupprimer(int k) const { return mBoutons.at(static_cast<size_t>(k)); }
    Minuterie& tDelaisSuppression() { return mDelaisSuppression; }
    const Minuterie& tDelaisSuppression() const { return mDelaisSuppression; }

    // The seconds the countdown shows at its next tick; the row whose deletion waits (-1 until
    // a deletion has been started).
    int chrono() const { return mChrono; }
    int indexSuppression() const { return mIndexSuppression; }

    // Both names of row k hold something besides blanks (the last name is looked at only when
    // the first one does).
    bool PrenomNomValide(int k) const;
    // Effect 10 and the focus into the first name of the first row without a valid name; with
    // all nine rows valid, nothing.
    void CurseurSurProchainJoueur();

    // --- Handlers ----------------------------------------------------------------------------
    void tfPrenom_TextChange(ChampNom& champ);
    void tfNom_TextChange(ChampNom& champ);
    bool tfPrenom_KeyDown(ChampNom& champ, const QKeyEvent& touche);
    bool tfNom_KeyDown(ChampNom& champ, const QKeyEvent& touche);
    void cIconJoueur_Paint(IconeJoueur& icone, QPainter& g);
    void cValidationSupprimer_MouseEnter(BoutonRangee& bouton);
    void cValidationSupprimer_MouseExit(BoutonRangee& bouton);
    // `instant`: the press's time in milliseconds, 0 when unknown (the press then counts as a
    // click of its own).
    bool cValidationSupprimer_MouseDown(BoutonRangee& bouton, ulong instant = 0);
    // One second of the deletion countdown.
    void tDelaisSuppression_Action();

protected:
    // The stored profiles fill their rows.
    void Charger() override;
    // The cursor goes to the first free row.
    void Ouvert() override;
    // The panel's tiles follow the profiles created and deleted here, also during a game.
    void Ferme() override;

private:
    enum class Etat { Incomplete, Complete, Enregistree };

    void CreateControls();
    void OuvrirControles();
    void BrancherRangee(int k);
    Etat EtatRangee(int k) const;
    void ImageSelonTexte(const ChampNom& champ);
    void Survoler(BoutonRangee& bouton, bool dessus);
    bool CacheCommeProfilCourant(int k) const;
    bool SuiteDuClic(int k, ulong instant) const;
    void RemplirRangee(int k, const QString& prenom, const QString& nom);
    void EnregistrerRangee(int k);
    void DemarrerDecompte(int k);
    void SupprimerProfil(int x);
    void RestaurerBoutons();

    int mChrono = 0;
    int mIndexSuppression = -1;
    // The last click a row's button took: its row and the press's time (0 unknown).
    struct {
        int rangee = -1;
        ulong instant = 0;
    } mDernierClic;
    QLabel* mPrenom = nullptr;
    QLabel* mNom = nullptr;
    std::array<IconeJoueur*, kRangees> mIcones{};
    std::array<ChampNom*, kRangees> mPrenoms{};
    std::array<ChampNom*, kRangees> mNoms{};
    std::array<QLabel*, kRangees> mMessages{};
    std::array<BoutonRangee*, kRangees> mBoutons{};
    MinuterieQt mDelaisSuppression;
};

// The single players window, built and opened on first use and after a close.
FenetreJoueurs& Joueurs();
