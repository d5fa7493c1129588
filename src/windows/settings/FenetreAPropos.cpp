#include "windows/settings/FenetreAPropos.h"

#include "core/Localisation.h"

namespace {

const FenetreAuxiliaire::Modele kModele = {
    FenetreAuxiliaire::Cadre::Document, {500, 500}, -25, 2, true};

} // namespace

FenetreAPropos::FenetreAPropos()
    : FenetreAuxiliaire(QStringLiteral("APropos"), Localisation::kAPropos(), kModele) {}

FenetreAPropos& APropos() {
    return FenetreUnique<FenetreAPropos>();
}
