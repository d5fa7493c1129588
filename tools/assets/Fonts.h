// Fonts for the pictures, loaded from the font files of Debian packages by path so that every
// machine set up for the build draws exactly the same glyphs.
#pragma once

#include <QPainterPath>
#include <QString>

namespace gfx {

enum class Typeface {
    ClassicSerif, // C059 Bold (Century Schoolbook design), from fonts-urw-base35
    Grotesque,    // Nimbus Sans Bold, from fonts-urw-base35
    Geometric,    // URW Gothic Demi, from fonts-urw-base35
    Sans,         // DejaVu Sans Bold, from fonts-dejavu-core
};

// Registers the font files with Qt; returns false (after a message) when one is missing.
bool loadFonts();

// The outline of `text` with its visual bounding box centred on `centre`, `capHeight` pixels high
// for capitals: text is drawn as paths so sizes and positions do not depend on font hinting.
QPainterPath textPath(const QString& text, Typeface face, qreal capHeight, QPointF centre);

} // namespace gfx
