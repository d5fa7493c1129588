#pragma once

#include "core/App.h"
#include "core/BaseJoueurs.h"

#include <QTemporaryDir>

// A benchmark's own player database, thrown away with it: a folder of its own, a key of its own
// unless one is set, the application's open event, then the first profile, as start-up makes it.
class BaseJetable {
public:
    explicit BaseJetable(const QString& prenom = QStringLiteral("Ana"),
                         const QString& nom = QStringLiteral("Bel")) {
        qputenv("VALDRIME_DATA_DIR", mDossier.path().toUtf8());
        if (qEnvironmentVariableIsEmpty("VALDRIME_DATABASE_KEY"))
            qputenv("VALDRIME_DATABASE_KEY", "banc");
        App().Event_Open();
        SQLCreerPList(prenom, nom);
    }

private:
    QTemporaryDir mDossier;
};
