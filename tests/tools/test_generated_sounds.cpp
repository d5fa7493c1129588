#include "ResourceFiles.h"

#include "core/SonFlux.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

using namespace ressources_test;

namespace {

// What the game needs to know of a WAV file, read from its own header.
struct Wav {
    bool valide = false;
    int format = 0, canaux = 0, frequence = 0, bits = 0;
    std::vector<int16_t> echantillons; // first channel only

    double duree() const { return frequence ? double(echantillons.size()) / frequence : 0; }
    int crete() const {
        int p = 0;
        for (int16_t v : echantillons)
            p = std::max(p, std::abs(int(v)));
        return p;
    }
};

uint32_t lire32(const QByteArray& b, int at) {
    return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8 | uint8_t(b[at + 2]) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t lire16(const QByteArray& b, int at) {
    return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8;
}

Wav lireWav(const QString& nom) {
    Wav w;
    QFile f(chemin(nom));
    if (!f.open(QIODevice::ReadOnly))
        return w;
    const QByteArray b = f.readAll();
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE" ||
        lire32(b, 4) + 8 != uint32_t(b.size()))
        return w;
    bool fmt = false;
    for (int at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const uint32_t taille = lire32(b, at + 4);
        if (at + 8 + qint64(taille) > b.size())
            return w;
        if (id == "fmt ") {
            w.format = lire16(b, at + 8);
            w.canaux = lire16(b, at + 10);
            w.frequence = int(lire32(b, at + 12));
            w.bits = lire16(b, at + 22);
            fmt = true;
        } else if (id == "data" && fmt && w.bits == 16 && w.canaux > 0) {
            for (uint32_t i = 0; i + 2 * w.canaux <= taille; i += 2 * w.canaux)
                w.echantillons.push_back(int16_t(lire16(b, at + 8 + int(i))));
            w.valide = true;
        }
        at += 8 + int(taille) + (taille & 1);
    }
    return w;
}

bool enBoucle(const QString& nom) {
    return nom == "M01.wav" || nom == "M04.wav";
}

// Loudness as the levelling means it: the RMS of the loudest 100 ms, in dB of full scale. A
// sound shorter than 100 ms counts as padded with silence.
double sonie(const Wav& w) {
    const size_t fenetre = size_t(w.frequence) / 10;
    double somme = 0, pire = 0;
    const auto& s = w.echantillons;
    for (size_t i = 0; i < s.size(); ++i) {
        somme += double(s[i]) * s[i];
        if (i >= fenetre)
            somme -= double(s[i - fenetre]) * s[i - fenetre];
        pire = std::max(pire, somme);
    }
    return 20 * std::log10(std::sqrt(pire / fenetre) / 32768.0);
}

} // namespace

class TestGeneratedSounds : public QObject {
    Q_OBJECT
private slots:
    void everySoundIsCleanPcm_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        for (const QString& n : sons("A", 10))
            QTest::newRow(qPrintable(n)) << n << 0.5 << 5.0;
        for (const QString& n : sons("M", 5))
            QTest::newRow(qPrintable(n)) << n << 15.0 << 40.0;
        for (const QString& n : sons("S", 14))
            QTest::newRow(qPrintable(n)) << n << 0.05 << 5.0;
    }
    void everySoundIsCleanPcm() {
        QFETCH(QString, nom);
        QFETCH(double, min);
        QFETCH(double, max);
        const Wav w = lireWav(nom);
        QVERIFY2(w.valide, qPrintable(nom));
        QCOMPARE(w.format, 1);
        QCOMPARE(w.bits, 16);
        QVERIFY(w.canaux == 1 || w.canaux == 2);
        // The music, most of the download, at 32 kHz; the short sounds keep their crisp edges.
        QCOMPARE(w.frequence, nom.startsWith('M') ? 32000 : 44100);
        QVERIFY2(w.duree() >= min && w.duree() <= max, qPrintable(QString::number(w.duree())));
        // Levelled: loud enough to be heard at the group's volume, never at full scale.
        QVERIFY(w.crete() > 10000);
        QVERIFY(w.crete() < 32767);
        const auto& s = w.echantillons;
        if (enBoucle(nom)) {
            // The loop joins without a click: the step from the last sample back to the first
            // is no larger than the steps inside the music.
            int pas = 0;
            for (size_t i = 1; i < s.size(); ++i)
                pas = std::max(pas, std::abs(s[i] - s[i - 1]));
            QVERIFY(std::abs(s.front() - s.back()) <= pas);
        } else {
            // Faded in and out: no click at either end.
            QVERIFY(std::abs(s.front()) < 200);
            QVERIFY(std::abs(s.back()) < 200);
        }
    }

    void theTenBirdsAndFourteenEffectsAreAllDifferent() {
        QSet<QByteArray> contenus;
        for (const QString& n : sons("A", 10) + sons("S", 14)) {
            QFile f(chemin(n));
            QVERIFY(f.open(QIODevice::ReadOnly));
            contenus.insert(f.readAll());
        }
        QCOMPARE(contenus.size(), 24);
    }

    void effectsShareOneLoudnessAndTheMusicSitsAboveThem() {
        std::map<QString, double> niveau;
        for (const QString& n : sons("S", 14) + sons("M", 5)) {
            const Wav w = lireWav(n);
            QVERIFY2(w.valide, qPrintable(n));
            niveau[n] = sonie(w);
            qInfo("%s %6.1f dBFS, %.2f s", qPrintable(n), niveau[n], w.duree());
        }
        double bas = 0, haut = -100, moyenne = 0;
        for (const QString& n : sons("S", 14)) {
            bas = std::min(bas, niveau[n]);
            haut = std::max(haut, niveau[n]);
            moyenne += niveau[n] / 14;
        }
        // The card played at every move as loud as the refusal buzz, a win as loud as a loss.
        QVERIFY2(haut - bas <= 2.0, qPrintable(QString("%1 to %2 dBFS").arg(bas).arg(haut)));
        QVERIFY(std::abs(niveau["S13.wav"] - niveau["S14.wav"]) <= 1.0);
        for (const QString& n : sons("M", 5)) {
            const double au_dessus = niveau[n] - moyenne;
            QVERIFY2(au_dessus >= 3.0 && au_dessus <= 6.0,
                     qPrintable(QString("%1: %2 dB above the effects").arg(n).arg(au_dessus)));
        }
        // The points sound is heard at most clashes.
        QVERIFY(lireWav("S07.wav").duree() <= 0.8);
    }

    void theGameReadsEveryFileAsItIs() {
        // The game plays each file from its own header: the same samples this test reads.
        for (const QString& n : tousLesSons()) {
            QFile f(chemin(n));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const auto entete = Sons::LireEnTeteWav(f);
            QVERIFY2(entete, qPrintable(n));
            const Wav w = lireWav(n);
            QCOMPARE(entete->format.sampleFormat(), QAudioFormat::Int16);
            QCOMPARE(entete->format.channelCount(), w.canaux);
            QCOMPARE(entete->format.sampleRate(), w.frequence);
            QCOMPARE(entete->taille, qint64(w.echantillons.size()) * 2 * w.canaux);
        }
    }
};

QTEST_MAIN(TestGeneratedSounds)
#include "test_generated_sounds.moc"
