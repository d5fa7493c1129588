#include "core/Sons.h"

#include "core/Ressources.h"
#include "core/SonFlux.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <array>

namespace {

// The three groups, each by its first index in the table and its size.
constexpr int kNombreAnimaux = 10, kNombreMusiques = 5, kNombreEffets = 14;
constexpr int kAnimaux = 0, kMusiques = kAnimaux + kNombreAnimaux,
              kEffets = kMusiques + kNombreMusiques, kTotal = kEffets + kNombreEffets;

struct Ressource {
    bool loaded = false;
    std::unique_ptr<Sons::Son> permaSound;
};

std::array<Ressource, kTotal>& Table() {
    static std::array<Ressource, kTotal> table;
    return table;
}

// The volume last set for each group, given to each of its sounds as it is read: setting a
// volume reads no file.
struct Volumes {
    int animaux = 100, musiques = 100, effets = 100;
};

Volumes& VolumesCourants() {
    static Volumes volumes;
    return volumes;
}

int VolumeDuGroupe(int i) {
    const Volumes& v = VolumesCourants();
    return i < kMusiques ? v.animaux : i < kEffets ? v.musiques : v.effets;
}

Sons::Fabrique& FabriqueCourante() {
    static Sons::Fabrique fabrique;
    return fabrique;
}

QString Nom(int i) {
    const char groupe = i < kMusiques ? 'A' : i < kEffets ? 'M' : 'S';
    const int n = i < kMusiques ? i + 1 : i < kEffets ? i - kMusiques + 1 : i - kEffets + 1;
    return QStringLiteral("%1%2").arg(QLatin1Char(groupe)).arg(n, 2, 10, QLatin1Char('0'));
}

// Safety net: a program that leaves without Liberer still drops its sound objects while the
// application object exists, rather than in static destruction after it.
void LibererAvantLaFin() {
    Sons::Liberer();
}

Sons::Son* Acceder(int i) {
    Ressource& r = Table()[i];
    if (!r.loaded) {
        r.loaded = true; // before the read: a failed read is not tried again
        static const bool filet = (qAddPostRoutine(LibererAvantLaFin), true);
        (void)filet;
        const QString chemin = Ressources::Fichier(Nom(i) + QStringLiteral(".wav"));
        if (!chemin.isEmpty()) {
            const Sons::Fabrique& f = FabriqueCourante();
            r.permaSound = f ? f(chemin) : Sons::SonQt(chemin);
            if (r.permaSound)
                r.permaSound->ReglerVolume(VolumeDuGroupe(i));
        }
    }
    return r.permaSound.get();
}

// The sound of a group by its number from 1, or nullptr outside the group.
Sons::Son* Numero(int debut, int taille, int n) {
    return n >= 1 && n <= taille ? Acceder(debut + n - 1) : nullptr;
}

// A sound not read yet cannot be sounding and has no volume of its own yet: the stops and the
// volume setters act on the sounds already read and leave the others unread.
Sons::Son* SiLu(int i) {
    return Table()[i].permaSound.get();
}

void Stoper(int debut, int taille) {
    for (int i = debut; i < debut + taille; ++i)
        if (Sons::Son* s = SiLu(i))
            s->Stoper();
}

void Volume(int debut, int taille, int volume) {
    for (int i = debut; i < debut + taille; ++i)
        if (Sons::Son* s = SiLu(i))
            s->ReglerVolume(volume);
}

} // namespace

namespace Sons {

void InstallerFabrique(Fabrique fabrique) {
    FabriqueCourante() = std::move(fabrique);
}

std::unique_ptr<Son> SonQt(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    const std::optional<EnTeteWav> entete = LireEnTeteWav(f);
    if (!entete)
        return nullptr;
    return std::make_unique<SonFlux>(chemin, *entete);
}

void Liberer() {
    for (Ressource& r : Table())
        r.permaSound.reset();
}

void Oublier() {
    for (Ressource& r : Table()) {
        r.permaSound.reset();
        r.loaded = false;
    }
    VolumesCourants() = Volumes{};
}

void LireEffetsDeJeuEnAvance(QObject* contexte) {
    // Effects 1, 9 and 10 belong to the other windows' clicks, not to a game.
    static constexpr int kEffetsDeJeu[] = {2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14};
    // Making a sound object reads only its file's header; the first play finds it checked.
    QTimer::singleShot(0, contexte, [] {
        for (const int n : kEffetsDeJeu)
            Numero(kEffets, kNombreEffets, n);
    });
}

} // namespace Sons

#define VALDRIME_SON(nom, indice)                                                                  \
    Sons::Son* nom() {                                                                             \
        return Acceder(indice);                                                                    \
    }

VALDRIME_SON(A01, 0)
VALDRIME_SON(A02, 1)
VALDRIME_SON(A03, 2)
VALDRIME_SON(A04, 3)
VALDRIME_SON(A05, 4)
VALDRIME_SON(A06, 5)
VALDRIME_SON(A07, 6)
VALDRIME_SON(A08, 7)
VALDRIME_SON(A09, 8)
VALDRIME_SON(A10, 9)
VALDRIME_SON(M01, 10)
VALDRIME_SON(M02, 11)
VALDRIME_SON(M03, 12)
VALDRIME_SON(M04, 13)
VALDRIME_SON(M05, 14)
VALDRIME_SON(S01, 15)
VALDRIME_SON(S02, 16)
VALDRIME_SON(S03, 17)
VALDRIME_SON(S04, 18)
VALDRIME_SON(S05, 19)
VALDRIME_SON(S06, 20)
VALDRIME_SON(S07, 21)
VALDRIME_SON(S08, 22)
VALDRIME_SON(S09, 23)
VALDRIME_SON(S10, 24)
VALDRIME_SON(S11, 25)
VALDRIME_SON(S12, 26)
VALDRIME_SON(S13, 27)
VALDRIME_SON(S14, 28)

namespace Utilites {

void JouerSon(bool sp, int n) {
    if (!sp)
        return;
    if (n == 11) {
        StoperSons();
        StoperAnimaux();
    }
    if (Sons::Son* s = Numero(kEffets, kNombreEffets, n))
        s->Jouer(false);
}

void JouerMusique(bool sp, int n) {
    if (!sp)
        return;
    StoperAnimaux();
    StoperMusique();
    StoperSons();
    if (Sons::Son* s = Numero(kMusiques, kNombreMusiques, n))
        s->Jouer(n == 1 || n == 4);
}

void StoperMusique() {
    Stoper(kMusiques, kNombreMusiques);
}

void StoperSons() {}

void StoperAnimaux() {
    Stoper(kAnimaux, kNombreAnimaux);
}

void JouerAnimal(int n) {
    if (Sons::Son* s = Numero(kAnimaux, kNombreAnimaux, n))
        s->Jouer(false);
}

void ReglerVolumeEffetsSonores(int volume) {
    VolumesCourants().effets = volume;
    Volume(kEffets, kNombreEffets, volume);
}
void ReglerVolumeAnimaux(int volume) {
    VolumesCourants().animaux = volume;
    Volume(kAnimaux, kNombreAnimaux, volume);
}
void ReglerVolumeMusique(int volume) {
    VolumesCourants().musiques = volume;
    Volume(kMusiques, kNombreMusiques, volume);
}

} // namespace Utilites
