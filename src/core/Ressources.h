#pragma once

#include <QString>

// The folder the game's pictures and sounds are read from: "Resources" beside the folder of
// the executable, or the folder named by the environment variable VALDRIME_RESOURCES.
namespace Ressources {

// The folder's path, or "" when there is no such folder.
QString Dossier();

// The executable's path, the application object's own; before that object exists (start-up
// begins the database key's derivation earlier), the same path found as it finds it on Linux.
QString Executable();

// The path of a file of that folder, or "" when there is no folder.
QString Fichier(const QString& nom);

} // namespace Ressources
