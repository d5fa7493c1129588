/*
 * Checks how sounds are read, kept, given a volume, played, stopped and released. Before each
 * test, init points VALDRIME_RESOURCES at a temporary folder of short WAVs and installs a factory
 * whose objects write to gJournal what they are told to do, while the factory notes in mLus the
 * names it is asked for. A test then calls Utilites, Sons or an accessor such as S06 and compares
 * the two lists, order included. Both lists outlive a single test, so init resets them, and many
 * tests clear gJournal midway to drop the lines of their own preparation.
 */
#include "core/Sons.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Everything the sound objects were asked, in order: "play S11", "loop M01", "stop M02",
// "volume S01 100", "release A01".
QStringList gJournal;

// The destructor writes to the journal too, so the order in which sounds are destroyed can be
// compared like any other call.
class SonEnregistre : public Sons::Son {
public:
    explicit SonEnregistre(QString nom) : mNom(std::move(nom)) {}
    ~SonEnregistre() override { gJournal << "release " + mNom; }
    void Jouer(bool enBoucle) override { gJournal << (enBoucle ? "loop " : "play ") + mNom; }
    void Stoper() override { gJournal << "stop " + mNom; }
    void ReglerVolume(int v) override { gJournal << QString("volume %1 %2").arg(mNom).arg(v); }

private:
    QString mNom;
};

// A 16-bit PCM mono WAV of a few milliseconds of silence.
void EcrireWav(const QString& chemin) {
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // QDataStream writes straight to the file without a buffer of its own, so its numbers and the
    // raw f.write calls land in the order written here. The tags go through f.write because << on
    // a C string would put a length in front of the bytes.
    QDataStream d(&f);
    d.setByteOrder(QDataStream::LittleEndian);
    // 882 bytes are 441 samples of 2 bytes, or 20 ms at 22050 Hz. The RIFF size counts the 36
    // header bytes after it plus the data, here 918.
    const quint32 donnees = 882;
    f.write("RIFF");
    d << quint32(36 + donnees);
    f.write("WAVEfmt ");
    d << quint32(16) << quint16(1) << quint16(1) << quint32(22050) << quint32(44100) << quint16(2)
      << quint16(16);
    f.write("data");
    d << donnees;
    f.write(QByteArray(donnees, '\0'));
}

// Ten A names, five M names and fourteen S names, 29 files in all. Width 2 with the fill '0' turns
// 7 into 07 and leaves 10 alone.
const QStringList kNoms = [] {
    QStringList n;
    for (int i = 1; i <= 10; ++i)
        n << QString("A%1").arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 1; i <= 5; ++i)
        n << QString("M%1").arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 1; i <= 14; ++i)
        n << QString("S%1").arg(i, 2, 10, QLatin1Char('0'));
    return n;
}();

} // namespace

class TestSons : public QObject {
    Q_OBJECT
    QTemporaryDir mDossier;
    QStringList mLus; // files the factory was asked to read

    void EcrireTout() {
        for (const QString& n : kNoms)
            EcrireWav(mDossier.filePath(n + ".wav"));
    }

private slots:
    void init() {
        qputenv("VALDRIME_RESOURCES", mDossier.path().toUtf8());
        Sons::Oublier();
        mLus.clear();
        Sons::InstallerFabrique([this](const QString& chemin) -> std::unique_ptr<Sons::Son> {
            const QString nom = QFileInfo(chemin).completeBaseName();
            // Noted before the file is looked for, so a request for an absent file counts as well;
            // aMissingSoundStaysMissingForTheRun depends on that.
            mLus << nom;
            if (!QFileInfo::exists(chemin))
                return nullptr;
            return std::make_unique<SonEnregistre>(nom);
        });
        EcrireTout();
        // Comes last because a sound destroyed during the set-up would leave a release line in the
        // new test's journal.
        gJournal.clear();
    }
    void cleanup() {
        Sons::Oublier();
        // The installed factory captures this, so it is taken out after each test and cannot
        // outlive the test object.
        Sons::InstallerFabrique({});
        // mDossier lasts as long as the test object, not one test. Its folder is emptied and made
        // again so that files a test removed, broke or added don't reach the next one.
        QDir(mDossier.path()).removeRecursively();
        QDir().mkpath(mDossier.path());
    }

    void theMainSoundOffDoesNothingAtAll() {
        Utilites::JouerMusique(true, Musique::Panneau);
        gJournal.clear();
        // The numbers cover both ends of the music range, the effect that stops the birds and one
        // number past the effects. The music started above is already read, so a stray stop would
        // show in the journal.
        for (int n : {1, 5, 11, 15}) {
            Utilites::JouerSon(false, static_cast<Effet>(n));
            Utilites::JouerMusique(false, static_cast<Musique>(n));
        }
        QCOMPARE(gJournal, QStringList{}); // the panel music goes on
    }

    void effectsPlayOnceByNumber_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("attendu");
        QTest::newRow("1") << 1 << QStringList{"play S01"};
        QTest::newRow("14") << 14 << QStringList{"play S14"};
        // 0 and 15 lie just outside the range 1 to 14, and a negative number must be ignored in
        // the same way.
        QTest::newRow("0") << 0 << QStringList{};
        QTest::newRow("15") << 15 << QStringList{};
        QTest::newRow("-3") << -3 << QStringList{};
    }
    void effectsPlayOnceByNumber() {
        QFETCH(int, n);
        QFETCH(QStringList, attendu);
        Utilites::JouerSon(true, static_cast<Effet>(n));
        // The filter drops the volume line a sound gets when it is first read, leaving only what
        // was played.
        QCOMPARE(gJournal.filter("play"), attendu);
    }

    void effect11StopsTheBirdsFirst() {
        Utilites::JouerAnimal(3);
        Utilites::JouerAnimal(7);
        // Both birds are read by now, so the journal starts with the stops. S11 is first read
        // after them, which is why its volume line stands between the stops and the play.
        gJournal.clear();
        Utilites::JouerSon(true, Effet::AnnonceGluvet);
        QCOMPARE(gJournal, (QStringList{"stop A03", "stop A07", "volume S11 100", "play S11"}));
    }

    void aMusicStartStopsEverythingInOrder_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("joue");
        QTest::newRow("1 loops") << 1 << "loop M01";
        QTest::newRow("2 once") << 2 << "play M02";
        QTest::newRow("3 once") << 3 << "play M03";
        QTest::newRow("4 loops") << 4 << "loop M04";
        QTest::newRow("5 once") << 5 << "play M05";
        // A number without music still stops what was read before; only the start is left out.
        QTest::newRow("6 nothing") << 6 << "";
        QTest::newRow("0 nothing") << 0 << "";
    }
    void aMusicStartStopsEverythingInOrder() {
        QFETCH(int, n);
        QFETCH(QString, joue);
        // Everything read so far is stopped, in this order: a bird and two pieces of music.
        Utilites::JouerAnimal(3);
        Utilites::JouerMusique(true, Musique::APropos);
        Utilites::JouerMusique(true, Musique::Statistiques);
        gJournal.clear();
        Utilites::JouerMusique(true, static_cast<Musique>(n));
        // The order is birds before music, then by number, whatever was played last. M01, M03 and
        // M05 aren't read yet, so they get no stop even when they are the piece about to start.
        QStringList attendu{"stop A03", "stop M02", "stop M04"};
        if (!joue.isEmpty())
            attendu << joue;
        // The pattern drops volume lines, which appear only when n names a piece not read before.
        QCOMPARE(gJournal.filter(QRegularExpression("^(stop|play|loop) ")), attendu);
    }

    void musicOneAgainRestartsIt() {
        Utilites::JouerMusique(true, Musique::Panneau);
        gJournal.clear();
        Utilites::JouerMusique(true, Musique::Panneau);
        // No volume line here: M01 was read by the first call, and the second one reuses the same
        // object.
        QCOMPARE(gJournal, (QStringList{"stop M01", "loop M01"}));
    }

    void stoppingTheMusicIgnoresTheMainSoundAndReadsNothing() {
        Utilites::StoperMusique();
        QCOMPARE(mLus, QStringList{});
        Utilites::JouerMusique(true, Musique::CommentJouer);
        gJournal.clear();
        Utilites::StoperMusique(); // only the music read so far can be sounding
        QCOMPARE(mLus, QStringList{"M03"});
        QCOMPARE(gJournal, QStringList{"stop M03"});
    }

    void soundsAreReadWhenFirstPlayedAndOnce() {
        // Stopping and setting volumes reads nothing.
        Utilites::StoperAnimaux();
        Utilites::StoperSons();
        Utilites::ReglerVolumeEffetsSonores(100);
        Utilites::ReglerVolumeMusique(100);
        Utilites::ReglerVolumeAnimaux(40);
        QCOMPARE(mLus, QStringList{});
        QCOMPARE(gJournal, QStringList{});
        Utilites::JouerSon(true, Effet::CarteDecouverte);
        Utilites::JouerSon(true, Effet::CarteDecouverte);
        // Two calls must give the same pointer, and mLus below shows that four uses of S06 asked
        // the factory once.
        QCOMPARE(S06(), S06());
        Utilites::JouerAnimal(2);
        QCOMPARE(mLus, (QStringList{"S06", "A02"}));
    }

    // Each sound gets its group's volume when it is read; a new volume reaches the sounds read
    // already at once and the others when they are read.
    void aGroupsVolumeReachesEachSoundAsItIsRead() {
        Utilites::JouerSon(true, Effet::FermetureFenetre);
        QCOMPARE(gJournal, (QStringList{"volume S01 100", "play S01"}));
        gJournal.clear();
        Utilites::ReglerVolumeEffetsSonores(30);
        Utilites::ReglerVolumeAnimaux(45);
        // S01 is the only sound read so far, so it alone hears the 30. The birds' 45 makes no line
        // yet and shows up only when A07 is read.
        QCOMPARE(gJournal, QStringList{"volume S01 30"});
        gJournal.clear();
        Utilites::JouerSon(true, Effet::GluvetComplete);
        Utilites::JouerAnimal(7);
        Utilites::JouerMusique(true, Musique::APropos); // the music keeps its own volume
        QCOMPARE(gJournal.filter("volume"),
                 (QStringList{"volume S12 30", "volume A07 45", "volume M02 100"}));
        // indexOf gives -1 for a line that isn't there. The comparison above has proved the volume
        // line present, so a missing play line makes this check fail rather than pass.
        QVERIFY(gJournal.indexOf("volume S12 30") < gJournal.indexOf("play S12"));
        Utilites::ReglerVolumeMusique(70);
        QCOMPARE(gJournal.last(), QStringLiteral("volume M02 70"));
    }

    // After the first frame the effects of a game are read, with the effects' volume.
    void theGamesEffectsAreReadAhead() {
        Utilites::ReglerVolumeEffetsSonores(60);
        QObject contexte;
        Sons::LireEffetsDeJeuEnAvance(&contexte);
        QCOMPARE(mLus, QStringList{}); // not before the event loop turns
        // QTRY_COMPARE turns the event loop until the count is reached or its time runs out; the
        // order is compared only once all 11 names are in. S01, S09 and S10 are not read ahead.
        QTRY_COMPARE(mLus.size(), 11);
        QCOMPARE(mLus, (QStringList{"S02", "S03", "S04", "S05", "S06", "S07", "S08", "S11", "S12",
                                    "S13", "S14"}));
        QVERIFY(gJournal.contains("volume S05 60"));
        QVERIFY(gJournal.filter("play").isEmpty());
    }

    void aMissingSoundStaysMissingForTheRun() {
        QVERIFY(QFile::remove(mDossier.filePath("S08.wav")));
        QVERIFY(!S08());
        // The file is back before the second request, yet the answer stays null and the factory
        // isn't asked again: the first failure is remembered.
        EcrireWav(mDossier.filePath("S08.wav"));
        QVERIFY(!S08());
        Utilites::JouerSon(true, Effet::CarteRefusee);
        Utilites::ReglerVolumeEffetsSonores(70);
        QCOMPARE(mLus.count("S08"), 1);
        QVERIFY(!gJournal.join(' ').contains("S08"));
    }

    void noResourceFolderMeansNoSoundsAndNoCrash() {
        // Replaces the folder set by init with one that doesn't exist. The factory isn't even
        // asked for a name, unlike the case of a single absent file.
        qputenv("VALDRIME_RESOURCES", mDossier.filePath("absent").toUtf8());
        Utilites::JouerMusique(true, Musique::Panneau);
        Utilites::JouerSon(true, Effet::AnnonceGluvet);
        Utilites::JouerAnimal(10);
        Utilites::ReglerVolumeAnimaux(10);
        QVERIFY(!M01());
        QCOMPARE(mLus, QStringList{});
        QCOMPARE(gJournal, QStringList{});
    }

    void birdsPlayByNumberOnce() {
        Utilites::JouerAnimal(1);
        Utilites::JouerAnimal(10);
        Utilites::JouerAnimal(0);
        Utilites::JouerAnimal(11);
        QCOMPARE(gJournal.filter("play"), (QStringList{"play A01", "play A10"}));
    }

    void releaseGoesInOrderAndNothingIsReadAgain() {
        // Read in a mixed order on purpose: the release must go A, M, S and by number within each
        // group, not by order of reading.
        for (auto* accesseur : {A01, M03, S14, A10, S01, M05})
            accesseur();
        gJournal.clear();
        Sons::Liberer();
        QCOMPARE(gJournal, (QStringList{"release A01", "release A10", "release M03", "release M05",
                                        "release S01", "release S14"}));
        // After Liberer an accessor gives null instead of reading its file again, so the count for
        // A01 stays at 1.
        QVERIFY(!A01());
        QVERIFY(!S14());
        QCOMPARE(mLus.count("A01"), 1);
    }

    void qtSoundsLoadWithoutAnAudioDevice() {
        // An empty factory puts the Qt sounds back in use, so this test reads real files and
        // journals nothing.
        Sons::InstallerFabrique({});
        QFile pasUnSon(mDossier.filePath("S02.wav"));
        QVERIFY(pasUnSon.open(QIODevice::WriteOnly | QIODevice::Truncate));
        pasUnSon.write("RIFX\0\0\0\0AVI not a sound");
        pasUnSon.close();
        QVERIFY(QFile::remove(mDossier.filePath("S03.wav")));
        // A file that isn't a WAV gives null, both from SonQt directly and through S02, just as
        // the removed S03 does. S01, left intact, must still load.
        QVERIFY(!Sons::SonQt(mDossier.filePath("S02.wav")));
        QVERIFY(!S02());
        QVERIFY(!S03());
        QVERIFY(S01());
        Utilites::ReglerVolumeEffetsSonores(100);
        Utilites::JouerSon(true, Effet::FermetureFenetre);
        Utilites::JouerMusique(true, Musique::Panneau);
        Utilites::JouerMusique(true, Musique::Statistiques);
        Utilites::StoperMusique();
        // Lets the event loop run with sounds started and stopped before they are released.
        QTest::qWait(20);
        Sons::Liberer();
        QVERIFY(!S01());
    }
};

QTEST_MAIN(TestSons)
#include "test_sons.moc"
