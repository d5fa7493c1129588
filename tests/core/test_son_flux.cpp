/*
 * Tests the reading of WAV files: LireEnTeteWav finds the format and the place of the samples,
 * then FluxWav gives those samples once or in a loop. The files are built in memory from small
 * helpers, chunk inside chunk, so each row can spoil one detail. The stream is opened with the
 * header read earlier, so it must also cope with a file that has changed since.
 */
#include "core/SonFlux.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// WAV numbers are little-endian, so the bytes are placed in that order whatever the machine's own
// order is.
QByteArray Le32(quint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray Le16(quint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// The size field counts the content alone. A chunk of odd length gets one more zero byte, which
// the size leaves out, so that the next chunk starts on an even offset.
QByteArray Bloc(const QByteArray& id, const QByteArray& contenu) {
    QByteArray b = id + Le32(quint32(contenu.size())) + contenu;
    if (contenu.size() & 1)
        b += '\0';
    return b;
}

// A frame holds one sample for each channel: 2 channels of 16 bits make 4 bytes, and 32000 frames
// a second make 128000 bytes a second.
QByteArray Fmt(quint16 codage, quint16 canaux, quint32 frequence, quint16 bits) {
    const quint16 trame = quint16(canaux * bits / 8);
    return Bloc("fmt ", Le16(codage) + Le16(canaux) + Le32(frequence) + Le32(frequence * trame) +
                            Le16(trame) + Le16(bits));
}

// The outer size covers the four letters of "WAVE" and the chunks, but not the eight bytes before
// them.
QByteArray Riff(const QByteArray& blocs) {
    return "RIFF" + Le32(quint32(4 + blocs.size())) + "WAVE" + blocs;
}

// The samples 0, 1, 2 ... as 16-bit words.
QByteArray Rampe(int n) {
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += Le16(quint16(i));
    return b;
}

// Writes the file and reads its header back, as the game does before it plays one: nothing
// when either fails.
std::optional<Sons::EnTeteWav> EcrireEtLire(const QString& chemin, const QByteArray& contenu) {
    // The file is closed between writing and reading, so the header is read from what really
    // reached the disk.
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(contenu) != contenu.size())
        return std::nullopt;
    f.close();
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return Sons::LireEnTeteWav(f);
}

} // namespace

class TestSonFlux : public QObject {
    Q_OBJECT
private slots:
    void theHeaderSaysWhereTheSamplesAre_data() {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<bool>("lu");
        QTest::addColumn<int>("debut");
        QTest::addColumn<int>("taille");
        QTest::addColumn<int>("canaux");
        // The samples start at 44: 12 bytes of RIFF header, 24 for the format chunk and 8 for the
        // head of the data chunk. Ten words make 20 bytes.
        const QByteArray mono16 = Fmt(1, 1, 44100, 16), data = Bloc("data", Rampe(10));
        QTest::newRow("mono 16-bit") << Riff(mono16 + data) << true << 44 << 20 << 1;
        QTest::newRow("stereo 16-bit")
            << Riff(Fmt(1, 2, 32000, 16) + data) << true << 44 << 20 << 2;
        // The extra chunk takes 8 + 3 + 1 padding byte = 12, which moves the samples from 44 to
        // 56.
        QTest::newRow("an odd chunk before the samples, padded")
            << Riff(mono16 + Bloc("LIST", "abc") + data) << true << 56 << 20 << 1;
        // Of the 20 bytes announced 15 are there, and frames of 2 bytes leave 14 to play.
        QTest::newRow("samples cut short: the whole frames there")
            << Riff(mono16 + data).left(44 + 15) << true << 44 << 14 << 1;
        QTest::newRow("8-bit") << Riff(Fmt(1, 1, 8000, 8) + data) << true << 44 << 20 << 1;
        QTest::newRow("float") << Riff(Fmt(3, 1, 8000, 32) + data) << true << 44 << 20 << 1;
        // The length is given because the text holds zero bytes, at which a plain C string would
        // end.
        QTest::newRow("not RIFF") << QByteArray("RIFX\0\0\0\0WAVE", 12) + mono16 + data << false
                                  << 0 << 0 << 0;
        QTest::newRow("samples before the format") << Riff(data + mono16) << false << 0 << 0 << 0;
        QTest::newRow("no samples") << Riff(mono16) << false << 0 << 0 << 0;
        QTest::newRow("empty samples") << Riff(mono16 + Bloc("data", {})) << false << 0 << 0 << 0;
        QTest::newRow("compressed") << Riff(Fmt(2, 1, 8000, 4) + data) << false << 0 << 0 << 0;
        QTest::newRow("24-bit") << Riff(Fmt(1, 1, 8000, 24) + data) << false << 0 << 0 << 0;
        QTest::newRow("no channel") << Riff(Fmt(1, 0, 8000, 16) + data) << false << 0 << 0 << 0;
        QTest::newRow("format cut short")
            << Riff(Bloc("fmt ", Le16(1) + Le16(1)) + data) << false << 0 << 0 << 0;
        // Added to the position 44 in 32 bits, this size would wrap round to 28 and send the
        // reader backwards; the file must be refused instead.
        QTest::newRow("a chunk longer than the file")
            << Riff(mono16 + "junk" + Le32(0xFFFFFFF0u) + data) << false << 0 << 0 << 0;
        QTest::newRow("twelve bytes") << QByteArray("RIFF\0\0\0\0WAVE", 12) << false << 0 << 0 << 0;
        QTest::newRow("nothing") << QByteArray() << false << 0 << 0 << 0;
    }
    void theHeaderSaysWhereTheSamplesAre() {
        QFETCH(QByteArray, fichier);
        QFETCH(bool, lu);
        QBuffer tampon(&fichier);
        QVERIFY(tampon.open(QIODevice::ReadOnly));
        const auto entete = Sons::LireEnTeteWav(tampon);
        QCOMPARE(entete.has_value(), lu);
        if (!lu)
            return;
        // QTEST compares with the column of that name in the current row.
        QTEST(int(entete->debut), "debut");
        QTEST(int(entete->taille), "taille");
        QTEST(entete->format.channelCount(), "canaux");
        QVERIFY(entete->format.isValid());
    }

    // A sound played once gives its samples and ends; a looping one starts over at its first
    // sample, with nothing of the chunks around the samples in between.
    void theReaderGivesTheSamplesOnceOrLooping() {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("S01.wav");
        const QByteArray samples = Rampe(100);
        const auto entete = EcrireEtLire(
            chemin, Riff(Fmt(1, 1, 44100, 16) + Bloc("data", samples) + Bloc("LIST", "tail")));
        QVERIFY(entete);

        Sons::FluxWav unefois(chemin, *entete, false, nullptr);
        QVERIFY(unefois.Ouvrir());
        QCOMPARE(unefois.size(), samples.size());
        // Asks for more than the 200 bytes of samples: the "LIST" chunk behind them must not be
        // given as sound.
        QCOMPARE(unefois.read(1000), samples);
        QVERIFY(unefois.atEnd());
        QCOMPARE(unefois.read(10), QByteArray());

        Sons::FluxWav boucle(chemin, *entete, true, nullptr);
        QVERIFY(boucle.Ouvrir());
        QVERIFY(boucle.isSequential());
        QByteArray lu;
        // 70 does not divide 200, so reads fall across the seam between two rounds. The 30 extra
        // bytes carry the reading past the third one.
        while (lu.size() < 3 * samples.size() + 30)
            lu += boucle.read(70);
        QCOMPARE(lu.left(3 * samples.size()), samples + samples + samples);
        QVERIFY(!boucle.atEnd());

        // The header is valid but the file does not exist, so opening has to fail by itself.
        Sons::FluxWav absent(dossier.filePath("S02.wav"), *entete, false, nullptr);
        QVERIFY(!absent.Ouvrir());
    }

    // The file cut short while its sound plays: the sound ends where the file does, even
    // looping, rather than reading on or spinning.
    void aFileCutShortEndsTheSound() {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("M01.wav");
        const auto entete =
            EcrireEtLire(chemin, Riff(Fmt(1, 1, 44100, 16) + Bloc("data", Rampe(100))));
        QVERIFY(entete);
        Sons::FluxWav boucle(chemin, *entete, true, nullptr);
        QVERIFY(boucle.Ouvrir());
        // Cut after opening: the header still announces 200 bytes, but only 50 remain behind the
        // first 44.
        QVERIFY(QFile::resize(chemin, 44 + 50));
        QCOMPARE(boucle.read(1000).size(), 50);
        QVERIFY(boucle.atEnd());
        // A further read gives nothing and returns, though the stream is set to loop.
        QCOMPARE(boucle.read(1000).size(), 0);
    }
};

QTEST_MAIN(TestSonFlux)
#include "test_son_flux.moc"
