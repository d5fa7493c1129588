/*
 * Row controls that decide nothing themselves: key presses and painting go out to the window's
 * handlers, which find the row through Index.
 */
#include "windows/players/ElementsJoueurs.h"

#include "windows/players/NomsJoueurs.h"

#include <QKeyEvent>
#include <QPainter>

ChampNom::ChampNom(const QString& nom, int index, QWidget* parent)
    : QLineEdit(parent), Index(index) {
    setObjectName(nom);
    setAlignment(Qt::AlignCenter);
    setValidator(new NomsJoueurs::Validateur(this));
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
}

void ChampNom::Remplir(const QString& texte) {
    // Detaching the validator does not delete it, since this field is its parent; setText still
    // emits textChanged when the text differs.
    const QValidator* filtre = validator();
    setValidator(nullptr);
    setText(texte);
    setValidator(filtre);
}

void ChampNom::keyPressEvent(QKeyEvent* event) {
    emit KeyDown(*this, *event);
    QLineEdit::keyPressEvent(event);
}

IconeJoueur::IconeJoueur(const QString& nom, int index, QWidget* parent)
    : QWidget(parent), Index(index) {
    setObjectName(nom);
    setFocusPolicy(Qt::NoFocus);
}

void IconeJoueur::paintEvent(QPaintEvent*) {
    // Calling an empty std::function throws, so an icon paints nothing until Paint is set.
    if (!Paint)
        return;
    QPainter g(this);
    Paint(*this, g);
}

BoutonRangee::BoutonRangee(const QString& nom, int index, QWidget* parent)
    : BoutonImage(nom, nullptr, QString(), parent), Index(index) {}
