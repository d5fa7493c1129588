// Prints the median time the game takes to read each face sheet, against Qt's PNG reader of the
// same file (the standard way to read it) and beside the sheet as it was stored before (the
// same pixels written by Qt's PNG writer asked for "compression 9", which it takes for zlib
// level 0, and read by Qt's reader), all measured in turn in the same run.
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

double Ms(const std::function<QImage()>& lire) {
    QElapsedTimer t;
    t.start();
    const QImage image = lire();
    return image.isNull() ? -1 : t.nsecsElapsed() / 1e6;
}

QImage LireAvecQt(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? QImageReader(&f).read() : QImage();
}

struct Lecture {
    QString nom, chemin;
    std::function<QImage()> lire;
    std::vector<double> ms;
};

void Ligne(const Lecture& l, double qt, double ancienne) {
    const auto [bas, haut] = Etendue(l.ms);
    std::printf("%-28s %7.1f kB  median %6.2f ms [%.2f-%.2f]", qPrintable(l.nom),
                QFileInfo(l.chemin).size() / 1000.0, Mediane(l.ms), bas, haut);
    if (qt > 0)
        std::printf("  %.2f x Qt's reader of the same file, %.2f x the old sheet",
                    Mediane(l.ms) / qt, Mediane(l.ms) / ancienne);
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
    // Every sheet by the game's reader and by Qt's, and the old sheet, all in turn, the order
    // turned at every round, so that all see the same machine.
    std::vector<Lecture> lectures;
    lectures.push_back({QStringLiteral("old sheet, Qt's reader"),
                        ancienne,
                        [=] { return LireAvecQt(ancienne); },
                        {}});
    for (const char* nom : {"iCFA.png", "iCFC.png", "iCFM.png", "iCFN.png"}) {
        const QString chemin = Ressources::Fichier(QString::fromLatin1(nom));
        lectures.push_back(
            {QString::fromLatin1(nom), chemin, [=] { return Ressources::LirePng(chemin); }, {}});
        lectures.push_back({QString::fromLatin1(nom) + QStringLiteral(", Qt's reader"),
                            chemin,
                            [=] { return LireAvecQt(chemin); },
                            {}});
    }
    const std::size_t n = lectures.size();
    for (int i = 0; i < tours; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            Lecture& l = lectures[(static_cast<std::size_t>(i) + j) % n];
            const double ms = Ms(l.lire);
            if (ms < 0) {
                std::fprintf(stderr, "%s could not be read\n", qPrintable(l.chemin));
                return 1;
            }
            l.ms.push_back(ms);
        }
    const double reference = Mediane(lectures[0].ms);
    Ligne(lectures[0], 0, 0);
    for (std::size_t k = 1; k < n; k += 2) {
        Ligne(lectures[k], Mediane(lectures[k + 1].ms), reference);
        Ligne(lectures[k + 1], 0, 0);
    }
    return 0;
}
