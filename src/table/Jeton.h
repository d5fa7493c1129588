#pragma once

#include <QImage>
#include <QPoint>

#include <memory>

class QPainter;
struct EtatJeu;

// A picture token that glides between grid cells, drawn at its natural size. Its one
// instance is the dealer chip.
class Jeton {
public:
    Jeton(std::shared_ptr<const QImage> image, int colonne, int rangee, bool visible);

    void Dessiner(QPainter& g) const;
    void Animer(int colonne, int rangee, bool visible);
    void FixerDeplacement();

    // Top left of the picture for the given state; nothing when there is no picture.
    bool Position(const EtatJeu& e, QPoint& coin) const;

    int NPAx() const { return mNPAx; }
    int NPAy() const { return mNPAy; }
    int NPBx() const { return mNPBx; }
    int NPBy() const { return mNPBy; }
    const std::shared_ptr<const QImage>& Image() const { return mI; }

private:
    int mNPAx = 0;
    int mNPAy = 0;
    std::shared_ptr<const QImage> mI;
    int mNPBx = 0;
    int mNPBy = 0;

public:
    int JND = 0;
    bool Visible = false;
};
