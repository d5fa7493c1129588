/*
 * Checks the rules of the virtual timers: single shots, replaced shots, repeats and the order
 * between several timers. Time moves only when a test calls Avancer or Suivant, so firing times
 * are exact. A timer built by hand is first registered with its clock, then given its action,
 * period and mode.
 */
#include "headless/HorlogeVirtuelle.h"
#include "headless/TableVirtuelle.h"

#include <QTest>

// The virtual clock is what every game test stands on: check its timer semantics once here.
class TestMinuterie : public QObject {
    Q_OBJECT
private slots:
    void singleShotFiresOnceAndIsOffDuringItsAction() {
        HorlogeVirtuelle h;
        HorlogeVirtuelle::Minuteur m(h);
        h.Enregistrer(&m);
        int n = 0;
        Minuterie::Mode pendant = Minuterie::Mode::Single;
        m.SetAction([&] {
            ++n;
            pendant = m.GetMode();
        });
        m.SetPeriod(1000);
        m.SetMode(Minuterie::Mode::Single);
        // One unit short of the period: nothing may fire until the step that reaches 1000.
        h.Avancer(999);
        QCOMPARE(n, 0);
        h.Avancer(1);
        QCOMPARE(n, 1);
        QCOMPARE(pendant, Minuterie::Mode::Off);
        h.Avancer(5000);
        QCOMPARE(n, 1);
    }
    void newSingleShotReplacesThePendingOne() {
        HorlogeVirtuelle h;
        HorlogeVirtuelle::Minuteur m(h);
        h.Enregistrer(&m);
        std::vector<std::int64_t> quand;
        m.SetAction([&] { quand.push_back(h.Maintenant()); });
        m.SetPeriod(3500);
        m.SetMode(Minuterie::Mode::Single);
        h.Avancer(1000);
        m.SetPeriod(2000);
        m.SetMode(Minuterie::Mode::Single);
        h.Avancer(10000);
        // Set again at 1000 with a period of 2000, it fires at 3000; the shot due at 3500 never
        // comes.
        QCOMPARE(quand, std::vector<std::int64_t>{3000});
    }
    void repeatingKeepsItsRhythmWhenSetAgain() {
        HorlogeVirtuelle h;
        HorlogeVirtuelle::Minuteur m(h);
        h.Enregistrer(&m);
        std::vector<std::int64_t> quand;
        m.SetAction([&] {
            quand.push_back(h.Maintenant());
            // Setting the same mode again must not restart the count or add a second tick.
            m.SetMode(Minuterie::Mode::Multiple); // an animation started inside a tick
            if (quand.size() == 3)
                m.SetMode(Minuterie::Mode::Off);
        });
        m.SetPeriod(15);
        m.SetMode(Minuterie::Mode::Multiple);
        h.Avancer(1000);
        QCOMPARE(quand, (std::vector<std::int64_t>{15, 30, 45}));
    }
    void tablesFireInDueOrder() {
        TableVirtuelle t;
        std::vector<int> ordre;
        t.tDelaisActionJeu().SetAction([&] { ordre.push_back(1); });
        t.tAnimaux().SetAction([&] { ordre.push_back(2); });
        t.tDelaisActionJeu().SetPeriod(500);
        t.tDelaisActionJeu().SetMode(Minuterie::Mode::Single);
        t.tAnimaux().SetPeriod(200);
        t.tAnimaux().SetMode(Minuterie::Mode::Single);
        // Each call moves on to the next due timer, until none is left.
        while (t.Horloge().Suivant()) {
        }
        QCOMPARE(ordre, (std::vector<int>{2, 1}));
        // The table just built is also the one Jeu() returns.
        QCOMPARE(&Jeu(), static_cast<JeuHote*>(&t));
    }
};

QTEST_GUILESS_MAIN(TestMinuterie)
#include "test_minuterie.moc"
