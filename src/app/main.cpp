#include "Demarrage.h"
#include "MesureDemarrage.h"

#include <QApplication>

int main(int argc, char** argv) {
    Demarrage::Preparer();
    QApplication app(argc, argv);
    MesureDemarrage::InstallerSiDemande(app);
    Demarrage::Demarrer(app);
    const int code = app.exec();
    Demarrage::Terminer();
    return code;
}
