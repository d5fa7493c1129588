#include "windows/players/FenetreStatistiques.h"

#include "core/Localisation.h"

namespace {

const FenetreAuxiliaire::Modele kModele = {
    FenetreAuxiliaire::Cadre::Boite, {600, 500}, -15, 4, true};

} // namespace

FenetreStatistiques::FenetreStatistiques()
    : FenetreAuxiliaire(QStringLiteral("Statistiques"), Localisation::kStatistiques(), kModele) {}

FenetreStatistiques& Statistiques() {
    return FenetreUnique<FenetreStatistiques>();
}
