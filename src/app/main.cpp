#include "core/App.h"
#include "core/Sons.h"
#include "windows/table/FenetreJeu.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    App().Event_Open();
    FenetreJeu::Instance();
    const int code = app.exec();
    FenetreJeu::Detruire();
    Sons::Liberer();
    return code;
}
