// The side-bar buttons (64 x 64, a resting and a pointer-over look of one family) and the players
// window's 30 x 30 delete and save buttons.
#pragma once

#include <QImage>
#include <QString>

namespace gfx {

enum class Glyph { Players, Top, Statistics, SoundOn, SoundOff, Preferences, Book, About };
enum class Look { Off, On, Inactive };

QImage sideButton(Glyph glyph, Look look);
QImage deleteButton(bool hovered);
QImage saveButton(bool hovered);

} // namespace gfx
