/*
 * Cuts a decoded card sheet into equal cells, compresses each one with zstd and unpacks a single
 * cell on request. The constructor does all the compressing; Cellule changes nothing in the sheet
 * and builds a new picture at every call. Feuille keeps the sheets in one table by file name,
 * which FeuilleDos and FeuilleFacades fill on demand and OublierFeuilles empties. CelluleFeuille
 * ties a position to a shared sheet, so the sheet lives as long as something still refers to it.
 */
#include "core/FeuilleCartes.h"

#include "core/LecturePng.h"
#include "core/Ressources.h"

#include <QHash>

#include <zstd.h>

#include <atomic>
#include <cstring>

namespace {

// The fastest level: a face sheet packs in about 12 ms, to a twentieth of its size; stronger
// levels save little on these pictures and cost several times as long.
constexpr int kNiveau = 1;

// Counts up from 1 and never hands out a number twice in a run, so a sheet read again after
// OublierFeuilles gets a new key.
qint64 NouvelleCle() {
    static std::atomic<qint64> derniere{0};
    return ++derniere;
}

} // namespace

FeuilleCartes::FeuilleCartes(QImage feuille, int colonnes, int rangees) : mCle(NouvelleCle()) {
    if (feuille.isNull() || colonnes < 1 || rangees < 1)
        return;
    const int w = static_cast<int>(static_cast<double>(feuille.width()) / colonnes);
    const int h = static_cast<int>(static_cast<double>(feuille.height()) / rangees);
    if (w < 1 || h < 1)
        return;
    // Both formats take 4 bytes per pixel, which the row size and the copies below count on.
    feuille.convertTo(feuille.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                : QImage::Format_RGB32);
    // Set only after the checks: a refused sheet keeps counts of 0, so Cellule turns down every
    // position.
    mColonnes = colonnes;
    mRangees = rangees;
    mTailleCellule = QSize(w, h);
    mFormat = feuille.format();
    mDpr = feuille.devicePixelRatio();
    // A sheet 1000 pixels wide in 8 columns has w = 125 and rows of 500 bytes; the cell at c = 2
    // starts 1000 bytes into each line.
    const std::size_t ligne = static_cast<std::size_t>(w) * 4;
    std::vector<char> pixels(ligne * static_cast<std::size_t>(h));
    std::vector<char> paquet(ZSTD_compressBound(pixels.size()));
    mCellules.reserve(static_cast<std::size_t>(colonnes) * rangees);
    for (int r = 0; r < rangees; ++r)
        for (int c = 0; c < colonnes; ++c) {
            for (int y = 0; y < h; ++y)
                std::memcpy(pixels.data() + ligne * y,
                            feuille.constScanLine(r * h + y) + static_cast<std::size_t>(c) * ligne,
                            ligne);
            const std::size_t n =
                ZSTD_compress(paquet.data(), paquet.size(), pixels.data(), pixels.size(), kNiveau);
            // A cell that fails to compress still takes its place, as an empty packet, so the
            // cells after it keep their index.
            mCellules.emplace_back(ZSTD_isError(n) ? QByteArray()
                                                   : QByteArray(paquet.data(), qsizetype(n)));
        }
}

qsizetype FeuilleCartes::TailleCompressee() const {
    qsizetype n = 0;
    for (const QByteArray& c : mCellules)
        n += c.size();
    return n;
}

QImage FeuilleCartes::Cellule(int colonne, int rangee) const {
    if (colonne < 1 || colonne > mColonnes || rangee < 1 || rangee > mRangees)
        return {};
    // With 8 columns, column 3 of row 2 is index (2 - 1) * 8 + 2 = 10.
    const QByteArray& paquet =
        mCellules[static_cast<std::size_t>((rangee - 1) * mColonnes + (colonne - 1))];
    QImage image(mTailleCellule, mFormat);
    if (image.isNull() || paquet.isEmpty())
        return {};
    // Unpacks straight into the picture: at 4 bytes per pixel QImage adds no padding between
    // lines, so the layout is the one that was packed.
    const std::size_t n =
        ZSTD_decompress(image.bits(), static_cast<std::size_t>(image.sizeInBytes()),
                        paquet.constData(), static_cast<std::size_t>(paquet.size()));
    if (ZSTD_isError(n) || n != static_cast<std::size_t>(image.sizeInBytes()))
        return {};
    image.setDevicePixelRatio(mDpr);
    return image;
}

CelluleFeuille::operator bool() const {
    return feuille && colonne >= 1 && colonne <= feuille->Colonnes() && rangee >= 1 &&
           rangee <= feuille->Rangees();
}

QImage CelluleFeuille::Image() const {
    return feuille ? feuille->Cellule(colonne, rangee) : QImage();
}

namespace {

QHash<QString, std::shared_ptr<const FeuilleCartes>>& Feuilles() {
    static QHash<QString, std::shared_ptr<const FeuilleCartes>> feuilles;
    return feuilles;
}

std::shared_ptr<const FeuilleCartes> Feuille(const QString& nom, int colonnes, int rangees) {
    auto& feuilles = Feuilles();
    // The name alone is the key, so a file must be asked for with the same grid every time; a
    // later call's counts are ignored.
    if (const auto trouvee = feuilles.constFind(nom); trouvee != feuilles.constEnd())
        return *trouvee;
    const QString chemin = Ressources::Fichier(nom);
    QImage image = chemin.isEmpty() ? QImage() : Ressources::LirePng(chemin);
    if (image.isNull())
        return nullptr; // the next call tries the file again
    auto feuille = std::make_shared<const FeuilleCartes>(std::move(image), colonnes, rangees);
    feuilles.insert(nom, feuille);
    return feuille;
}

} // namespace

std::shared_ptr<const FeuilleCartes> FeuilleDos() {
    return Feuille(QStringLiteral("iCD.png"), 8, 1);
}

std::shared_ptr<const FeuilleCartes> FeuilleFacades(int s) {
    static const char* const noms[] = {"iCFA.png", "iCFC.png", "iCFM.png", "iCFN.png"};
    return Feuille(QLatin1String(noms[s >= 1 && s <= 4 ? s - 1 : 0]), 8, 4);
}

namespace Ressources {

void OublierFeuilles() {
    // Drops only the table's own references: a sheet still held elsewhere stays usable.
    Feuilles().clear();
}

} // namespace Ressources
