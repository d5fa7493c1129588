#pragma once

#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

class QPainter;

// The two card previews of the preferences window: the chosen card back, and the four 10s of
// the chosen face set fanned out. Both cut their cards out of the picture sheets the table uses.
namespace ApercusCartes {

// One card of a preview: cell (colonne, rangee), from 1, of a sheet cut in colonnes x rangees,
// drawn into `cible`.
struct Cellule {
    int colonne, rangee, colonnes, rangees;
    QRect cible;
    bool operator==(const Cellule&) const = default;
};

// The back or face set a preview shows for a stored number: the number when it lies in 1..max,
// else 1 (a damaged row must not name a cell that no sheet has).
int NumeroAffiche(int n, int max);

// Card back `cnd` (1..8) on the 135 x 206 back preview. Any other number shows back 1.
std::vector<Cellule> CellulesDos(int cnd);
// The 10s of spades, clubs, diamonds and hearts, each over the one before, on the 450 x 272
// face preview: a fan stepping 105 right and 22 down that ends at the canvas's corner.
std::vector<Cellule> CellulesFacades();

// Paint the previews of back `cnd` and of face set `cnf`; a number outside its range shows the
// first back or set.
void DessinerDos(QPainter& g, int cnd);
void DessinerFacades(QPainter& g, int cnf);

} // namespace ApercusCartes

// A preview's canvas: it draws only its cards, so the window's background shows around them. It
// never takes the focus.
class ApercuCartes : public QWidget {
    Q_OBJECT
public:
    explicit ApercuCartes(const QString& nom, QWidget* parent = nullptr);

    std::function<void(QPainter&)> Paint;

protected:
    void paintEvent(QPaintEvent* event) override;
};
