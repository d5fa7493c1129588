#pragma once

#include "windows/table/BoutonImage.h"

#include <QLineEdit>
#include <QWidget>

#include <functional>

// The controls of the players window's nine rows. Each knows the row it lies in by its Index,
// given when it is built; the window's handler of a kind of control reads it from the control
// that sends the event.

// A first-name or last-name field: at most 25 letters, typed or pasted.
class ChampNom : public QLineEdit {
    Q_OBJECT
public:
    ChampNom(const QString& nom, int index, QWidget* parent);

    // Shows a stored name exactly as it was stored, unfiltered.
    void Remplir(const QString& texte);

    const int Index;

signals:
    // A key pressed in the field, before the field itself handles it.
    void KeyDown(ChampNom& champ, QKeyEvent& touche);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The round initials icon at the left of a row; the window draws it.
class IconeJoueur : public QWidget {
    Q_OBJECT
public:
    IconeJoueur(const QString& nom, int index, QWidget* parent);

    std::function<void(IconeJoueur&, QPainter&)> Paint;
    const int Index;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The validate or delete button at the right of a row: a 30 x 30 picture, none at first.
class BoutonRangee : public BoutonImage {
    Q_OBJECT
public:
    BoutonRangee(const QString& nom, int index, QWidget* parent);

    const int Index;
};
