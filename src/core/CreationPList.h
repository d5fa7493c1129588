#pragma once

#include <QString>

#include <chrono>
#include <functional>

// Making the player database on a first start, so that no moment of it (a crash, a kill, a
// power cut, a second copy of the game starting at the same time) leaves anything but no file
// or a whole one. The file is built under a temporary name in its own folder, committed and
// closed, and only then given its name, by a move that never replaces a file.
namespace BaseJoueurs {

class Connexion;

// How a finished file is given its name: a rename that refuses to replace (renameat2 with
// RENAME_NOREPLACE), or a hard link followed by the removal of the old name. The rename is
// tried first; the link where the file system has no such rename.
enum class Deplacement { Renommage, Lien };

// Moves the file de to the name vers, which must be free; an existing vers is never replaced.
// False when the name is taken (errno EEXIST) or the move fails; the file then stays at de.
bool DeplacerSansRemplacer(const QString& de, const QString& vers, Deplacement methode,
                           QString* raison = nullptr);

// The first method creations try; for tests of the other one.
void ChoisirDeplacement(Deplacement methode);
// How long a creation waits for the folder's lock. A creation takes a fraction of a second; a
// lock held longer belongs to a copy of the game that hangs, and the creation then goes on
// without it (the move still never replaces a file).
inline constexpr std::chrono::seconds kAttenteVerrouCreation{5};
// Another wait, for tests, which need not sit through that one.
void ChoisirAttenteVerrou(std::chrono::milliseconds attente);

enum class IssueCreation {
    Existant, // the file was there already, or another creation made it meanwhile
    Cree,     // this call made it
    Echec,    // there is none; raison says why
    Cachee,   // whether there is one cannot be told: its folder cannot be read (raison says so)
};

// Makes the database file when it is missing: a new keyed file under a temporary name in the
// same folder, filled by remplir in one transaction, committed, closed, then moved into place.
// Creations that run at once in several processes or threads take turns on a lock of the
// folder; the one that comes second finds the file. The remains of a creation interrupted
// earlier are removed while the lock is held, and never opened as the database. On every
// failure the temporary file is removed; an existing file is never touched.
IssueCreation CreerSiAbsent(const QString& fichier, const std::function<bool(Connexion&)>& remplir,
                            QString* raison = nullptr);

// Why the existing database cannot be used, in a few words fit for the user and never the key,
// or "" when it can: it opens with the key and both of its tables read to the end.
QString RaisonInutilisable();

} // namespace BaseJoueurs
