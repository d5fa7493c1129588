#pragma once

class QObject;

// The card sheets are large pictures (a face sheet takes about 25 ms to decode and pack into its
// compressed cells): read on the first tile click, they would hold up the deal. These read them
// ahead, each on its own turn of the event loop so that nothing the player sees waits for them. A
// sheet, once read, stays for the run as its compressed cells (under 1 MB), so reading one early
// costs no memory that the game would not spend.
namespace PrechargementFeuilles {

// The back sheet, once the panel has shown its first frame.
void PrechargerDos(QObject* contexte);

// The face sheet of the profile under the pointer, as soon as a tile is hovered.
void PrechargerFacadesDuJoueur(QObject* contexte, int noj);

// Face sheet s, as soon as the pointer comes over its choice in the preferences window.
void PrechargerFacades(QObject* contexte, int s);

} // namespace PrechargementFeuilles
