// The floor beside the game and the solitaire at start-up: a bare Qt Widgets window, maximised
// as the game maximises itself, with nothing in it. Whatever the game takes beyond it is its own.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("bare window"));
    fenetre.showMaximized();
    return app.exec();
}
