#pragma once

#include <QColor>
#include <QFont>

class QAbstractScrollArea;

// The look the game's windows share.
namespace Apparence {

// The grey background of a window, or of the comment area, until the table colour reaches it.
inline constexpr QColor kFondInitial(0x99, 0x99, 0x99);

// A font for a window's texts: `famille` ("System" is the platform's own font) at `taille`
// points taken as logical pixels, like every text size of the game, on every screen.
QFont Police(const QString& famille, int taille);

// A read-only text area on the table colour (the comment area, the rules of the how-to-play
// window): white text on `fond`, its selection shown only while the window is the active one.
void ColorerZoneTexte(QAbstractScrollArea& zone, const QColor& fond);

// A slim, quiet vertical scroll bar instead of a bright grey slab beside the table colour.
void AmincirBarre(QAbstractScrollArea& zone);

} // namespace Apparence
