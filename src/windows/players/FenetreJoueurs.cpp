#include "windows/players/FenetreJoueurs.h"

#include "core/App.h"
#include "core/BaseJoueurs.h"
#include "core/EtatJeu.h"
#include "core/Images.h"
#include "core/Jeu.h"
#include "core/Localisation.h"
#include "core/Sons.h"
#include "core/UtilitesPList.h"
#include "table/Dessin.h"
#include "table/Joueur.h"
#include "windows/commun/Apparence.h"
#include "windows/commun/HoteAuxiliaires.h"
#include "windows/players/NomsJoueurs.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyleHints>

namespace {

const FenetreAuxiliaire::Modele kModele = {
    .cadre = FenetreAuxiliaire::Cadre::Document,
    .taille = {600, 550},
    .teinte = -15,
    .musique = std::nullopt,
    .stoperEffets = false,
};

// The rows' geometry: row k lies 55 * k pixels below row 0.
constexpr int kPas = 55;
constexpr QRect kIcone(20, 50, 40, 40);
constexpr QRect kPrenom(79, 60, 220, 22);
constexpr QRect kNom(312, 60, 220, 22);
constexpr QRect kMessage(79, 85, 453, 18);
constexpr QRect kBouton(550, 56, 30, 30);

QFont Police(const QString& famille, int taille, bool gras) {
    QFont police = Apparence::Police(famille, taille);
    police.setBold(gras);
    return police;
}

// A single-line label in white, centred, on the window's background.
QLabel* Etiquette(const QString& nom, const QString& texte, const QRect& ou, const QFont& police,
                  QWidget* parent) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setGeometry(ou);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->setFont(police);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    return l;
}

QRect Rangee(const QRect& r0, int k) {
    return r0.translated(0, kPas * k);
}

// The database's answers: true only when the profile was stored, or deleted with its results.
bool StockerProfil(int noj, const QString& prenom, const QString& nom) {
    return Utilites::SQLEnregistrerJoueur(BaseJoueurs::NouveauProfil(noj, prenom, nom));
}

bool EffacerProfil(int noj) {
    return Utilites::SQLSupprimerJoueur(noj);
}

bool EstRetour(const QKeyEvent& touche) {
    return touche.key() == Qt::Key_Return || touche.key() == Qt::Key_Enter;
}

} // namespace

FenetreJoueurs::FenetreJoueurs()
    : FenetreAuxiliaire(QStringLiteral("Joueurs"), Localisation::kJoueurs(), kModele) {
    CreateControls();
    OuvrirControles();
    // A game that ends under the window no longer holds its profile: its button comes back, as
    // a countdown's end would bring it back.
    Table().SurRetourPanneau(this, [this] {
        if (mDelaisSuppression.GetMode() == Minuterie::Mode::Off)
            RestaurerBoutons();
    });
}

void FenetreJoueurs::CreateControls() {
    const QFont titre = Police(QStringLiteral("System"), 16, true);
    mPrenom = Etiquette(QStringLiteral("lPrenom"), Localisation::kPrenom(), QRect(79, 20, 222, 20),
                        titre, this);
    mNom = Etiquette(QStringLiteral("lNom"), Localisation::kNomDeFamille(), QRect(313, 20, 220, 20),
                     titre, this);
    for (int k = 0; k < kRangees; ++k) {
        const size_t i = static_cast<size_t>(k);
        mIcones[i] = new IconeJoueur(QStringLiteral("cIconJoueur%1").arg(k), k, this);
        mIcones[i]->setGeometry(Rangee(kIcone, k));
        mPrenoms[i] = new ChampNom(QStringLiteral("tfPrenom%1").arg(k), k, this);
        mPrenoms[i]->setGeometry(Rangee(kPrenom, k));
        mNoms[i] = new ChampNom(QStringLiteral("tfNom%1").arg(k), k, this);
        mNoms[i]->setGeometry(Rangee(kNom, k));
        mMessages[i] =
            Etiquette(QStringLiteral("lMessage%1").arg(k), QString(), Rangee(kMessage, k),
                      Police(QStringLiteral("System"), 12, false), this);
        mBoutons[i] = new BoutonRangee(QStringLiteral("cValidationSupprimer%1").arg(k), k, this);
        mBoutons[i]->setGeometry(Rangee(kBouton, k));
        BrancherRangee(k);
    }
    // Only the name fields take the focus, row by row, the first name before the last name.
    for (int k = 0; k < kRangees; ++k) {
        setTabOrder(tfPrenom(k), tfNom(k));
        if (k + 1 < kRangees)
            setTabOrder(tfNom(k), tfPrenom(k + 1));
    }
    mDelaisSuppression.SetPeriod(1000);
    mDelaisSuppression.SetAction([this] { tDelaisSuppression_Action(); });
}

void FenetreJoueurs::BrancherRangee(int k) {
    connect(tfPrenom(k), &QLineEdit::textChanged, this,
            [this, k] { tfPrenom_TextChange(*tfPrenom(k)); });
    connect(tfNom(k), &QLineEdit::textChanged, this, [this, k] { tfNom_TextChange(*tfNom(k)); });
    connect(tfPrenom(k), &ChampNom::KeyDown, this, &FenetreJoueurs::tfPrenom_KeyDown);
    connect(tfNom(k), &ChampNom::KeyDown, this, &FenetreJoueurs::tfNom_KeyDown);
    cIconJoueur(k)->Paint = [this](IconeJoueur& icone, QPainter& g) {
        cIconJoueur_Paint(icone, g);
    };
    BoutonRangee* b = cValidationSupprimer(k);
    connect(b, &BoutonImage::MouseEnter, this, [this, b] { cValidationSupprimer_MouseEnter(*b); });
    connect(b, &BoutonImage::MouseExit, this, [this, b] { cValidationSupprimer_MouseExit(*b); });
    connect(b, &BoutonImage::MouseDown, this,
            [this, b](ulong instant) { cValidationSupprimer_MouseDown(*b, instant); });
}

// The headings in capitals and, with the row messages, in the text font; the name fields keep
// the platform's font.
void FenetreJoueurs::OuvrirControles() {
    for (QLabel* titre : {mPrenom, mNom}) {
        titre->setText(titre->text().toUpper());
        titre->setFont(Police(App().PC1, 16, true));
    }
    for (QLabel* message : mMessages)
        message->setFont(Police(App().PC1, 12, false));
}

// --- Opening and closing ---------------------------------------------------------------------

void FenetreJoueurs::Charger() {
    const auto profils = BaseJoueurs::SQLLireSessions();
    if (!profils)
        return; // every row stays empty and editable
    for (const BaseJoueurs::LigneSessions& p : *profils)
        if (p.NOJ >= 0 && p.NOJ < kRangees) // another number cannot come from this window
            RemplirRangee(p.NOJ, p.PJ, p.NJ);
}

void FenetreJoueurs::Ouvert() {
    CurseurSurProchainJoueur();
}

void FenetreJoueurs::Ferme() {
    Table().SQLCreerSessions();
    Table().RepeindreTable();
}

void FenetreJoueurs::RemplirRangee(int k, const QString& prenom, const QString& nom) {
    tfPrenom(k)->Remplir(prenom);
    tfNom(k)->Remplir(nom);
    tfPrenom(k)->setReadOnly(true);
    tfNom(k)->setReadOnly(true);
    cIconJoueur(k)->update();
    cValidationSupprimer(k)->DefinirImage(&iSupprimerOff);
    cValidationSupprimer(k)->setHidden(CacheCommeProfilCourant(k));
}

// --- Row state ---------------------------------------------------------------------------------

bool FenetreJoueurs::PrenomNomValide(int k) const {
    return !tfPrenom(k)->text().trimmed().isEmpty() && !tfNom(k)->text().trimmed().isEmpty();
}

FenetreJoueurs::Etat FenetreJoueurs::EtatRangee(int k) const {
    if (tfNom(k)->isReadOnly())
        return Etat::Enregistree;
    return PrenomNomValide(k) ? Etat::Complete : Etat::Incomplete;
}

// The profile a game is being played with cannot be deleted under it.
bool FenetreJoueurs::CacheCommeProfilCourant(int k) const {
    const EtatJeu& e = Jeu().Etat();
    return ProfilChoisi(e) && e.IDJ == k && EtatRangee(k) == Etat::Enregistree;
}

void FenetreJoueurs::CurseurSurProchainJoueur() {
    for (int k = 0; k < kRangees; ++k) {
        if (!PrenomNomValide(k)) {
            Utilites::JouerSon(Jeu().Etat().SP, Effet::ReglageOuSaisie);
            tfPrenom(k)->setFocus();
            return;
        }
    }
}

// --- Typing ------------------------------------------------------------------------------------

void FenetreJoueurs::ImageSelonTexte(const ChampNom& champ) {
    BoutonRangee* b = cValidationSupprimer(champ.Index);
    if (!PrenomNomValide(champ.Index))
        b->DefinirImage(nullptr);
    else
        b->DefinirImage(champ.isReadOnly() ? &iSupprimerOff : &iValiderOff);
}

void FenetreJoueurs::tfPrenom_TextChange(ChampNom& champ) {
    ImageSelonTexte(champ);
}

void FenetreJoueurs::tfNom_TextChange(ChampNom& champ) {
    ImageSelonTexte(champ);
}

bool FenetreJoueurs::tfPrenom_KeyDown(ChampNom& champ, const QKeyEvent& touche) {
    if (EstRetour(touche)) {
        Utilites::JouerSon(Jeu().Etat().SP, Effet::ReglageOuSaisie);
        tfNom(champ.Index)->setFocus();
    }
    return false;
}

bool FenetreJoueurs::tfNom_KeyDown(ChampNom& champ, const QKeyEvent& touche) {
    if (EstRetour(touche) && EtatRangee(champ.Index) == Etat::Complete)
        EnregistrerRangee(champ.Index);
    return false;
}

// The names are stored first: a row that the database refused stays exactly as it was, and
// nothing is shown as saved that is not stored.
void FenetreJoueurs::EnregistrerRangee(int k) {
    const QString prenom = NomsJoueurs::CasseTitre(tfPrenom(k)->text().trimmed());
    const QString nom = NomsJoueurs::CasseTitre(tfNom(k)->text().trimmed());
    if (!StockerProfil(k, prenom, nom))
        return;
    tfPrenom(k)->Remplir(prenom);
    tfNom(k)->Remplir(nom);
    tfPrenom(k)->setReadOnly(true);
    tfNom(k)->setReadOnly(true);
    cValidationSupprimer(k)->DefinirImage(&iSupprimerOff);
    cIconJoueur(k)->update();
    CurseurSurProchainJoueur();
}

// --- The initials icon -------------------------------------------------------------------------

void FenetreJoueurs::cIconJoueur_Paint(IconeJoueur& icone, QPainter& g) {
    const int k = icone.Index;
    if (!PrenomNomValide(k))
        return; // the window's background shows through
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(255, 255, 255, qRound(255 * 0.43)));
    g.drawEllipse(QRectF(0, 0, icone.width(), icone.height()));
    const QFont police = Dessin::Police(App().PC1, 20, g.device());
    const QFontMetricsF mesure(police, g.device());
    const QString initiales =
        Joueur::Initiales(tfPrenom(k)->text().trimmed(), tfNom(k)->text().trimmed());
    g.setFont(police);
    g.setPen(Qt::white);
    g.drawText(QPoint(20 - static_cast<int>(mesure.horizontalAdvance(initiales) / 2),
                      17 + static_cast<int>(mesure.ascent() / 2)),
               initiales);
}

// --- The row's button ----------------------------------------------------------------------------

void FenetreJoueurs::cValidationSupprimer_MouseEnter(BoutonRangee& bouton) {
    Survoler(bouton, true);
}

void FenetreJoueurs::cValidationSupprimer_MouseExit(BoutonRangee& bouton) {
    Survoler(bouton, false);
}

// The button under the pointer (dessus) or not: its picture and cursor by the row's state.
void FenetreJoueurs::Survoler(BoutonRangee& bouton, bool dessus) {
    switch (EtatRangee(bouton.Index)) {
    case Etat::Enregistree:
        bouton.setCursor(Qt::PointingHandCursor);
        bouton.DefinirImage(dessus ? &iSupprimerOn : &iSupprimerOff);
        break;
    case Etat::Complete:
        bouton.setCursor(Qt::PointingHandCursor);
        bouton.DefinirImage(dessus ? &iValiderOn : &iValiderOff);
        break;
    case Etat::Incomplete:
        bouton.setCursor(Qt::ArrowCursor);
        bouton.DefinirImage(nullptr);
        break;
    }
}

// The second press of a double-click is no click of its own: it neither confirms the deletion
// that the first press started nor starts one on the row that the first press saved.
bool FenetreJoueurs::cValidationSupprimer_MouseDown(BoutonRangee& bouton, ulong instant) {
    const int k = bouton.Index;
    if (SuiteDuClic(k, instant))
        return true;
    mDernierClic = {k, instant};
    switch (EtatRangee(k)) {
    case Etat::Enregistree:
        Utilites::JouerSon(Jeu().Etat().SP, Effet::SonActiveOuSuppression);
        if (mDelaisSuppression.GetMode() == Minuterie::Mode::Off)
            DemarrerDecompte(k);
        else
            SupprimerProfil(mIndexSuppression); // only the waiting row's button is shown
        break;
    case Etat::Complete:
        EnregistrerRangee(k);
        break;
    case Etat::Incomplete:
        break;
    }
    return true;
}

// Within the platform's double-click interval of the last click on the same row's button.
bool FenetreJoueurs::SuiteDuClic(int k, ulong instant) const {
    const auto intervalle = ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    return instant != 0 && mDernierClic.instant != 0 && mDernierClic.rangee == k &&
           instant - mDernierClic.instant < intervalle; // an earlier instant is a new click
}

// --- Deleting ------------------------------------------------------------------------------------

void FenetreJoueurs::DemarrerDecompte(int k) {
    mChrono = 9;
    mIndexSuppression = k;
    lMessage(k)->setText(NomsJoueurs::MessageDecompte(10));
    mDelaisSuppression.SetMode(Minuterie::Mode::Multiple);
    for (int i = 0; i < kRangees; ++i)
        if (i != k)
            cValidationSupprimer(i)->hide();
}

void FenetreJoueurs::tDelaisSuppression_Action() {
    if (mIndexSuppression < 0)
        return; // no deletion was ever started
    if (mChrono != 0) {
        lMessage(mIndexSuppression)->setText(NomsJoueurs::MessageDecompte(mChrono));
        --mChrono;
        return;
    }
    mDelaisSuppression.SetMode(Minuterie::Mode::Off);
    lMessage(mIndexSuppression)->clear();
    RestaurerBoutons();
}

// The profile and its results are deleted first: when the database refuses, the row stays as
// it was, still waiting for its confirmation.
void FenetreJoueurs::SupprimerProfil(int x) {
    if (!EffacerProfil(x))
        return;
    mDelaisSuppression.SetMode(Minuterie::Mode::Off);
    lMessage(x)->clear();
    tfPrenom(x)->clear();
    tfNom(x)->clear();
    tfPrenom(x)->setReadOnly(false);
    tfNom(x)->setReadOnly(false);
    cIconJoueur(x)->update();
    cValidationSupprimer(x)->DefinirImage(nullptr);
    CurseurSurProchainJoueur();
    RestaurerBoutons();
}

void FenetreJoueurs::RestaurerBoutons() {
    for (int k = 0; k < kRangees; ++k)
        cValidationSupprimer(k)->setHidden(CacheCommeProfilCourant(k));
}

FenetreJoueurs& Joueurs() {
    return FenetreUnique<FenetreJoueurs>();
}
