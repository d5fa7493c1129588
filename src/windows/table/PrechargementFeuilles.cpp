#include "windows/table/PrechargementFeuilles.h"

#include "core/BaseJoueurs.h"
#include "core/FeuilleCartes.h"

#include <QTimer>

namespace PrechargementFeuilles {

void PrechargerDos(QObject* contexte) {
    QTimer::singleShot(0, contexte, [] { FeuilleDos(); });
}

void PrechargerFacadesDuJoueur(QObject* contexte, int noj) {
    QTimer::singleShot(0, contexte, [noj] {
        FeuilleFacades(Utilites::SQLLireEntierPList(noj, QStringLiteral("CNF")));
    });
}

void PrechargerFacades(QObject* contexte, int s) {
    QTimer::singleShot(0, contexte, [s] { FeuilleFacades(s); });
}

} // namespace PrechargementFeuilles
