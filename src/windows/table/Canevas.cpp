#include "windows/table/Canevas.h"

#include <QMouseEvent>
#include <QPainter>

Canevas::Canevas(const QString& nom, Fond fond, QWidget* parent) : QWidget(parent), mFond(fond) {
    setObjectName(nom);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    if (mFond == Fond::Opaque) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
    }
}

void Canevas::paintEvent(QPaintEvent*) {
    QPainter g(this);
    if (mFond == Fond::Opaque)
        g.fillRect(rect(), CouleurFond ? CouleurFond() : palette().color(QPalette::Window));
    if (Paint)
        Paint(g);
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
