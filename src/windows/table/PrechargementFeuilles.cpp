#include "windows/table/PrechargementFeuilles.h"

#include "core/BaseJoueurs.h"
#include "core/Images.h"

#include <QTimer>

namespace PrechargementFeuilles {

void PrechargerDos(QObject* contexte) {
    QTimer::singleShot(0, contexte, [] { iCD(); });
}

void PrechargerFacadesDuJoueur(QObject* contexte, int noj) {
    QTimer::singleShot(0, contexte, [noj] {
        switch (Utilites::SQLLireEntierPList(noj, QStringLiteral("CNF"))) {
        case 2:
            iCFC();
            break;
        case 3:
            iCFM();
            break;
        case 4:
            iCFN();
            break;
        default: // a stored 0 or anything out of range plays with the first set
            iCFA();
            break;
        }
    });
}

} // namespace PrechargementFeuilles
