/*
 * Drives the real table window through its singleton, without waiting for its timers. Panneau
 * resets the state to the panel, MiPartie starts from there and deals a game, and Jouer carries it
 * on by alternating clicks and delayed actions called directly. Tourner runs the animations out
 * between these steps, so that Photo grabs a settled window. The scenes share the singleton's
 * state, which is why MiPartie begins with Panneau.
 */
#include "Vitrine.h"

#include "core/App.h"
#include "core/BaseJoueurs.h"
#include "core/ConnexionPList.h"
#include "core/Sons.h"
#include "core/Utilites.h"
#include "core/UtilitesPList.h"
#include "engine/Moteur.h"
#include "headless/SonsMuets.h"
#include "table/Carte.h"
#include "table/Table.h"
#include "windows/commun/FenetreAuxiliaire.h"
#include "windows/commun/UtilitesFenetres.h"
#include "windows/table/FenetreJeu.h"
#include "windows/table/ZoneCommentaires.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr QSize kTailleTable(1280, 800);
constexpr int kBarreTitre = 24;

} // namespace

Vitrine::Vitrine() {
    // Set before the profile is created below, so that it lands in the throwaway folder.
    qputenv("VALDRIME_DATA_DIR", mDossier.path().toUtf8());
    SonsMuets::Installer(); // no sound device is needed, and none is asked for
    App().Event_Open();
    App().Randomizer.Seed(7);
    SQLCreerPList(QStringLiteral("Guest"), QStringLiteral("Player"));
    FenetreJeu::Instance().showNormal();
    Redimensionner(kTailleTable);
}

// The folder, a member, is removed after this body has run, so it outlives the window.
Vitrine::~Vitrine() {
    FenetreJeu::Detruire();
    Sons::Liberer();
}

FenetreJeu& Vitrine::Table() {
    return FenetreJeu::Instance();
}

void Vitrine::AjouterProfil(int noj, const QString& prenom, const QString& nom) {
    Utilites::SQLEnregistrerJoueur(BaseJoueurs::NouveauProfil(noj, prenom, nom));
}

void Vitrine::AjouterPartie(int noj, int rj, int ro, const QString& dateHeure) {
    BaseJoueurs::SQLEnregistrerPartie(noj, rj, ro,
                                      QDateTime::fromString(dateHeure, "yyyy-MM-dd HH:mm:ss"));
}

void Vitrine::Redimensionner(const QSize& taille) {
    Table().resize(taille);
    Tourner();
}

void Vitrine::OublierParties() {
    if (auto connexion = BaseJoueurs::Connexion::Ouvrir())
        connexion->Executer("DELETE FROM Statistiques");
}

void Vitrine::Panneau() {
    Redimensionner(kTailleTable);
    EtatJeu& e = Table().Etat();
    // Both timers are stopped before the state is reset, or a delayed action of the previous game
    // could run on the new one.
    Table().tDelaisActionJeu().SetMode(Minuterie::Mode::Off);
    Table().tAnimations().SetMode(Minuterie::Mode::Off);
    e.JEC = false;
    e.NR = 0;
    e.IDJ = -1;
    Table().InitialiserInterfaceSessions();
    Table().SQLCreerSessions();
    Table().ViderCommentaires();
    Moteur::Commenter(Salutation::DeLHeure(15));
    Tourner();
}

void Vitrine::MiPartie(int noj) {
    Panneau();
    EtatJeu& e = Table().Etat();
    // Seeded again for each game, so two scenes that call this for the same profile get the same
    // deal.
    App().Randomizer.Seed(7);
    e.IDJ = noj;
    Moteur::DemarrerJeu();
    // The delayed actions run at once, up to the player's first card.
    for (int i = 0;
         i < 50 && e.JEC && e.CJV && Table().tDelaisActionJeu().GetMode() != Minuterie::Mode::Off;
         ++i)
        Moteur::tDelaisActionJeu_Action();
    Tourner();
}

void Vitrine::Jouer(int levees) {
    EtatJeu& e = Table().Etat();
    const int round = e.NR;
    // With CT at 2 and `levees` at 4, play goes on until CT reaches 6 and the turn is the
    // player's. A new round, the end of the game or 500 steps stop it sooner.
    const int cible = e.CT + levees;
    const auto tour = [&] { return e.JEC && !e.CJV; };
    for (int i = 0; i < 500 && e.JEC && e.NR == round && (e.CT < cible || !tour()); ++i) {
        if (tour()) {
            int k = 0;
            while (k < 16 &&
                   !(e.CarteJoueur[k] && e.CarteJoueur[k]->Visible && e.CarteJoueur[k]->Disponible))
                ++k;
            // When none of the 16 cards is both visible and available, k ends at 16 and -1 is
            // passed.
            Moteur::cJeu_MouseDown(k < 16 ? k : -1);
        } else if (Table().tDelaisActionJeu().GetMode() != Minuterie::Mode::Off) {
            Moteur::tDelaisActionJeu_Action();
        } else {
            // Neither a click nor a pending action can move the game on, so looping further would
            // be useless.
            break;
        }
        Tourner();
    }
}

void Vitrine::Tourner() {
    // Each tick painted, as on screen: the texts fade as they are drawn.
    for (int i = 0; i < 500 && Table().tAnimations().GetMode() != Minuterie::Mode::Off; ++i) {
        Table::tAnimations_Action();
        QApplication::processEvents();
    }
    // Several passes, because handling one event can post others.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

QImage Vitrine::Photo(QWidget* fenetre) {
    Tourner();
    QImage photo = Table().grab().toImage();
    if (!fenetre)
        return photo;
    const auto* auxiliaire = qobject_cast<FenetreAuxiliaire*>(fenetre);
    const bool titre =
        auxiliaire && auxiliaire->Reglages().cadre == FenetreAuxiliaire::Cadre::Document;
    // grab() and geometry() leave out the system's window frame, hence a position relative to the
    // table's content and a title strip painted by hand.
    QPoint ou = fenetre->geometry().topLeft() - Table().geometry().topLeft();
    QPainter g(&photo);
    if (titre) {
        const QRect barre(ou.x(), ou.y() - kBarreTitre, fenetre->width(), kBarreTitre);
        g.fillRect(barre, QColor(0xE8, 0xE8, 0xE8));
        g.setPen(Qt::black);
        g.drawText(barre, Qt::AlignCenter, fenetre->windowTitle());
    }
    g.drawPixmap(ou, fenetre->grab());
    g.setPen(QColor(0, 0, 0, 160));
    // The outline falls just outside the window and its strip. For a 400 x 300 window at (100,
    // 100) with a title, it runs from (99, 75) to (500, 400).
    g.drawRect(
        QRect(ou - QPoint(1, titre ? kBarreTitre + 1 : 1),
              QSize(fenetre->width() + 1, fenetre->height() + (titre ? kBarreTitre : 0) + 1)));
    return photo;
}

QImage Vitrine::Montrer(QWidget& fenetre) {
    Utilites::ShowCentered(&fenetre, &Table());
    // Taken before close(), while the window still stands where it was centred.
    const QImage photo = Photo(&fenetre);
    fenetre.close();
    Tourner();
    return photo;
}
