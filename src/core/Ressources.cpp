/*
 * Finds the resource folder afresh at each call and builds paths inside it, without checking that
 * the file itself exists.
 */
#include "core/Ressources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Ressources {

QString Dossier() {
    QString dossier = qEnvironmentVariable("VALDRIME_RESOURCES");
    if (dossier.isEmpty()) {
        const QString executable = Executable();
        if (executable.isEmpty())
            return {};
        dossier = QFileInfo(executable).path() + QStringLiteral("/../Resources");
    }
    // The ".." is resolved as text: /opt/jeu/bin/../Resources becomes /opt/jeu/Resources.
    const QFileInfo info(QDir::cleanPath(dossier));
    return info.isDir() ? info.absoluteFilePath() : QString();
}

QString Executable() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    // The link is followed to the real file; if that fails the path is empty, and so is Dossier's
    // result.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString Fichier(const QString& nom) {
    const QString dossier = Dossier();
    return dossier.isEmpty() ? QString() : dossier + QLatin1Char('/') + nom;
}

} // namespace Ressources
