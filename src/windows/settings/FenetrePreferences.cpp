#include "windows/settings/FenetrePreferences.h"

#include "core/BaseJoueurs.h"
#include "core/Localisation.h"
#include "core/Sons.h"
#include "core/Utilites.h"
#include "windows/commun/Apparence.h"
#include "windows/commun/HoteAuxiliaires.h"
#include "windows/settings/ApercusCartes.h"
#include "windows/settings/ControleSegmente.h"
#include "windows/settings/PastilleCouleur.h"
#include "windows/table/CouleurTexte.h"
#include "windows/table/PrechargementFeuilles.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

using BaseJoueurs::Reglage;

namespace {

const FenetreAuxiliaire::Modele kModele = {
    .cadre = FenetreAuxiliaire::Cadre::Document,
    .taille = {700, 720},
    .teinte = 15,
    .musique = std::nullopt,
    .stoperEffets = false,
};

// The marked swatch's border: 3 wide when the window opens, 4 after a click.
const QColor kBordureMarquee(0xFF, 0xFF, 0xFF);
constexpr int kBordureOuverture = 3;
constexpr int kBordureClic = 4;

QLabel* Etiquette(QWidget* parent, const char* nom, const QString& texte, const QRect& geometrie,
                  Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QLatin1String(nom));
    l->setGeometry(geometrie);
    l->setAlignment(alignement);
    return l;
}

QCheckBox* CaseACocher(QWidget* parent, const char* nom, const QString& texte,
                       const QRect& geometrie, bool cochee) {
    auto* c = new QCheckBox(texte, parent);
    c->setObjectName(QLatin1String(nom));
    c->setGeometry(geometrie);
    c->setChecked(cochee);
    return c;
}

QFrame* Separateur(QWidget* parent, const char* nom, const QRect& geometrie) {
    auto* s = new QFrame(parent);
    s->setObjectName(QLatin1String(nom));
    s->setFrameShape(QFrame::HLine);
    s->setFrameShadow(QFrame::Sunken);
    s->setGeometry(geometrie);
    return s;
}

// A volume from 1 to 100 that reports its value when the thumb is let go, not while it moves.
QSlider* Volume(QWidget* parent, const char* nom, const QRect& geometrie) {
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QLatin1String(nom));
    s->setGeometry(geometrie);
    s->setRange(1, 100);
    s->setValue(100);
    s->setSingleStep(1);
    s->setPageStep(10);
    s->setTracking(false);
    s->setTickPosition(QSlider::NoTicks);
    s->setToolTip(Localisation::kVolume());
    return s;
}

// Segments "1" to "n", each `largeur` wide, none selected.
ControleSegmente* Segments(QWidget* parent, const char* nom, QPoint position, int n, int largeur) {
    auto* s = new ControleSegmente(QLatin1String(nom), parent);
    s->move(position);
    s->resize(s->width(), 24);
    for (int k = 1; k <= n; ++k)
        s->Ajouter(QString::number(k), largeur);
    s->AjusterTaille();
    return s;
}

} // namespace

FenetrePreferences::FenetrePreferences()
    : FenetreAuxiliaire(QStringLiteral("Preferences"), Localisation::kPreferences(), kModele) {
    CreateControls();
    BrancherControles();
    // Once the game has left the table its profile is no longer the one the player looks at.
    Table().SurRetourPanneau(this, [this] { close(); });
}

const std::array<QColor, 10>& FenetrePreferences::CouleursFond() {
    static const std::array<QColor, 10> couleurs = {
        kCouleurTableParDefaut,   QColor(0x00, 0x33, 0x33), QColor(0x33, 0x33, 0x00),
        QColor(0x66, 0x33, 0x00), QColor(0x66, 0x00, 0x00), QColor(0x66, 0x00, 0x33),
        QColor(0x33, 0x00, 0x33), QColor(0x00, 0x00, 0x55), QColor(0x00, 0x33, 0x66),
        QColor(0x22, 0x22, 0x22)};
    return couleurs;
}

// Built in this order so that each control lies above those before it: the sub-card box covers
// the face preview's empty lower-left corner.
void FenetrePreferences::CreateControls() {
    using namespace Localisation;
    mDos = Etiquette(this, "lDos", kDosCarte(), {20, 20, 330, 20});
    mDosCarte = new ApercuCartes(QStringLiteral("cDosCarte"), this);
    mDosCarte->setGeometry(20, 78, 135, 206);
    mFacade = Etiquette(this, "lFacade", kFacadeCarte(), {350, 20, 330, 20},
                        Qt::AlignRight | Qt::AlignVCenter);
    mFacadeCartes = new ApercuCartes(QStringLiteral("cFacadeCartes"), this);
    mFacadeCartes->setGeometry(230, 78, 450, 272);
    mAfficherSousCartes =
        CaseACocher(this, "cbAfficherSousCartes", kAfficherSousCartes(), {20, 331, 287, 20}, true);
    mSeparateur3 = Separateur(this, "sSeparateur3", {20, 644, 660, 4});
    mEnumererCartesJouees = CaseACocher(this, "cbEnumererCartesJouees", kEnumererCartesJouees(),
                                        {20, 660, 660, 20}, false);
    mSeparateur2 = Separateur(this, "sSeparateur2", {20, 483, 660, 4});
    mSonPrincipal = CaseACocher(this, "cbSonPrincipal", kSonPrincipal(), {20, 499, 160, 20}, true);
    mEffetsSonores = Etiquette(this, "lEffetsSonores", kEffetsSonores(), {192, 499, 488, 20});
    mVolumeEffetsSonores = Volume(this, "sVolumeEffetsSonores", {192, 531, 488, 23});
    mSonsOiseaux =
        CaseACocher(this, "cbSonsOiseaux", kSonsOiseauxFerme(), {192, 566, 488, 20}, true);
    mVolumeAnimaux = Volume(this, "sVolumeAnimaux", {192, 609, 488, 23});
    mCouleurFond = Etiquette(this, "lCouleurFond", kCouleurDeFond(), {20, 379, 660, 20});
    for (int i = 0; i < 10; ++i) {
        mPastilles[i] = new PastilleCouleur(i, CouleursFond()[i], this);
        mPastilles[i]->setGeometry(20 + 66 * i, 411, 66, 50);
    }
    mSeparateur1 = Separateur(this, "sSeparateur1", {20, 363, 660, 4});
    mDosCartes = Segments(this, "scDosCartes", {18, 52}, 8, 16);
    mEnumererDetails = Etiquette(this, "lEnumererDetails", kEnumererDetails(), {40, 681, 640, 16});
    // Sized as every text of the game is, so that the note stays smaller than the box it explains
    // whatever the platform's own size.
    mEnumererDetails->setFont(Apparence::Police(QStringLiteral("System"), 10));
    mFacadesCartes = Segments(this, "scFacadesCartes", {228, 52}, 4, 17);

    setTabOrder(mAfficherSousCartes, mSonPrincipal);
    setTabOrder(mSonPrincipal, mVolumeEffetsSonores);
    setTabOrder(mVolumeEffetsSonores, mSonsOiseaux);
    setTabOrder(mSonsOiseaux, mVolumeAnimaux);
    setTabOrder(mVolumeAnimaux, mEnumererCartesJouees);
}

// Only the player's own actions reach the handlers: a click on a box or a segment, a slider
// let go or stepped from the keyboard. The values shown at opening are set without them.
void FenetrePreferences::BrancherControles() {
    mDosCarte->Paint = [](QPainter& g) { ApercusCartes::DessinerDos(g, Table().Etat().CND); };
    mFacadeCartes->Paint = [](QPainter& g) {
        ApercusCartes::DessinerFacades(g, Table().Etat().CNF);
    };
    connect(mDosCartes, &ControleSegmente::Action, this, &FenetrePreferences::scDosCartes_Action);
    connect(mFacadesCartes, &ControleSegmente::Action, this,
            &FenetrePreferences::scFacadesCartes_Action);
    // A face set is a sheet of its own, long to read: it is read while the pointer comes to it.
    connect(mFacadesCartes, &ControleSegmente::Survol, this,
            [this](int segment) { PrechargementFeuilles::PrechargerFacades(this, segment + 1); });
    connect(mAfficherSousCartes, &QCheckBox::clicked, this,
            &FenetrePreferences::cbAfficherSousCartes_Action);
    connect(mEnumererCartesJouees, &QCheckBox::clicked, this,
            &FenetrePreferences::cbEnumererCartesJouees_Action);
    connect(mSonPrincipal, &QCheckBox::clicked, this, &FenetrePreferences::cbSonPrincipal_Action);
    connect(mVolumeEffetsSonores, &QSlider::valueChanged, this,
            &FenetrePreferences::sVolumeEffetsSonores_ValueChanged);
    connect(mSonsOiseaux, &QCheckBox::clicked, this, &FenetrePreferences::cbSonsOiseaux_Action);
    connect(mVolumeAnimaux, &QSlider::valueChanged, this,
            &FenetrePreferences::sVolumeAnimaux_ValueChanged);
    for (PastilleCouleur* pastille : mPastilles)
        connect(pastille, &PastilleCouleur::MouseDown, this,
                &FenetrePreferences::cCouleurFond_MouseDown);
}

void FenetrePreferences::Charger() {
    const EtatJeu& e = Table().Etat();
    mNoj = e.IDJ;
    ColorerTextes(); // on the background the opening has just tinted
    mDosCartes->Selectionner(ApercusCartes::NumeroAffiche(e.CND, 8) - 1);
    mFacadesCartes->Selectionner(ApercusCartes::NumeroAffiche(e.CNF, 4) - 1);
    mAfficherSousCartes->setChecked(e.CSV);
    // The list of played cards changes the record of the game: it may be switched only while
    // the game has hardly begun, as judged now, whatever happens while the window stays open.
    const bool debutDePartie = e.NR == 1 && e.CT > 0 && e.CT < 5;
    mEnumererCartesJouees->setChecked(e.ECJ);
    mEnumererCartesJouees->setEnabled(debutDePartie);
    mEnumererDetails->setVisible(debutDePartie);
    mSonPrincipal->setChecked(e.SP);
    {
        const QSignalBlocker effets(mVolumeEffetsSonores), oiseaux(mVolumeAnimaux);
        mVolumeEffetsSonores->setValue(e.VES);
        mVolumeAnimaux->setValue(e.VA);
    }
    mVolumeEffetsSonores->setEnabled(e.SP);
    mSonsOiseaux->setChecked(e.SA);
    mSonsOiseaux->setEnabled(e.SP);
    mVolumeAnimaux->setEnabled(e.SP && e.SA);
    MarquerCouleurTable(e.FEC);
}

void FenetrePreferences::MarquerCouleurTable(const QColor& fec) {
    for (PastilleCouleur* pastille : mPastilles) {
        pastille->DefinirCouleursBordure(kBordureMarquee, kBordureMarquee);
        pastille->DefinirLargeurBordure(
            pastille->Remplissage().rgb() == fec.rgb() ? kBordureOuverture : 0);
    }
}

bool FenetrePreferences::Enregistrer(BaseJoueurs::Reglage reglage, const QVariant& valeur) const {
    return BaseJoueurs::SQLEnregistrerReglage(mNoj, reglage, valeur);
}

// Black where it reads well on the window's background, else white: several of the table
// colours, tinted, are too dark for black.
void FenetrePreferences::ColorerTextes() {
    QPalette p = palette();
    const QColor texte = Utilites::TexteLisible(CouleurFond());
    for (const auto groupe : {QPalette::Active, QPalette::Inactive})
        p.setColor(groupe, QPalette::WindowText, texte);
    setPalette(p);
}

// --- The player's changes: each stored first, then applied to the table ------------------------
// A change the database does not keep is not made: the control shows the stored value again, the
// table is left as it was, and no sound says that something changed.

void FenetrePreferences::scDosCartes_Action(int segment) {
    EtatJeu& e = Table().Etat();
    if (!Table().ModifierDosCartes(segment + 1)) { // stores the column first
        mDosCartes->Selectionner(ApercusCartes::NumeroAffiche(e.CND, 8) - 1);
        return;
    }
    e.CND = segment + 1;
    Utilites::JouerSon(e.SP, Effet::ReglageOuSaisie);
    mDosCarte->update();
}

void FenetrePreferences::scFacadesCartes_Action(int segment) {
    EtatJeu& e = Table().Etat();
    if (!Table().ModifierFacadesCartes(segment + 1)) { // stores the column first
        mFacadesCartes->Selectionner(ApercusCartes::NumeroAffiche(e.CNF, 4) - 1);
        return;
    }
    e.CNF = segment + 1;
    Utilites::JouerSon(e.SP, Effet::ReglageOuSaisie);
    mFacadeCartes->update();
}

void FenetrePreferences::cbAfficherSousCartes_Action() {
    EtatJeu& e = Table().Etat();
    if (!Enregistrer(Reglage::CSV, mAfficherSousCartes->isChecked())) {
        mAfficherSousCartes->setChecked(e.CSV);
        return;
    }
    e.CSV = mAfficherSousCartes->isChecked();
    Utilites::JouerSon(e.SP, Effet::ReglageOuSaisie);
    Table().RepeindreTable(); // the next paint lays the table out for the new choice
}

void FenetrePreferences::cbEnumererCartesJouees_Action() {
    EtatJeu& e = Table().Etat();
    if (!Enregistrer(Reglage::ECJ, mEnumererCartesJouees->isChecked())) {
        mEnumererCartesJouees->setChecked(e.ECJ);
        return;
    }
    e.ECJ = mEnumererCartesJouees->isChecked();
    Utilites::JouerSon(e.SP, Effet::ReglageOuSaisie);
}

void FenetrePreferences::cbSonPrincipal_Action() {
    EtatJeu& e = Table().Etat();
    if (!Enregistrer(Reglage::SP, mSonPrincipal->isChecked())) {
        mSonPrincipal->setChecked(e.SP);
        return;
    }
    e.SP = mSonPrincipal->isChecked();
    // The bird volume follows the main sound alone here, whatever the bird sounds.
    mVolumeEffetsSonores->setEnabled(e.SP);
    mSonsOiseaux->setEnabled(e.SP);
    mVolumeAnimaux->setEnabled(e.SP);
    Table().MontrerBoutonSon(e.SP);
    if (!e.SP)
        Table().tAnimaux().SetMode(Minuterie::Mode::Off);
    else if (e.SA)
        Table().tAnimaux().SetMode(Minuterie::Mode::Multiple); // with the pause it holds
    Utilites::JouerSon(e.SP, Effet::ReglageOuSaisie);
}

void FenetrePreferences::sVolumeEffetsSonores_ValueChanged() {
    EtatJeu& e = Table().Etat();
    if (!Enregistrer(Reglage::VES, mVolumeEffetsSonores->value())) {
        const QSignalBlocker silence(mVolumeEffetsSonores);
        mVolumeEffetsSonores->setValue(e.VES);
        return;
    }
    e.VES = mVolumeEffetsSonores->value();
    Table().ReglerVolumeEffetsSonores(e.VES);
}

void FenetrePreferences::cbSonsOiseaux_Action() {
    EtatJeu& e = Table().Etat();
    if (!Enregistrer(Reglage::SA, mSonsOiseaux->isChecked())) {
        mSonsOiseaux->setChecked(e.SA);
        return;
    }
    e.SA = mSonsOiseaux->isChecked();
    Utilites::JouerSon(e.SP, Effet::ReglageOuSaisie);
    if (e.SA && e.SP) {
        Table().DemarrerBruitage();
        mVolumeAnimaux->setEnabled(true);
    } else {
        mVolumeAnimaux->setEnabled(false);
        Table().tAnimaux().SetMode(Minuterie::Mode::Off);
    }
}

void FenetrePreferences::sVolumeAnimaux_ValueChanged() {
    EtatJeu& e = Table().Etat();
    if (!Enregistrer(Reglage::VA, mVolumeAnimaux->value())) {
        const QSignalBlocker silence(mVolumeAnimaux);
        mVolumeAnimaux->setValue(e.VA);
        return;
    }
    e.VA = mVolumeAnimaux->value();
    Table().ReglerVolumeAnimaux(e.VA);
}

bool FenetrePreferences::cCouleurFond_MouseDown(int index) {
    const QColor couleur = mPastilles.at(index)->Remplissage();
    if (!Enregistrer(Reglage::FEC, CouleurTexte::Ecrire(couleur)))
        return true; // the swatches keep their marks
    for (PastilleCouleur* pastille : mPastilles)
        pastille->DefinirLargeurBordure(0);
    mPastilles.at(index)->DefinirLargeurBordure(kBordureClic);
    EtatJeu& e = Table().Etat();
    Utilites::JouerSon(e.SP, Effet::ReglageOuSaisie);
    e.FEC = couleur;
    Table().AppliquerCouleurTable(e.FEC);
    // The table and the round badge paint the colour themselves.
    Table().RepeindreTable();
    Table().RepeindreRound();
    DefinirCouleurFond(Utilites::Teinte(e.FEC, 20));
    ColorerTextes();
    return true;
}

FenetrePreferences& Preferences() {
    return FenetreUnique<FenetrePreferences>();
}
