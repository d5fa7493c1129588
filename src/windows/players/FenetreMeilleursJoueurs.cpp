#include "windows/players/FenetreMeilleursJoueurs.h"

#include "core/Localisation.h"

namespace {

const FenetreAuxiliaire::Modele kModele = {
    FenetreAuxiliaire::Cadre::Boite, {800, 400}, -15, 5, true};

} // namespace

FenetreMeilleursJoueurs::FenetreMeilleursJoueurs()
    : FenetreAuxiliaire(QStringLiteral("MeilleursJoueurs"), Localisation::kMeilleursJoueurs(),
                        kModele) {}

FenetreMeilleursJoueurs& MeilleursJoueurs() {
    return FenetreUnique<FenetreMeilleursJoueurs>();
}
