/*
 * Loads the translation table matching the default QLocale and hands it to Qt; an empty resource
 * folder or a failed load returns false with nothing installed.
 */
#include "core/Traductions.h"

#include "core/Ressources.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace Localisation {

bool InstallerTraductions(QCoreApplication& app) {
    const QString dossier = Ressources::Dossier();
    if (dossier.isEmpty())
        return false;
    auto* table = new QTranslator(&app);
    if (!table->load(QLocale(), QStringLiteral("valdrime"), QStringLiteral("_"),
                     dossier + QStringLiteral("/translations"))) {
        delete table;
        return false;
    }
    return QCoreApplication::installTranslator(table);
}

} // namespace Localisation
