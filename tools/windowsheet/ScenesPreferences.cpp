// The preferences window, which opens only during a game.
#include "Vitrine.h"

#include "core/BaseJoueurs.h"
#include "core/UtilitesPList.h"
#include "windows/commun/UtilitesFenetres.h"
#include "windows/settings/ControleSegmente.h"
#include "windows/settings/FenetrePreferences.h"
#include "windows/table/FenetreJeu.h"

#include <QAbstractButton>

using BaseJoueurs::Reglage;

namespace {

// Profile 0 with one setting changed for the scene, set back afterwards.
QImage AvecReglage(Vitrine& v, Reglage reglage, const QVariant& valeur, const QVariant& ancienne,
                   const std::function<QImage()>& photo) {
    Utilites::SQLEnregistrerPList(0, reglage, valeur);
    v.MiPartie(0);
    QImage image = photo();
    Utilites::SQLEnregistrerPList(0, reglage, ancienne);
    return image;
}

} // namespace

std::vector<Scene> ScenesPreferences() {
    return {
        // Past the first four clashes: the list of played cards can no longer be switched.
        {"preferences.png",
         [](Vitrine& v) {
             v.MiPartie(0);
             v.Jouer(4);
             return v.Montrer(Preferences());
         }},
        {"preferences-sound-off.png",
         [](Vitrine& v) {
             return AvecReglage(v, Reglage::SP, false, true,
                                [&v] { return v.Montrer(Preferences()); });
         }},
        // On the darkest of the table colours offered: the texts turn white to stay readable.
        {"preferences-navy.png",
         [](Vitrine& v) {
             return AvecReglage(v, Reglage::FEC, QStringLiteral("&c00005500"),
                                BaseJoueurs::NouveauProfil(0, {}, {}).FEC,
                                [&v] { return v.Montrer(Preferences()); });
         }},
        // The game's first clash, the list of played cards on: the note under it shows.
        {"preferences-played-cards.png",
         [](Vitrine& v) {
             return AvecReglage(v, Reglage::ECJ, true, false,
                                [&v] { return v.Montrer(Preferences()); });
         }},
        // Another back, face set and table colour picked in the window, shown on the table.
        {"preferences-changed.png",
         [](Vitrine& v) {
             v.MiPartie(0);
             FenetrePreferences& p = Preferences();
             Utilites::ShowCentered(&p, &v.Table());
             p.scDosCartes()->Segment(4)->click();
             p.scFacadesCartes()->Segment(2)->click();
             p.cCouleurFond_MouseDown(8);
             QImage photo = v.Photo(&p);
             p.close();
             // The profile keeps the window's choices: give it back its first ones.
             const BaseJoueurs::LigneSessions premiers = BaseJoueurs::NouveauProfil(0, {}, {});
             Utilites::SQLEnregistrerPList(0, Reglage::CND, premiers.CND);
             Utilites::SQLEnregistrerPList(0, Reglage::CNF, premiers.CNF);
             Utilites::SQLEnregistrerPList(0, Reglage::FEC, premiers.FEC);
             return photo;
         }},
    };
}
