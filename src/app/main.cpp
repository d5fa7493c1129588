#include "Demarrage.h"
#include "MesureDemarrage.h"

#include <QApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // A large block (a decoded sheet, a compression context, a picture being converted) is
    // mapped on its own and given back to the system when it is freed. By default the allocator
    // raises that bound to the largest block freed so far, up to 32 MB, and from then on the
    // short-lived sheets of start-up and of the first deal were carved from the heap and their
    // pages kept for the run.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    QApplication app(argc, argv);
    MesureDemarrage::InstallerSiDemande(app);
    Demarrage::Demarrer(app);
    const int code = app.exec();
    Demarrage::Terminer();
    return code;
}
