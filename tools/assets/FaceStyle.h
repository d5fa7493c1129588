// What distinguishes the four face sets: inks, paper, index typeface and size, pip size and the
// drawing manner of the figures.
#pragma once

#include "Fonts.h"
#include "Suits.h"

#include <QColor>
#include <QPointF>

namespace gfx {

// Colours of a figure's costume for one suit.
struct Costume {
    QColor robe, panel, trim, hair;
};

struct FaceStyle {
    QColor ink[kSuits];       // suit colour, sheet row order
    QColor paper, paperShade; // paper colour, and the tone it fades to at the bottom
    QColor edge;              // the card's outline
    Typeface indexFace;
    qreal indexCap;      // height of the rank's capitals in the corner
    qreal indexSuit;     // height of the suit symbol under the rank
    qreal indexMaxWidth; // "10" is narrowed to fit this width
    QPointF indexCentre; // centre of the rank in the top-left corner
    qreal pipSize;
    qreal pipSpreadX, pipTop, pipBottom; // pip column offset from the middle and pip row span
    qreal aceSize;
    bool flat;         // no outlines, no gradients: the modern set
    bool notchedCourt; // figures fill the card, their frame stepping round the corner indices
    Costume costume[kSuits];
    QColor line; // outline colour of the figures
};

// Face sets 1 to 4 in that order: classic, four-colour, large index, modern flat.
const FaceStyle& faceStyle(int set);

} // namespace gfx
