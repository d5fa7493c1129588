#include "core/SonFlux.h"

#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

quint32 Lire32(const char* o) {
    quint32 v;
    std::memcpy(&v, o, 4);
    return qFromLittleEndian(v);
}

quint16 Lire16(const char* o) {
    quint16 v;
    std::memcpy(&v, o, 2);
    return qFromLittleEndian(v);
}

constexpr quint16 kPcm = 1, kFlottant = 3, kExtensible = 0xFFFE;

QAudioFormat::SampleFormat FormatDesEchantillons(quint16 codage, quint16 bits) {
    if (codage == kFlottant)
        return bits == 32 ? QAudioFormat::Float : QAudioFormat::Unknown;
    if (codage != kPcm)
        return QAudioFormat::Unknown;
    switch (bits) {
    case 8:
        return QAudioFormat::UInt8;
    case 16:
        return QAudioFormat::Int16;
    case 32:
        return QAudioFormat::Int32;
    default:
        return QAudioFormat::Unknown;
    }
}

// The "fmt " chunk: its coding (an extensible one names it in its first sub-format bytes),
// channels, frame rate and bits per sample.
bool LireFormat(const QByteArray& bloc, QAudioFormat& format) {
    if (bloc.size() < 16)
        return false;
    const char* o = bloc.constData();
    quint16 codage = Lire16(o);
    if (codage == kExtensible) {
        if (bloc.size() < 26)
            return false;
        codage = Lire16(o + 24);
    }
    const quint16 canaux = Lire16(o + 2);
    const quint32 frequence = Lire32(o + 4);
    const auto echantillons = FormatDesEchantillons(codage, Lire16(o + 14));
    if (echantillons == QAudioFormat::Unknown || canaux < 1 || canaux > 8 || frequence < 1000 ||
        frequence > 384000)
        return false;
    format.setSampleFormat(echantillons);
    format.setChannelCount(canaux);
    format.setSampleRate(int(frequence));
    return true;
}

} // namespace

namespace Sons {

FluxWav::FluxWav(const QString& chemin, const EnTeteWav& entete, bool enBoucle, QObject* parent)
    : QIODevice(parent), mFichier(chemin), mEnTete(entete), mEnBoucle(enBoucle) {}

bool FluxWav::Ouvrir() {
    return mFichier.open(QIODevice::ReadOnly) && mFichier.seek(mEnTete.debut) &&
           open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 FluxWav::readData(char* donnees, qint64 taille) {
    qint64 fait = 0;
    while (fait < taille) {
        if (mLu >= mEnTete.taille) {
            if (!mEnBoucle || !mFichier.seek(mEnTete.debut))
                break;
            mLu = 0;
        }
        const qint64 n =
            mFichier.read(donnees + fait, std::min(taille - fait, mEnTete.taille - mLu));
        if (n <= 0) {
            // The file was cut short under the sound: the sound ends there.
            mLu = mEnTete.taille;
            mEnBoucle = false;
            break;
        }
        fait += n;
        mLu += n;
    }
    return fait;
}

std::optional<EnTeteWav> LireEnTeteWav(QIODevice& fichier) {
    const QByteArray riff = fichier.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return std::nullopt;
    const qint64 fin = fichier.size();
    EnTeteWav entete;
    bool formatLu = false;
    for (qint64 at = 12; at + 8 <= fin;) {
        if (!fichier.seek(at))
            return std::nullopt;
        const QByteArray bloc = fichier.read(8);
        if (bloc.size() != 8)
            return std::nullopt;
        const qint64 taille = Lire32(bloc.constData() + 4);
        if (bloc.startsWith("fmt ")) {
            formatLu = taille <= 64 && LireFormat(fichier.read(taille), entete.format);
            if (!formatLu)
                return std::nullopt;
        } else if (bloc.startsWith("data")) {
            if (!formatLu)
                return std::nullopt;
            const qint64 trame = entete.format.bytesPerFrame();
            entete.debut = at + 8;
            entete.taille = std::min(taille, fin - entete.debut) / trame * trame;
            if (entete.taille <= 0)
                return std::nullopt;
            return entete;
        }
        at += 8 + taille + (taille & 1);
    }
    return std::nullopt;
}

SonFlux::SonFlux(const QString& chemin, const EnTeteWav& entete)
    : mChemin(chemin), mEnTete(entete) {}

SonFlux::~SonFlux() {
    // The sink's destructor turns the event loop: a state change still on its way finds this
    // play over and leaves the sink alone.
    ++mLecture;
    if (mSortie) {
        mSortie->disconnect();
        mSortie->stop();
    }
    mSortie.reset();
}

void SonFlux::Jouer(bool enBoucle) {
    Liberer(); // a sound asked again starts over
    if (QMediaDevices::defaultAudioOutput().isNull())
        return; // nowhere to play it
    mSortie = std::make_unique<QAudioSink>(mEnTete.format);
    auto* flux = new FluxWav(mChemin, mEnTete, enBoucle, mSortie.get());
    if (!flux->Ouvrir()) {
        mSortie.reset();
        return;
    }
    mSortie->setVolume(mVolume);
    // Queued, so that the sink is let go from the event loop and not from inside its own
    // signal; the call belongs to this play only, and goes with this sound.
    QAudioSink* sortie = mSortie.get();
    const quint64 lecture = ++mLecture;
    QObject::connect(
        sortie, &QAudioSink::stateChanged, &mGarde,
        [this, lecture](QAudio::State etat) {
            if (lecture != mLecture || !mSortie)
                return;
            if (etat == QAudio::IdleState ||
                (etat == QAudio::StoppedState && mSortie->error() != QAudio::NoError))
                Liberer();
        },
        Qt::QueuedConnection);
    sortie->start(flux);
}

void SonFlux::Stoper() {
    Liberer();
}

void SonFlux::ReglerVolume(int volume) {
    mVolume = static_cast<float>(qBound(0, volume, 100)) / 100.0f;
    if (mSortie)
        mSortie->setVolume(mVolume);
}

// The sink and its reader go together; deleted later, as the sink may be in one of its own
// calls (a played-through sound is let go from its state change).
void SonFlux::Liberer() {
    if (!mSortie)
        return;
    mSortie->disconnect();
    mSortie->stop();
    mSortie.release()->deleteLater();
}

} // namespace Sons
