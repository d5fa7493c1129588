/*
 * Checks the choice of the two display fonts and the seeded random draws. The font tests feed
 * made-up family lists to a local Application, then run the open event on the shared App() against
 * the machine's real fonts. The draw tests use their own Aleatoire objects with fixed seeds, so
 * each run repeats the same sequence.
 */
#include "core/App.h"

#include <QFontDatabase>
#include <QTest>

class TestApp : public QObject {
    Q_OBJECT
private slots:
    void theFontsFallBackToSystem_data() {
        QTest::addColumn<QStringList>("installees");
        QTest::addColumn<QString>("pc1");
        QTest::addColumn<QString>("pc2");
        QTest::newRow("both") << QStringList{"DejaVu Sans", "Trebuchet MS", "Impact"}
                              << "Trebuchet MS"
                              << "Impact";
        QTest::newRow("neither") << QStringList{"DejaVu Sans"} << "System"
                                 << "System";
        QTest::newRow("only Trebuchet") << QStringList{"Trebuchet MS"} << "Trebuchet MS"
                                        << "System";
        // Matching ignores case, but the result keeps the program's own spelling: "IMPACT"
        // installed gives "Impact".
        QTest::newRow("another case") << QStringList{"trebuchet ms", "IMPACT"} << "Trebuchet MS"
                                      << "Impact";
        QTest::newRow("no fonts") << QStringList{} << "System"
                                  << "System";
    }
    void theFontsFallBackToSystem() {
        QFETCH(QStringList, installees);
        QFETCH(QString, pc1);
        QFETCH(QString, pc2);
        Application app;
        app.ChoisirPolices(installees);
        QCOMPARE(app.PC1, pc1);
        QCOMPARE(app.PC2, pc2);
    }

    // The open event asks the machine: each font is the one this machine has, or "System".
    void theOpenEventChoosesFromTheInstalledFonts() {
        const QStringList installees = QFontDatabase::families();
        const auto attendue = [&installees](const QString& nom) {
            return installees.contains(nom, Qt::CaseInsensitive) ? nom : QStringLiteral("System");
        };
        // Neither expected result can be "unset", so an open event that skipped a field would fail
        // here.
        App().PC1 = App().PC2 = QStringLiteral("unset");
        App().Event_Open();
        QCOMPARE(App().PC1, attendue(QStringLiteral("Trebuchet MS")));
        QCOMPARE(App().PC2, attendue(QStringLiteral("Impact")));
    }

    void inRangeReachesBothBounds_data() {
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::newRow("birds") << 1 << 10;
        QTest::newRow("bird pause") << 5000 << 90000;
    }
    void inRangeReachesBothBounds() {
        QFETCH(int, lo);
        QFETCH(int, hi);
        Aleatoire a;
        a.Seed(2026);
        bool bas = false, haut = false;
        // Stops once both bounds are drawn. The cap leaves room for the wide row: 5000 to 90000
        // holds 85,001 values, so even draws would hit each bound about 59 times.
        for (int i = 0; i < 5'000'000 && !(bas && haut); ++i) {
            const int v = a.InRange(lo, hi);
            QVERIFY(v >= lo && v <= hi);
            bas = bas || v == lo;
            haut = haut || v == hi;
        }
        QVERIFY(bas);
        QVERIFY(haut);
    }

    void aSeedReplaysTheSameDraws() {
        Aleatoire a, b;
        a.Seed(7);
        b.Seed(7);
        // Draws alternate between a and b, so a state shared by the two objects would also break
        // the match.
        for (int i = 0; i < 100; ++i)
            QCOMPARE(a.InRange(1, 1000), b.InRange(1, 1000));
    }
};

// Creates the GUI application object that QFontDatabase needs.
QTEST_MAIN(TestApp)
#include "test_app.moc"
