// The side bar's window buttons and the four menu commands of the game table window: each shows
// its auxiliary window over the table and counts as handled, even when it opens nothing.
#include "windows/table/FenetreJeu.h"

#include "windows/commun/BarMenuJeu.h"
#include "windows/commun/UtilitesFenetres.h"
#include "windows/players/FenetreJoueurs.h"
#include "windows/players/FenetreMeilleursJoueurs.h"
#include "windows/players/FenetreStatistiques.h"
#include "windows/settings/FenetreAPropos.h"
#include "windows/settings/FenetreCommentJouer.h"
#include "windows/settings/FenetrePreferences.h"

#include <QAction>

namespace {

// The window that is open closes first, also when it is the one asked for: the click took its
// focus, and its close may still wait for the event loop, or for the table's activation that X
// delivers after the click. The window asked for is then built afresh: one window per click,
// whatever order the focus change and the click arrive in.
template <class Fenetre> Fenetre& ANeuf(Fenetre& (*accesseur)()) {
    FenetreAuxiliaire::FermerOuvertes();
    return accesseur();
}

// Modal within the game table window, without a nested event loop: the game's timers run on.
void ShowModalWithin(QWidget* fenetre, QWidget* parent) {
    fenetre->setWindowModality(Qt::WindowModal); // before it is shown: Qt takes it only then
    Utilites::ShowCentered(fenetre, parent);
}

} // namespace

void FenetreJeu::BrancherBoutons() {
    const std::pair<GeometrieJeu::Bouton, bool (FenetreJeu::*)()> kClics[] = {
        {GeometrieJeu::kJoueurs, &FenetreJeu::cJoueurs_MouseDown},
        {GeometrieJeu::kTop, &FenetreJeu::cTop_MouseDown},
        {GeometrieJeu::kStatistiques, &FenetreJeu::cStatistiques_MouseDown},
        {GeometrieJeu::kSon, &FenetreJeu::cSon_MouseDown},
        {GeometrieJeu::kPreferences, &FenetreJeu::cPreferences_MouseDown},
        {GeometrieJeu::kLivre, &FenetreJeu::cLivre_MouseDown},
        {GeometrieJeu::kAPropos, &FenetreJeu::cAPropos_MouseDown},
    };
    for (const auto& [bouton, clic] : kClics)
        connect(mBoutons->Bouton(bouton), &BoutonImage::MouseDown, this,
                [this, clic = clic] { (this->*clic)(); });
}

void FenetreJeu::AddMenuHandlers() {
    const std::pair<const char*, bool (FenetreJeu::*)()> kCommandes[] = {
        {"MenuAideAPropos", &FenetreJeu::_MenuAideAPropos_Action},
        {"MenuJeuJoueurs", &FenetreJeu::_MenuJeuJoueurs_Action},
        {"MenuAideCommentJouer", &FenetreJeu::_MenuAideCommentJouer_Action},
        {"MenuEditionPreferences", &FenetreJeu::_MenuEditionPreferences_Action},
    };
    BarMenuJeu* barre = BarMenuJeu::Instance();
    for (const auto& [nom, action] : kCommandes) {
        QAction* item = barre->findChild<QAction*>(QLatin1String(nom));
        if (!item)
            continue;
        // The window's own shortcuts: they answer whichever of its controls has the focus.
        item->setShortcutContext(Qt::WindowShortcut);
        connect(item, &QAction::triggered, this, [this, action = action] { (this->*action)(); });
    }
}

bool FenetreJeu::cJoueurs_MouseDown() {
    Utilites::ShowCentered(&ANeuf(&Joueurs), this);
    return true;
}

bool FenetreJeu::cTop_MouseDown() {
    Utilites::ShowCentered(&ANeuf(&MeilleursJoueurs), this);
    return true;
}

bool FenetreJeu::cStatistiques_MouseDown() {
    Utilites::ShowCentered(&ANeuf(&Statistiques), this);
    return true;
}

bool FenetreJeu::cPreferences_MouseDown() {
    if (ProfilChoisi(mEtat))
        Utilites::ShowCentered(&ANeuf(&Preferences), this);
    return true;
}

bool FenetreJeu::cLivre_MouseDown() {
    Utilites::ShowCentered(&ANeuf(&CommentJouer), this);
    return true;
}

bool FenetreJeu::cAPropos_MouseDown() {
    Utilites::ShowCentered(&ANeuf(&APropos), this);
    return true;
}

bool FenetreJeu::_MenuAideAPropos_Action() {
    ShowModalWithin(&ANeuf(&APropos), this);
    return true;
}

bool FenetreJeu::_MenuJeuJoueurs_Action() {
    return cJoueurs_MouseDown();
}

bool FenetreJeu::_MenuAideCommentJouer_Action() {
    return cLivre_MouseDown();
}

bool FenetreJeu::_MenuEditionPreferences_Action() {
    return cPreferences_MouseDown();
}
