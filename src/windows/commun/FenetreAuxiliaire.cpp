#include "windows/commun/FenetreAuxiliaire.h"

#include "core/EtatJeu.h"
#include "core/Sons.h"
#include "core/Utilites.h"
#include "windows/commun/Apparence.h"
#include "windows/commun/HoteAuxiliaires.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

Qt::WindowFlags Drapeaux(FenetreAuxiliaire::Cadre cadre) {
    if (cadre == FenetreAuxiliaire::Cadre::Boite)
        return Qt::Window | Qt::FramelessWindowHint;
    // A title bar and nothing else: no close, minimise, maximise or full-screen button.
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

// Whether `w` is one of the window's own pop-ups or boxes: a window other than `fenetre` whose
// parent links lead to it (they cross window boundaries, which QWidget::isAncestorOf does not).
bool EstASoi(const QWidget* w, const QWidget* fenetre) {
    if (w == fenetre)
        return false;
    for (; w; w = w->parentWidget())
        if (w == fenetre)
            return true;
    return false;
}

} // namespace

FenetreAuxiliaire::FenetreAuxiliaire(const QString& nom, const QString& titre, const Modele& modele)
    : QWidget(&Table().Fenetre(), Drapeaux(modele.cadre)), mModele(modele) {
    setObjectName(nom);
    setWindowTitle(titre);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(modele.taille);
    setAutoFillBackground(true);
    DefinirCouleurFond(Apparence::kFondInitial); // until the opening tints it
}

HoteAuxiliaires& FenetreAuxiliaire::Table() {
    auto* table = dynamic_cast<HoteAuxiliaires*>(&Jeu());
    if (!table) {
        std::fputs("valdrime: an auxiliary window was reached without a game table window\n",
                   stderr);
        std::abort();
    }
    return *table;
}

void FenetreAuxiliaire::Event_Open() {
    EtatJeu& e = Table().Etat();
    DefinirCouleurFond(Utilites::Teinte(e.FEC, mModele.teinte));
    Charger();
    Table().tAnimaux().SetMode(Minuterie::Mode::Off);
    Utilites::StoperAnimaux();
    Utilites::StoperMusique();
    if (mModele.stoperEffets)
        Utilites::StoperSons();
    if (mModele.musique)
        Utilites::JouerMusique(e.SP, *mModele.musique);
    Ouvert();
}

// Left to the event loop, the last window's close would come after the new window's opening:
// it would stop the new window's music and start the panel's.
void FenetreAuxiliaire::FermerOuvertes() {
    for (FenetreAuxiliaire* ouverte :
         Table().Fenetre().findChildren<FenetreAuxiliaire*>(Qt::FindDirectChildrenOnly))
        if (!ouverte->Fermee())
            ouverte->close();
}

void FenetreAuxiliaire::Event_Deactivate() {
    // Where the focus went is known only once the activation change has settled: a pop-up of
    // this window, or a box it asked, takes it without the window being left.
    QTimer::singleShot(0, this, [this] {
        if (!mFermee && !isActiveWindow() && !FocusChezSoi())
            close();
    });
}

bool FenetreAuxiliaire::FocusChezSoi() const {
    return EstASoi(QApplication::activePopupWidget(), this) ||
           EstASoi(QApplication::activeModalWidget(), this) ||
           EstASoi(QApplication::activeWindow(), this);
}

void FenetreAuxiliaire::Event_Close() {
    if (mFermee)
        return;
    mFermee = true;
    EtatJeu& e = Table().Etat();
    Utilites::StoperMusique();
    Utilites::JouerSon(e.SP, Effet::FermetureFenetre);
    if (!ProfilChoisi(e))
        Utilites::JouerMusique(e.SP, Musique::Panneau);
    else if (e.SA && e.SP)
        Table().DemarrerBruitage();
    Ferme();
}

void FenetreAuxiliaire::DefinirCouleurFond(const QColor& couleur) {
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur);
    setPalette(p);
}

QColor FenetreAuxiliaire::CouleurFond() const {
    return palette().color(QPalette::Window);
}

bool FenetreAuxiliaire::event(QEvent* e) {
    if (e->type() == QEvent::WindowDeactivate)
        Event_Deactivate();
    else if (e->type() == QEvent::WindowStateChange && isMinimized())
        close(); // at once: whether the focus leaves a minimised window is the manager's choice
    return QWidget::event(e);
}

void FenetreAuxiliaire::closeEvent(QCloseEvent* e) {
    Event_Close();
    e->accept();
}
