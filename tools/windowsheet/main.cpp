// Renders the game table window and each auxiliary window in fixed, representative states into
// PNG files, so that a change to a window can be looked at without starting the game. Headless:
//   QT_QPA_PLATFORM=offscreen valdrime_window_sheet --out build/windows
#include "Vitrine.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.addOption({"out", "The folder the pictures go to.", "folder", "windows"});
    options.process(app);
    const QDir dossier(options.value("out"));
    if (!dossier.mkpath(".")) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(dossier.path()));
        return 1;
    }
    int echecs = 0;
    {
        Vitrine vitrine;
        for (auto scenes : {ScenesTable, ScenesJoueurs, ScenesStatistiques, ScenesMeilleursJoueurs,
                            ScenesPreferences, ScenesCommentJouer, ScenesAPropos}) {
            for (const Scene& s : scenes()) {
                const QString chemin = dossier.filePath(s.fichier);
                if (s.photo(vitrine).save(chemin)) {
                    std::printf("%s\n", qPrintable(chemin));
                } else {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
                    ++echecs;
                }
            }
        }
    }
    return echecs == 0 ? 0 : 1;
}
