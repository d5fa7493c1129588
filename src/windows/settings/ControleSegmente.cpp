/*
 * Lays out a row of adjoining checkable buttons of which at most one is checked. A segment's id in
 * the button group is its position from 0, and selection, lookup and hover reports all use it.
 * Clicks reach Action through the group, while Selectionner changes the checked segment without
 * triggering it.
 */
#include "windows/settings/ControleSegmente.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

ControleSegmente::ControleSegmente(const QString& nom, QWidget* parent)
    : QWidget(parent), mGroupe(new QButtonGroup(this)) {
    setObjectName(nom);
    setFocusPolicy(Qt::NoFocus);
    mGroupe->setExclusive(true);
    auto* rangee = new QHBoxLayout(this);
    rangee->setContentsMargins(0, 0, 0, 0);
    rangee->setSpacing(0);
    connect(mGroupe, &QButtonGroup::idClicked, this, &ControleSegmente::Action);
}

void ControleSegmente::Ajouter(const QString& libelle, int largeur) {
    auto* segment = new QToolButton(this);
    segment->setText(libelle);
    segment->setCheckable(true);
    segment->setFocusPolicy(Qt::NoFocus);
    segment->setFixedWidth(largeur);
    segment->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // Nombre() is taken before the button joins the group, so the first segment gets id 0, the
    // next 1.
    mGroupe->addButton(segment, Nombre());
    layout()->addWidget(segment);
    segment->installEventFilter(this);
}

bool ControleSegmente::eventFilter(QObject* objet, QEvent* evenement) {
    // Hovering is only observed: the event still goes on to the button.
    if (evenement->type() == QEvent::Enter)
        if (const int index = mGroupe->id(qobject_cast<QAbstractButton*>(objet)); index >= 0)
            emit Survol(index);
    return QWidget::eventFilter(objet, evenement);
}

// To be called after the last Ajouter. With no margins or spacing the widths simply add up: 60, 80
// and 60 give 200.
void ControleSegmente::AjusterTaille() {
    int largeur = 0;
    for (QAbstractButton* segment : mGroupe->buttons())
        largeur += segment->minimumWidth(); // fixed: minimum and maximum alike
    resize(largeur, height());
}

int ControleSegmente::Nombre() const {
    return static_cast<int>(mGroupe->buttons().size());
}

QAbstractButton* ControleSegmente::Segment(int index) const {
    return mGroupe->button(index);
}

// Gives -1 when no segment is checked.
int ControleSegmente::Selection() const {
    return mGroupe->checkedId();
}

// An index without a segment, such as -1, clears the selection.
void ControleSegmente::Selectionner(int index) {
    if (QAbstractButton* segment = mGroupe->button(index)) {
        segment->setChecked(true);
        return;
    }
    // An exclusive group keeps one segment checked; it lets go of it only while not exclusive.
    mGroupe->setExclusive(false);
    if (QAbstractButton* coche = mGroupe->checkedButton())
        coche->setChecked(false);
    mGroupe->setExclusive(true);
}
