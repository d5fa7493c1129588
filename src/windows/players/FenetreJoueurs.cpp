#include "windows/players/FenetreJoueurs.h"

#include "core/Localisation.h"
#include "windows/table/FenetreJeu.h"

namespace {

const FenetreAuxiliaire::Modele kModele = {
    FenetreAuxiliaire::Cadre::Document, {600, 550}, -15, 0, false};

} // namespace

FenetreJoueurs::FenetreJoueurs()
    : FenetreAuxiliaire(QStringLiteral("Joueurs"), Localisation::kJoueurs(), kModele) {}

void FenetreJoueurs::Ferme() {
    Table().SQLCreerSessions();
    Table().RepeindreTable();
}

FenetreJoueurs& Joueurs() {
    return FenetreUnique<FenetreJoueurs>();
}
