#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

// Small stateless helpers shared by the table, the rules engine and the windows. The module's
// other routines: the sound routines in core/Sons.h, those on the player database in
// core/UtilitesPList.h, and the helpers that need widgets (the question dialog, centring a
// window) in windows/commun/UtilitesFenetres.h.
namespace Utilites {

// The application folder's name, from the executable's name ("valdrime", "Valdrime.debug"
// and "VALDRIME" all give "Valdrime").
QString NomApp();
QString NomApp(const QString& nomAffiche);

// a when a < b, else b.
int PlusPetitEntier(int a, int b);

// The colour with n hundredths added to its saturation and value (each kept within 0..1),
// its hue unchanged (a grey counts as hue 0), made opaque.
QColor Teinte(const QColor& couleur, int n);

// The WCAG contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double Contraste(const QColor& a, const QColor& b);

// The colour for text on `fond`: black where it reaches 4.5 : 1, else white or black,
// whichever stands out more.
QColor TexteLisible(const QColor& fond);

// The most combining marks (accents) one letter of a name carries.
constexpr int kAccentsParLettre = 3;

// The text with at most kAccentsParLettre marks after each character; the marks beyond are
// dropped. A mark with no character before it is dropped too.
QString BornerAccents(const QString& texte);

// Whether a font of that family is installed, ignoring case; the second form searches the
// list given.
bool PoliceDisponible(const QString& nom);
bool PoliceDisponible(const QString& nom, const QStringList& familles);

// A new picture of cell (colonne, rangee), both from 1, of a sheet cut in colonnes x rangees
// equal cells. nullptr for a missing sheet, a count below 1, or a cell outside the grid. The
// picture shows the sheet's own pixels, not a copy of them (the sheet lives as long as it), and
// changing it changes a copy: cutting costs neither time nor memory.
std::shared_ptr<QImage> Decouper(const std::shared_ptr<const QImage>& feuille, int colonne,
                                 int rangee, int colonnes, int rangees);

} // namespace Utilites
