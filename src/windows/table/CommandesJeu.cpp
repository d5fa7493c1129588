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

// Modal within the game table window, without a nested event loop: the game's timers run on.
void ShowModalWithin(QWidget* fenetre, QWidget* parent) {
    if (fenetre->isVisible() && fenetre->windowModality() != Qt::WindowModal)
        fenetre->hide(); // Qt takes a new modality only from a hidden window
    fenetre->setWindowModality(Qt::WindowModal);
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
    Utilites::ShowCentered(&Joueurs(), this);
    return true;
}

bool FenetreJeu::cTop_MouseDown() {
    Utilites::ShowCentered(&MeilleursJoueurs(), this);
    return true;
}

bool FenetreJeu::cStatistiques_MouseDown() {
    Utilites::ShowCentered(&Statistiques(), this);
    return true;
}

bool FenetreJeu::cPreferences_MouseDown() {
    if (ProfilChoisi(mEtat))
        Utilites::ShowCentered(&Preferences(), this);
    return true;
}

bool FenetreJeu::cLivre_MouseDown() {
    Utilites::ShowCentered(&CommentJouer(), this);
    return true;
}

bool FenetreJeu::cAPropos_MouseDown() {
    Utilites::ShowCentered(&APropos(), this);
    return true;
}

bool FenetreJeu::_MenuAideAPropos_Action() {
    ShowModalWithin(&APropos(), this);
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
