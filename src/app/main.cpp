#include "MesureDemarrage.h"
#include "core/App.h"
#include "core/BarMenuJeu.h"
#include "core/BaseJoueurs.h"
#include "core/Images.h"
#include "core/Sons.h"
#include "core/Traductions.h"
#include "windows/table/FenetreJeu.h"

#include <QApplication>
#include <QPixmap>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MesureDemarrage::InstallerSiDemande(app);
    Localisation::InstallerTraductions(app); // before the menu bar takes its texts
    if (const auto icone = iIcon256())       // every window's icon, the question boxes' included
        QApplication::setWindowIcon(QPixmap::fromImage(*icone));
    BarMenuJeu::Instance(); // built before the open event, as the game's start-up order has it
    App().Event_Open();
    SQLCreerPList(QStringLiteral("Guest"), QStringLiteral("Player"));
    FenetreJeu::Instance(); // it installs that menu bar as its own
    const int code = app.exec();
    FenetreJeu::Detruire();
    Sons::Liberer(); // while the application object still exists
    return code;
}
