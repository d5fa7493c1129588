// The players window: without profiles, with three, and one of them waiting for the second
// click of its deletion. Each scene has a player database of its own, so that the stage's
// profiles are neither seen nor touched.
#include "Vitrine.h"

#include "core/BaseJoueurs.h"
#include "core/UtilitesPList.h"
#include "windows/players/FenetreJoueurs.h"

#include <QTemporaryDir>

namespace {

// A player database of the scene's own while it lives: three profiles, or none.
class BaseDeScene {
public:
    BaseDeScene(Vitrine& v, bool profils) : mAvant(qgetenv("VALDRIME_DATA_DIR")) {
        qputenv("VALDRIME_DATA_DIR", mDossier.path().toUtf8());
        SQLCreerPList(QStringLiteral("Guest"), QStringLiteral("Player"));
        if (!profils) {
            Utilites::SQLSupprimerJoueur(0);
        } else {
            v.AjouterProfil(2, QStringLiteral("Élodie"), QStringLiteral("Marchand"));
            v.AjouterProfil(5, QStringLiteral("Ιωάννα"), QStringLiteral("Παππά"));
        }
        v.Panneau();
    }
    ~BaseDeScene() { qputenv("VALDRIME_DATA_DIR", mAvant); }
    BaseDeScene(const BaseDeScene&) = delete;
    BaseDeScene& operator=(const BaseDeScene&) = delete;

private:
    QByteArray mAvant;
    QTemporaryDir mDossier;
};

} // namespace

std::vector<Scene> ScenesJoueurs() {
    return {{"players-empty.png",
             [](Vitrine& v) {
                 BaseDeScene base(v, false);
                 return v.Montrer(Joueurs());
             }},
            {"players.png",
             [](Vitrine& v) {
                 BaseDeScene base(v, true);
                 return v.Montrer(Joueurs());
             }},
            {"players-countdown.png", [](Vitrine& v) {
                 BaseDeScene base(v, true);
                 FenetreJoueurs& f = Joueurs();
                 // The countdown three seconds on.
                 f.cValidationSupprimer_MouseDown(*f.cValidationSupprimer(2));
                 for (int s = 0; s < 3; ++s)
                     f.tDelaisSuppression_Action();
                 return v.Montrer(f);
             }}};
}
