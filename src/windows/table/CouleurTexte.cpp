#include "windows/table/CouleurTexte.h"

#include "core/EtatJeu.h"

namespace CouleurTexte {

namespace {
// An ASCII hexadecimal digit's value, -1 for any other character.
int EnChiffre(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

QString DeuxChiffres(int v) {
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
}
} // namespace

// "&c" (either case) and six hexadecimal digits of red, green and blue, perhaps two more that
// are not read. Read by hand: a regular expression here compiled the pattern engine into
// memory at every game's start for one short field.
QColor Lire(const QString& texte) {
    const QString t = texte.trimmed();
    if ((t.size() != 8 && t.size() != 10) || t[0] != QLatin1Char('&') ||
        t[1].toLower() != QLatin1Char('c'))
        return kCouleurTableParDefaut;
    QRgb rgb = 0;
    for (qsizetype i = 2; i < t.size(); ++i) {
        const int chiffre = EnChiffre(t[i]);
        if (chiffre < 0)
            return kCouleurTableParDefaut;
        if (i < 8)
            rgb = rgb << 4 | static_cast<QRgb>(chiffre);
    }
    return QColor::fromRgb(0xFF000000u | rgb);
}

QString Ecrire(const QColor& couleur) {
    return QStringLiteral("&c") + DeuxChiffres(couleur.red()) + DeuxChiffres(couleur.green()) +
           DeuxChiffres(couleur.blue()) + QStringLiteral("00");
}

} // namespace CouleurTexte
