// Start-up begins the database key's derivation before the application object exists: what it
// finds then (the executable, the resource folder with the installation's key, the data
// folder's name) is what is found once the object is made.
#include "core/Installation.h"
#include "core/Ressources.h"
#include "core/Utilites.h"

#include <QCoreApplication>
#include <QTest>

class TestAvantApplication : public QObject {
    Q_OBJECT
private slots:
    void theInstallationIsFoundBeforeTheApplicationObject() {
        qunsetenv("VALDRIME_RESOURCES"); // the folder beside the executable, as a player has it
        qunsetenv("VALDRIME_DATABASE_KEY");
        QVERIFY(!QCoreApplication::instance());
        const QString executable = Ressources::Executable();
        const QString dossier = Ressources::Dossier();
        const QString nom = Utilites::NomApp();
        const QString cle = Installation::CleBase();

        int argc = 1;
        char nomProgramme[] = "test_avant_application";
        char* argv[] = {nomProgramme, nullptr};
        const QCoreApplication app(argc, argv);
        QCOMPARE(executable, QCoreApplication::applicationFilePath());
        QVERIFY(!dossier.isEmpty());
        QCOMPARE(dossier, Ressources::Dossier());
        QCOMPARE(nom, Utilites::NomApp());
        QVERIFY(!cle.isEmpty());
        QCOMPARE(cle, Installation::CleBase());
    }
};

QTEST_APPLESS_MAIN(TestAvantApplication)
#include "test_avant_application.moc"
