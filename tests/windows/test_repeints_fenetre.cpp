// The game table window repaints only what moved during an animation: at the end of every
// animation of a game, the canvas as the window shows it is the same, pixel for pixel, as a
// whole paint of it. The window's timers run on a virtual clock: the game plays its own pauses
// and animation ticks, in order, in a fraction of their time. Seeded deals replay the same
// game every run.
#include "JournalSons.h"

#include "core/App.h"
#include "core/BaseJoueurs.h"
#include "engine/Moteur.h"
#include "headless/HorlogeVirtuelle.h"
#include "table/Carte.h"
#include "table/Joueur.h"
#include "windows/table/Canevas.h"
#include "windows/table/FenetreJeu.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Mode = Minuterie::Mode;

class TestRepeintsFenetre : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("VALDRIME_DATABASE_KEY", "cle-des-tests"); }
    void aGamesAnimationsEndAsAWholePaint_data();
    void aGamesAnimationsEndAsAWholePaint();
};

void TestRepeintsFenetre::aGamesAnimationsEndAsAWholePaint_data() {
    QTest::addColumn<quint32>("graine");
    QTest::newRow("seed 1") << 1u;
    // In these two the computer's play takes the turn frame away between a tick's repaint
    // request and its paint, which finds that it missed the whole canvas.
    QTest::newRow("seed 3, the frame goes at the 4th end") << 3u;
    QTest::newRow("seed 27, the frame goes at the 7th end") << 27u;
}

void TestRepeintsFenetre::aGamesAnimationsEndAsAWholePaint() {
    QFETCH(quint32, graine);
    QTemporaryDir dossier;
    qputenv("VALDRIME_DATA_DIR", dossier.path().toUtf8());
    SQLCreerPList(QStringLiteral("Ana"), QStringLiteral("Bel"));
    JournalSons sons;
    HorlogeVirtuelle horloge;
    FenetreJeu jeu([&horloge] {
        auto minuteur = std::make_unique<HorlogeVirtuelle::Minuteur>(horloge);
        horloge.Enregistrer(minuteur.get());
        return minuteur;
    });
    jeu.Event_Open();
    jeu.showNormal();
    jeu.resize(1000, 740);
    QVERIFY(QTest::qWaitForWindowExposed(&jeu));
    EtatJeu& e = jeu.Etat();
    Canevas* canevas = jeu.cJeu();
    // What the window shows (its backing store) against a whole paint of the canvas.
    auto ecart = [&] {
        const QPoint coin = canevas->mapTo(&jeu, QPoint());
        const QImage montre =
            jeu.screen()
                ->grabWindow(jeu.winId(), coin.x(), coin.y(), canevas->width(), canevas->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QImage entier = canevas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return montre == entier;
    };

    // One pass of the event loop over the repaints. What a paint finds it missed it asks for
    // from inside the paint, which the toolkit posts to the canvas; the loop delivers that
    // before the window's repaint request (a lower priority), so it joins that repaint.
    auto repeindre = [&] {
        QCoreApplication::sendPostedEvents(canevas, QEvent::UpdateLater);
        QCoreApplication::sendPostedEvents(&jeu, QEvent::UpdateRequest);
    };

    App().Randomizer.Seed(graine);
    QTest::mouseClick(canevas, Qt::LeftButton, {}, canevas->rect().center());
    QVERIFY(e.JEC);
    int fins = 0;
    bool animee = false;
    for (int pas = 0; e.JEC && fins < 8 && pas < 100000; ++pas) {
        // The human plays as soon as his cards are unlocked, else the clock moves to the next
        // tick or pause.
        bool joue = false;
        for (int i = 0; i < 16 && !e.CJV && !joue; ++i)
            if (e.CarteJoueur[static_cast<std::size_t>(i)]->Disponible) {
                Moteur::cJeu_MouseDown(i);
                joue = true;
            }
        if (!joue)
            QVERIFY2(horloge.Suivant(), "the game waits with no timer armed");
        // The event loop paints what the step asked for, but after every third step it falls
        // behind: that step's repaint adds to the next one's.
        if (pas % 3 != 2)
            repeindre();
        const bool maintenant = jeu.tAnimations().GetMode() != Mode::Off;
        if (animee && !maintenant) {
            // The game's own timer may have changed the table since the last tick, as it does
            // between any two ticks: the repaint a tick would ask for now, and its paint.
            jeu.RepeindreMouvements();
            repeindre();
            ++fins;
            QVERIFY2(ecart(),
                     qPrintable(QStringLiteral("animation end %1, clash %2").arg(fins).arg(e.CT)));
        }
        animee = maintenant;
    }
    QCOMPARE(fins, 8);
}

QTEST_MAIN(TestRepeintsFenetre)
#include "test_repeints_fenetre.moc"
