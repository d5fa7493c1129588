/*
 * Forwards painting, pointer moves and left presses to whichever callbacks are set, with positions
 * cut to whole pixels; without a Paint callback the canvas fills itself with the window colour.
 */
#include "windows/table/Canevas.h"

#include <QBackingStore>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

Canevas::Canevas(const QString& nom, QWidget* parent) : QWidget(parent) {
    setObjectName(nom);
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, Qt sends moves only while a button is held, and plain hovering would go
    // unreported.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Canevas::paintEvent(QPaintEvent* event) {
    // Stored before Paint runs, because the callback reads it through ZoneAPeindre.
    mZone = event->region();
    QPainter g(this);
    if (Paint)
        Paint(g);
    else
        g.fillRect(rect(), palette().color(QPalette::Window));
}

bool Canevas::PeintAilleurs() const {
    // On screen the toolkit paints the canvas into its window's backing store.
    QBackingStore* magasin = backingStore();
    return !magasin || redirected(nullptr) != magasin->paintDevice();
}

void Canevas::mouseMoveEvent(QMouseEvent* event) {
    if (MouseMove) {
        const QPointF p = event->position();
        MouseMove(static_cast<int>(p.x()), static_cast<int>(p.y()));
    }
}

void Canevas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && MouseDown) {
        const QPointF p = event->position();
        MouseDown(static_cast<int>(p.x()), static_cast<int>(p.y()));
    }
    event->accept();
}
