#pragma once

#include "windows/commun/FenetreAuxiliaire.h"

// The preferences window: every setting of the playing profile, changed on the table at once and
// stored at once.
class FenetrePreferences : public FenetreAuxiliaire {
    Q_OBJECT
public:
    FenetrePreferences();
};

// The single preferences window, built and opened on first use and after a close.
FenetrePreferences& Preferences();
