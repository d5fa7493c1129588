#include "core/App.h"

Application& App() {
    static Application app;
    return app;
}

void Application::Event_Open() {
    Randomizer = Aleatoire();
}
