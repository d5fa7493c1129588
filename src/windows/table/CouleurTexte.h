#pragma once

#include <QColor>
#include <QString>

// The table colour as the player database stores it: "&c" followed by red, green and blue as
// two hexadecimal digits each, then an alpha pair where 00 means opaque ("&c99330000").
namespace CouleurTexte {

// The colour that a stored text names. "&cRRGGBBAA" and "&cRRGGBB" are read (the table is
// always opaque, so the alpha pair is not applied); an empty or unreadable text gives the
// default colour, kCouleurTableParDefaut.
QColor Lire(const QString& texte);

// The text stored for a colour: "&cRRGGBB00", which Lire turns back into the same colour.
QString Ecrire(const QColor& couleur);

} // namespace CouleurTexte
