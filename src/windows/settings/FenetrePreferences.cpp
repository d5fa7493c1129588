#include "windows/settings/FenetrePreferences.h"

#include "core/Localisation.h"

namespace {

const FenetreAuxiliaire::Modele kModele = {
    FenetreAuxiliaire::Cadre::Document, {700, 720}, 15, 0, false};

} // namespace

FenetrePreferences::FenetrePreferences()
    : FenetreAuxiliaire(QStringLiteral("Preferences"), Localisation::kPreferences(), kModele) {}

FenetrePreferences& Preferences() {
    return FenetreUnique<FenetrePreferences>();
}
