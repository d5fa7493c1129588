/*
 * Draws the three best recorded results as rows of medal, name, score and date in an 800 x 400
 * window. Charger reads the results into the member arrays, Textes turns one row of them into
 * display strings, and cPointages_Paint draws those, so painting does not touch the database. A
 * row without a result keeps its 0 and empty strings, which come out as dashes.
 */
#include "windows/players/FenetreMeilleursJoueurs.h"

#include "core/App.h"
#include "core/Images.h"
#include "core/Localisation.h"
#include "core/ResultatsJoueurs.h"
#include "table/Dessin.h"
#include "windows/players/Banniere.h"
#include "windows/players/TextesResultats.h"
#include "windows/table/Canevas.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

const FenetreAuxiliaire::Modele kModele = {
    .cadre = FenetreAuxiliaire::Cadre::Boite,
    .taille = {800, 400},
    .teinte = -15,
    .musique = Musique::MeilleursJoueurs,
    .stoperEffets = true,
};

const QColor kCouleurTextes(0xFF, 0xCC, 0x99);
constexpr QSize kMedaille(64, 88); // the medals' design size, whatever their pixels
constexpr int kMarge = 20;

// The medals of the three rows, top row first.
const std::array<std::shared_ptr<const QImage> (*)(), 3> kMedailles = {iOr, iArgent, iBronze};

// Text baselines at 145, 245 and 345. The step of 100 matches that of the medals, whose tops lie
// at 110, 210 and 310, so both must change together.
int LigneDeBase(int i) {
    return 145 + 100 * i;
}

} // namespace

FenetreMeilleursJoueurs::FenetreMeilleursJoueurs()
    : FenetreAuxiliaire(QStringLiteral("MeilleursJoueurs"), Localisation::kMeilleursJoueurs(),
                        kModele) {
    CreateControls();
}

void FenetreMeilleursJoueurs::CreateControls() {
    mPointages = new Canevas(QStringLiteral("cPointages"), this);
    // Drawn over the window's background, which shows between the banner and the rows.
    mPointages->setAttribute(Qt::WA_OpaquePaintEvent, false);
    mPointages->setAttribute(Qt::WA_NoSystemBackground, false);
    mPointages->setGeometry(0, 0, 800, 400);
    mPointages->Paint = [this](QPainter& g) { cPointages_Paint(g); };
}

void FenetreMeilleursJoueurs::Charger() {
    const auto resultats = ResultatsJoueurs::SQLLireMeilleursResultats(3);
    if (!resultats)
        return;
    // A shorter list leaves the last rows as they were, and a longer one must not run past the
    // three-element arrays.
    for (size_t i = 0; i < resultats->size() && i < 3; ++i) {
        const ResultatsJoueurs::ResultatClasse& r = (*resultats)[i];
        mNOJ[i] = r.NOJ;
        mPJ[i] = r.PJ;
        mNJ[i] = r.NJ;
        mRJ[i] = r.RJ;
        mDH[i] = r.DH;
    }
}

QFont FenetreMeilleursJoueurs::Police(bool gras) const {
    QFont police = Dessin::Police(App().PC1, 24, mPointages);
    police.setBold(gras);
    return police;
}

FenetreMeilleursJoueurs::Rangee FenetreMeilleursJoueurs::Textes(int i) const {
    // The name is measured in the normal weight because the paint draws it so; bold metrics would
    // shorten it at the wrong width.
    const QFontMetricsF mesure(Police(false), mPointages);
    const auto largeur = [&mesure](const QString& t) { return mesure.horizontalAdvance(t); };
    const size_t k = size_t(i);
    return {TextesResultats::Nom(mPJ[k], mNJ[k], largeur), TextesResultats::Pointage(mRJ[k]),
            TextesResultats::Date(mDH[k])};
}

void FenetreMeilleursJoueurs::cPointages_Paint(QPainter& g) {
    const int W = mPointages->width();
    PeindreBanniere(g, QRect(10, 10, W - 20, 60), W, Localisation::kMeilleursJoueurs(), 55);

    g.setRenderHint(QPainter::SmoothPixmapTransform);
    // A medal whose picture is missing is skipped, and its row's text is still drawn.
    for (int i = 0; i < 3; ++i)
        if (const auto medaille = kMedailles[size_t(i)]())
            g.drawImage(QRect(QPoint(kMarge, 110 + 100 * i), kMedaille), *medaille);

    const QFont normale = Police(false);
    const QFont grasse = Police(true);
    const QFontMetricsF mesure(normale, mPointages);
    g.setPen(kCouleurTextes);
    for (int i = 0; i < 3; ++i) {
        const Rangee r = Textes(i);
        const int y = LigneDeBase(i);
        g.setFont(normale);
        g.drawText(QPointF(90, y), r.nom);
        // The date ends at the right margin: 130 pixels wide on the 800-pixel canvas, it starts at
        // 800 - 20 - 130 = 650.
        const int xDate = W - kMarge - int(mesure.horizontalAdvance(r.date));
        g.drawText(QPointF(xDate, y), r.date);
        g.setFont(grasse);
        g.drawText(QPointF(570, y), r.pointage);
    }
}

FenetreMeilleursJoueurs& MeilleursJoueurs() {
    return FenetreUnique<FenetreMeilleursJoueurs>();
}
