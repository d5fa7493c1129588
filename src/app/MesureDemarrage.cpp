#include "MesureDemarrage.h"

#include "engine/Moteur.h"
#include "windows/table/Canevas.h"
#include "windows/table/FenetreJeu.h"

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
// has been delivered (the next turn of the event loop), reports and quits. For the first deal
// it then clicks the first tile and waits for the next paint of the table canvas.
class Sonde : public QObject {
public:
    Sonde(long long depart, bool donne) : mDepart(depart), mDonne(donne) {}

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() != QEvent::Paint || !objet->isWidgetType() ||
            !static_cast<QWidget*>(objet)->window()->isVisible())
            return false;
        if (mEtape == Etape::PremiereImage) {
            mEtape = Etape::Attente;
            QTimer::singleShot(0, this, [this] { PremiereImage(); });
        } else if (mEtape == Etape::Donne && objet == FenetreJeu::Instance().cJeu()) {
            mEtape = Etape::Attente;
            QTimer::singleShot(0, this, [] { Finir("first-deal-rss-kb %lld\n", RssKo()); });
        }
        return false;
    }

private:
    enum class Etape { PremiereImage, Donne, Attente };

    template <class... A> static void Finir(const char* forme, A... valeurs) {
        std::printf(forme, valeurs...);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    void PremiereImage() {
        if (!mDonne)
            return Finir("first-paint-ms %.1f rss-kb %lld\n", (MaintenantNs() - mDepart) / 1e6,
                         RssKo());
        mEtape = Etape::Donne;
        Moteur::cJeu_MouseDown(0);
        if (!FenetreJeu::Instance().Etat().JEC) // no tile: the panel has no profile
            Finir("first-deal-rss-kb %lld\n", -1LL);
    }

    long long mDepart;
    bool mDonne;
    Etape mEtape = Etape::PremiereImage;
};

} // namespace

void InstallerSiDemande(QApplication& app) {
    const bool donne = qEnvironmentVariableIsSet("VALDRIME_BENCH_FIRST_DEAL");
    if (!qEnvironmentVariableIsSet("VALDRIME_BENCH_FIRST_PAINT") && !donne)
        return;
    bool ok = false;
    long long depart = qEnvironmentVariable("VALDRIME_BENCH_FIRST_PAINT").toLongLong(&ok);
    if (!ok || depart <= 0)
        depart = MaintenantNs();
    app.installEventFilter(new Sonde(depart, donne));
}

} // namespace MesureDemarrage
