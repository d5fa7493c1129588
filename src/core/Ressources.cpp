#include "core/Ressources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Ressources {

QString Dossier() {
    QString dossier = qEnvironmentVariable("VALDRIME_RESOURCES");
    if (dossier.isEmpty()) {
        // applicationDirPath needs the application object; without one there is no folder.
        if (!QCoreApplication::instance())
            return {};
        dossier = QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources");
    }
    const QFileInfo info(QDir::cleanPath(dossier));
    return info.isDir() ? info.absoluteFilePath() : QString();
}

QString Fichier(const QString& nom) {
    const QString dossier = Dossier();
    return dossier.isEmpty() ? QString() : dossier + QLatin1Char('/') + nom;
}

} // namespace Ressources
