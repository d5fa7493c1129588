// Every file the generator writes, by group; the build lists the same names as its outputs.
#pragma once

#include <QString>
#include <QStringList>

namespace assets {

enum class Group { Faces, Backs, Interface, Effects, Music, Birds };

QStringList fileNames(Group g);
QStringList allPictureNames();
bool groupFromName(const QString& name, Group* out);

// Writes the group's files into `dir`; false when a file cannot be written.
bool writeGroup(Group g, const QString& dir);

} // namespace assets
