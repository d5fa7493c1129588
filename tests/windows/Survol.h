#pragma once

#include <QCoreApplication>
#include <QEnterEvent>
#include <QWidget>

// The pointer comes over the widget (dessus) or leaves it, as the window system reports it:
// offscreen, moving the mouse does not make these events.
inline void Survoler(QWidget* w, bool dessus) {
    if (dessus) {
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(w, &e);
    } else {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(w, &e);
    }
}
