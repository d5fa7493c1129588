#include "windows/commun/FenetreAuxiliaire.h"

#include "core/EtatJeu.h"
#include "core/Jeu.h"
#include "core/Sons.h"
#include "core/Utilites.h"
#include "windows/table/FenetreJeu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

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
    : QWidget(&Table(), Drapeaux(modele.cadre)), mModele(modele) {
    setObjectName(nom);
    setWindowTitle(titre);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(modele.taille);
    setAutoFillBackground(true);
    DefinirCouleurFond(QColor(0x99, 0x99, 0x99)); // until the opening tints it
}

FenetreJeu& FenetreAuxiliaire::Table() {
    return FenetreJeu::Courante();
}

void FenetreAuxiliaire::Event_Open() {
    EtatJeu& e = Jeu().Etat();
    DefinirCouleurFond(Utilites::Teinte(e.FEC, mModele.teinte));
    Charger();
    Jeu().tAnimaux().SetMode(Minuterie::Mode::Off);
    Utilites::StoperAnimaux();
    Utilites::StoperMusique();
    if (mModele.stoperEffets)
        Utilites::StoperSons();
    if (mModele.musique > 0)
        Utilites::JouerMusique(e.SP, mModele.musique);
    Ouvert();
}

// Left to the event loop, the last window's close would come after the new window's opening:
// it would stop the new window's music and start the panel's.
void FenetreAuxiliaire::FermerOuvertes() {
    for (FenetreAuxiliaire* ouverte :
         Table().findChildren<FenetreAuxiliaire*>(Qt::FindDirectChildrenOnly))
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
    EtatJeu& e = Jeu().Etat();
    Utilites::StoperMusique();
    Utilites::JouerSon(e.SP, 1);
    if (!ProfilChoisi(e))
        Utilites::JouerMusique(e.SP, 1);
    else if (e.SA && e.SP)
        Jeu().DemarrerBruitage();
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
