/*
 * Defers each sheet read with a zero-delay timer, so the caller returns at once; a read still
 * pending when `contexte` is destroyed is dropped.
 */
#include "windows/table/PrechargementFeuilles.h"

#include "core/BaseJoueurs.h"
#include "core/FeuilleCartes.h"
#include "core/UtilitesPList.h"

#include <QTimer>

using BaseJoueurs::Reglage;

namespace PrechargementFeuilles {

void PrechargerDos(QObject* contexte) {
    QTimer::singleShot(0, contexte, [] { FeuilleDos(); });
}

void PrechargerFacadesDuJoueur(QObject* contexte, int noj) {
    // The setting is looked up when the timer fires, not when it is queued.
    QTimer::singleShot(0, contexte,
                       [noj] { FeuilleFacades(Utilites::SQLLireEntierPList(noj, Reglage::CNF)); });
}

void PrechargerFacades(QObject* contexte, int s) {
    QTimer::singleShot(0, contexte, [s] { FeuilleFacades(s); });
}

} // namespace PrechargementFeuilles
