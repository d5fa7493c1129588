#include "core/Localisation.h"
#include "core/Traductions.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>

// The user's language table is found in the resource folder and wins over the defaults; a
// language without a table keeps every English default.
class TestTraductions : public QObject {
    Q_OBJECT

    // The application object itself, not qApp: with the widgets module in the build, qApp
    // names a QApplication, and this test runs on a QCoreApplication.
    static QCoreApplication& Application() { return *QCoreApplication::instance(); }

    void Retirer() {
        for (QTranslator* t : Application().findChildren<QTranslator*>())
            delete t; // deleting a table uninstalls it
    }

private slots:
    void init() { qputenv("VALDRIME_RESOURCES", VALDRIME_TEST_TRADUCTIONS); }
    void cleanup() {
        Retirer();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void theUsersLanguageIsInstalled() {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
        QVERIFY(Localisation::InstallerTraductions(Application()));
        QCOMPARE(Localisation::kMenuJeu(), QStringLiteral("Partie"));
        QCOMPARE(Localisation::kUneGluvet(), QStringLiteral("Une Gluvet !"));
        QCOMPARE(Localisation::kMenuAide(), QStringLiteral("Help")); // not in the table
    }

    void otherLanguagesKeepTheDefaults_data() {
        QTest::addColumn<QLocale>("langue");
        QTest::addColumn<QByteArray>("ressources");
        QTest::newRow("no table for German")
            << QLocale(QLocale::German) << QByteArray(VALDRIME_TEST_TRADUCTIONS);
        QTest::newRow("no resource folder")
            << QLocale(QLocale::French) << QByteArray("/nonexistent/valdrime");
    }
    void otherLanguagesKeepTheDefaults() {
        QFETCH(QLocale, langue);
        QFETCH(QByteArray, ressources);
        QLocale::setDefault(langue);
        qputenv("VALDRIME_RESOURCES", ressources);
        QVERIFY(!Localisation::InstallerTraductions(Application()));
        QVERIFY(Application().findChildren<QTranslator*>().isEmpty());
        QCOMPARE(Localisation::kMenuJeu(), QStringLiteral("Game"));
    }
};

QTEST_GUILESS_MAIN(TestTraductions)
#include "test_traductions.moc"
