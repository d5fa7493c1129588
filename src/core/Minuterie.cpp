/*
 * Holds a timer's settings and leaves the countdown itself to the backend's Rearm.
 */
#include "core/Minuterie.h"

void Minuterie::SetMode(Mode m) {
    if (m == mMode && m == Mode::Multiple)
        return;
    mMode = m;
    Rearm();
}

void Minuterie::SetPeriod(int ms) {
    mPeriod = ms < 0 ? 0 : ms;
    if (mMode != Mode::Off)
        Rearm();
}

void Minuterie::Fire() {
    if (mMode == Mode::Off)
        return;
    if (mMode == Mode::Single)
        mMode = Mode::Off;
    if (mAction)
        mAction();
}
