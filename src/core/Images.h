#pragma once

#include <QImage>

#include <memory>

// One accessor per picture of the resource folder. Each returns the picture its first
// successful call loaded, the same object from then on (one for screens scaled at most 1, one
// for screens scaled above, see Ressources::Image), or nothing while the file cannot be loaded;
// a missing file is tried again at every call until it loads. Callers only draw from the
// picture, never change it.

std::shared_ptr<const QImage> iIcon256(); // "Icon Gluvet 0256h.png"
std::shared_ptr<const QImage> iAProposOff();
std::shared_ptr<const QImage> iAProposOn();
std::shared_ptr<const QImage> iAvecSonOn();
std::shared_ptr<const QImage> iAvecSonOff();
std::shared_ptr<const QImage> iDealer();
std::shared_ptr<const QImage> iJoueursOff();
std::shared_ptr<const QImage> iJoueursOn();
std::shared_ptr<const QImage> iLivreOn();
std::shared_ptr<const QImage> iLivreOff();
std::shared_ptr<const QImage> iPreferences();
std::shared_ptr<const QImage> iPreferencesOn();
std::shared_ptr<const QImage> iPreferencesOff();
std::shared_ptr<const QImage> iRound();
std::shared_ptr<const QImage> iSansSonOff();
std::shared_ptr<const QImage> iSansSonOn();
std::shared_ptr<const QImage> iStatOff();
std::shared_ptr<const QImage> iStatOn();
std::shared_ptr<const QImage> iTopOff();
std::shared_ptr<const QImage> iTopOn();
// The card sheets as whole pictures, kept for the run like every picture once asked for. The game
// draws its cards from FeuilleDos and FeuilleFacades (core/FeuilleCartes.h) instead, which keep
// the same cells compressed in a twentieth of the memory.
std::shared_ptr<const QImage> iCD();  // back sheet, 8 x 1 cells
std::shared_ptr<const QImage> iCFA(); // face sheets 1..4, 8 x 4 cells each
std::shared_ptr<const QImage> iCFC();
std::shared_ptr<const QImage> iCFM();
std::shared_ptr<const QImage> iCFN();
// The face sheet of face set s; a set outside 1..4 (a stored 0 among them) is the first set.
std::shared_ptr<const QImage> iCF(int s);
std::shared_ptr<const QImage> iOr();
std::shared_ptr<const QImage> iBronze();
std::shared_ptr<const QImage> iArgent();
std::shared_ptr<const QImage> iSupprimerOff();
std::shared_ptr<const QImage> iSupprimerOn();
std::shared_ptr<const QImage> iValiderOff();
std::shared_ptr<const QImage> iValiderOn();

namespace Ressources {

// The picture of that file of the resource folder, through the same cache as the accessors. On a
// screen whose scale is above 1 it is the file's twin drawn at twice the size ("iOr@2x.png" for
// "iOr.png") when there is one, with a device pixel ratio of 2: drawn at a point it covers the
// file's own size, and its deviceIndependentSize() is that size, never its pixel size. The scale
// is asked at every call, so a screen scaled above 1 that comes (or goes) while the game runs
// gets the twins (or the pictures) from the next call on.
std::shared_ptr<const QImage> Image(const QString& fichier);

// The name of a file's twin at twice its size: "@2x" before the extension.
QString Jumelle(const QString& fichier);

// For tests: forget every cached picture and card sheet, so the next call of each accessor reads
// its file.
void OublierImages();
// For tests: the screens' scale the pictures are chosen for, as if the screens had changed; 0
// goes back to the screens' own.
void ImposerEchelleEcrans(qreal echelle);

} // namespace Ressources
