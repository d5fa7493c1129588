#pragma once

#include "core/NumerosSons.h"

#include <QString>

class QObject;

#include <functional>
#include <memory>

// The 29 sounds of the resource folder: ten farm birds A01..A10, five pieces of music
// M01..M05 and fourteen effects S01..S14, each "<name>.wav". Every sound has one object for
// the whole run, read at the first call of its accessor; a file that cannot be read leaves
// its accessor empty for the rest of the run (it is not read again). Each group keeps the
// volume last set for it and gives it to each of its sounds as it is read, so a sound is read
// only when it is first played (or read ahead, below), never to set its volume or stop it.
namespace Sons {

// One sound resource: every play, stop and volume change of that resource goes to it.
class Son {
public:
    virtual ~Son() = default;
    virtual void Jouer(bool enBoucle) = 0; // from the beginning, once or looping
    virtual void Stoper() = 0;
    virtual void ReglerVolume(int volume) = 0; // 0..100
};

// What turns a sound file into a sound object, nullptr when the file is not a sound. The
// default one plays the file as it goes through a Qt audio sink, holding none of it between
// plays; tests install a recorder instead.
using Fabrique = std::function<std::unique_ptr<Son>(const QString& chemin)>;
void InstallerFabrique(Fabrique fabrique); // an empty function restores the default
std::unique_ptr<Son> SonQt(const QString& chemin);

// Releases every sound object, A01..A10, M01..M05, S01..S14 in this order. Must run while
// the application object still exists (start-up calls it when the event loop has ended);
// the accessors stay read and give nothing from then on.
void Liberer();

// For tests: release everything, mark every sound unread again and every volume 100.
void Oublier();

// Reads ahead the effects a game plays (S02..S08 and S11..S14) on the next turn of the event
// loop, so that the first of each finds its file checked. For after the first frame: the
// start-up path reads no sound but the panel music.
void LireEffetsDeJeuEnAvance(QObject* contexte);

} // namespace Sons

Sons::Son* A01();
Sons::Son* A02();
Sons::Son* A03();
Sons::Son* A04();
Sons::Son* A05();
Sons::Son* A06();
Sons::Son* A07();
Sons::Son* A08();
Sons::Son* A09();
Sons::Son* A10();
Sons::Son* M01();
Sons::Son* M02();
Sons::Son* M03();
Sons::Son* M04();
Sons::Son* M05();
Sons::Son* S01();
Sons::Son* S02();
Sons::Son* S03();
Sons::Son* S04();
Sons::Son* S05();
Sons::Son* S06();
Sons::Son* S07();
Sons::Son* S08();
Sons::Son* S09();
Sons::Son* S10();
Sons::Son* S11();
Sons::Son* S12();
Sons::Son* S13();
Sons::Son* S14();

namespace Utilites {

// The effect once, only with sp on; the Gluvet announcement first stops the effects and the
// birds.
void JouerSon(bool sp, Effet effet);
// Only with sp on: stops the birds, the music and the effects, then plays the music (the
// panel's and the statistics' loop).
void JouerMusique(bool sp, Musique musique);
// Stops the five pieces of music, whatever the main sound (those not read yet are silent).
void StoperMusique();
// Where the effects are to stop. Deliberately empty: it runs at every music start, and
// stopping the effects there would cut off the effect played just before the music.
void StoperSons();
// Stops the bird sounds that are sounding.
void StoperAnimaux();
// Bird sound n (1..10) once; the bird timer's sound.
void JouerAnimal(int n);

// The volume (0..100) of each group: the effects, the birds, the music. Applied at once to
// the group's sounds already read, and to the others as they are read.
void ReglerVolumeEffetsSonores(int volume);
void ReglerVolumeAnimaux(int volume);
void ReglerVolumeMusique(int volume);

} // namespace Utilites
