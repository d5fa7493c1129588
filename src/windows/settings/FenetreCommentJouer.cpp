#include "windows/settings/FenetreCommentJouer.h"

#include "core/Localisation.h"

namespace {

const FenetreAuxiliaire::Modele kModele = {
    FenetreAuxiliaire::Cadre::Document, {800, 600}, -15, 3, true};

} // namespace

FenetreCommentJouer::FenetreCommentJouer()
    : FenetreAuxiliaire(QStringLiteral("CommentJouer"), Localisation::kCommentJouer(), kModele) {}

FenetreCommentJouer& CommentJouer() {
    return FenetreUnique<FenetreCommentJouer>();
}
