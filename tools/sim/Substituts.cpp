/*
 * Saves plain grey PNGs whose pixel dimensions alone carry the grid of each sheet.
 */
#include "Substituts.h"

#include <QDir>
#include <QImage>

namespace Sim {

namespace {

bool Ecrire(const QString& dossier, const char* nom, int colonnes, int rangees) {
    QImage image(colonnes, rangees, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image.save(QDir(dossier).filePath(QLatin1String(nom)), "PNG");
}

} // namespace

bool EcrireImagesDeSubstitution(const QString& dossier) {
    if (!QDir().mkpath(dossier))
        return false;
    bool ok = Ecrire(dossier, "iCD.png", 8, 1) && Ecrire(dossier, "iDealer.png", 1, 1);
    // Once a write fails, `ok` skips the remaining ones, so a false return can leave some of the
    // files behind.
    for (const char* nom : {"iCFA.png", "iCFC.png", "iCFM.png", "iCFN.png"})
        ok = ok && Ecrire(dossier, nom, 8, 4);
    return ok;
}

} // namespace Sim
