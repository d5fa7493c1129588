/*
 * Builds the game table window, wires its canvases and timers to the Table and Moteur functions,
 * and carries out what the game code asks of it through the JeuHote overrides. The constructor
 * installs the window as the current game and creates the controls; Instance then runs Event_Open,
 * which shows it. Timer and pointer callbacks lead into the game code, which asks for repaints
 * that the canvas performs later from the event loop. mEcran joins the two ends: it works out the
 * region to repaint and is told what each paint on screen covered.
 */
#include "windows/table/FenetreJeu.h"

#include "core/Localisation.h"
#include "core/MinuterieQt.h"
#include "core/Sons.h"
#include "engine/Moteur.h"
#include "opponent/Ordi.h"
#include "table/Table.h"
#include "windows/commun/Apparence.h"
#include "windows/commun/BarMenuJeu.h"
#include "windows/commun/UtilitesFenetres.h"
#include "windows/table/Canevas.h"
#include "windows/table/GeometrieJeu.h"
#include "windows/table/PrechargementFeuilles.h"
#include "windows/table/ZoneCommentaires.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTime>

#include <functional>

namespace {

// The window made by Instance; the destructor resets it to null, so Instance can build another
// afterwards.
FenetreJeu* gFenetre = nullptr;

// The window's content: it lays the controls out by hand from the window's geometry rules at
// every size change, live resizing included.
class ContenuJeu : public QWidget {
public:
    explicit ContenuJeu(QWidget* parent) : QWidget(parent) {}
    std::function<void()> Resized;

protected:
    void resizeEvent(QResizeEvent*) override {
        if (Resized)
            Resized();
    }
};

// Period of mAnimations from construction until Event_Open replaces it with the one below.
constexpr int kPeriodeAnimationsCreation = 20;
constexpr int kPeriodeAnimationsOuverte = 15;

} // namespace

FenetreJeu::FenetreJeu() : FenetreJeu([] { return std::make_unique<MinuterieQt>(); }) {}

FenetreJeu::FenetreJeu(const FabriqueMinuteries& minuteries)
    : mAnimaux(minuteries()), mAnimations(minuteries()), mDelaisActionJeu(minuteries()) {
    // Installed first because later steps already call game code, such as Moteur::Commenter in
    // OuvrirControles, which reaches the window through JeuHote. Layout must precede
    // CreateControls, whose widgets are children of mContenu, and OuvrirControles needs the
    // comment area made there.
    InstallerJeu(this);
    Layout();
    CreateControls();
    AddMenuHandlers();
    OuvrirControles();
}

FenetreJeu::~FenetreJeu() {
    // The timer actions work on the table, so the timers stop before its controls are deleted.
    mAnimaux->SetMode(Minuterie::Mode::Off);
    mAnimations->SetMode(Minuterie::Mode::Off);
    mDelaisActionJeu->SetMode(Minuterie::Mode::Off);
    // The controls go first, while the bar that handles their events still exists.
    delete takeCentralWidget();
    // Another window may have been installed as the game since, and that one must stay.
    if (JeuInstalle() && &Jeu() == this)
        InstallerJeu(nullptr);
    if (gFenetre == this)
        gFenetre = nullptr;
}

FenetreJeu& FenetreJeu::Instance() {
    if (!gFenetre) {
        // Assigned before Event_Open runs, so a call to Instance during the opening sequence finds
        // this window. While the constructor runs the pointer is still null, so nothing called
        // from there may use Instance.
        gFenetre = new FenetreJeu;
        gFenetre->Event_Open();
    }
    return *gFenetre;
}

void FenetreJeu::Detruire() {
    // The destructor clears the pointer and deleting null does nothing, so a second call has no
    // effect.
    delete gFenetre;
}

void FenetreJeu::Layout() {
    setObjectName(QStringLiteral("Jeu"));
    setWindowTitle(Localisation::kValdrime());
    setMenuBar(BarMenuJeu::Instance());
    setFocusPolicy(Qt::StrongFocus);
    auto* contenu = new ContenuJeu(this);
    contenu->setObjectName(QStringLiteral("Contenu"));
    contenu->setMinimumSize(GeometrieJeu::kLargeurMin, GeometrieJeu::kHauteurMin);
    contenu->setMaximumSize(GeometrieJeu::kLargeurMax, GeometrieJeu::kHauteurMax);
    contenu->setAutoFillBackground(true);
    contenu->setFocusPolicy(Qt::NoFocus);
    // Qt holds back the resize events of a hidden widget until it is shown, so this does not run
    // before CreateControls has made the widgets it places.
    contenu->Resized = [this] { PlacerControles(); };
    mContenu = contenu;
    setCentralWidget(contenu);
    AppliquerCouleurTable(Apparence::kFondInitial);
    resize(GeometrieJeu::kLargeurMin, GeometrieJeu::kHauteurMin);
}

void FenetreJeu::CreateControls() {
    mJeu = new Canevas(QStringLiteral("cJeu"), mContenu);
    mJeu->Paint = [this](QPainter& g) {
        const QRegion& zone = mJeu->ZoneAPeindre();
        Table::cJeu_Paint(g, zone);
        // A change made after the region was asked for is asked for again; the toolkit holds
        // an update asked for during a paint until the event loop's next pass. A grab of the
        // canvas shows nothing on screen.
        if (!mJeu->PeintAilleurs())
            if (const QRegion manquee = mEcran.Peint(zone, mJeu); !manquee.isEmpty())
                mJeu->update(manquee);
        if (!mPremiereImageFaite) {
            mPremiereImageFaite = true;
            PrechargementFeuilles::PrechargerDos(this);
            Sons::LireEffetsDeJeuEnAvance(this);
        }
    };
    mJeu->MouseMove = [this](int x, int y) {
        // The hovered player can change inside cJeu_MouseMove, so the value is kept to compare.
        // With JEC false, going from 2 to 3 preloads the card faces of player 3; staying on 3, or
        // going to -1, preloads nothing.
        const int avant = mEtat.IDJ;
        Table::cJeu_MouseMove(x, y);
        if (!mEtat.JEC && mEtat.IDJ >= 0 && mEtat.IDJ != avant)
            PrechargementFeuilles::PrechargerFacadesDuJoueur(this, mEtat.IDJ);
    };
    mJeu->MouseDown = [this](int x, int y) { cJeu_MouseDown(x, y); };

    mAnimaux->SetPeriod(1000);
    mAnimaux->SetAction([] { Table::tAnimaux_Action(); });
    mAnimations->SetPeriod(kPeriodeAnimationsCreation);
    mAnimations->SetAction([] { Table::tAnimations_Action(); });
    mDelaisActionJeu->SetPeriod(1000);
    mDelaisActionJeu->SetAction([] { Moteur::tDelaisActionJeu_Action(); });

    mBoutons = std::make_unique<BarreBoutons>(mEtat, mContenu);
    mCommentaires = new ZoneCommentaires(mContenu);
    mRound = new Canevas(QStringLiteral("cRound"), mContenu);
    mRound->Paint = [](QPainter& g) { Table::cRound_Paint(g); };
    // Both calls use what was created above: BrancherBoutons needs mBoutons, and PlacerControles
    // touches every control.
    BrancherBoutons();
    PlacerControles();
}

void FenetreJeu::OuvrirControles() {
    mCommentaires->taCommentaires_Open();
    Moteur::Commenter(Salutation::DeLHeure(QTime::currentTime().hour()));
}

void FenetreJeu::Event_Open() {
    InitialiserInterfaceSessions();
    mAnimations->SetPeriod(kPeriodeAnimationsOuverte);
    DefinirValeursOuverture(mEtat);
    // Restoring the maximised window gives a design-size window in the middle of the screen.
    if (const QScreen* ecran = screen()) {
        QRect cadre(QPoint(), size());
        cadre.moveCenter(ecran->availableGeometry().center());
        move(cadre.topLeft());
    }
    // Shown before the tiles are read: the window is mapped while the database's key is still
    // being derived. It is first painted from the event loop, so that frame has the tiles.
    showMaximized();
    SQLCreerSessions();
    activateWindow();
    setFocus();
}

void FenetreJeu::PlacerControles() {
    const GeometrieJeu::Disposition d = GeometrieJeu::Calculer(mContenu->size());
    mJeu->setGeometry(d.cJeu);
    mRound->setGeometry(d.cRound);
    mCommentaires->setGeometry(d.taCommentaires);
    mBoutons->Placer(d);
    // Setting an unchanged geometry repaints nothing by itself, so the full repaint is asked for
    // explicitly.
    mJeu->update();
}

// --- JeuHote plumbing -----------------------------------------------------------------------

int FenetreJeu::LargeurTable() const {
    return mJeu->width();
}

int FenetreJeu::HauteurTable() const {
    return mJeu->height();
}

void FenetreJeu::RepeindreTable() {
    mJeu->update();
}

void FenetreJeu::RepeindreMouvements() {
    // Only the region mEcran reports as changed is repainted, unlike RepeindreTable; the Paint
    // callback later reports back to mEcran what was really covered.
    const QRegion zone = mEcran.ZoneAChanger(mJeu);
    if (!zone.isEmpty())
        mJeu->update(zone);
}

void FenetreJeu::DefinirCurseurTable(Curseur c) {
    if (c == mCurseur)
        return;
    // Remembers the last cursor set here, so repeated requests cost nothing. A cursor set directly
    // on the canvas would leave this value stale, and the early return could then skip a needed
    // change.
    mCurseur = c;
    mJeu->setCursor(c == Curseur::Doigt ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void FenetreJeu::RepeindreRound() {
    mRound->update();
}

void FenetreJeu::AjouterCommentaire(const QString& texte) {
    mCommentaires->Ajouter(texte);
}

void FenetreJeu::ViderCommentaires() {
    mCommentaires->Vider();
}

void FenetreJeu::DefinirTitre(const QString& titre) {
    setWindowTitle(titre);
}

int FenetreJeu::ReponseMessage(const QString& message, const QString& explication,
                               const QString& action, const QString& annuler,
                               const QString& alternative) {
    return Utilites::ReponseMessage(message, explication, action, annuler, alternative);
}

void FenetreJeu::JouerSon(bool sp, Effet effet) {
    Utilites::JouerSon(sp, effet);
}

void FenetreJeu::JouerMusique(bool sp, Musique musique) {
    Utilites::JouerMusique(sp, musique);
}

void FenetreJeu::StoperMusique() {
    Utilites::StoperMusique();
}

void FenetreJeu::JouerAnimal(int n) {
    Utilites::JouerAnimal(n);
}

void FenetreJeu::JouerCarteOrdi() {
    Ordi::JouerCarteOrdi();
}

void FenetreJeu::AppliquerCouleurTable(const QColor& couleur) {
    QPalette p = mContenu->palette();
    p.setColor(QPalette::Window, couleur);
    mContenu->setPalette(p);
    // Layout sets the first colour before the comment area exists, so the pointer can still be
    // null here.
    if (mCommentaires)
        mCommentaires->DefinirCouleurFond(couleur);
}

QColor FenetreJeu::CouleurFenetre() const {
    return mContenu->palette().color(QPalette::Window);
}

// --- Events -----------------------------------------------------------------------------------

void FenetreJeu::cJeu_MouseDown(int x, int y) {
    // The index stands for a player's card while JEC is set and for a tile otherwise, so Moteur
    // has to read it under the same state.
    const int index =
        mEtat.JEC ? Table::CarteJoueurSousPointeur(x, y) : Table::PremiereTuileSousPointeur(x, y);
    Moteur::cJeu_MouseDown(index);
}

void FenetreJeu::keyPressEvent(QKeyEvent* event) {
    // The text has the keyboard layout and Shift already applied; it is empty for a key such as
    // Shift alone, which then never reaches Moteur. Escape is set to character 27 by hand,
    // whatever text came with it.
    QString touche = event->text();
    if (event->key() == Qt::Key_Escape)
        touche = QString(QChar(27));
    if (!touche.isEmpty())
        Moteur::Event_KeyDown(touche);
    event->accept(); // the window takes every key as handled
}

void FenetreJeu::closeEvent(QCloseEvent* event) {
    // Closing the table ends the program at once, even mid-game and with other windows open.
    event->accept();
    // This ends the event loop without deleting the window, which is left to Detruire.
    QCoreApplication::quit();
}
