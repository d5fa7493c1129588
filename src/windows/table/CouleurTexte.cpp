#include "windows/table/CouleurTexte.h"

#include "core/EtatJeu.h"

#include <QRegularExpression>

namespace CouleurTexte {

namespace {
QString DeuxChiffres(int v) {
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
}
} // namespace

QColor Lire(const QString& texte) {
    static const QRegularExpression forme(QStringLiteral("^&c([0-9A-Fa-f]{6})(?:[0-9A-Fa-f]{2})?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = forme.match(texte.trimmed());
    if (!m.hasMatch())
        return kCouleurTableParDefaut;
    return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | m.captured(1).toUInt(nullptr, 16)));
}

QString Ecrire(const QColor& couleur) {
    return QStringLiteral("&c") + DeuxChiffres(couleur.red()) + DeuxChiffres(couleur.green()) +
           DeuxChiffres(couleur.blue()) + QStringLiteral("00");
}

} // namespace CouleurTexte
