#pragma once

#include <QRect>
#include <QRegion>
#include <QRgb>
#include <QSize>

#include <array>
#include <optional>

class QPaintDevice;

namespace Table {

// What one paint of the table canvas shows, as far as a repaint needs to know it: what covers
// the whole canvas (its size, the table colour, the layout, the turn frame and the scores; the
// player-selection panel counts as a whole), and for every card, the chip and every text the
// rectangle it covers and what it shows there.
struct Affichage {
    struct Fond {
        QSize taille;
        qreal dpr = 1;
        bool JEC = false;
        QRgb FEC = 0;
        bool CSV = false;
        int CAQ = 0;
        int pointsOrdi = 0, pointsJoueur = 0;
        bool operator==(const Fond&) const = default;
    };
    struct Objet {
        QRect rect;                  // with a margin for smoothed edges; empty: nothing drawn
        const void* image = nullptr; // the picture shown (a card's sheet; a text, the text itself)
        qint64 cle = 0;              // that picture's contents (a card's cell)
        int etat = 0;                // a card above the resting ones; a text's fading
        bool operator==(const Objet&) const = default;
    };

    Fond fond;
    std::array<Objet, 32> cartes{}; // computer's card n at 2n, the human's at 2n + 1
    Objet jeton;
    std::array<Objet, 7> textes{}; // a text still visible changes at every paint
};

// The game-table state as the next paint of the table canvas on that device shows it. On a
// game it recomputes the table grid, as that paint will.
Affichage Decrire(const QPaintDevice* device);

// The region that must be repainted for the canvas to go from showing one to showing the
// other: the rectangles that each card, the chip and each visible text left and take; the
// whole canvas when anything else differs.
QRegion Difference(const Affichage& avant, const Affichage& apres);

// The table canvas as it was last painted. The animation tick repaints only what moved; a
// paint that finds the state changed after its region was asked for (the game's timer ran in
// between) hands back what it missed.
class Ecran {
public:
    // What changed since the last paint on that device: the whole canvas before the first one.
    QRegion ZoneAChanger(const QPaintDevice* device) const;
    // After a paint of the region peinte: records what it showed and returns the part of the
    // changes that the paint did not cover, to be repainted as well (usually empty).
    QRegion Peint(const QRegion& peinte, const QPaintDevice* device);

private:
    std::optional<Affichage> mAffichee;
};

} // namespace Table
