#include "FeuillesSynthetiques.h"
#include "core/Images.h"
#include "headless/TableVirtuelle.h"
#include "table/Carte.h"
#include "table/Jeton.h"
#include "table/Table.h"
#include "table/Texte.h"

#include <QtTest>

class TestAnimation : public QObject {
    Q_OBJECT

    std::unique_ptr<FeuillesSynthetiques> feuilles;
    std::unique_ptr<TableVirtuelle> table;
    EtatJeu& etat() { return table->Etat(); }
    Minuterie::Mode minuterie() { return table->tAnimations().GetMode(); }

    // Runs the animation timer on the virtual clock until it stops; returns the tick count.
    int JusquaLArret(int limite = 1000) {
        int ticks = 0;
        while (minuterie() != Minuterie::Mode::Off && ticks < limite) {
            table->Horloge().Avancer(table->tAnimations().Period());
            ++ticks;
        }
        return ticks;
    }

private slots:
    void init() {
        feuilles = std::make_unique<FeuillesSynthetiques>();
        table = std::make_unique<TableVirtuelle>(414, 600);
        table->Ouvrir();
        table->tAnimations().SetAction(&Table::tAnimations_Action);
        etat().JEC = true;
        etat().CSV = true;
        Table::Positionner();
    }
    void cleanup() {
        table.reset();
        feuilles.reset();
    }

    // Moved, flipped and zoomed at once: the zoom ends in tick 4, the flip in 8, the move in
    // 14; the repaint is asked in every tick and the timer goes off in the 14th.
    void moveFlipAndZoomEndInTheirTicks() {
        auto c = std::make_shared<Carte>(1, 1, "114", 11, 7, true);
        etat().CarteJoueur[0] = c;
        c->Animer(18, 14, 0, 110);
        table->repeintsTable = 0;
        for (int tick = 1; tick <= 14; ++tick) {
            table->Horloge().Avancer(15);
            QCOMPARE(c->CNZ, tick < 4 ? tick + 1 : 0);
            QCOMPARE(c->CNR, tick < 8 ? tick + 1 : 0);
            QCOMPARE(c->CND, tick < 14 ? tick + 1 : 0);
            QCOMPARE(table->repeintsTable, tick);
            QCOMPARE(minuterie(), tick < 14 ? Minuterie::Mode::Multiple : Minuterie::Mode::Off);
            if (tick == 13) // drawn at the target already, still moving
                QCOMPARE(c->Calculer(etat()).rect.left(),
                         static_cast<int>(etat().PX[18] - 47 / 2.0)); // 110 % of 43
        }
        QCOMPARE(c->ZA(), 110);
        QCOMPARE(c->RA(), 0);
        QVERIFY(!c->Visible);
        QCOMPARE(c->NPAx(), 18);
        QCOMPARE(c->NPAy(), 14);
        table->Horloge().Avancer(1000);
        QCOMPARE(table->repeintsTable, 14); // no tick after the last
    }

    void chipGlidesFourteenTicks() {
        etat().Donneur = std::make_shared<Jeton>(iDealer(), 1, 7, false);
        etat().Donneur->Animer(17, 1, true);
        QCOMPARE(JusquaLArret(), 14);
        QCOMPARE(etat().Donneur->NPAx(), 17);
        QCOMPARE(etat().Donneur->JND, 0);
    }

    void idleCountersAreNeverRaised() {
        for (std::size_t i = 0; i < 16; ++i) {
            etat().CarteOrdi[i] = std::make_shared<Carte>(1, 1, "114", 4, 1, true);
            etat().CarteJoueur[i] = std::make_shared<Carte>(1, 1, "114", 4, 10, i < 8);
        }
        QVERIFY(Table::AvancerAnimations(etat()));
        for (std::size_t i = 0; i < 16; ++i)
            for (const auto* c : {etat().CarteOrdi[i].get(), etat().CarteJoueur[i].get()})
                QCOMPARE(c->CND + c->CNR + c->CNZ, 0);
    }

    // A counter beyond its count (the counts changed, or were never set) ends at once rather
    // than counting for ever.
    void counterPastItsCountEnds() {
        auto c = std::make_shared<Carte>(1, 1, "114", 11, 7, true);
        etat().CarteOrdi[3] = c;
        c->Animer(0, 0, 100, 100);
        c->CND = 20;
        QVERIFY(Table::AvancerAnimations(etat()));
        QCOMPARE(c->CND, 0);
        etat().NAD = 0;
        c->Animer(18, 14, 100, 100);
        QVERIFY(Table::AvancerAnimations(etat()));
        QCOMPARE(c->NPAx(), 18);
    }

    void textsKeepTheTimerUntilFaded_data() {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("derive"); // whole part of TD
        QTest::newRow("small canvas: no drift") << 414 << 0;
        QTest::newRow("large canvas drifts") << 1400 << 2; // a = 1000, TD 2.22
    }
    void textsKeepTheTimerUntilFaded() {
        QFETCH(int, largeur);
        QFETCH(int, derive);
        table->Redimensionner(largeur, largeur == 414 ? 600 : 1000);
        auto t = std::make_shared<Texte>(0, 5, "+2", 4.5, "DejaVu Sans");
        etat().Message[2] = t;
        t->Animer(1);
        for (int tick = 1; tick <= 5; ++tick) {
            table->Horloge().Avancer(15);
            QCOMPARE(t->Deplacement, derive * tick);
            QCOMPARE(minuterie(), Minuterie::Mode::Multiple);
        }
        t->Alpha = 100; // faded by the paints
        table->Horloge().Avancer(15);
        QCOMPARE(t->Deplacement, derive * 5);
        QCOMPARE(minuterie(), Minuterie::Mode::Off);
    }

    // Off the game table no paint fades a text: it must not hold the timer on for ever.
    void textsOffTheGameDoNotHoldTheTimer() {
        etat().JEC = false;
        etat().Message[0] = std::make_shared<Texte>(9, 6, "Round 1", 12, "DejaVu Sans");
        etat().Message[0]->Animer(0);
        QCOMPARE(JusquaLArret(), 1);
        QCOMPARE(etat().Message[0]->Alpha, 0.0);
    }

    void resizeDuringAMoveUsesTheNewGrid() {
        auto c = std::make_shared<Carte>(1, 1, "114", 11, 10, true);
        etat().CarteJoueur[0] = c;
        c->Animer(11, 7, 100, 100);
        table->Horloge().Avancer(15 * 3);
        table->Redimensionner(1000, 1000);
        table->Horloge().Avancer(15);
        QCOMPARE(etat().PY[7], 500);
        const int y = etat().PY[10] + (etat().PY[7] - etat().PY[10]) * 5 / 14.0 - etat().CH / 2.0;
        QCOMPARE(c->Calculer(etat()).rect.top(), y);
    }

    void emptyTableStopsAtOnce() {
        table->tAnimations().SetMode(Minuterie::Mode::Multiple);
        QCOMPARE(JusquaLArret(), 1);
        QCOMPARE(table->repeintsTable, 2); // the panel look's repaint, then the tick's
    }
};

QTEST_MAIN(TestAnimation)
#include "test_animation.moc"
