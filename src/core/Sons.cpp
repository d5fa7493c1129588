#include "core/Sons.h"

#include "core/Ressources.h"
#include "core/SonFlux.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <array>

// The 29 sounds, each named once, in the table's order: the birds, the music, the effects. The
// name is the accessor's and, with ".wav", its file's.
// clang-format off
#define VALDRIME_SONS(X)                                                                           \
    X(A01) X(A02) X(A03) X(A04) X(A05) X(A06) X(A07) X(A08) X(A09) X(A10)                         \
    X(M01) X(M02) X(M03) X(M04) X(M05)                                                             \
    X(S01) X(S02) X(S03) X(S04) X(S05) X(S06) X(S07) X(S08) X(S09) X(S10) X(S11) X(S12) X(S13)    \
    X(S14)
// clang-format on

namespace {

// Each sound's place in the table: kA01 is 0, kS14 is 28.
#define VALDRIME_INDICE(nom) k##nom,
enum Indice : int { VALDRIME_SONS(VALDRIME_INDICE) kTotal };
#undef VALDRIME_INDICE

// The three groups, each by its first index in the table and its size.
constexpr int kAnimaux = kA01, kMusiques = kM01, kEffets = kS01;
constexpr int kNombreAnimaux = kMusiques - kAnimaux, kNombreMusiques = kEffets - kMusiques,
              kNombreEffets = kTotal - kEffets;
static_assert(kNombreAnimaux == 10 && kNombreMusiques == 5 && kNombreEffets == 14);

#define VALDRIME_NOM(nom) #nom,
constexpr const char* kNoms[] = {VALDRIME_SONS(VALDRIME_NOM)};
#undef VALDRIME_NOM

// Playing goes through the accessors, in the table's order.
using Accesseur = Sons::Son* (*)();
#define VALDRIME_ACCESSEUR(nom) &nom,
constexpr Accesseur kAccesseurs[] = {VALDRIME_SONS(VALDRIME_ACCESSEUR)};
#undef VALDRIME_ACCESSEUR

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
    return QLatin1String(kNoms[i]);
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
    return n >= 1 && n <= taille ? kAccesseurs[debut + n - 1]() : nullptr;
}

Sons::Son* SonDeLEffet(Effet effet) {
    return Numero(kEffets, kNombreEffets, static_cast<int>(effet));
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
    // The closing of a window, the sound button, the players window and the preferences
    // belong to the other windows' clicks, not to a game.
    static constexpr Effet kEffetsDeJeu[] = {
        Effet::AnnonceRound, Effet::JoueurCommence,  Effet::PreparationRound,
        Effet::CarteJouee,   Effet::CarteDecouverte, Effet::PointsGagnes,
        Effet::CarteRefusee, Effet::AnnonceGluvet,   Effet::GluvetComplete,
        Effet::PartieGagnee, Effet::PartiePerdue};
    // Making a sound object reads only its file's header; the first play finds it checked.
    QTimer::singleShot(0, contexte, [] {
        for (const Effet effet : kEffetsDeJeu)
            SonDeLEffet(effet);
    });
}

} // namespace Sons

#define VALDRIME_SON(nom)                                                                          \
    Sons::Son* nom() {                                                                             \
        return Acceder(k##nom);                                                                    \
    }
VALDRIME_SONS(VALDRIME_SON)
#undef VALDRIME_SON

namespace Utilites {

void JouerSon(bool sp, Effet effet) {
    if (!sp)
        return;
    if (effet == Effet::AnnonceGluvet) {
        StoperSons();
        StoperAnimaux();
    }
    if (Sons::Son* s = SonDeLEffet(effet))
        s->Jouer(false);
}

void JouerMusique(bool sp, Musique musique) {
    if (!sp)
        return;
    StoperAnimaux();
    StoperMusique();
    StoperSons();
    if (Sons::Son* s = Numero(kMusiques, kNombreMusiques, static_cast<int>(musique)))
        s->Jouer(musique == Musique::Panneau || musique == Musique::Statistiques);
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
