// The preferences window during a game: what it shows when it opens, each setting changed on the
// table and stored in the playing profile at once, the card previews, the colour swatches, and
// the window closing when the game leaves the table.
#include "Erreurs.h"
#include "FeuillesSynthetiques.h"
#include "JournalSons.h"

#include "core/BaseJoueurs.h"
#include "core/ConnexionPList.h"
#include "core/Images.h"
#include "core/Utilites.h"
#include "core/UtilitesPList.h"
#include "engine/Moteur.h"
#include "table/Carte.h"
#include "windows/settings/ApercusCartes.h"
#include "windows/settings/ControleSegmente.h"
#include "windows/settings/FenetrePreferences.h"
#include "windows/settings/PastilleCouleur.h"
#include "windows/table/Canevas.h"
#include "windows/table/CouleurTexte.h"
#include "windows/table/FenetreJeu.h"
#include "windows/table/ZoneCommentaires.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

using BaseJoueurs::Reglage;

using Mode = Minuterie::Mode;

namespace {

constexpr int kNoj = 3; // the playing profile; profile 0 exists beside it

struct Reglages {
    int CND = 2, CNF = 2;
    bool CSV = true, ECJ = false;
    QColor FEC = QColor(0x66, 0x33, 0x00); // swatch 3
    bool SP = true, SA = true;
    int VES = 80, VA = 60;
};

// Where the game stands when the window is asked for.
struct Moment {
    bool enCours = true;
    int NR = 1, CT = 1;
};

void Enregistrer(const Reglages& r) {
    Utilites::SQLEnregistrerJoueur({.NOJ = kNoj,
                                    .PJ = QStringLiteral("Cy"),
                                    .NJ = QStringLiteral("Dor"),
                                    .CND = r.CND,
                                    .CNF = r.CNF,
                                    .CSV = r.CSV,
                                    .ECJ = r.ECJ,
                                    .FEC = CouleurTexte::Ecrire(r.FEC),
                                    .SP = r.SP,
                                    .SA = r.SA,
                                    .VES = r.VES,
                                    .VA = r.VA});
}

// The nine stored settings of a profile, by column.
QVariantMap Ligne(int noj) {
    QVariantMap m;
    for (const Reglage c : {Reglage::CND, Reglage::CNF, Reglage::VES, Reglage::VA})
        m[BaseJoueurs::NomColonne(c)] = Utilites::SQLLireEntierPList(noj, c);
    for (const Reglage c : {Reglage::CSV, Reglage::ECJ, Reglage::SP, Reglage::SA})
        m[BaseJoueurs::NomColonne(c)] = Utilites::SQLLireBooleenPList(noj, c);
    m["FEC"] = Utilites::SQLLireChainePList(noj, Reglage::FEC);
    return m;
}

// A yes/no setting by its column, in the stored settings or on the table.
template <class R> bool& Case(R& r, const QString& colonne) {
    if (colonne == "CSV")
        return r.CSV;
    if (colonne == "ECJ")
        return r.ECJ;
    if (colonne == "SP")
        return r.SP;
    return r.SA;
}

// The game table window with the question dialog answered yes.
class FenetreEssai : public FenetreJeu {
public:
    int ReponseMessage(const QString&, const QString&, const QString&, const QString&,
                       const QString&) override {
        return 1;
    }
};

QColor CentreDe(const CelluleFeuille& cellule) {
    const QImage image = cellule.Image();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

Q_DECLARE_METATYPE(Reglages)
Q_DECLARE_METATYPE(Moment)
Q_DECLARE_METATYPE(Minuterie::Mode)

class TestPreferences : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ouverture_data();
    void ouverture();
    void ouvertureSansEffet();
    void disposition();
    void cases_data();
    void cases();
    void minuterieOiseaux_data();
    void minuterieOiseaux();
    void volumes_data();
    void volumes();
    void dosEtFacades_data();
    void dosEtFacades();
    void apercus_data();
    void apercus();
    void bordures_data();
    void bordures();
    void clicCouleur_data();
    void clicCouleur();
    void changementNonEnregistre_data();
    void changementNonEnregistre();
    void textesLisibles_data();
    void textesLisibles();
    void fermeeQuandLaPartieQuitteLaTable_data();
    void fermeeQuandLaPartieQuitteLaTable();

private:
    // A game for the profile with these settings, at that moment, the table's state touched up
    // by `retouche`, and the window asked for from the side bar (or the menu): the window
    // opened, or nullptr.
    FenetrePreferences* Ouvrir(const Reglages& r = {}, const Moment& m = {}, bool menu = false,
                               const std::function<void(EtatJeu&)>& retouche = {});
    // The window as it is open now, or nullptr.
    FenetrePreferences* Ouverte() const;
    int SonsDix() const { return static_cast<int>(mSons->Filtrer("S10 joue").size()); }

    std::unique_ptr<QTemporaryDir> mDossier;
    std::unique_ptr<FeuillesSynthetiques> mFeuilles;
    std::unique_ptr<JournalSons> mSons;
    std::unique_ptr<FenetreEssai> mJeu;
};

void TestPreferences::initTestCase() {
    qputenv("VALDRIME_DATABASE_KEY", "cle-des-tests");
}

void TestPreferences::init() {
    mDossier = std::make_unique<QTemporaryDir>();
    QVERIFY(mDossier->isValid());
    qputenv("VALDRIME_DATA_DIR", mDossier->path().toUtf8());
    SQLCreerPList(QStringLiteral("Ana"), QStringLiteral("Bel"));
    mFeuilles = std::make_unique<FeuillesSynthetiques>();
    mSons = std::make_unique<JournalSons>();
    mJeu = std::make_unique<FenetreEssai>();
    mJeu->Event_Open();
}

void TestPreferences::cleanup() {
    mJeu.reset();
    mSons.reset();
    mFeuilles.reset();
    mDossier.reset();
}

FenetrePreferences* TestPreferences::Ouvrir(const Reglages& r, const Moment& m, bool menu,
                                            const std::function<void(EtatJeu&)>& retouche) {
    Enregistrer(r);
    EtatJeu& e = mJeu->Etat();
    e.IDJ = kNoj;
    Moteur::DemarrerJeu();
    mJeu->tDelaisActionJeu().SetMode(Mode::Off);
    mJeu->tAnimations().SetMode(Mode::Off);
    e.JEC = m.enCours;
    e.NR = m.NR;
    e.CT = m.CT;
    if (retouche)
        retouche(e);
    mSons->evenements.clear();
    if (menu)
        mJeu->_MenuEditionPreferences_Action();
    else
        mJeu->cPreferences_MouseDown();
    return Ouverte();
}

FenetrePreferences* TestPreferences::Ouverte() const {
    for (FenetrePreferences* f : mJeu->findChildren<FenetrePreferences*>())
        if (!f->Fermee())
            return f;
    return nullptr;
}

void TestPreferences::ouverture_data() {
    QTest::addColumn<Reglages>("reglages");
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<bool>("ouverte");
    QTest::addColumn<bool>("cartesJouees"); // the played-cards box enabled, its note shown
    QTest::addColumn<bool>("effets");       // the effects volume and the birds box enabled
    QTest::addColumn<bool>("volumeOiseaux");
    const Reglages r;
    Reglages muet = r, sansOiseaux = r;
    muet.SP = false;
    sansOiseaux.SA = false;
    QTest::newRow("panel, tile hovered") << r << Moment{false, 0, 0} << false << false;
    QTest::newRow("panel, menu") << r << Moment{false, 0, 0} << true << false;
    QTest::newRow("round 1, clash 1") << r << Moment{} << false << true << true << true << true;
    QTest::newRow("round 1, clash 4, menu")
        << r << Moment{true, 1, 4} << true << true << true << true << true;
    QTest::newRow("round 1, clash 5")
        << r << Moment{true, 1, 5} << false << true << false << true << true;
    QTest::newRow("round 2, clash 1")
        << r << Moment{true, 2, 1} << false << true << false << true << true;
    QTest::newRow("sound off") << muet << Moment{} << false << true << true << false << false;
    QTest::newRow("sound on, birds off")
        << sansOiseaux << Moment{} << false << true << true << true << false;
}

void TestPreferences::ouverture() {
    QFETCH(Reglages, reglages);
    QFETCH(Moment, moment);
    QFETCH(bool, menu);
    QFETCH(bool, ouverte);
    FenetrePreferences* p = Ouvrir(reglages, moment, menu);
    QCOMPARE(p != nullptr, ouverte);
    if (!ouverte)
        return;
    QFETCH(bool, cartesJouees);
    QFETCH(bool, effets);
    QFETCH(bool, volumeOiseaux);
    QVERIFY(p->isVisible());
    QCOMPARE(&Preferences(), p); // one window while it is open

    QCOMPARE(p->scDosCartes()->Selection(), reglages.CND - 1);
    QCOMPARE(p->scFacadesCartes()->Selection(), reglages.CNF - 1);
    QCOMPARE(p->cbAfficherSousCartes()->isChecked(), reglages.CSV);
    QCOMPARE(p->cbEnumererCartesJouees()->isChecked(), reglages.ECJ);
    QCOMPARE(p->cbSonPrincipal()->isChecked(), reglages.SP);
    QCOMPARE(p->cbSonsOiseaux()->isChecked(), reglages.SA);
    QCOMPARE(p->sVolumeEffetsSonores()->value(), reglages.VES);
    QCOMPARE(p->sVolumeAnimaux()->value(), reglages.VA);

    QCOMPARE(p->cbEnumererCartesJouees()->isEnabled(), cartesJouees);
    QCOMPARE(p->lEnumererDetails()->isVisible(), cartesJouees);
    QCOMPARE(p->sVolumeEffetsSonores()->isEnabled(), effets);
    QCOMPARE(p->cbSonsOiseaux()->isEnabled(), effets);
    QCOMPARE(p->sVolumeAnimaux()->isEnabled(), volumeOiseaux);
    QVERIFY(p->cbAfficherSousCartes()->isEnabled());
    QVERIFY(p->cbSonPrincipal()->isEnabled());

    QCOMPARE(p->CouleurFond(), Utilites::Teinte(reglages.FEC, 15));
    QCOMPARE(mJeu->tAnimaux().GetMode(), Mode::Off);
    QVERIFY(mSons->Filtrer(QRegularExpression(" (joue|boucle)$")).isEmpty()); // no music
    QVERIFY(!mSons->Filtrer("M01 stop").isEmpty());

    // Decided once: the game going past its fourth clash leaves the box as it was.
    mJeu->Etat().CT = 9;
    QCOMPARE(p->cbEnumererCartesJouees()->isEnabled(), cartesJouees);
}

// Showing the values is not changing them: nothing stored, no sound, no volume set, even where
// the table's values differ from the stored ones and from the controls' first state.
void TestPreferences::ouvertureSansEffet() {
    QVariantMap avant;
    FenetrePreferences* p = Ouvrir({}, {}, false, [&avant](EtatJeu& e) {
        e.CND = 7;
        e.CNF = 4;
        e.CSV = false;
        e.ECJ = true;
        e.SA = false;
        e.VES = 12;
        e.VA = 34;
        avant = Ligne(kNoj);
    });
    QVERIFY(p);
    QCOMPARE(p->scDosCartes()->Selection(), 6);
    QCOMPARE(p->scFacadesCartes()->Selection(), 3);
    QCOMPARE(p->sVolumeEffetsSonores()->value(), 12);
    QCOMPARE(p->sVolumeAnimaux()->value(), 34);
    QVERIFY(!p->cbSonsOiseaux()->isChecked());
    QCOMPARE(Ligne(kNoj), avant);
    QCOMPARE(SonsDix(), 0);
    QVERIFY(mSons->Filtrer("volume").isEmpty());
    QCOMPARE(mJeu->Etat().VES, 12);
}

void TestPreferences::disposition() {
    FenetrePreferences* p = Ouvrir();
    QVERIFY(p);
    QCOMPARE(p->size(), QSize(700, 720));
    // Ten swatches side by side without gap or overlap, from x 20 to 680.
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(p->cCouleurFond(i)->geometry(), QRect(20 + 66 * i, 411, 66, 50));
        QCOMPARE(p->cCouleurFond(i)->Remplissage(), FenetrePreferences::CouleursFond()[i]);
    }
    QCOMPARE(p->cCouleurFond(9)->geometry().right() + 1, 680);
    for (auto [segments, n] : {std::pair{p->scDosCartes(), 8}, {p->scFacadesCartes(), 4}}) {
        QCOMPARE(segments->Nombre(), n);
        for (int k = 0; k < n; ++k)
            QCOMPARE(segments->Segment(k)->text(), QString::number(k + 1));
    }
    // The sub-card box lies over the face preview's empty corner, where the two overlap.
    QCOMPARE(p->childAt(240, 341), p->cbAfficherSousCartes());
    // The played-cards note is smaller than the box it explains, and fits its 16 pixels.
    const QLabel* note = p->lEnumererDetails();
    QVERIFY(QFontInfo(note->font()).pixelSize() <
            QFontInfo(p->cbEnumererCartesJouees()->font()).pixelSize());
    QVERIFY(QFontMetrics(note->font()).height() <= note->height());
    QVERIFY(QFontMetrics(note->font()).horizontalAdvance(note->text()) <= note->width());
    QCOMPARE(p->sVolumeEffetsSonores()->minimum(), 1);
    QCOMPARE(p->sVolumeAnimaux()->minimum(), 1);
}

void TestPreferences::cases_data() {
    QTest::addColumn<QString>("boite");
    QTest::addColumn<QString>("colonne");
    QTest::addColumn<bool>("sp");     // the main sound before the click
    QTest::addColumn<bool>("avant");  // the box's setting before the click
    QTest::addColumn<int>("sonsDix"); // sound 10 plays only with the main sound on after it
    QTest::newRow("sub cards hidden") << "cbAfficherSousCartes"
                                      << "CSV" << true << true << 1;
    QTest::newRow("sub cards shown, silent") << "cbAfficherSousCartes"
                                             << "CSV" << false << false << 0;
    QTest::newRow("played cards listed") << "cbEnumererCartesJouees"
                                         << "ECJ" << true << false << 1;
    QTest::newRow("played cards, silent") << "cbEnumererCartesJouees"
                                          << "ECJ" << false << true << 0;
    QTest::newRow("main sound off") << "cbSonPrincipal"
                                    << "SP" << true << true << 0;
    QTest::newRow("main sound on") << "cbSonPrincipal"
                                   << "SP" << false << false << 1;
    QTest::newRow("birds off") << "cbSonsOiseaux"
                               << "SA" << true << true << 1;
    QTest::newRow("birds on") << "cbSonsOiseaux"
                              << "SA" << true << false << 1;
}

// Each box: the table's setting follows it, its one column is stored in the playing profile,
// and sound 10 plays when the main sound is on once the click is done.
void TestPreferences::cases() {
    QFETCH(QString, boite);
    QFETCH(QString, colonne);
    QFETCH(bool, sp);
    QFETCH(bool, avant);
    QFETCH(int, sonsDix);
    Reglages r;
    r.SP = sp;
    Case(r, colonne) = avant;
    FenetrePreferences* p = Ouvrir(r);
    QVERIFY(p);
    const QVariantMap autre = Ligne(0);
    QVariantMap attendu = Ligne(kNoj);
    auto* c = p->findChild<QCheckBox*>(boite);
    QVERIFY(c && c->isEnabled());
    const EtatJeu& e = mJeu->Etat();
    mJeu->cJeu()->grab();
    const auto grille = std::pair{e.PX, e.PY};
    c->click();
    mJeu->cJeu()->grab();
    // The table's next paint lays it out anew for the sub cards shown or hidden.
    QCOMPARE(std::pair(e.PX, e.PY) != grille, colonne == "CSV");
    attendu[colonne] = !avant;
    QCOMPARE(Case(mJeu->Etat(), colonne), !avant);
    QCOMPARE(Ligne(kNoj), attendu);
    QCOMPARE(Ligne(0), autre);
    QCOMPARE(SonsDix(), sonsDix);
}

void TestPreferences::minuterieOiseaux_data() {
    QTest::addColumn<QString>("boite");
    QTest::addColumn<bool>("sp");
    QTest::addColumn<bool>("sa");
    QTest::addColumn<Minuterie::Mode>("mode");
    QTest::addColumn<bool>("periodeGardee"); // else a new pause of 5 to 90 seconds
    QTest::addColumn<bool>("effets");        // effects volume and birds box enabled after
    QTest::addColumn<bool>("volumeOiseaux");
    QTest::newRow("sound on, birds on: repeating")
        << "cbSonPrincipal" << false << true << Mode::Multiple << true << true << true;
    // Here the bird volume follows the main sound alone, birds or not.
    QTest::newRow("sound on, birds off")
        << "cbSonPrincipal" << false << false << Mode::Off << true << true << true;
    QTest::newRow("sound off") << "cbSonPrincipal" << true << true << Mode::Off << true << false
                               << false;
    QTest::newRow("birds on: armed once")
        << "cbSonsOiseaux" << true << false << Mode::Single << false << true << true;
    QTest::newRow("birds off") << "cbSonsOiseaux" << true << true << Mode::Off << true << true
                               << false;
}

void TestPreferences::minuterieOiseaux() {
    QFETCH(QString, boite);
    QFETCH(bool, sp);
    QFETCH(bool, sa);
    QFETCH(Minuterie::Mode, mode);
    QFETCH(bool, periodeGardee);
    QFETCH(bool, effets);
    QFETCH(bool, volumeOiseaux);
    Reglages r;
    r.SP = sp;
    r.SA = sa;
    FenetrePreferences* p = Ouvrir(r);
    QVERIFY(p);
    mJeu->tAnimaux().SetPeriod(4321);
    p->findChild<QCheckBox*>(boite)->click();
    QCOMPARE(mJeu->tAnimaux().GetMode(), mode);
    const int periode = mJeu->tAnimaux().Period();
    if (periodeGardee)
        QCOMPARE(periode, 4321);
    else
        QVERIFY2(periode >= 5000 && periode <= 90000, qPrintable(QString::number(periode)));
    QCOMPARE(p->sVolumeEffetsSonores()->isEnabled(), effets);
    QCOMPARE(p->cbSonsOiseaux()->isEnabled(), effets);
    QCOMPARE(p->sVolumeAnimaux()->isEnabled(), volumeOiseaux);
    if (boite == "cbSonPrincipal")
        QVERIFY(mJeu->cSon()->ImageActuelle() == (sp ? &iSansSonOff : &iAvecSonOff));
}

void TestPreferences::volumes_data() {
    QTest::addColumn<QString>("curseur");
    QTest::addColumn<QString>("colonne");
    QTest::addColumn<QString>("groupe");
    QTest::addColumn<int>("nombre");
    QTest::newRow("effects") << "sVolumeEffetsSonores"
                             << "VES"
                             << "S" << 14;
    QTest::newRow("birds") << "sVolumeAnimaux"
                           << "VA"
                           << "A" << 10;
}

// A volume is set when the thumb is let go: the sounds of its group get it unchanged, those
// read already at once and the others as they are read, and nothing is played, stopped or
// restarted; only that column is stored.
void TestPreferences::volumes() {
    QFETCH(QString, curseur);
    QFETCH(QString, colonne);
    QFETCH(QString, groupe);
    QFETCH(int, nombre);
    FenetrePreferences* p = Ouvrir();
    QVERIFY(p);
    QVariantMap attendu = Ligne(kNoj);
    auto* s = p->findChild<QSlider*>(curseur);
    QVERIFY(s);
    mSons->evenements.clear();
    s->setSliderDown(true);
    s->setSliderPosition(37);
    QVERIFY(mSons->evenements.isEmpty()); // nothing while the thumb moves
    s->setSliderDown(false);
    for (const QString& e : mSons->evenements)
        QVERIFY2(e.startsWith(groupe) && e.endsWith(" volume 37"), qPrintable(e));
    QCOMPARE(colonne == "VES" ? mJeu->Etat().VES : mJeu->Etat().VA, 37);
    for (int i = 1; i <= nombre; ++i) {
        const QString nom = QStringLiteral("%1%2").arg(groupe).arg(i, 2, 10, QLatin1Char('0'));
        groupe == "S" ? Utilites::JouerSon(true, static_cast<Effet>(i)) : Utilites::JouerAnimal(i);
        QCOMPARE(mSons->Filtrer(nom + " volume").value(0), nom + " volume 37");
        QCOMPARE(mSons->Filtrer(nom + " volume").size(), 1);
    }
    attendu[colonne] = 37;
    QCOMPARE(Ligne(kNoj), attendu);

    s->setValue(0); // the floor is 1: a volume never reaches silence from here
    QCOMPARE(Ligne(kNoj)[colonne].toInt(), 1);
}

void TestPreferences::dosEtFacades_data() {
    QTest::addColumn<bool>("dos");
    QTest::addColumn<int>("segment");
    QTest::addColumn<bool>("sp");
    QTest::newRow("back 1") << true << 0 << true;
    QTest::newRow("back 8") << true << 7 << true;
    QTest::newRow("back 2 again") << true << 1 << true; // the stored one: applied all the same
    QTest::newRow("back 5, sound off") << true << 4 << false;
    QTest::newRow("face set 1") << false << 0 << true;
    QTest::newRow("face set 4") << false << 3 << true;
    QTest::newRow("face set 3, sound off") << false << 2 << false;
}

// A segment: every card of both sides, face down and on the trick piles too, shows the new back
// or face set at once, the preview follows, and the one column is stored; sound 10 plays only
// with the main sound on.
void TestPreferences::dosEtFacades() {
    QFETCH(bool, dos);
    QFETCH(int, segment);
    QFETCH(bool, sp);
    Reglages r;
    r.SP = sp;
    FenetrePreferences* p = Ouvrir(r);
    QVERIFY(p);
    EtatJeu& e = mJeu->Etat();
    QVariantMap attendu = Ligne(kNoj);
    (dos ? p->scDosCartes() : p->scFacadesCartes())->Segment(segment)->click();
    const int n = segment + 1;
    QCOMPARE(dos ? e.CND : e.CNF, n);
    attendu[dos ? "CND" : "CNF"] = n;
    QCOMPARE(Ligne(kNoj), attendu);
    QCOMPARE(SonsDix(), sp ? 1 : 0);
    if (!sp)
        QVERIFY(mSons->Filtrer(QRegularExpression(" (joue|boucle)$")).isEmpty());
    int cartes = 0;
    for (const auto* cote : {&e.CarteOrdi, &e.CarteJoueur})
        for (const auto& c : *cote) {
            QVERIFY(c);
            ++cartes;
            if (dos)
                QVERIFY(Proche(CentreDe(c->CelluleDos()), FeuillesSynthetiques::CouleurDos(n)));
            else
                QVERIFY(Proche(CentreDe(c->CelluleFacade()),
                               FeuillesSynthetiques::CouleurFacade(n, c->CC, c->CV)));
        }
    QCOMPARE(cartes, 32);
    const ApercuCartes* apercu = dos ? p->cDosCarte() : p->cFacadeCartes();
    const QImage image = Peindre(apercu->width(), apercu->height(), apercu->Paint);
    // Inside the back; inside the 10 of hearts, on top of the fan.
    const QPoint pt = dos ? QPoint(120, 190) : QPoint(400, 250);
    const QColor attendue =
        dos ? FeuillesSynthetiques::CouleurDos(n) : FeuillesSynthetiques::CouleurFacade(n, 4, 14);
    QVERIFY(Proche(Pixel(image, pt.x(), pt.y()), attendue));
}

void TestPreferences::apercus_data() {
    QTest::addColumn<int>("cnd");
    QTest::addColumn<int>("cnf");
    QTest::addColumn<int>("dos"); // what the previews and the selectors show
    QTest::addColumn<int>("facade");
    for (int n = 1; n <= 8; ++n)
        QTest::addRow("back %d, face set %d", n, (n - 1) % 4 + 1)
            << n << (n - 1) % 4 + 1 << n << (n - 1) % 4 + 1;
    QTest::newRow("damaged 0, 0") << 0 << 0 << 1 << 1;
    QTest::newRow("damaged 9, 5") << 9 << 5 << 1 << 1;
    QTest::newRow("damaged -3, -1") << -3 << -1 << 1 << 1;
}

// The back preview shows its cell at half size; the face preview the four 10s fanned out, the
// 10 of hearts on top and ending at the canvas's corner, the rest of the canvas left clear.
void TestPreferences::apercus() {
    QFETCH(int, cnd);
    QFETCH(int, cnf);
    QFETCH(int, dos);
    QFETCH(int, facade);
    FenetrePreferences* p = Ouvrir({}, {}, false, [&](EtatJeu& e) {
        e.CND = cnd;
        e.CNF = cnf;
    });
    QVERIFY(p);
    QCOMPARE(p->scDosCartes()->Selection(), dos - 1);
    QCOMPARE(p->scFacadesCartes()->Selection(), facade - 1);

    const QColor fond(1, 2, 3);
    const QImage d = Peindre(135, 206, p->cDosCarte()->Paint, fond);
    for (QPoint pt : {QPoint(0, 0), QPoint(67, 103), QPoint(134, 205)})
        QVERIFY(Proche(Pixel(d, pt.x(), pt.y()), FeuillesSynthetiques::CouleurDos(dos)));

    const QImage f = Peindre(450, 272, p->cFacadeCartes()->Paint, fond);
    for (int k = 0; k < 4; ++k) {
        const QColor dix = FeuillesSynthetiques::CouleurFacade(facade, k + 1, 14);
        QVERIFY2(Proche(Pixel(f, 105 * k + 2, 22 * k + 100), dix), qPrintable(QString::number(k)));
    }
    QVERIFY(Proche(Pixel(f, 449, 271), FeuillesSynthetiques::CouleurFacade(facade, 4, 14)));
    QCOMPARE(Pixel(f, 50, 240), fond); // beneath the first card, where the sub-card box lies
    QCOMPARE(Pixel(f, 440, 10), fond);

    QCOMPARE(ApercusCartes::CellulesFacades().back().cible, QRect(315, 66, 135, 206));
}

void TestPreferences::bordures_data() {
    QTest::addColumn<QColor>("fec");
    QTest::addColumn<int>("marquee"); // -1 none
    QTest::newRow("default colour") << QColor(0x99, 0x33, 0x00) << 0;
    QTest::newRow("swatch 9") << QColor(0x22, 0x22, 0x22) << 9;
    QTest::newRow("no swatch's colour") << QColor(0x99, 0x33, 0x01) << -1;
}

void TestPreferences::bordures() {
    QFETCH(QColor, fec);
    QFETCH(int, marquee);
    Reglages r;
    r.FEC = fec;
    FenetrePreferences* p = Ouvrir(r);
    QVERIFY(p);
    for (int i = 0; i < 10; ++i) {
        const PastilleCouleur* s = p->cCouleurFond(i);
        QCOMPARE(s->LargeurBordure(), i == marquee ? 3 : 0);
        QCOMPARE(s->BordureHautGauche(), QColor(Qt::white));
        QCOMPARE(s->BordureBasDroite(), QColor(Qt::white));
    }
    if (marquee < 0)
        return;
    const QImage image = p->cCouleurFond(marquee)->grab().toImage();
    QCOMPARE(image.pixelColor(1, 25), QColor(Qt::white));
    QCOMPARE(image.pixelColor(64, 25), QColor(Qt::white));
    QCOMPARE(image.pixelColor(3, 25), fec);
}

void TestPreferences::clicCouleur_data() {
    QTest::addColumn<bool>("sp");
    QTest::newRow("sound on") << true;
    QTest::newRow("sound off") << false;
}

// A swatch: marked alone, the colour on the table, its comments and the window, stored as the
// text that reads back to it; a second click on it repeats every step. Sound 10 plays only with
// the main sound on.
void TestPreferences::clicCouleur() {
    QFETCH(bool, sp);
    Reglages r;
    r.SP = sp;
    FenetrePreferences* p = Ouvrir(r);
    QVERIFY(p);
    QVariantMap attendu = Ligne(kNoj);
    const QColor bleu(0x00, 0x00, 0x55);
    for (int fois = 1; fois <= 2; ++fois) {
        QTest::mouseClick(p->cCouleurFond(7), Qt::LeftButton);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(p->cCouleurFond(i)->LargeurBordure(), i == 7 ? 4 : 0);
        QCOMPARE(SonsDix(), sp ? fois : 0);
        QCOMPARE(mJeu->Etat().FEC, bleu);
        QCOMPARE(mJeu->CouleurFenetre(), bleu);
        QCOMPARE(mJeu->taCommentaires()->CouleurFond(), bleu);
        QCOMPARE(p->CouleurFond(), Utilites::Teinte(bleu, 20));
        attendu["FEC"] = QStringLiteral("&c00005500");
        QCOMPARE(Ligne(kNoj), attendu);
        QCOMPARE(CouleurTexte::Lire(attendu["FEC"].toString()), bleu);
    }
    QCOMPARE(mJeu->cJeu()->grab().toImage().pixelColor(1, 1), bleu);
    QCOMPARE(p->cCouleurFond(3)->cursor().shape(), Qt::PointingHandCursor);
    if (!sp)
        QVERIFY(mSons->Filtrer(QRegularExpression(" (joue|boucle)$")).isEmpty());
}

void TestPreferences::changementNonEnregistre_data() {
    QTest::addColumn<QString>("geste");
    QTest::addColumn<QString>("colonne");
    QTest::addColumn<QString>("reglage"); // as the line on stderr names it
    QTest::newRow("card back") << "scDosCartes"
                               << "CND"
                               << "card back";
    QTest::newRow("face set") << "scFacadesCartes"
                              << "CNF"
                              << "face set";
    QTest::newRow("sub cards") << "cbAfficherSousCartes"
                               << "CSV"
                               << "choice of showing the sub cards";
    QTest::newRow("played cards") << "cbEnumererCartesJouees"
                                  << "ECJ"
                                  << "choice of listing the played cards";
    QTest::newRow("main sound") << "cbSonPrincipal"
                                << "SP"
                                << "main sound";
    QTest::newRow("bird sounds") << "cbSonsOiseaux"
                                 << "SA"
                                 << "choice of bird sounds";
    QTest::newRow("effects volume") << "sVolumeEffetsSonores"
                                    << "VES"
                                    << "effects volume";
    QTest::newRow("bird volume") << "sVolumeAnimaux"
                                 << "VA"
                                 << "bird volume";
    QTest::newRow("table colour") << "cCouleurFond"
                                  << "FEC"
                                  << "table colour";
}

// A change the database does not keep is not made: the control shows the stored value again, the
// table and the window stay as they were, no sound says otherwise, and one line on stderr names
// the setting and why. Once the database takes writes again, the same gesture is stored and
// shown. The database refuses by a trick that binds the superuser too: the journal's name leads
// below a plain file, so no write can make its journal (reading needs none).
void TestPreferences::changementNonEnregistre() {
    QFETCH(QString, geste);
    QFETCH(QString, colonne);
    QFETCH(QString, reglage);
    FenetrePreferences* p = Ouvrir();
    QVERIFY(p);
    EtatJeu& e = mJeu->Etat();
    const auto gestes = std::map<QString, std::function<void()>>{
        {"scDosCartes", [p] { p->scDosCartes()->Segment(5)->click(); }},
        {"scFacadesCartes", [p] { p->scFacadesCartes()->Segment(3)->click(); }},
        {"cCouleurFond", [p] { QTest::mouseClick(p->cCouleurFond(7), Qt::LeftButton); }},
    };
    const auto faire = [&] {
        if (const auto g = gestes.find(geste); g != gestes.end())
            return g->second();
        if (auto* c = p->findChild<QCheckBox*>(geste))
            return c->click();
        auto* curseur = p->findChild<QSlider*>(geste);
        curseur->setSliderDown(true);
        curseur->setSliderPosition(37);
        curseur->setSliderDown(false);
    };
    // What the player sees: the controls, the table, its sound button and the window's colours.
    const auto vu = [&] {
        QStringList l{QString::number(p->scDosCartes()->Selection()),
                      QString::number(p->scFacadesCartes()->Selection()),
                      QString::number(p->sVolumeEffetsSonores()->value()),
                      QString::number(p->sVolumeAnimaux()->value()),
                      p->CouleurFond().name(),
                      p->lCouleurFond()->palette().color(QPalette::WindowText).name(),
                      mJeu->CouleurFenetre().name(),
                      CentreDe(e.CarteJoueur[0]->CelluleDos()).name(),
                      CentreDe(e.CarteJoueur[0]->CelluleFacade()).name(),
                      QString::number(int(mJeu->tAnimaux().GetMode())),
                      QString::number(mJeu->cSon()->ImageActuelle() == &iAvecSonOff)};
        for (const char* c :
             {"cbAfficherSousCartes", "cbEnumererCartesJouees", "cbSonPrincipal", "cbSonsOiseaux"})
            l << QString::number(p->findChild<QCheckBox*>(c)->isChecked());
        for (int i = 0; i < 10; ++i)
            l << QString::number(p->cCouleurFond(i)->LargeurBordure());
        return l;
    };
    const auto reglages = [&e] {
        return QVariantList{e.CND, e.CNF, e.CSV, e.ECJ, e.FEC, e.SP, e.SA, e.VES, e.VA};
    };
    const QStringList avant = vu();
    const QVariantList reglagesAvant = reglages();
    const QVariantMap ligne = Ligne(kNoj);

    const QString fichier = BaseJoueurs::Fichier();
    const QString bloc = mDossier->filePath("plainfile");
    QFile(bloc).open(QIODevice::WriteOnly);
    QVERIFY(QFile::link(bloc + "/journal", fichier + "-journal"));
    mSons->evenements.clear();
    const QByteArray dit = Erreurs(faire);

    QCOMPARE(vu(), avant);
    QCOMPARE(reglages(), reglagesAvant);
    QCOMPARE(Ligne(kNoj), ligne);
    QVERIFY2(mSons->evenements.isEmpty(), qPrintable(mSons->evenements.join(", ")));
    QCOMPARE(dit.count('\n'), 1);
    QVERIFY2(dit.startsWith("valdrime: the " + reglage.toUtf8() +
                            " cannot be stored in the player database: it cannot be written ("),
             dit.constData());
    QVERIFY(!dit.contains("cle-des-tests"));

    QVERIFY(QFile::remove(fichier + "-journal"));
    QCOMPARE(Erreurs(faire), QByteArray());
    QVERIFY(Ligne(kNoj)[colonne] != ligne[colonne]);
    QVERIFY(vu() != avant);
}

void TestPreferences::textesLisibles_data() {
    QTest::addColumn<QColor>("fec");
    for (int i = 0; i < 10; ++i)
        QTest::addRow("swatch %d", i) << FenetrePreferences::CouleursFond()[size_t(i)];
    QTest::newRow("a light colour") << QColor(0xCC, 0xCC, 0x99);
}

// The labels and boxes' texts stand out from the window's background by 4.5 : 1 at least, in
// black where black does, at the opening tint and after a swatch is picked.
void TestPreferences::textesLisibles() {
    QFETCH(QColor, fec);
    Reglages r;
    r.FEC = fec;
    FenetrePreferences* p = Ouvrir(r);
    QVERIFY(p);
    for (int fois = 0; fois < 2; ++fois) {
        const QColor fond = p->CouleurFond();
        const QColor texte = Utilites::Contraste(Qt::black, fond) >= 4.5 ? Qt::black : Qt::white;
        QVERIFY2(Utilites::Contraste(texte, fond) >= 4.5, qPrintable(fond.name()));
        QList<QWidget*> textes{p->lDos(), p->lFacade(), p->lCouleurFond(), p->lEffetsSonores(),
                               p->lEnumererDetails()};
        for (QCheckBox* c : p->findChildren<QCheckBox*>())
            textes << c;
        for (QWidget* w : textes)
            QCOMPARE(w->palette().color(QPalette::Active, QPalette::WindowText), texte);
        // Drawn so: the heading's pixels reach the text colour.
        const QImage titre = p->lCouleurFond()->grab().toImage();
        int pleins = 0;
        for (int y = 0; y < titre.height(); ++y)
            for (int x = 0; x < titre.width(); ++x)
                pleins += Proche(titre.pixelColor(x, y), texte, 40) ? 1 : 0;
        QVERIFY2(pleins > 10, qPrintable(QString::number(pleins)));
        QTest::mouseClick(p->cCouleurFond(fec.lightness() > 128 ? 0 : 7), Qt::LeftButton);
    }
}

void TestPreferences::fermeeQuandLaPartieQuitteLaTable_data() {
    QTest::addColumn<bool>("interrompue");
    QTest::newRow("game over") << false;
    QTest::newRow("interrupted with Escape") << true;
}

// The window closes by the common close as the game leaves the table: its later changes would
// reach no profile the player is looking at.
void TestPreferences::fermeeQuandLaPartieQuitteLaTable() {
    QFETCH(bool, interrompue);
    Reglages r;
    r.SA = false;
    QPointer<FenetrePreferences> p = Ouvrir(r);
    QVERIFY(p);
    p->cbAfficherSousCartes()->click(); // stored in the profile while it plays
    mSons->evenements.clear();
    if (interrompue)
        Moteur::Event_KeyDown(QString(QChar(27)));
    else
        Moteur::FinDePartie();
    QVERIFY(p->Fermee());
    QVERIFY(!p->isVisible());
    QVERIFY(!Ouverte());
    // Effect 1, then the panel music as no profile is chosen any more; the panel's look after.
    const QStringList joues = mSons->Filtrer(QRegularExpression(" (joue|boucle)$"));
    QVERIFY(joues.size() >= 2);
    QCOMPARE(joues.at(0), QStringLiteral("S01 joue"));
    QCOMPARE(joues.at(1), QStringLiteral("M01 boucle"));
    QCOMPARE(Utilites::SQLLireBooleenPList(kNoj, Reglage::CSV), false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!p);
}

QTEST_MAIN(TestPreferences)
#include "test_preferences.moc"
