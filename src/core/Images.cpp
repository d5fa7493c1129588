#include "core/Images.h"

#include "core/FeuilleCartes.h"
#include "core/LecturePng.h"
#include "core/Ressources.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>

namespace {

// One slot per file read: a picture, or for a twin known not to load while its picture does,
// nothing. QImage holds no window-system resource, so the cache may outlive the application
// object without harm.
QHash<QString, std::shared_ptr<const QImage>>& Cache() {
    static QHash<QString, std::shared_ptr<const QImage>> cache;
    return cache;
}

qreal gEchelleImposee = 0;

// The screens' highest scale, asked at every call: a screen scaled above 1 may come or go while
// the game runs. Above 1, the fixed-size pictures are taken from their twins drawn at twice the
// size, as Qt does by itself only for icons.
qreal EchelleEcrans() {
    if (gEchelleImposee > 0)
        return gEchelleImposee;
    const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return application ? application->devicePixelRatio() : 1.0;
}

// The picture of that file, marked with the pixel ratio it is drawn at, read once and kept; null
// (and not kept) while the file cannot be read.
std::shared_ptr<const QImage> Charger(const QString& nom, qreal ratio) {
    auto& cache = Cache();
    if (const auto trouve = cache.constFind(nom); trouve != cache.constEnd())
        return *trouve;
    const QString chemin = Ressources::Fichier(nom);
    QImage image = chemin.isEmpty() ? QImage() : Ressources::LirePng(chemin);
    if (image.isNull())
        return nullptr; // the next call tries the file again
    // Kept in the format the painter draws fastest, converted in place once: the cards' cells
    // are drawn straight from their sheet's pixels.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                            : QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    auto partagee = std::make_shared<const QImage>(std::move(image));
    cache.insert(nom, partagee);
    return partagee;
}

// The twin of the file at twice its size, read once; null when there is none, which is known for
// good once the picture itself has loaded.
std::shared_ptr<const QImage> ChargerJumelle(const QString& fichier) {
    const QString jumelle = Ressources::Jumelle(fichier);
    if (const auto trouve = Cache().constFind(jumelle); trouve != Cache().constEnd())
        return *trouve;
    if (auto image = Charger(jumelle, 2))
        return image;
    if (Charger(fichier, 1))
        Cache().insert(jumelle, nullptr);
    return nullptr;
}

} // namespace

namespace Ressources {

QString Jumelle(const QString& fichier) {
    QString jumelle = fichier;
    const qsizetype point = fichier.lastIndexOf(QLatin1Char('.'));
    return jumelle.insert(point < 0 ? fichier.size() : point, QStringLiteral("@2x"));
}

std::shared_ptr<const QImage> Image(const QString& fichier) {
    if (EchelleEcrans() > 1)
        if (auto jumelle = ChargerJumelle(fichier))
            return jumelle;
    return Charger(fichier, 1);
}

void OublierImages() {
    Cache().clear();
    OublierFeuilles();
}

void ImposerEchelleEcrans(qreal echelle) {
    gEchelleImposee = echelle;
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
