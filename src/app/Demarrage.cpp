#include "Demarrage.h"

#include "core/App.h"
#include "core/BaseJoueurs.h"
#include "core/ConnexionPList.h"
#include "core/Images.h"
#include "core/Sons.h"
#include "core/Traductions.h"
#include "windows/commun/BarMenuJeu.h"
#include "windows/table/FenetreJeu.h"

#include <QApplication>
#include <QPixmap>

namespace Demarrage {

void Preparer() {
    BaseJoueurs::DeriverCleEnAvance();
}

void Demarrer(QApplication& app, const std::function<void(Etape)>& apres) {
    const auto fait = [apres](Etape etape) {
        if (apres)
            apres(etape);
    };
    // The database key takes the longest of all: derived while everything else is built and
    // the window shown, and waited for where the panel's tiles first read the database. Begun
    // here unless Preparer began it before the application object.
    BaseJoueurs::DeriverCleEnAvance();
    Localisation::InstallerTraductions(app); // before the menu bar takes its texts
    if (const auto icone = iIcon256())       // every window's icon, the question boxes' included
        QApplication::setWindowIcon(QPixmap::fromImage(*icone));
    fait(Etape::Traductions);
    BarMenuJeu::Instance();
    fait(Etape::BarreDeMenus);
    App().Event_Open();
    fait(Etape::Ouverture);
    // The file is made ready before anything reads it: by the window's first read, once it is
    // shown, or here when it read nothing.
    BaseJoueurs::PreparerAvantPremiereConnexion([fait] {
        SQLCreerPList(QStringLiteral("Guest"), QStringLiteral("Player"));
        fait(Etape::BaseJoueurs);
    });
    FenetreJeu::Instance(); // it installs that menu bar as its own
    BaseJoueurs::PreparerMaintenant();
    fait(Etape::FenetreJeu);
}

void Terminer() {
    BaseJoueurs::AttendreCleEnAvance(); // a run that never read the database
    FenetreJeu::Detruire();
    Sons::Liberer();
}

} // namespace Demarrage
