#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

// Turns the event loop until it is idle: until a turn of it delivers no event but its own end.
// What the windows posted or deferred by 0 ms (an auxiliary window's close, decided once the
// focus has settled) has then run, and whatever that posted or deferred in turn: a check that
// something did not happen, made after it, cannot pass merely because it had not come yet. A
// zero-delay timer fires after those started before it, so one turn runs every step deferred
// before it. The game's own timers, with periods of their own, are not waited for. False when
// the loop never came to rest.
inline bool AttendreRepos() {
    class Compteur : public QObject {
    public:
        int evenements = 0;
        const QObject* fin = nullptr;

    protected:
        bool eventFilter(QObject* objet, QEvent*) override {
            if (objet != fin)
                ++evenements;
            return false;
        }
    };
    Compteur compteur;
    QCoreApplication::instance()->installEventFilter(&compteur);
    for (int tour = 0; tour < 1000; ++tour) {
        QEventLoop boucle;
        QTimer fin;
        fin.setSingleShot(true);
        QObject::connect(&fin, &QTimer::timeout, &boucle, &QEventLoop::quit);
        compteur.fin = &fin;
        compteur.evenements = 0;
        fin.start(0);
        boucle.exec();
        if (compteur.evenements == 0)
            return true;
    }
    return false;
}
