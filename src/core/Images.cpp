#include "core/Images.h"

#include "core/Ressources.h"

#include <QFile>
#include <QHash>
#include <QImageReader>

namespace {

// One slot per file. QImage holds no window-system resource, so the cache may outlive the
// application object without harm.
QHash<QString, std::shared_ptr<const QImage>>& Cache() {
    static QHash<QString, std::shared_ptr<const QImage>> cache;
    return cache;
}

} // namespace

namespace Ressources {

std::shared_ptr<const QImage> Image(const QString& fichier) {
    auto& cache = Cache();
    if (const auto trouve = cache.constFind(fichier); trouve != cache.constEnd())
        return *trouve;
    const QString chemin = Fichier(fichier);
    if (chemin.isEmpty())
        return nullptr;
    // Read through the file itself: given a name, Qt's reader would also try the name with a
    // suffix appended ("iCD.png.png") when the exact file is missing.
    QFile fichierImage(chemin);
    if (!fichierImage.open(QIODevice::ReadOnly))
        return nullptr;
    QImage image = QImageReader(&fichierImage).read();
    if (image.isNull())
        return nullptr; // not stored: the next call tries the file again
    auto partagee = std::make_shared<const QImage>(std::move(image));
    cache.insert(fichier, partagee);
    return partagee;
}

void OublierImages() {
    Cache().clear();
}

} // namespace Ressources

#define VALDRIME_IMAGE(nom)                                                                        \
    std::shared_ptr<const QImage> nom() {                                                          \
        return Ressources::Image(QStringLiteral(#nom ".png"));                                     \
    }

std::shared_ptr<const QImage> iIcon256() {
    return Ressources::Image(QStringLiteral("Icon Gluvet 0256h.png"));
}
VALDRIME_IMAGE(iAProposOff)
VALDRIME_IMAGE(iAProposOn)
VALDRIME_IMAGE(iAvecSonOn)
VALDRIME_IMAGE(iAvecSonOff)
VALDRIME_IMAGE(iDealer)
VALDRIME_IMAGE(iJoueursOff)
VALDRIME_IMAGE(iJoueursOn)
VALDRIME_IMAGE(iLivreOn)
VALDRIME_IMAGE(iLivreOff)
VALDRIME_IMAGE(iPreferences)
VALDRIME_IMAGE(iPreferencesOn)
VALDRIME_IMAGE(iPreferencesOff)
VALDRIME_IMAGE(iRound)
VALDRIME_IMAGE(iSansSonOff)
VALDRIME_IMAGE(iSansSonOn)
VALDRIME_IMAGE(iStatOff)
VALDRIME_IMAGE(iStatOn)
VALDRIME_IMAGE(iTopOff)
VALDRIME_IMAGE(iTopOn)
VALDRIME_IMAGE(iCD)
VALDRIME_IMAGE(iCFA)
VALDRIME_IMAGE(iCFC)
VALDRIME_IMAGE(iCFM)
VALDRIME_IMAGE(iCFN)

std::shared_ptr<const QImage> iCF(int s) {
    switch (s) {
    case 2:
        return iCFC();
    case 3:
        return iCFM();
    case 4:
        return iCFN();
    default:
        return iCFA();
    }
}

VALDRIME_IMAGE(iOr)
VALDRIME_IMAGE(iBronze)
VALDRIME_IMAGE(iArgent)
VALDRIME_IMAGE(iSupprimerOff)
VALDRIME_IMAGE(iSupprimerOn)
VALDRIME_IMAGE(iValiderOff)
VALDRIME_IMAGE(iValiderOn)
