#pragma once

#include <QRect>
#include <QSize>

#include <array>

// Where the game table window's controls sit for a given content size. The table canvas and
// the comment area stretch with the window; the round badge stays at the top left and the side
// button bar keeps its last button on the bottom edge.
namespace GeometrieJeu {

inline constexpr int kLargeurMin = 800;
inline constexpr int kHauteurMin = 600;
inline constexpr int kLargeurMax = 32000;
inline constexpr int kHauteurMax = 32000;
inline constexpr int kCoteBouton = 64;
inline constexpr int kNombreBoutons = 7;

// The side buttons from the top of the bar down.
enum Bouton : int {
    kJoueurs = 0,
    kTop,
    kStatistiques,
    kSon,
    kPreferences,
    kLivre,
    kAPropos,
};

struct Disposition {
    QRect cJeu;
    QRect cRound;
    QRect taCommentaires;
    std::array<QRect, kNombreBoutons> boutons;
};

// The rectangles at content size `contenu`; a size below the minimum is laid out as the minimum.
Disposition Calculer(QSize contenu);

} // namespace GeometrieJeu
