#include "ResourceFiles.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace ressources_test;

namespace {

QByteArray empreinte(const QString& fichier) {
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

// A second run of the generator must give the very same bytes as the build's run: no clock, no
// random seed, no machine-dependent state may leak into the files.
class TestGeneratorReproducible : public QObject {
    Q_OBJECT
private slots:
    void secondRunGivesIdenticalFiles() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(VALDRIME_ASSETS_GENERATOR, {"--out", dir.path()});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);
        for (const QString& n : images() + jumelles() + tousLesSons()) {
            const QByteArray a = empreinte(chemin(n)), b = empreinte(dir.filePath(n));
            QVERIFY2(!a.isEmpty() && a == b, qPrintable(n));
        }
    }
};

QTEST_GUILESS_MAIN(TestGeneratorReproducible)
#include "test_generator_reproducible.moc"
