#include "windows/table/PrechargementFeuilles.h"

#include "core/BaseJoueurs.h"
#include "core/Images.h"

#include <QTimer>

namespace PrechargementFeuilles {

void PrechargerDos(QObject* contexte) {
    QTimer::singleShot(0, contexte, [] { iCD(); });
}

void PrechargerFacadesDuJoueur(QObject* contexte, int noj) {
    QTimer::singleShot(0, contexte,
                       [noj] { iCF(Utilites::SQLLireEntierPList(noj, QStringLiteral("CNF"))); });
}

void PrechargerFacades(QObject* contexte, int s) {
    QTimer::singleShot(0, contexte, [s] { iCF(s); });
}

} // namespace PrechargementFeuilles
