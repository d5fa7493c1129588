/*
 * Writes PNG sheets of solid-colour cells into temporary folders and points VALDRIME_RESOURCES at
 * one of them for the life of an object. The constructor saves the old value before setting its
 * own, and both it and the destructor call Ressources::OublierImages, so that pictures read from
 * one folder are not served under another. The free functions paint on an off-screen image and
 * read it back in logical coordinates.
 */
#include "FeuillesSynthetiques.h"

#include "core/Images.h"

#include <QPainter>

#include <cstdlib>
#include <map>
#include <memory>

namespace {

void EcrireFeuille(const QString& chemin, int feuille, int colonnes, int rangees) {
    const int L = FeuillesSynthetiques::LargeurCellule, H = FeuillesSynthetiques::HauteurCellule;
    QImage image(colonnes * L, rangees * H, QImage::Format_RGB32);
    QPainter g(&image);
    for (int c = 1; c <= colonnes; ++c)
        for (int r = 1; r <= rangees; ++r)
            g.fillRect((c - 1) * L, (r - 1) * H, L, H,
                       FeuillesSynthetiques::Couleur(feuille, c, r));
    g.end();
    image.save(chemin, "PNG", 100); // stored uncompressed: written in a blink
}

void EcrireUni(const QString& chemin, QSize taille, QColor couleur) {
    QImage image(taille, QImage::Format_RGB32);
    image.fill(couleur);
    image.save(chemin, "PNG", 100);
}

// Encoding the sheets is the slow part, so each kind of folder is written once per program.
QString DossierSynthetique(bool avecDonneur, bool avecRound) {
    static std::map<std::pair<bool, bool>, std::unique_ptr<QTemporaryDir>> dossiers;
    // Indexing creates an empty pointer on the first request; a filled one means the folder is
    // already written. The static map owns the folders, so the paths handed out stay valid until
    // the program exits.
    auto& dossier = dossiers[{avecDonneur, avecRound}];
    if (dossier)
        return dossier->path();
    dossier = std::make_unique<QTemporaryDir>();
    const QString d = dossier->path() + QLatin1Char('/');
    EcrireFeuille(d + "iCD.png", 0, 8, 1);
    const char* faces[] = {"iCFA.png", "iCFC.png", "iCFM.png", "iCFN.png"};
    for (int s = 1; s <= 4; ++s)
        EcrireFeuille(d + faces[s - 1], s, 8, 4);
    if (avecDonneur)
        EcrireUni(d + "iDealer.png", FeuillesSynthetiques::TailleDonneur,
                  FeuillesSynthetiques::CouleurDonneur());
    if (avecRound)
        EcrireUni(d + "iRound.png", QSize(96, 128), FeuillesSynthetiques::CouleurRound());
    return dossier->path();
}

} // namespace

FeuillesSynthetiques::FeuillesSynthetiques(bool avecDonneur, bool avecRound)
    : mDossier(DossierSynthetique(avecDonneur, avecRound)), mAncien(qgetenv("VALDRIME_RESOURCES")) {
    qputenv("VALDRIME_RESOURCES", mDossier.toUtf8());
    Ressources::OublierImages();
}

FeuillesSynthetiques::~FeuillesSynthetiques() {
    qputenv("VALDRIME_RESOURCES", mAncien);
    Ressources::OublierImages();
}

// Sheets 0 to 4, columns 1 to 8 and rows 1 to 4 keep the channels within 0..255, and neighbours
// differ by at least 28, well beyond the default tolerance of Proche. Sheet 1, column 1, row 1
// gives (65, 38, 70).
QColor FeuillesSynthetiques::Couleur(int feuille, int colonne, int rangee) {
    return QColor(20 + 45 * feuille, 10 + 28 * colonne, 20 + 50 * rangee);
}

bool Proche(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QImage Peindre(int w, int h, const std::function<void(QPainter&)>& f, QColor fond, qreal dpr) {
    // At ratio 2 a 414 x 600 canvas holds 828 x 1200 pixels. The ratio is set before the painter
    // opens, so f draws in logical units.
    QImage image(static_cast<int>(w * dpr), static_cast<int>(h * dpr),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(fond);
    QPainter g(&image);
    f(g);
    g.end();
    return image;
}

QColor Pixel(const QImage& image, int x, int y) {
    const qreal dpr = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(x * dpr), static_cast<int>(y * dpr));
}
