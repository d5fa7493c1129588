/*
 * Runs the countdown on a QTimer whose timeout ends in Fire.
 */
#include "core/MinuterieQt.h"

MinuterieQt::MinuterieQt() {
    mTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&mTimer, &QTimer::timeout, [this] {
        // Stopped before Fire, so that a countdown started by the action is not cancelled.
        if (GetMode() != Mode::Multiple)
            mTimer.stop();
        Fire();
    });
}

void MinuterieQt::Rearm() {
    if (GetMode() == Mode::Off) {
        mTimer.stop();
        return;
    }
    mTimer.setSingleShot(GetMode() == Mode::Single);
    mTimer.start(Period());
}
