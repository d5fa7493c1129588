#include "table/Joueur.h"

#include <QPainter>

Joueur::Joueur(int colonne, int rangee, int id, const QString& prenom, const QString& nom)
    : mNPx(colonne), mNPy(rangee), mP(prenom), mN(nom), ID(id) {}

void Joueur::Dessiner(int, QPainter&) const {}

bool Joueur::SousPointeur(int, int) const {
    return false;
}

QString Joueur::Nom() const {
    return mP + QLatin1Char(' ') + mN;
}

QString Joueur::Initiales() const {
    return QString();
}
