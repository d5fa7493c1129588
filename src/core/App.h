#pragma once

#include "core/Aleatoire.h"

#include <QString>
#include <QStringList>

// What lives for the whole run besides the game table: the shared random generator and the
// names of the two fonts of the drawn texts. Reached everywhere through App().
struct Application {
    Aleatoire Randomizer;
    QString PC1 = QStringLiteral("System"); // text font
    QString PC2 = QStringLiteral("System"); // display font

    // The application's open event: a fresh generator and the two fonts.
    void Event_Open();
    // The font choice of the open event, from the given list of installed families.
    void ChoisirPolices(const QStringList& familles);
};

Application& App();
