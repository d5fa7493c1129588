#pragma once

#include <QString>

#include <cstring>

// The few words that say why a database file cannot be used or made, shared by the files that
// open and create it.
namespace BaseJoueurs {

// Stores the reason, when the caller asked for one.
inline void Dire(QString* raison, const QString& texte) {
    if (raison)
        *raison = texte;
}

// The system's words for an errno value, in lower case to follow "it cannot be ...".
inline QString Systeme(int erreur) {
    return QString::fromLocal8Bit(std::strerror(erreur)).toLower();
}

} // namespace BaseJoueurs
