/*
 * Shows seven figures about recorded games, for the profile picked in a combo box or for all of
 * them. The constructor builds the controls and then fills the combo box, whose final selection
 * triggers pmJoueur_Change; that reads the totals and rewrites the right-hand labels. Each row
 * carries its profile number as item data, -1 meaning everyone, so the query depends on that data
 * and not on the row's position.
 */
#include "windows/players/FenetreStatistiques.h"

#include "core/EtatJeu.h"
#include "core/Jeu.h"
#include "core/Localisation.h"
#include "core/ResultatsJoueurs.h"
#include "table/Dessin.h"
#include "table/Joueur.h"
#include "windows/players/Banniere.h"
#include "windows/players/TextesResultats.h"
#include "windows/table/Canevas.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace {

const FenetreAuxiliaire::Modele kModele = {
    .cadre = FenetreAuxiliaire::Cadre::Boite,
    .taille = {600, 500},
    .teinte = -15,
    .musique = Musique::Statistiques,
    .stoperEffets = true,
};

// Rows start at 147 and step by 47, so the seventh sits at 147 + 47 * 6 = 429 and, 35 high, ends
// at 464 in the 500-pixel window.
constexpr int kPremiereLigne = 147;
constexpr int kPasLignes = 47;
const QColor kCouleurTextes(0xFF, 0xCC, 0x99);

QLabel* Etiquette(QWidget* fenetre, const QString& nom, const QString& texte, const QRect& ou,
                  Qt::Alignment alignement) {
    auto* l = new QLabel(texte, fenetre);
    l->setObjectName(nom);
    // The labels' own face at any installed text font; Qt falls back to a near one without it.
    l->setFont(Dessin::Police(QStringLiteral("Trebuchet MS"), 24, l));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kCouleurTextes);
    l->setPalette(p);
    l->setAlignment(alignement | Qt::AlignVCenter);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setGeometry(ou);
    return l;
}

} // namespace

FenetreStatistiques::FenetreStatistiques()
    : FenetreAuxiliaire(QStringLiteral("Statistiques"), Localisation::kStatistiques(), kModele) {
    CreateControls();
    pmJoueur_Open();
}

void FenetreStatistiques::CreateControls() {
    // The order must match that of the strings from TextesResultats::Statistiques and the fixed
    // indices of the label accessors; moving an entry here alone would put figures beside the
    // wrong caption.
    const struct {
        const char* nom;
        QString legende;
    } kLignes[] = {
        {"lPartiesJouees", Localisation::kNombrePartiesJouees()},
        {"lVictoires", Localisation::kNombreDeVictoires()},
        {"lDefaites", Localisation::kNombreDeDefaites()},
        {"lMoyenneDesVictoires", Localisation::kMoyenneDesVictoires()},
        {"lMeilleurPointage", Localisation::kMeilleurPointage()},
        {"lPirePointage", Localisation::kPirePointage()},
        {"lMoyenneDesPointages", Localisation::kMoyenneDesPointages()},
    };
    for (int i = 0; i < 7; ++i) {
        const int y = kPremiereLigne + kPasLignes * i;
        const QString nom = QLatin1String(kLignes[i].nom);
        mLignes[i].G =
            Etiquette(this, nom + u'G', kLignes[i].legende, QRect(20, y, 370, 35), Qt::AlignRight);
        mLignes[i].D =
            Etiquette(this, nom + u'D', QStringLiteral("0"), QRect(410, y, 170, 35), Qt::AlignLeft);
    }

    mTitre = new Canevas(QStringLiteral("cTitre"), this);
    // Drawn over the window's background, which shows round the banner's corners.
    mTitre->setAttribute(Qt::WA_OpaquePaintEvent, false);
    mTitre->setAttribute(Qt::WA_NoSystemBackground, false);
    mTitre->setGeometry(10, 10, 580, 60);
    mTitre->Paint = [this](QPainter& g) { cTitre_Paint(g); };

    mJoueur = new QComboBox(this);
    mJoueur->setObjectName(QStringLiteral("pmJoueur"));
    mJoueur->setGeometry(200, 105, 200, 20);
    // Connected before pmJoueur_Open runs, since the first figures are read through this signal.
    connect(mJoueur, &QComboBox::currentIndexChanged, this, &FenetreStatistiques::pmJoueur_Change);
}

// Looks up the game state on each call, so a repaint picks up a profile chosen or dropped
// meanwhile.
QString FenetreStatistiques::Titre() const {
    const QString titre = ProfilChoisi(Jeu().Etat()) ? Localisation::kVosStatistiques()
                                                     : Localisation::kStatistiques();
    return titre.toUpper();
}

void FenetreStatistiques::cTitre_Paint(QPainter& g) {
    PeindreBanniere(g, mTitre->rect(), mTitre->width(), Titre(), 45);
}

void FenetreStatistiques::pmJoueur_Open() {
    const EtatJeu& e = Jeu().Etat();
    {
        // Filling selects the first row by itself; the choice below is the only one made.
        const QSignalBlocker silence(mJoueur);
        mJoueur->addItem(Localisation::kTousLesJoueurs(), -1);
        if (e.NTJ > 0) {
            mJoueur->insertSeparator(1);
            // NTJ may exceed the slots of Session, so the smaller of the two bounds the loop.
            const int tuiles = std::min<int>(e.NTJ, int(e.Session.size()));
            for (int k = 0; k < tuiles; ++k)
                if (const auto& tuile = e.Session[size_t(k)])
                    mJoueur->addItem(tuile->Nom(), tuile->ID);
        }
        // Cleared while signals are still blocked, so that selecting row 0 below counts as a
        // change. If row 0 stayed current, setCurrentIndex(0) would emit nothing and the figures
        // would not be read.
        mJoueur->setCurrentIndex(-1);
    }
    // Row 0 is everyone and row 1 the separator, so profiles start at row 2. They are matched by
    // number because empty slots are skipped: with only slots 0 and 2 filled, slot 2 stands at row
    // 3.
    int choix = -1;
    if (!ProfilChoisi(e))
        choix = 0;
    else
        for (int i = 2; i < mJoueur->count() && choix < 0; ++i)
            if (mJoueur->itemData(i).toInt() == e.IDJ)
                choix = i;
    // No row for the chosen profile: nothing is selected and the figures keep their "0".
    mJoueur->setCurrentIndex(choix);
}

// An index of -1 means that nothing is selected; the labels then keep what they show.
void FenetreStatistiques::pmJoueur_Change(int index) {
    if (index >= 0)
        SQLCompilerStatistiquesJoueur(mJoueur->itemData(index).toInt());
}

void FenetreStatistiques::SQLCompilerStatistiquesJoueur(int a) {
    // A database or a table that cannot be read shows as no games at all.
    const auto bilan = ResultatsJoueurs::SQLLireBilan(a).value_or(ResultatsJoueurs::BilanParties{});
    // Seven strings for seven rows, so the index stays within mLignes. A total of no games gives
    // "0" three times, then four dashes.
    const auto textes = TextesResultats::Statistiques(bilan);
    for (size_t i = 0; i < textes.size(); ++i)
        mLignes[i].D->setText(textes[i]);
}

FenetreStatistiques& Statistiques() {
    return FenetreUnique<FenetreStatistiques>();
}
