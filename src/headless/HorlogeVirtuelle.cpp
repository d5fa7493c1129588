/*
 * Turns each timer's mode and period into an absolute due time, then moves the clock from one due
 * time to the next, firing as it goes.
 */
#include "headless/HorlogeVirtuelle.h"

void HorlogeVirtuelle::Minuteur::Rearm() {
    if (GetMode() == Mode::Off) {
        mEcheance = -1;
        return;
    }
    // A zero period still takes one step of the clock, as the event loop would.
    mEcheance = mHorloge.Maintenant() + (Period() > 0 ? Period() : 1);
}

void HorlogeVirtuelle::Minuteur::Declencher() {
    const bool repete = GetMode() == Mode::Multiple;
    // Set before Fire, so a change the callback makes to this timer is not overwritten.
    mEcheance = repete ? mEcheance + (Period() > 0 ? Period() : 1) : -1;
    Fire();
}

HorlogeVirtuelle::Minuteur* HorlogeVirtuelle::Prochain() const {
    Minuteur* premier = nullptr;
    // On equal due times the strict comparison keeps the timer registered first.
    for (Minuteur* m : mMinuteurs)
        if (m->Echeance() >= 0 && (!premier || m->Echeance() < premier->Echeance()))
            premier = m;
    return premier;
}

std::int64_t HorlogeVirtuelle::ProchaineEcheance() const {
    Minuteur* m = Prochain();
    return m ? m->Echeance() : -1;
}

bool HorlogeVirtuelle::Suivant() {
    Minuteur* m = Prochain();
    if (!m)
        return false;
    mMaintenant = m->Echeance();
    m->Declencher();
    return true;
}

void HorlogeVirtuelle::Avancer(std::int64_t ms) {
    const std::int64_t fin = mMaintenant + ms;
    // Searched again after each firing, since a callback may arm or stop timers.
    for (Minuteur* m = Prochain(); m && m->Echeance() <= fin; m = Prochain()) {
        mMaintenant = m->Echeance();
        m->Declencher();
    }
    mMaintenant = fin;
}
