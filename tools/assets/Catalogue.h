// Every file the generator writes, by group; the build lists the same names as its outputs.
#pragma once

#include <QString>
#include <QStringList>

namespace assets {

enum class Group { Faces, Backs, Interface, Effects, Music, Birds };

// The group's files; the fixed-size pictures come each with its "@2x" twin after it.
QStringList fileNames(Group g);
// "iOr.png" gives "iOr@2x.png": the file of a picture drawn at twice its size.
QString twiceAsSharp(const QString& name);
bool groupFromName(const QString& name, Group* out);

// Writes the group's files into `dir`; false when a file cannot be written.
bool writeGroup(Group g, const QString& dir);

} // namespace assets
