#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;
class QPaintDevice;
struct EtatJeu;

// A short text centred on a grid point that fades out one step per paint and, once its drift
// is started, drifts up or down one step per animation tick.
class Texte {
public:
    // size: percent of the canvas's smaller side; police: a font family name.
    Texte(int colonne, int rangee, const QString& texte, double tailleP, const QString& police);

    // Fades the text one step and draws it.
    void Dessiner(QPainter& g);
    // Draws it as its last paint did, without fading it: a paint made of several parts fades
    // the text once.
    void Tracer(QPainter& g);
    // The rectangle its next paint on that device covers, fading aside; empty when it draws
    // nothing.
    QRect Zone(const EtatJeu& e, const QPaintDevice* device);
    // direction: -1 up, 0 none, +1 down.
    void Animer(int direction);

    // Baseline start of the text for a measured width and ascent, in the given state.
    QPoint Position(const EtatJeu& e, double largeur, double ascent) const;
    // Text size in points for a canvas whose smaller side is cote.
    double TaillePoints(int cote) const { return mTailleP * cote / 100.0; }
    // Whether it is the Gluvet announcement, drawn in a tint of the table colour.
    bool EstGluvet() const { return mEstGluvet; }

    int NPX() const { return mNPX; }
    int NPY() const { return mNPY; }
    const QString& Chaine() const { return mTexte; }
    double TailleP() const { return mTailleP; }
    const QString& Police() const { return mPolice; }
    int Direction() const { return mDirection; }

private:
    // The text drawn once into a picture for its current size and colour: large glyphs are
    // drawn as outlines by the painter, far too slow to redo at every paint.
    struct Rendu {
        QImage image;
        QPoint decalage; // top left of the picture from the baseline start
        double largeur = 0, ascent = 0;
        double points = -1;
        QRgb couleur = 0;
        qreal dpr = 0;
    };
    const Rendu& Rendre(double points, QColor couleur, const QPaintDevice* device);
    // The picture for the current canvas and colour, or nullptr when nothing is drawn.
    const Rendu* RenduCourant(const EtatJeu& e, const QPaintDevice* device);
    Rendu mRendu;

    int mNPX = 0;
    int mNPY = 0;
    QString mTexte;
    double mTailleP = 0;
    QString mPolice;
    bool mEstGluvet = false; // the text never changes: decided once, not at every paint

public:
    double Alpha = 0;

private:
    int mDirection = 0;

public:
    int Deplacement = 0;
};
