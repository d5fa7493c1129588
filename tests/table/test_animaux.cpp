#include "core/App.h"
#include "headless/TableVirtuelle.h"
#include "table/Table.h"

#include <QtTest>

#include <set>

namespace {

// The headless table with the window's own bird pause.
class TableAnimaux : public TableVirtuelle {
public:
    void DemarrerBruitage() override { Table::DemarrerBruitage(); }
};

} // namespace

class TestAnimaux : public QObject {
    Q_OBJECT

private slots:
    void actionPlaysABirdAndDrawsTheNextPause() {
        TableAnimaux table;
        table.tAnimaux().SetAction(&Table::tAnimaux_Action);
        App().Randomizer.Seed(7);
        table.tAnimaux().SetMode(Minuterie::Mode::Multiple); // repeating, last period 1000 ms
        QCOMPARE(table.tAnimaux().Period(), 1000);
        table.Horloge().Avancer(1000);
        QCOMPARE(table.sons.size(), 1u);
        QCOMPARE(table.sons[0].genre, TableVirtuelle::Son::Animal);
        QCOMPARE(table.tAnimaux().GetMode(), Minuterie::Mode::Single);

        // The same draws again from the same seed: the bird first, then the pause.
        App().Randomizer.Seed(7);
        const int oiseau = App().Randomizer.InRange(1, 10);
        const int pause = App().Randomizer.InRange(5000, 90000);
        QCOMPARE(table.sons[0].n, oiseau);
        QCOMPARE(table.tAnimaux().Period(), pause);
    }

    // The action does not look at the sound settings.
    void actionIgnoresTheSoundSwitches() {
        TableAnimaux table;
        table.Etat().SP = false;
        table.Etat().SA = false;
        Table::tAnimaux_Action();
        QCOMPARE(table.sons.size(), 1u);
        QCOMPARE(table.sons[0].genre, TableVirtuelle::Son::Animal);
    }

    void everyBirdAndBothBoundsOccur() {
        TableAnimaux table;
        App().Randomizer.Seed(1234);
        std::set<int> oiseaux;
        int plusCourte = 1 << 30, plusLongue = 0;
        for (int i = 0; i < 200; ++i) {
            Table::tAnimaux_Action();
            oiseaux.insert(table.sons.back().n);
        }
        QCOMPARE(oiseaux, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        // A pause of exactly 5 s or 90 s is possible: watch the draws over a small range.
        for (int i = 0; i < 400000 && (plusCourte > 5000 || plusLongue < 90000); ++i) {
            Table::DemarrerBruitage();
            plusCourte = std::min(plusCourte, table.tAnimaux().Period());
            plusLongue = std::max(plusLongue, table.tAnimaux().Period());
        }
        QCOMPARE(plusCourte, 5000);
        QCOMPARE(plusLongue, 90000);
    }
};

QTEST_MAIN(TestAnimaux)
#include "test_animaux.moc"
