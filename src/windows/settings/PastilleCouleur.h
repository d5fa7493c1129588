#pragma once

#include <QColor>
#include <QWidget>

// One colour swatch of the preferences window: a rectangle of its fill colour with a border
// drawn inside its edges, its top and left sides in one colour and its bottom and right sides
// in another. It knows its index in the row of swatches, which its click reports; the pointing
// finger shows while the pointer is over it.
class PastilleCouleur : public QWidget {
    Q_OBJECT
public:
    PastilleCouleur(int index, const QColor& remplissage, QWidget* parent = nullptr);

    int Index() const { return mIndex; }
    QColor Remplissage() const { return mRemplissage; }

    int LargeurBordure() const { return mLargeurBordure; }
    void DefinirLargeurBordure(int largeur);
    QColor BordureHautGauche() const { return mHautGauche; }
    QColor BordureBasDroite() const { return mBasDroite; }
    void DefinirCouleursBordure(const QColor& hautGauche, const QColor& basDroite);

signals:
    void MouseDown(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int mIndex;
    QColor mRemplissage;
    int mLargeurBordure = 0;
    QColor mHautGauche = Qt::black;
    QColor mBasDroite = Qt::black;
};
