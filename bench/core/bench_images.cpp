// Prints the median time the game takes to read each face sheet, beside the time of the sheet as
// it was stored before (the same pixels written by Qt's PNG writer asked for "compression 9",
// which it takes for zlib level 0, and read by Qt's reader), measured in the same run.
// Usage: bench_images [runs] [old-sheet.png]; the resource folder is VALDRIME_RESOURCES or the
// build's.
#include "Mediane.h"
#include "core/LecturePng.h"
#include "core/Ressources.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

double MedianeMs(int tours, const std::function<QImage()>& lire) {
    std::vector<double> ms;
    for (int i = 0; i < tours; ++i) {
        QElapsedTimer t;
        t.start();
        const QImage image = lire();
        ms.push_back(t.nsecsElapsed() / 1e6);
        if (image.isNull())
            return -1;
    }
    return Mediane(ms);
}

QImage LireCommeAvant(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? QImageReader(&f).read() : QImage();
}

void Ligne(const QString& nom, const QString& chemin, double ms, double reference) {
    std::printf("%-28s %9.1f kB  median %6.2f ms", qPrintable(nom),
                QFileInfo(chemin).size() / 1000.0, ms);
    if (reference > 0)
        std::printf("  (%.2f of the old sheet's time)", ms / reference);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const int tours = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    if (qEnvironmentVariableIsEmpty("VALDRIME_RESOURCES"))
        qputenv("VALDRIME_RESOURCES", QByteArray(VALDRIME_RESOURCES_DIR));
    const QString premiere = Ressources::Fichier(QStringLiteral("iCFA.png"));
    QTemporaryDir dossier;
    QString ancienne = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (ancienne.isEmpty()) {
        ancienne = dossier.filePath(QStringLiteral("iCFA-as-before.png"));
        QImageWriter w(ancienne, "png");
        w.setCompression(9);
        if (!w.write(Ressources::LirePng(premiere).convertToFormat(QImage::Format_ARGB32))) {
            std::fprintf(stderr, "no face sheet in %s\n", qPrintable(Ressources::Dossier()));
            return 1;
        }
    }
    const double reference = MedianeMs(tours, [&] { return LireCommeAvant(ancienne); });
    Ligne(QStringLiteral("old sheet, Qt's reader"), ancienne, reference, 0);
    for (const char* nom : {"iCFA.png", "iCFC.png", "iCFM.png", "iCFN.png"}) {
        const QString chemin = Ressources::Fichier(QString::fromLatin1(nom));
        Ligne(QString::fromLatin1(nom), chemin,
              MedianeMs(tours, [&] { return Ressources::LirePng(chemin); }), reference);
    }
    Ligne(QStringLiteral("iCFA.png, Qt's reader"), premiere,
          MedianeMs(tours, [&] { return LireCommeAvant(premiere); }), reference);
    return 0;
}
