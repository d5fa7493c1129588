#pragma once

#include "core/BaseJoueurs.h"
#include "core/EtatJeu.h"
#include "core/Jeu.h"
#include "core/Minuterie.h"
#include "table/Ecran.h"
#include "windows/commun/HoteAuxiliaires.h"
#include "windows/table/BarreBoutons.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class Canevas;
class Carte;
class ZoneCommentaires;

// The game table window: the program's main window. It owns the game-table state, the three
// timers and the controls (the table canvas, the round badge, the comment area and the side
// button bar), shows the player-selection panel between games and loads the chosen profile's
// settings onto the table when a game starts. Its side bar and its menu commands open the
// auxiliary windows, which stand over it and reach it through HoteAuxiliaires; the table
// objects, the rules engine and the computer opponent reach it only through JeuHote.
class FenetreJeu : public QMainWindow, public HoteAuxiliaires {
    Q_OBJECT
public:
    // Where the window's three timers come from: the event loop's clock, unless a test gives
    // them a clock of its own.
    using FabriqueMinuteries = std::function<std::unique_ptr<Minuterie>()>;

    // Builds the window: state defaults, window properties (the menu bar), the controls, the
    // side bar's clicks and the menu commands, then the controls' open handlers (the comment
    // area's greeting). Installs itself as the game table.
    FenetreJeu();
    explicit FenetreJeu(const FabriqueMinuteries& minuteries);
    ~FenetreJeu() override;

    // The single game table window, built, opened and shown on the first call.
    static FenetreJeu& Instance();
    // Destroys the single window, if any (at exit, while the application object lives).
    static void Detruire();

    // The window's open sequence: the panel's look, animation constants, comment marks, the
    // player tiles; then the window is shown maximised.
    void Event_Open();

    // --- JeuHote ---------------------------------------------------------------------------
    EtatJeu& Etat() override { return mEtat; }
    int LargeurTable() const override;
    int HauteurTable() const override;
    void RepeindreTable() override;
    void RepeindreMouvements() override;
    void DefinirCurseurTable(Curseur c) override;
    void RepeindreRound() override;
    Minuterie& tAnimations() override { return *mAnimations; }
    Minuterie& tDelaisActionJeu() override { return *mDelaisActionJeu; }
    Minuterie& tAnimaux() override { return *mAnimaux; }
    void AjouterCommentaire(const QString& texte) override;
    void ViderCommentaires() override;
    void DefinirTitre(const QString& titre) override;
    int ReponseMessage(const QString& message, const QString& explication, const QString& action,
                       const QString& annuler, const QString& alternative) override;
    void JouerSon(bool sp, Effet effet) override;
    void JouerMusique(bool sp, Musique musique) override;
    void StoperMusique() override;
    void JouerAnimal(int n) override;
    void InitialiserInterfaceSessions() override;
    void InitialiserInterfaceJeu() override;
    void DemarrerBruitage() override;
    void JouerCarteOrdi() override;

    // --- HoteAuxiliaires --------------------------------------------------------------------
    QWidget& Fenetre() override { return *this; }
    void SQLCreerSessions() override;
    void ReglerVolumeEffetsSonores(int volume) override;
    void ReglerVolumeAnimaux(int volume) override;
    bool ModifierDosCartes(int n) override;
    bool ModifierFacadesCartes(int n) override;
    void AppliquerCouleurTable(const QColor& couleur) override;
    void MontrerBoutonSon(bool sp) override { mBoutons->MontrerSon(sp, false); }
    void SurRetourPanneau(QObject* recepteur, std::function<void()> action) override;

    // --- The panel and the profile's settings ---------------------------------------------
    void ReglerVolumeMusique(int volume);
    QColor CouleurFenetre() const;

    // --- Controls ----------------------------------------------------------------------------
    Canevas* cJeu() const { return mJeu; }
    Canevas* cRound() const { return mRound; }
    ZoneCommentaires* taCommentaires() const { return mCommentaires; }
    BarreBoutons& Boutons() { return *mBoutons; }
    BoutonImage* cSon() const { return mBoutons->Bouton(GeometrieJeu::kSon); }
    BoutonImage* cPreferences() const { return mBoutons->Bouton(GeometrieJeu::kPreferences); }

    // The side bar's clicks; each returns true, the click being the button's. The sound button
    // switches the main sound and stores it in the chosen profile; the preferences button opens
    // its window only while a profile is chosen; the others show their window.
    bool cJoueurs_MouseDown();
    bool cTop_MouseDown();
    bool cStatistiques_MouseDown();
    bool cSon_MouseDown();
    bool cPreferences_MouseDown();
    bool cLivre_MouseDown();
    bool cAPropos_MouseDown();

    // The four menu commands, connected to their items of the menu bar when the window is
    // built; each counts as handled, also the preferences one that opens nothing without a
    // chosen profile.
    bool _MenuAideAPropos_Action(); // the about window, modal within this window
    bool _MenuJeuJoueurs_Action();
    bool _MenuAideCommentJouer_Action();
    bool _MenuEditionPreferences_Action();

signals:
    // The panel's look is about to come back: the game has ended or was interrupted (or the
    // window is opening). Emitted before anything of the game's look is changed.
    void RetourPanneau();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void OuvrirControles();
    void BrancherBoutons();
    void AddMenuHandlers();
    void PlacerControles();
    void cJeu_MouseDown(int x, int y);
    bool ModifierCartes(void (Carte::*modifier)(int), int n, BaseJoueurs::Reglage reglage);

    EtatJeu mEtat;
    std::unique_ptr<Minuterie> mAnimaux;
    std::unique_ptr<Minuterie> mAnimations;
    std::unique_ptr<Minuterie> mDelaisActionJeu;
    QWidget* mContenu = nullptr;
    Canevas* mJeu = nullptr;
    Canevas* mRound = nullptr;
    ZoneCommentaires* mCommentaires = nullptr;
    std::unique_ptr<BarreBoutons> mBoutons;
    Table::Ecran mEcran; // what the table canvas shows, for the animation's partial repaints
    Curseur mCurseur = Curseur::Fleche;
    bool mPremiereImageFaite = false; // sheets and effects are read ahead after the first frame
};
