#pragma once

#include "JournalSons.h"

#include "core/BaseJoueurs.h"
#include "core/UtilitesPList.h"
#include "engine/Moteur.h"
#include "windows/commun/FenetreAuxiliaire.h"
#include "windows/table/FenetreJeu.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The stage of the auxiliary windows' tests: the game table window at 1000 x 740, shown and
// active, on a throwaway player database holding profile 0 (sound and birds on, as a new profile)
// and profile 2 (birds off), every sound recorded. Every sound is read beforehand, so that
// stopping the birds and the music shows in the recording.
class BancFenetres {
public:
    BancFenetres() {
        qputenv("VALDRIME_DATABASE_KEY", "cle-des-tests");
        qputenv("VALDRIME_DATA_DIR", mDossier.path().toUtf8());
        SQLCreerPList(QStringLiteral("Ana"), QStringLiteral("Bel"));
        auto cy = BaseJoueurs::NouveauProfil(2, QStringLiteral("Cy"), QStringLiteral("Dor"));
        cy.SA = false;
        Utilites::SQLEnregistrerJoueur(cy);
        mSons = std::make_unique<JournalSons>();
        mJeu = std::make_unique<FenetreJeu>();
        mJeu->Event_Open();
        mJeu->showNormal();
        mJeu->resize(1000, 740);
        mJeu->ReglerVolumeAnimaux(50);
        JournalSons::LireTout();
        ActiverTable();
        mSons->evenements.clear();
    }
    ~BancFenetres() {
        mJeu.reset(); // with the auxiliary windows, its children
        mSons.reset();
    }
    BancFenetres(const BancFenetres&) = delete;
    BancFenetres& operator=(const BancFenetres&) = delete;

    FenetreJeu& Table() { return *mJeu; }
    JournalSons& Sons() { return *mSons; }
    EtatJeu& Etat() { return mJeu->Etat(); }

    // A game dealt for the profile `noj`, waiting; its timers stopped, the recording cleared.
    void Partie(int noj) {
        Etat().IDJ = noj;
        Moteur::DemarrerJeu();
        mJeu->tAnimations().SetMode(Minuterie::Mode::Off);
        mJeu->tDelaisActionJeu().SetMode(Minuterie::Mode::Off);
        mSons->evenements.clear();
    }

    // The table window becomes the active one, as when the player clicks on it.
    void ActiverTable() { Activer(mJeu.get()); }

    // The window becomes the active one: at once for the application (the window that had the
    // focus hears of its loss now), then for the window system.
    static void Activer(QWidget* fenetre) {
        QApplication::setActiveWindow(fenetre);
        fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenetre));
    }

    // The auxiliary window that is open (not closing), nullptr for none; never two.
    FenetreAuxiliaire* Ouverte() {
        FenetreAuxiliaire* ouverte = nullptr;
        for (FenetreAuxiliaire* f : mJeu->findChildren<FenetreAuxiliaire*>()) {
            if (f->Fermee())
                continue;
            if (ouverte)
                qWarning("two auxiliary windows open: %s and %s", qPrintable(ouverte->objectName()),
                         qPrintable(f->objectName()));
            ouverte = f;
        }
        return ouverte;
    }

    // Lets the closed windows go, as the event loop does.
    static void Liberer() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Every stop of one kind of sound: 'A' the ten birds, 'M' the five pieces of music.
    static QStringList Arrets(char genre) {
        QStringList arrets;
        for (int i = 1; i <= (genre == 'A' ? 10 : 5); ++i)
            arrets << QStringLiteral("%1%2 stop").arg(genre).arg(i, 2, 10, QLatin1Char('0'));
        return arrets;
    }

private:
    QTemporaryDir mDossier;
    std::unique_ptr<JournalSons> mSons;
    std::unique_ptr<FenetreJeu> mJeu;
};
