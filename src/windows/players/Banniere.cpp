/*
 * Paints a title band with the caller's painter, whose pen, brush, font and antialiasing setting
 * come back unchanged.
 */
#include "windows/players/Banniere.h"

#include "core/App.h"
#include "core/Jeu.h"
#include "core/Utilites.h"
#include "table/Dessin.h"

#include <QFontMetricsF>
#include <QPainter>

void PeindreBanniere(QPainter& g, const QRect& bande, int largeur, const QString& titre, int base) {
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(Utilites::Teinte(Jeu().Etat().FEC, 30));
    g.drawRoundedRect(bande, 5, 5); // corners 10 pixels across
    QFont police = Dessin::Police(App().PC1, 38, g.device());
    police.setBold(true);
    g.setFont(police);
    g.setPen(Qt::white);
    const QString texte = titre.toUpper();
    // Half the text width is truncated to whole pixels: a canvas of 600 and a text 151 wide give
    // 300 - 75 = 225.
    const int x = largeur / 2 - int(QFontMetricsF(police, g.device()).horizontalAdvance(texte) / 2);
    g.drawText(QPointF(x, base), texte);
    g.restore();
}
