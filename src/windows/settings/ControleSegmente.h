#pragma once

#include <QWidget>

class QAbstractButton;
class QButtonGroup;

// A row of touching segments of which at most one is selected, as the card back and face set
// selectors show them. A click on a segment selects it and reports its index (from 0), also
// when it was selected already; selecting from the code reports nothing, so that showing a
// stored value is never taken for the player's choice. The pointer's arrival over a segment is
// reported too, so that what a click would need can be read ahead.
class ControleSegmente : public QWidget {
    Q_OBJECT
public:
    explicit ControleSegmente(const QString& nom, QWidget* parent = nullptr);

    // Appends a segment of that caption and width.
    void Ajouter(const QString& libelle, int largeur);
    // The control's width becomes the sum of its segments' (its height is left as it is).
    void AjusterTaille();

    int Nombre() const;
    QAbstractButton* Segment(int index) const;
    // The selected segment, -1 for none.
    int Selection() const;
    // Selects segment `index`, without reporting it; an index outside the segments selects none.
    void Selectionner(int index);

signals:
    void Action(int segment);
    // The pointer has come over a segment, which it may be about to click.
    void Survol(int segment);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QButtonGroup* mGroupe;
};
