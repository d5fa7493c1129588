#include "windows/table/CouleurTexte.h"

#include "core/EtatJeu.h"

namespace CouleurTexte {

namespace {
QString DeuxChiffres(int v) {
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
}
} // namespace

// "&c" (either case) and six hexadecimal digits of red, green and blue, perhaps two more that
// are not read. The digits are Qt's to read, as "#RRGGBB" and, with the alpha pair, "#AARRGGBB":
// it takes ASCII hexadecimal digits only, so a sign, a blank or a "0x" inside is refused.
QColor Lire(const QString& texte) {
    const QString t = texte.trimmed();
    if ((t.size() != 8 && t.size() != 10) ||
        !t.startsWith(QLatin1String("&c"), Qt::CaseInsensitive))
        return kCouleurTableParDefaut;
    const QString chiffres = QLatin1Char('#') + t.mid(2);
    if (!QColor::fromString(chiffres).isValid())
        return kCouleurTableParDefaut;
    return QColor::fromString(chiffres.first(7));
}

QString Ecrire(const QColor& couleur) {
    return QStringLiteral("&c") + DeuxChiffres(couleur.red()) + DeuxChiffres(couleur.green()) +
           DeuxChiffres(couleur.blue()) + QStringLiteral("00");
}

} // namespace CouleurTexte
