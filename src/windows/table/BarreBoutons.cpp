#include "windows/table/BarreBoutons.h"

#include "core/EtatJeu.h"
#include "core/Images.h"
#include "core/Localisation.h"

namespace {

struct Modele {
    const char* nom;
    BoutonImage::Image initiale; // the picture the button is created with
    BoutonImage::Image repos;
    BoutonImage::Image survol;
    QString (*bulle)(const QString&);
};

// In bar order, top to bottom. The sound button's pictures are chosen by the main sound when the
// pointer comes and goes; the preferences button starts on its neutral picture.
const std::array<Modele, GeometrieJeu::kNombreBoutons> kModeles = {{
    {"cJoueurs", iJoueursOff, iJoueursOff, iJoueursOn, Localisation::kJoueurs},
    {"cTop", iTopOff, iTopOff, iTopOn, Localisation::kMeilleursJoueurs},
    {"cStatistiques", iStatOff, iStatOff, iStatOn, Localisation::kStatistiques},
    {"cSon", iAvecSonOff, iAvecSonOff, iAvecSonOn, Localisation::kSonPrincipal},
    {"cPreferences", iPreferences, iPreferencesOff, iPreferencesOn, Localisation::kPreferences},
    {"cLivre", iLivreOff, iLivreOff, iLivreOn, Localisation::kCommentJouer},
    {"cAPropos", iAProposOff, iAProposOff, iAProposOn, Localisation::kAPropos},
}};

} // namespace

BarreBoutons::BarreBoutons(EtatJeu& etat, QWidget* parent) : mEtat(etat) {
    // Created in the window's historical order (about first, players last); placement is by
    // index, so the order only decides which widget is stacked above which.
    for (int k : {GeometrieJeu::kAPropos, GeometrieJeu::kLivre, GeometrieJeu::kPreferences,
                  GeometrieJeu::kStatistiques, GeometrieJeu::kSon, GeometrieJeu::kTop,
                  GeometrieJeu::kJoueurs}) {
        const Modele& m = kModeles[k];
        auto* b =
            new BoutonImage(QString::fromLatin1(m.nom), m.initiale, m.bulle(QString()), parent);
        const auto bouton = static_cast<GeometrieJeu::Bouton>(k);
        QObject::connect(b, &BoutonImage::MouseEnter, b,
                         [this, bouton] { Survoler(bouton, true); });
        QObject::connect(b, &BoutonImage::MouseExit, b,
                         [this, bouton] { Survoler(bouton, false); });
        mBoutons[k] = b;
    }
}

void BarreBoutons::Placer(const GeometrieJeu::Disposition& d) {
    for (int k = 0; k < GeometrieJeu::kNombreBoutons; ++k)
        mBoutons[k]->setGeometry(d.boutons[k]);
}

void BarreBoutons::MontrerSon(bool sp, bool survole) {
    BoutonImage::Image image =
        sp ? (survole ? iAvecSonOn : iAvecSonOff) : (survole ? iSansSonOn : iSansSonOff);
    mBoutons[GeometrieJeu::kSon]->DefinirImage(image);
}

void BarreBoutons::MontrerPreferencesNeutre() {
    mBoutons[GeometrieJeu::kPreferences]->DefinirImage(iPreferences);
}

void BarreBoutons::MontrerPreferences() {
    mBoutons[GeometrieJeu::kPreferences]->DefinirImage(iPreferencesOff);
}

void BarreBoutons::Survoler(GeometrieJeu::Bouton k, bool dessus) {
    BoutonImage* b = mBoutons[k];
    // While no profile is chosen the preferences button is inert: no finger, no picture change.
    if (k == GeometrieJeu::kPreferences && !ProfilChoisi(mEtat))
        return;
    if (dessus)
        b->setCursor(Qt::PointingHandCursor);
    else
        b->setCursor(Qt::ArrowCursor);
    if (k == GeometrieJeu::kSon)
        MontrerSon(mEtat.SP, dessus);
    else
        b->DefinirImage(dessus ? kModeles[k].survol : kModeles[k].repos);
}
