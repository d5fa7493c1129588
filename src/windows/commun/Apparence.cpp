/*
 * Gives fonts, text areas and scroll bars the look shared by the game's windows. The three
 * functions are independent and keep no state; the last two change only the widget they are given,
 * and can be called again, for instance when the table colour changes.
 */
#include "windows/commun/Apparence.h"

#include "table/Dessin.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace Apparence {

namespace {

// The arrows are reduced to no height, and side margins of 2 pixels leave a handle 6 pixels wide
// in the 10 pixel bar.
const char* const kStyleBarre = R"(
QScrollBar:vertical { background: transparent; width: 10px; margin: 2px 0 2px 0; }
QScrollBar::handle:vertical { background: rgba(255, 255, 255, 70); border-radius: 4px;
                              min-height: 32px; margin: 0 2px 0 2px; }
QScrollBar::handle:vertical:hover { background: rgba(255, 255, 255, 120); }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
)";

} // namespace

QFont Police(const QString& famille, int taille) {
    QFont police = Dessin::Police(famille, taille, nullptr); // reads "System" as the platform's
    // Replaces the point size set by Dessin::Police: a QFont keeps only the last of the two kinds
    // of size.
    police.setPixelSize(taille);
    return police;
}

void ColorerZoneTexte(QAbstractScrollArea& zone, const QColor& fond) {
    // Starting from the area's own palette preserves the roles not set below.
    QPalette p = zone.palette();
    for (auto groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(groupe, QPalette::Base, fond);
        p.setColor(groupe, QPalette::Window, fond);
        p.setColor(groupe, QPalette::Text, Qt::white);
        p.setColor(groupe, QPalette::HighlightedText, Qt::white);
    }
    // A factor of 160 divides the brightness by 1.6: a grey of 153 gives a selection of about 95.
    p.setColor(QPalette::Active, QPalette::Highlight, fond.darker(160));
    // The selection is hidden while the window is not the active one.
    p.setColor(QPalette::Inactive, QPalette::Highlight, fond);
    zone.setPalette(p);
}

void AmincirBarre(QAbstractScrollArea& zone) {
    zone.verticalScrollBar()->setStyleSheet(QString::fromLatin1(kStyleBarre));
}

} // namespace Apparence
