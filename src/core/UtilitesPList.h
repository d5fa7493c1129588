#pragma once

#include "core/BaseJoueurs.h"

#include <QString>
#include <QVariant>

// The routines of Utilites on the player database (see core/BaseJoueurs.h): inserting and
// deleting a profile, writing and reading one of its settings. Each opens a connection of its
// own. The writers return true only when the change is committed: the row stored, deleted or
// updated. False when the database cannot be opened or written, or there was nothing to
// change (no profile of that number, or a refused value).
namespace Utilites {

// Inserts one profile row (start from BaseJoueurs::NouveauProfil). Refused when a row of that
// player number exists already.
bool SQLEnregistrerJoueur(const BaseJoueurs::LigneSessions& ligne);

// Deletes the profile's row and all its recorded games, both or neither.
bool SQLSupprimerJoueur(int noj);

// Writes one setting of the profile: a text, a yes/no value (stored as 'True'/'False') or an
// integer. Any other value is refused. When it is not stored, raison (when given) says why in
// a few words fit for the user, never the key.
bool SQLEnregistrerPList(int noj, BaseJoueurs::Reglage reglage, const QVariant& valeur,
                         QString* raison = nullptr);

// One setting of the profile when exactly one row has that number, else "", 0 or false. A
// yes/no value reads the same stored as 'True'/'False' (any case), '1'/'0' or 1/0.
QString SQLLireChainePList(int noj, BaseJoueurs::Reglage reglage);
int SQLLireEntierPList(int noj, BaseJoueurs::Reglage reglage);
bool SQLLireBooleenPList(int noj, BaseJoueurs::Reglage reglage);

} // namespace Utilites
