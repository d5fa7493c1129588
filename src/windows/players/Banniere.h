#pragma once

#include <QString>

class QPainter;
class QRect;

// The banner the statistics and top-players windows draw in place of a title bar: a rounded
// band in the table colour tinted by 30, the title in white bold capitals of the text font,
// centred on the canvas `largeur` pixels wide, on the baseline `base`.
void PeindreBanniere(QPainter& g, const QRect& bande, int largeur, const QString& titre, int base);
