#include "MesureDemarrage.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace MesureDemarrage {

namespace {

long long MaintenantNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

long long RssKo() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray ligne = f.readLine(); !ligne.isEmpty(); ligne = f.readLine())
        if (ligne.startsWith("VmRSS:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Waits for the first paint of a visible top-level window's content; once that paint pass
// has been delivered (the next turn of the event loop), reports and quits.
class Sonde : public QObject {
public:
    explicit Sonde(long long depart) : mDepart(depart) {}

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (!mVu && evenement->type() == QEvent::Paint && objet->isWidgetType() &&
            static_cast<QWidget*>(objet)->window()->isVisible()) {
            mVu = true;
            QTimer::singleShot(0, this, [this] {
                std::printf("first-paint-ms %.1f rss-kb %lld\n", (MaintenantNs() - mDepart) / 1e6,
                            RssKo());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    long long mDepart;
    bool mVu = false;
};

} // namespace

void InstallerSiDemande(QApplication& app) {
    if (!qEnvironmentVariableIsSet("VALDRIME_BENCH_FIRST_PAINT"))
        return;
    bool ok = false;
    long long depart = qEnvironmentVariable("VALDRIME_BENCH_FIRST_PAINT").toLongLong(&ok);
    if (!ok || depart <= 0)
        depart = MaintenantNs();
    app.installEventFilter(new Sonde(depart));
}

} // namespace MesureDemarrage
