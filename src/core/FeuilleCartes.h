#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

// A card sheet kept as its cells, each compressed at its full size. A face sheet is 14 MB of
// pixels but only a few hundred kilobytes compressed, and a cell unpacks in about a tenth of a
// millisecond: the table scales every size it draws a card at from the cell's own pixels, as
// sharp as from the whole sheet, without keeping the sheet.
class FeuilleCartes {
public:
    // The sheet cut into colonnes x rangees equal cells (a cell is the whole part of the sheet's
    // size divided by the counts), in the format the painter draws fastest. A null sheet or a
    // count below 1 gives a sheet without cells.
    FeuilleCartes(QImage feuille, int colonnes, int rangees);

    int Colonnes() const { return mColonnes; }
    int Rangees() const { return mRangees; }
    QSize TailleCellule() const { return mTailleCellule; }
    // Tells this sheet from any other, also from one read again from the same file.
    qint64 Cle() const { return mCle; }
    // The bytes its cells take.
    qsizetype TailleCompressee() const;

    // Cell (colonne, rangee), both from 1, as a new picture of its full size; null outside the
    // grid. The same pixels as the sheet's, at the sheet's pixel ratio.
    QImage Cellule(int colonne, int rangee) const;

private:
    int mColonnes = 0, mRangees = 0;
    QSize mTailleCellule;
    QImage::Format mFormat = QImage::Format_Invalid;
    qreal mDpr = 1;
    qint64 mCle = 0;
    std::vector<QByteArray> mCellules; // row by row, from the top left
};

// One cell of a card sheet: the sheet and where in it. Empty without a sheet or outside its grid.
struct CelluleFeuille {
    std::shared_ptr<const FeuilleCartes> feuille;
    int colonne = 0, rangee = 0;

    explicit operator bool() const;
    // Its pixels at full size; null when empty.
    QImage Image() const;
    bool operator==(const CelluleFeuille&) const = default;
};

// The card sheets as the table and the previews draw them: each file read once, at the first call
// that finds it, and kept for the run as its compressed cells, the decoded sheet let go; a missing
// file is tried again at every call.
std::shared_ptr<const FeuilleCartes> FeuilleDos(); // "iCD.png", 8 x 1
// Face set s, 8 x 4; a set outside 1..4 (a stored 0 among them) is the first set.
std::shared_ptr<const FeuilleCartes> FeuilleFacades(int s);

namespace Ressources {
// For tests, with OublierImages: forget the card sheets.
void OublierFeuilles();
} // namespace Ressources
