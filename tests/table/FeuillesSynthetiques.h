#pragma once

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <functional>

class QPainter;

// A resource folder of made-up pictures in which every card cell is one solid colour of its
// own, so a pixel of a painted table tells which cell was drawn there. Constructing it points
// the picture accessors at the folder; destroying it forgets the pictures again.
class FeuillesSynthetiques {
public:
    static constexpr int LargeurCellule = 270;
    static constexpr int HauteurCellule = 412;
    static constexpr QSize TailleDonneur{40, 30};

    // avecDonneur / avecRound: whether the chip and the badge pictures exist.
    explicit FeuillesSynthetiques(bool avecDonneur = true, bool avecRound = true);
    ~FeuillesSynthetiques();

    // Colour of cell (colonne, rangee), both from 1, of the back sheet (feuille 0) or of face
    // set feuille 1..4.
    static QColor Couleur(int feuille, int colonne, int rangee);
    static QColor CouleurDos(int n) { return Couleur(0, n, 1); }
    // The face of a card of suit cc and strength rank cv in face set s.
    static QColor CouleurFacade(int s, int cc, int cv) { return Couleur(s, 15 - cv, cc); }
    static QColor CouleurDonneur() { return QColor(250, 250, 10); }
    static QColor CouleurRound() { return QColor(10, 250, 250); }

    QString Dossier() const { return mDossier; }

private:
    QString mDossier; // made once per test program and kind, then shared
    QByteArray mAncien;
};

// Whether two colours are the same to within a small rounding of the scaling.
bool Proche(QColor a, QColor b, int tolerance = 3);

// A canvas of w x h logical pixels filled with fond, painted by f.
QImage Peindre(int w, int h, const std::function<void(QPainter&)>& f, QColor fond = Qt::black,
               qreal dpr = 1.0);
// The colour at logical point (x, y) of such a canvas.
QColor Pixel(const QImage& image, int x, int y);
