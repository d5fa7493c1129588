#pragma once

#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <vector>

class FenetreJeu;
class QWidget;

// A stage for pictures of the game's windows: the game table window at a fixed size on a
// throwaway player database, brought into representative states (the panel, a game under way)
// and photographed, alone or with an auxiliary window standing over it.
class Vitrine {
public:
    Vitrine();
    ~Vitrine();

    FenetreJeu& Table();

    // Adds a profile row with the new-profile settings; records a finished game for it.
    void AjouterProfil(int noj, const QString& prenom, const QString& nom);
    void AjouterPartie(int noj, int rj, int ro, const QString& dateHeure);
    // Forgets every recorded game, for a window's picture without any.
    void OublierParties();

    // The player-selection panel with the stored profiles' tiles, no tile hovered, and the
    // greeting of an afternoon alone in the comment area (whatever the hour of the run).
    void Panneau();
    // A game for the profile `noj`, dealt and waiting for the player's first card.
    void MiPartie(int noj = 0);
    // The game goes on, the player always playing his first playable card, until `levees` more
    // clashes are taken and it is the player's turn again.
    void Jouer(int levees);

    // The table window's size (1280 x 800 unless a scene changes it; Panneau gives it back).
    void Redimensionner(const QSize& taille);

    // The table window as it shows now; with `fenetre`, that window drawn over it where it
    // stands, with a strip for its title bar when it has one.
    QImage Photo(QWidget* fenetre = nullptr);
    // The auxiliary window shown centred over the table as its button shows it, photographed,
    // then closed.
    QImage Montrer(QWidget& fenetre);

private:
    void Tourner(); // lets queued events, paints and animations run out
    QTemporaryDir mDossier;
};

// One picture of the sheet: its file name (without folder) and how to make it.
struct Scene {
    QString fichier;
    std::function<QImage(Vitrine&)> photo;
};

// The scenes of each window, in sheet order.
std::vector<Scene> ScenesTable();
std::vector<Scene> ScenesJoueurs();
std::vector<Scene> ScenesStatistiques();
std::vector<Scene> ScenesMeilleursJoueurs();
std::vector<Scene> ScenesPreferences();
std::vector<Scene> ScenesCommentJouer();
std::vector<Scene> ScenesAPropos();
