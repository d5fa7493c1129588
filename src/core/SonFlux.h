#pragma once

#include "core/Sons.h"

#include <QAudioFormat>
#include <QFile>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QAudioSink;

namespace Sons {

// Where a WAV file keeps its samples and how they are laid out.
struct EnTeteWav {
    QAudioFormat format;
    qint64 debut = 0;  // the first byte of the samples in the file
    qint64 taille = 0; // their length in bytes, whole frames only
};

// Reads the RIFF header of a PCM WAV file (8, 16 or 32-bit integers, 32-bit floats), nothing
// when it is not one or its samples are missing or cut short.
std::optional<EnTeteWav> LireEnTeteWav(QIODevice& fichier);

// What the sink pulls a sound through: the file's samples from the first to the last, and for a
// looping sound over again from the first. A sound played once has its length, as the sink
// starts a sound shorter than its pre-buffer only when told so; a looping one has none.
class FluxWav : public QIODevice {
public:
    FluxWav(const QString& chemin, const EnTeteWav& entete, bool enBoucle, QObject* parent);
    bool Ouvrir(); // the file at its first sample, false when it cannot be read

    bool isSequential() const override { return mEnBoucle; }
    qint64 size() const override { return mEnBoucle ? 0 : mEnTete.taille; }
    bool atEnd() const override { return !mEnBoucle && mLu >= mEnTete.taille; }
    qint64 bytesAvailable() const override {
        return mEnBoucle ? mEnTete.taille : mEnTete.taille - mLu;
    }

protected:
    qint64 readData(char* donnees, qint64 taille) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QFile mFichier;
    EnTeteWav mEnTete;
    bool mEnBoucle;
    qint64 mLu = 0;
};

// A sound played straight from its file through an audio sink, a few periods read ahead at a
// time: nothing of the file is held between plays, and the sink lives only while it sounds.
// A looping sound goes back to the first sample when the last one has been read, so the loop
// joins as the file does.
class SonFlux : public Son {
public:
    SonFlux(const QString& chemin, const EnTeteWav& entete);
    ~SonFlux() override;
    void Jouer(bool enBoucle) override;
    void Stoper() override;
    void ReglerVolume(int volume) override;

private:
    void Liberer();

    QString mChemin;
    EnTeteWav mEnTete;
    float mVolume = 1.0f;
    quint64 mLecture = 0; // which play the sink's pending state changes belong to
    QObject mGarde;       // their receiver: they go with this sound
    std::unique_ptr<QAudioSink> mSortie;
};

} // namespace Sons
