#include "core/Localisation.h"

#include <QCoreApplication>
#include <QLocale>

namespace Localisation {

// Translations live in Qt's translation tables (installed QTranslators), context
// "Localisation", source text the full key. Qt hands back the key itself when no table holds
// it, so that case falls back to the English default. A language other than the current
// one has no table loaded and therefore gives the default.
QString Texte(const char* nom, const QString& parDefaut, const QString& langue) {
    if (!langue.isEmpty() && langue != QLocale().name() && langue != QLocale().bcp47Name())
        return parDefaut;
    const QByteArray cle = QByteArray("Localisation.") + nom;
    const QString traduit = QCoreApplication::translate("Localisation", cle.constData());
    return traduit == QLatin1String(cle) ? parDefaut : traduit;
}

} // namespace Localisation
