/*
 * Holds the one Application, built on first use, and picks its fonts, each falling back to
 * "System" when its family is not installed.
 */
#include "core/App.h"

#include "core/Utilites.h"

#include <QFontDatabase>

Application& App() {
    static Application app;
    return app;
}

void Application::Event_Open() {
    // Any earlier Seed is lost here, so a replay must seed afterwards.
    Randomizer = Aleatoire();
    ChoisirPolices(QFontDatabase::families());
}

void Application::ChoisirPolices(const QStringList& familles) {
    const QString trebuchet = QStringLiteral("Trebuchet MS");
    const QString impact = QStringLiteral("Impact");
    const QString systeme = QStringLiteral("System");
    PC1 = Utilites::PoliceDisponible(trebuchet, familles) ? trebuchet : systeme;
    PC2 = Utilites::PoliceDisponible(impact, familles) ? impact : systeme;
}
