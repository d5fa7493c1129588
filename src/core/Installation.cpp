/*
 * Looks a setting up afresh at each call, first in the environment, then in the Valdrime section
 * of the file.
 */
#include "core/Installation.h"

#include "core/Ressources.h"

#include <QSettings>

namespace Installation {

namespace {

QString Reglage(const char* variable, const char* cle) {
    if (qEnvironmentVariableIsSet(variable))
        return qEnvironmentVariable(variable);
    const QString fichier = Ressources::Fichier(QStringLiteral("valdrime.conf"));
    if (fichier.isEmpty())
        return {};
    const QSettings reglages(fichier, QSettings::IniFormat);
    // A key absent from the file gives an invalid QVariant, whose text is empty, just like a
    // missing file.
    return reglages.value(QStringLiteral("Valdrime/") + QLatin1String(cle)).toString();
}

} // namespace

QString CleBase() {
    return Reglage("VALDRIME_DATABASE_KEY", "DatabaseKey");
}

QString SiteWeb() {
    return Reglage("VALDRIME_WEBSITE", "WebSite");
}

} // namespace Installation
