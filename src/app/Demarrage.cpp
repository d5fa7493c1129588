#include "Demarrage.h"

#include "core/App.h"
#include "core/BaseJoueurs.h"
#include "core/Images.h"
#include "core/Sons.h"
#include "core/Traductions.h"
#include "windows/commun/BarMenuJeu.h"
#include "windows/table/FenetreJeu.h"

#include <QApplication>
#include <QPixmap>

namespace Demarrage {

void Demarrer(QApplication& app, const std::function<void(Etape)>& apres) {
    const auto fait = [&apres](Etape etape) {
        if (apres)
            apres(etape);
    };
    Localisation::InstallerTraductions(app); // before the menu bar takes its texts
    if (const auto icone = iIcon256())       // every window's icon, the question boxes' included
        QApplication::setWindowIcon(QPixmap::fromImage(*icone));
    fait(Etape::Traductions);
    BarMenuJeu::Instance();
    fait(Etape::BarreDeMenus);
    App().Event_Open();
    fait(Etape::Ouverture);
    SQLCreerPList(QStringLiteral("Guest"), QStringLiteral("Player"));
    fait(Etape::BaseJoueurs);
    FenetreJeu::Instance(); // it installs that menu bar as its own
    fait(Etape::FenetreJeu);
}

void Terminer() {
    FenetreJeu::Detruire();
    Sons::Liberer();
}

} // namespace Demarrage
