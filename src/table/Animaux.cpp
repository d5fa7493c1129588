/*
 * Each timer action plays a randomly numbered animal, then asks for another single run after a new
 * random period.
 */
#include "core/App.h"
#include "table/Table.h"

namespace Table {

void tAnimaux_Action() {
    Jeu().tAnimaux().SetMode(Minuterie::Mode::Off);
    Jeu().JouerAnimal(App().Randomizer.InRange(1, 10));
    Jeu().DemarrerBruitage();
}

void DemarrerBruitage() {
    Jeu().tAnimaux().SetPeriod(App().Randomizer.InRange(5000, 90000));
    Jeu().tAnimaux().SetMode(Minuterie::Mode::Single);
}

} // namespace Table
