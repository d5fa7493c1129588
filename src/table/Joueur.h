#pragma once

#include <QString>

class QPainter;

// One player profile on the player-selection panel: a translucent disc with the player's
// initials at a cell of the tile grid; the highlighted tile also shows the full name.
class Joueur {
public:
    Joueur(int colonne, int rangee, int id, const QString& prenom, const QString& nom);

    // The tile is highlighted when selection equals its player number.
    void Dessiner(int selection, QPainter& g) const;
    bool SousPointeur(int x, int y) const;
    QString Nom() const;
    // First whole character of the first name, then of the family name.
    QString Initiales() const;
    static QString Initiales(const QString& prenom, const QString& nom);

    int NPx() const { return mNPx; }
    int NPy() const { return mNPy; }

private:
    int mNPx = 0;
    int mNPy = 0;
    QString mP;
    QString mN;

public:
    int ID = 0;
};
