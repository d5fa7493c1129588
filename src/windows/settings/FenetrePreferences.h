#pragma once

#include "core/BaseJoueurs.h"
#include "windows/commun/FenetreAuxiliaire.h"

#include <QColor>
#include <QVariant>

#include <array>

class ApercuCartes;
class ControleSegmente;
class PastilleCouleur;
class QCheckBox;
class QFrame;
class QLabel;
class QSlider;

// The preferences window: the nine settings of the playing profile, each stored in the profile
// and applied to the table the moment it is changed; there is nothing to confirm or undo. What
// the database does not keep is not shown either. It
// opens only during a game, shows the settings as the game has them, and closes when it loses
// the focus or when the game leaves the table (its changes could no longer reach that profile).
class FenetrePreferences : public FenetreAuxiliaire {
    Q_OBJECT
public:
    FenetrePreferences();

    // The table colours the swatches offer, from left to right; the first is a new profile's.
    static const std::array<QColor, 10>& CouleursFond();

    // --- Controls --------------------------------------------------------------------------
    QLabel* lDos() const { return mDos; }
    ApercuCartes* cDosCarte() const { return mDosCarte; }
    QLabel* lFacade() const { return mFacade; }
    ApercuCartes* cFacadeCartes() const { return mFacadeCartes; }
    QCheckBox* cbAfficherSousCartes() const { return mAfficherSousCartes; }
    QFrame* sSeparateur3() const { return mSeparateur3; }
    QCheckBox* cbEnumererCartesJouees() const { return mEnumererCartesJouees; }
    QFrame* sSeparateur2() const { return mSeparateur2; }
    QCheckBox* cbSonPrincipal() const { return mSonPrincipal; }
    QLabel* lEffetsSonores() const { return mEffetsSonores; }
    QSlider* sVolumeEffetsSonores() const { return mVolumeEffetsSonores; }
    QCheckBox* cbSonsOiseaux() const { return mSonsOiseaux; }
    QSlider* sVolumeAnimaux() const { return mVolumeAnimaux; }
    QLabel* lCouleurFond() const { return mCouleurFond; }
    PastilleCouleur* cCouleurFond(int index) const { return mPastilles.at(index); }
    QFrame* sSeparateur1() const { return mSeparateur1; }
    ControleSegmente* scDosCartes() const { return mDosCartes; }
    QLabel* lEnumererDetails() const { return mEnumererDetails; }
    ControleSegmente* scFacadesCartes() const { return mFacadesCartes; }

    // --- The player's changes --------------------------------------------------------------
    void scDosCartes_Action(int segment);
    void scFacadesCartes_Action(int segment);
    void cbAfficherSousCartes_Action();
    void cbEnumererCartesJouees_Action();
    void cbSonPrincipal_Action();
    void sVolumeEffetsSonores_ValueChanged();
    void cbSonsOiseaux_Action();
    void sVolumeAnimaux_ValueChanged();
    bool cCouleurFond_MouseDown(int index);

protected:
    // The controls show the settings as the table has them; nothing is applied or stored.
    void Charger() override;

private:
    void CreateControls();
    void CreerCartes();
    void CreerCouleurs();
    void CreerSons();
    void CreerCartesJouees();
    void BrancherControles();
    void MarquerCouleurTable(const QColor& fec);
    // Stores the setting in the profile; false, with one line on stderr, when it is not kept.
    bool Enregistrer(BaseJoueurs::Reglage reglage, const QVariant& valeur) const;
    void ColorerTextes();

    int mNoj = -1; // the profile the window was opened for

    QLabel* mDos = nullptr;
    ApercuCartes* mDosCarte = nullptr;
    QLabel* mFacade = nullptr;
    ApercuCartes* mFacadeCartes = nullptr;
    QCheckBox* mAfficherSousCartes = nullptr;
    QFrame* mSeparateur3 = nullptr;
    QCheckBox* mEnumererCartesJouees = nullptr;
    QFrame* mSeparateur2 = nullptr;
    QCheckBox* mSonPrincipal = nullptr;
    QLabel* mEffetsSonores = nullptr;
    QSlider* mVolumeEffetsSonores = nullptr;
    QCheckBox* mSonsOiseaux = nullptr;
    QSlider* mVolumeAnimaux = nullptr;
    QLabel* mCouleurFond = nullptr;
    std::array<PastilleCouleur*, 10> mPastilles{};
    QFrame* mSeparateur1 = nullptr;
    ControleSegmente* mDosCartes = nullptr;
    QLabel* mEnumererDetails = nullptr;
    ControleSegmente* mFacadesCartes = nullptr;
};

// The single preferences window, built and opened on first use and after a close.
FenetrePreferences& Preferences();
