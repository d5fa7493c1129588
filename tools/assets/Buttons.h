// The side-bar buttons (64 x 64, a resting and a pointer-over look of one family) and the players
// window's 30 x 30 delete and save buttons; `scale` 2 draws them at twice as many pixels.
#pragma once

#include <QImage>
#include <QString>

namespace gfx {

enum class Glyph { Players, Top, Statistics, SoundOn, SoundOff, Preferences, Book, About };
enum class Look { Off, On, Inactive };

QImage sideButton(Glyph glyph, Look look, qreal scale = 1);
QImage deleteButton(bool hovered, qreal scale = 1);
QImage saveButton(bool hovered, qreal scale = 1);

} // namespace gfx
