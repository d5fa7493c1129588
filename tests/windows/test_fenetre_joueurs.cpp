// The players window as a person uses it: the rows filled from the stored profiles, a profile
// created by Return or by its button, deleted by two clicks within the countdown, the names'
// letters, the initials icon, and what the table gets back when the window closes. Every case
// runs on a temporary encrypted player database.
#include "BancFenetres.h"
#include "SansPrivileges.h"
#include "Survol.h"

#include "core/BaseJoueurs.h"
#include "core/ConnexionPList.h"
#include "core/Images.h"
#include "core/Localisation.h"
#include "core/Utilites.h"
#include "core/UtilitesPList.h"
#include "table/Joueur.h"
#include "windows/players/FenetreJoueurs.h"
#include "windows/players/NomsJoueurs.h"
#include "windows/table/FenetreJeu.h"

#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QStyleHints>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <optional>

using Mode = Minuterie::Mode;

namespace {

void Stocker(int noj, const QString& prenom, const QString& nom) {
    Utilites::SQLEnregistrerJoueur(BaseJoueurs::NouveauProfil(noj, prenom, nom));
}

// The stored profiles as "number first last", by number.
QStringList Profils() {
    QStringList l;
    if (const auto lignes = BaseJoueurs::SQLLireSessions())
        for (const BaseJoueurs::LigneSessions& p : *lignes)
            l << QStringLiteral("%1 %2 %3").arg(p.NOJ).arg(p.PJ, p.NJ);
    return l;
}

int Parties(int noj) {
    return static_cast<int>(BaseJoueurs::SQLLireStatistiques(noj)
                                .value_or(std::vector<BaseJoueurs::LigneStatistiques>{})
                                .size());
}

// The name of the picture a row's button shows, "" for none.
QString Image(const BoutonRangee* b) {
    const std::pair<BoutonImage::Image, const char*> kNoms[] = {
        {&iSupprimerOff, "iSupprimerOff"},
        {&iSupprimerOn, "iSupprimerOn"},
        {&iValiderOff, "iValiderOff"},
        {&iValiderOn, "iValiderOn"},
    };
    for (const auto& [image, nom] : kNoms)
        if (b->ImageActuelle() == image)
            return QLatin1String(nom);
    return b->ImageActuelle() ? QStringLiteral("?") : QString();
}

// Types the text one character at a time, as a keyboard of any script would.
void Taper(QWidget* champ, const QString& texte) {
    for (const char32_t c : texte.toUcs4()) {
        const QString touche = QString::fromUcs4(&c, 1);
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, touche);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, touche);
        QCoreApplication::sendEvent(champ, &appui);
        QCoreApplication::sendEvent(champ, &relache);
    }
}

void Cliquer(BoutonRangee* b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(15, 15));
}

// Clicks in quick succession on the button, at these times in milliseconds from the first, each
// press as Qt delivers it: the second press of a double-click comes as a double-click event.
void Presser(BoutonRangee* b, const QList<int>& instants) {
    const QPointF ici(15, 15);
    const int intervalle = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QEvent::Type precedent = QEvent::None;
    int avant = 0;
    for (int t : instants) {
        const QEvent::Type type = precedent == QEvent::MouseButtonPress && t - avant < intervalle
                                      ? QEvent::MouseButtonDblClick
                                      : QEvent::MouseButtonPress;
        const ulong instant = 5'000'000 + ulong(t);
        QMouseEvent appui(type, ici, b->mapToGlobal(ici), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        appui.setTimestamp(instant);
        QApplication::sendEvent(b, &appui);
        QMouseEvent relache(QEvent::MouseButtonRelease, ici, b->mapToGlobal(ici), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        relache.setTimestamp(instant);
        QApplication::sendEvent(b, &relache);
        precedent = type;
        avant = t;
    }
}

// The buttons hidden, by row number.
QList<int> Caches(const FenetreJoueurs& f) {
    QList<int> l;
    for (int k = 0; k < FenetreJoueurs::kRangees; ++k)
        if (f.cValidationSupprimer(k)->isHidden())
            l << k;
    return l;
}

QString Focus(const FenetreJoueurs& f) {
    return f.focusWidget() ? f.focusWidget()->objectName() : QString();
}

// The file cannot be written, even by the superuser: its mode says read-only, and the process
// gives up its right to override file modes while this lives.
class LectureSeule {
public:
    explicit LectureSeule(const QString& fichier) : mFichier(fichier) {
        QFile::setPermissions(mFichier, QFileDevice::ReadOwner);
        mSansPrivileges.emplace();
    }
    ~LectureSeule() {
        mSansPrivileges.reset();
        QFile::setPermissions(mFichier, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    bool Inscriptible() const {
        QFile f(mFichier);
        return f.open(QIODevice::ReadWrite);
    }

private:
    QString mFichier;
    std::optional<SansPrivileges> mSansPrivileges;
};

enum class Geste { RetourPrenom, RetourNom, Clic, EffacerNom };
enum class EtatRangee { Incomplete, Complete, Enregistree, EnAttente };

} // namespace

Q_DECLARE_METATYPE(Geste)
Q_DECLARE_METATYPE(EtatRangee)

class TestFenetreJoueurs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void disposition();
    void fenetreNeuve();
    void ordreDuFocus();
    void accesseurUnique();
    void ouverture_data();
    void ouverture();
    void baseIllisibleALOuverture();
    void etatsDesRangees_data();
    void etatsDesRangees();
    void survolDuBouton();
    void saisieDesNoms();
    void collerUnNom();
    void decompte();
    void deuxiemeClic();
    void doubleClic_data();
    void doubleClic();
    void doubleClicSurValider();
    void profilCourant();
    void iconeDesInitiales();
    void echecsDeLaBase_data();
    void echecsDeLaBase();
    void fermetureRebatitLesTuiles();
    void fermetureDuranteLeDecompte();

private:
    FenetreJoueurs& Ouvrir();
    void Fermer();
    EtatRangee Etat(int k) const;
    std::unique_ptr<BancFenetres> mBanc;
    FenetreJeu* mJeu = nullptr;
    JournalSons* mSons = nullptr;
    FenetreJoueurs* mFenetre = nullptr;
};

// Profiles 0 (Ana Bel) and 2 (Cy Dor) are stored; row 1 is the first free one.
void TestFenetreJoueurs::init() {
    mBanc = std::make_unique<BancFenetres>();
    mJeu = &mBanc->Table();
    mSons = &mBanc->Sons();
}

void TestFenetreJoueurs::cleanup() {
    mBanc.reset(); // the players window goes with the table
    mFenetre = nullptr;
}

FenetreJoueurs& TestFenetreJoueurs::Ouvrir() {
    mSons->evenements.clear();
    mFenetre = &Joueurs();
    return *mFenetre;
}

void TestFenetreJoueurs::Fermer() {
    mFenetre->close();
    BancFenetres::Liberer();
    mFenetre = nullptr;
}

EtatRangee TestFenetreJoueurs::Etat(int k) const {
    const FenetreJoueurs& f = *mFenetre;
    if (f.tfNom(k)->isReadOnly()) {
        const bool attend =
            f.tDelaisSuppression().GetMode() != Mode::Off && f.indexSuppression() == k;
        return attend ? EtatRangee::EnAttente : EtatRangee::Enregistree;
    }
    return f.PrenomNomValide(k) ? EtatRangee::Complete : EtatRangee::Incomplete;
}

void TestFenetreJoueurs::disposition() {
    FenetreJoueurs& f = Ouvrir();
    QCOMPARE(f.size(), QSize(600, 550));
    QCOMPARE(f.minimumSize(), QSize(600, 550));
    QCOMPARE(f.maximumSize(), QSize(600, 550));
    QCOMPARE(f.windowTitle(), Localisation::kJoueurs());
    QVERIFY(!(f.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                 Qt::WindowMaximizeButtonHint)));
    QCOMPARE(f.lPrenom()->geometry(), QRect(79, 20, 222, 20));
    QCOMPARE(f.lNom()->geometry(), QRect(313, 20, 220, 20));
    QCOMPARE(f.lPrenom()->text(), Localisation::kPrenom().toUpper());
    QCOMPARE(f.lNom()->text(), Localisation::kNomDeFamille().toUpper());
    for (int k : {0, 4, 8}) {
        const int d = 55 * k;
        QCOMPARE(f.cIconJoueur(k)->geometry(), QRect(20, 50 + d, 40, 40));
        QCOMPARE(f.tfPrenom(k)->geometry(), QRect(79, 60 + d, 220, 22));
        QCOMPARE(f.tfNom(k)->geometry(), QRect(312, 60 + d, 220, 22));
        QCOMPARE(f.lMessage(k)->geometry(), QRect(79, 85 + d, 453, 18));
        QCOMPARE(f.cValidationSupprimer(k)->geometry(), QRect(550, 56 + d, 30, 30));
    }
    QVERIFY(f.lMessage(8)->geometry().bottom() < 550);
    // The texts fit their controls with the fonts installed.
    for (QLabel* l : {f.lPrenom(), f.lNom(), f.lMessage(0)})
        QVERIFY2(QFontMetrics(l->font()).height() <= l->height(), qPrintable(l->objectName()));
    f.lMessage(0)->setText(NomsJoueurs::MessageDecompte(10));
    QVERIFY(QFontMetrics(f.lMessage(0)->font()).horizontalAdvance(f.lMessage(0)->text()) <=
            f.lMessage(0)->width());
    QVERIFY(f.tfPrenom(0)->sizeHint().height() <= 22 + 2);
}

// Before its opening, a window has nine empty editable rows and no countdown.
void TestFenetreJoueurs::fenetreNeuve() {
    FenetreJoueurs f;
    QCOMPARE(f.chrono(), 0);
    QCOMPARE(f.indexSuppression(), -1);
    QCOMPARE(f.tDelaisSuppression().GetMode(), Mode::Off);
    QCOMPARE(f.tDelaisSuppression().Period(), 1000);
    for (int k = 0; k < FenetreJoueurs::kRangees; ++k) {
        QVERIFY(f.tfPrenom(k)->text().isEmpty() && !f.tfPrenom(k)->isReadOnly());
        QVERIFY(f.tfNom(k)->text().isEmpty() && !f.tfNom(k)->isReadOnly());
        QVERIFY(f.lMessage(k)->text().isEmpty());
        QCOMPARE(Image(f.cValidationSupprimer(k)), QString());
        QVERIFY(!f.cValidationSupprimer(k)->isHidden());
    }
}

void TestFenetreJoueurs::ordreDuFocus() {
    FenetreJoueurs& f = Ouvrir();
    f.show();
    BancFenetres::Activer(&f);
    QCOMPARE(QApplication::focusWidget(), f.tfPrenom(1)); // the first free row's, from the opening
    f.tfNom(3)->setFocus();
    QTest::keyClick(f.tfNom(3), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.tfPrenom(4));
    // Only the eighteen name fields take the focus, row by row, first name first.
    QStringList attendu, chaine;
    for (int k = 0; k < FenetreJoueurs::kRangees; ++k)
        attendu << f.tfPrenom(k)->objectName() << f.tfNom(k)->objectName();
    QWidget* w = f.tfPrenom(0);
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            chaine << w->objectName();
        w = w->nextInFocusChain();
    } while (w != f.tfPrenom(0));
    QCOMPARE(chaine, attendu);
    f.hide();
}

void TestFenetreJoueurs::accesseurUnique() {
    FenetreJoueurs& f = Ouvrir();
    QCOMPARE(&Joueurs(), &f);
    Taper(f.tfPrenom(1), QStringLiteral("Cy"));
    Cliquer(f.cValidationSupprimer(0));
    Fermer();
    // A new window: nothing typed or started survives the close.
    FenetreJoueurs& g = Joueurs();
    QVERIFY(g.tfPrenom(1)->text().isEmpty());
    QCOMPARE(g.indexSuppression(), -1);
    QCOMPARE(g.tDelaisSuppression().GetMode(), Mode::Off);
}

// Rows filled from the database at opening: the profiles stored (number and names), whether a
// game is in progress and for which number, the main sound.
void TestFenetreJoueurs::ouverture_data() {
    QTest::addColumn<QStringList>("stockes"); // "number first last"
    QTest::addColumn<bool>("enJeu");
    QTest::addColumn<int>("idj");
    QTest::addColumn<bool>("son");
    QTest::addColumn<QList<int>>("remplies");
    QTest::addColumn<QList<int>>("caches");
    QTest::addColumn<QString>("focus");
    const QList<int> aucun;
    QTest::newRow("profiles 0 and 2")
        << QStringList{} << false << -1 << true << QList<int>{0, 2} << aucun << "tfPrenom1";
    QStringList neuf;
    for (int k : {1, 3, 4, 5, 6, 7, 8})
        neuf << QStringLiteral("%1 P%2 N%2").arg(k).arg(QChar('a' + k));
    QTest::newRow("all nine") << neuf << false << -1 << true
                              << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8} << aucun << "";
    QTest::newRow("numbers outside 0 to 8 skipped")
        << QStringList{"9 Ed Fox", "-1 Gil Ho"} << false << -1 << true << QList<int>{0, 2} << aucun
        << "tfPrenom1";
    QTest::newRow("game in progress for 2")
        << QStringList{} << true << 2 << true << QList<int>{0, 2} << QList<int>{2} << "tfPrenom1";
    QTest::newRow("2 only hovered on the panel")
        << QStringList{} << false << 2 << true << QList<int>{0, 2} << aucun << "tfPrenom1";
    QTest::newRow("main sound off")
        << QStringList{} << false << -1 << false << QList<int>{0, 2} << aucun << "tfPrenom1";
}

void TestFenetreJoueurs::ouverture() {
    QFETCH(QStringList, stockes);
    QFETCH(bool, enJeu);
    QFETCH(int, idj);
    QFETCH(bool, son);
    QFETCH(QList<int>, remplies);
    QFETCH(QList<int>, caches);
    QFETCH(QString, focus);
    for (const QString& p : stockes) {
        const QStringList c = p.split(' ');
        Stocker(c[0].toInt(), c[1], c[2]);
    }
    EtatJeu& e = mJeu->Etat();
    e.JEC = enJeu;
    e.IDJ = idj;
    e.SP = son;
    mJeu->tAnimaux().SetMode(Mode::Single);
    FenetreJoueurs& f = Ouvrir();

    for (int k = 0; k < FenetreJoueurs::kRangees; ++k) {
        const bool remplie = remplies.contains(k);
        QCOMPARE(f.tfPrenom(k)->isReadOnly(), remplie);
        QCOMPARE(f.tfNom(k)->isReadOnly(), remplie);
        QCOMPARE(Image(f.cValidationSupprimer(k)), remplie ? "iSupprimerOff" : "");
        QCOMPARE(f.tfPrenom(k)->palette().color(QPalette::Text), QColor(Qt::black));
    }
    QCOMPARE(f.tfPrenom(0)->text(), QStringLiteral("Ana"));
    QCOMPARE(f.tfNom(0)->text(), QStringLiteral("Bel"));
    QCOMPARE(Caches(f), caches);
    QCOMPARE(Focus(f), focus);
    // Effect 10 only when the cursor moved, and only with the main sound on; no music of its own.
    QCOMPARE(mSons->Filtrer("S10 joue").size(), son && !focus.isEmpty() ? 1 : 0);
    QVERIFY(mSons->Filtrer(QRegularExpression("^M.. (joue|boucle)")).isEmpty());
    QVERIFY(mSons->evenements.contains("M01 stop"));
    QCOMPARE(mJeu->tAnimaux().GetMode(), Mode::Off);
    QCOMPARE(f.CouleurFond(), Utilites::Teinte(e.FEC, -15));
}

void TestFenetreJoueurs::baseIllisibleALOuverture() {
    qputenv("VALDRIME_DATABASE_KEY", "une-autre-cle");
    FenetreJoueurs& f = Ouvrir();
    for (int k = 0; k < FenetreJoueurs::kRangees; ++k) {
        QVERIFY(f.tfPrenom(k)->text().isEmpty() && !f.tfNom(k)->isReadOnly());
        QCOMPARE(Image(f.cValidationSupprimer(k)), QString());
    }
    QVERIFY(Caches(f).isEmpty());
    QCOMPARE(Focus(f), QStringLiteral("tfPrenom0"));
}

// Row 1 from each state through one gesture: stored as Marie Dupont before the opening, or typed
// after it. Row 3 is then the first free one.
void TestFenetreJoueurs::etatsDesRangees_data() {
    QTest::addColumn<bool>("stockee");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<Geste>("geste");
    QTest::addColumn<EtatRangee>("etat");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QStringList>("profils");
    QTest::addColumn<QStringList>("sons");
    QTest::addColumn<QString>("focus");
    const QStringList ana{"0 Ana Bel", "2 Cy Dor"};
    const QStringList marie{"0 Ana Bel", "1 Marie Dupont", "2 Cy Dor"};
    const QStringList effet9{"S09 joue"}, effet10{"S10 joue"}, rien;
    using G = Geste;
    using E = EtatRangee;
    QTest::newRow("incomplete, Return in the last name")
        << false << "Marie"
        << "" << G::RetourNom << E::Incomplete << "" << ana << rien << "tfNom1";
    QTest::newRow("incomplete, click")
        << false << "Marie"
        << "" << G::Clic << E::Incomplete << "" << ana << rien << "tfNom1";
    QTest::newRow("incomplete, Return in the first name")
        << false << "Marie"
        << "" << G::RetourPrenom << E::Incomplete << "" << ana << effet10 << "tfNom1";
    QTest::newRow("complete, Return in the first name")
        << false << "Marie"
        << "Dupont" << G::RetourPrenom << E::Complete << "iValiderOff" << ana << effet10
        << "tfNom1";
    QTest::newRow("complete, Return in the last name saves")
        << false << "mARIE"
        << "dUPONT" << G::RetourNom << E::Enregistree << "iSupprimerOff" << marie << effet10
        << "tfPrenom3";
    QTest::newRow("complete, click saves") << false << "mARIE"
                                           << "dUPONT" << G::Clic << E::Enregistree
                                           << "iSupprimerOff" << marie << effet10 << "tfPrenom3";
    QTest::newRow("complete, last name erased")
        << false << "Marie"
        << "Dupont" << G::EffacerNom << E::Incomplete << "" << ana << rien << "tfNom1";
    QTest::newRow("saved, Return in the first name")
        << true << ""
        << "" << G::RetourPrenom << E::Enregistree << "iSupprimerOff" << marie << effet10
        << "tfNom1";
    QTest::newRow("saved, Return in the last name")
        << true << ""
        << "" << G::RetourNom << E::Enregistree << "iSupprimerOff" << marie << rien << "tfNom1";
    QTest::newRow("saved, click") << true << ""
                                  << "" << G::Clic << E::EnAttente << "iSupprimerOff" << marie
                                  << effet9 << "tfNom1";
}

void TestFenetreJoueurs::etatsDesRangees() {
    QFETCH(bool, stockee);
    QFETCH(QString, prenom);
    QFETCH(QString, nom);
    QFETCH(Geste, geste);
    QFETCH(EtatRangee, etat);
    QFETCH(QString, image);
    QFETCH(QStringList, profils);
    QFETCH(QStringList, sons);
    QFETCH(QString, focus);
    if (stockee)
        Stocker(1, QStringLiteral("Marie"), QStringLiteral("Dupont"));
    FenetreJoueurs& f = Ouvrir();
    Taper(f.tfPrenom(1), prenom);
    Taper(f.tfNom(1), nom);
    f.tfNom(1)->setFocus(); // the person stands in the row's last name
    mSons->evenements.clear();

    switch (geste) {
    case Geste::RetourPrenom:
        QTest::keyClick(f.tfPrenom(1), Qt::Key_Return);
        break;
    case Geste::RetourNom:
        QTest::keyClick(f.tfNom(1), Qt::Key_Return);
        break;
    case Geste::Clic:
        Cliquer(f.cValidationSupprimer(1));
        break;
    case Geste::EffacerNom:
        for (qsizetype i = nom.size(); i > 0; --i)
            QTest::keyClick(f.tfNom(1), Qt::Key_Backspace);
        break;
    }

    QCOMPARE(Etat(1), etat);
    QCOMPARE(Image(f.cValidationSupprimer(1)), image);
    QCOMPARE(Profils(), profils);
    QCOMPARE(mSons->Filtrer(QRegularExpression("^S")), sons);
    QCOMPARE(Focus(f), focus);
    QCOMPARE(f.tfPrenom(1)->isReadOnly(), f.tfNom(1)->isReadOnly());
    if (etat == EtatRangee::Enregistree || etat == EtatRangee::EnAttente) {
        QCOMPARE(f.tfPrenom(1)->text(), QStringLiteral("Marie"));
        QCOMPARE(f.tfNom(1)->text(), QStringLiteral("Dupont"));
    }
    if (etat == EtatRangee::EnAttente) {
        QCOMPARE(f.lMessage(1)->text(), Localisation::kConfirmerSupression() + " [10]");
        QCOMPARE(f.chrono(), 9);
        QCOMPARE(Caches(f), (QList<int>{0, 2, 3, 4, 5, 6, 7, 8}));
    } else {
        QVERIFY(f.lMessage(1)->text().isEmpty());
        QVERIFY(Caches(f).isEmpty());
    }
}

void TestFenetreJoueurs::survolDuBouton() {
    FenetreJoueurs& f = Ouvrir();
    Taper(f.tfPrenom(1), QStringLiteral("Ed"));
    Taper(f.tfNom(1), QStringLiteral("Fox"));
    Taper(f.tfPrenom(3), QStringLiteral("Gil"));
    const struct {
        int rangee;
        const char* dessus;
        const char* ailleurs;
        Qt::CursorShape curseur;
    } kCas[] = {
        {2, "iSupprimerOn", "iSupprimerOff", Qt::PointingHandCursor},
        {1, "iValiderOn", "iValiderOff", Qt::PointingHandCursor},
        {3, "", "", Qt::ArrowCursor},
    };
    for (const auto& c : kCas) {
        BoutonRangee* b = f.cValidationSupprimer(c.rangee);
        Survoler(b, true);
        QCOMPARE(Image(b), QLatin1String(c.dessus));
        QCOMPARE(b->cursor().shape(), c.curseur);
        Survoler(b, false);
        QCOMPARE(Image(b), QLatin1String(c.ailleurs));
        QCOMPARE(b->cursor().shape(), c.curseur);
    }
}

// Only letters reach a name, at most 25; a stored name shows exactly as it was stored.
void TestFenetreJoueurs::saisieDesNoms() {
    Stocker(3, QStringLiteral("Jean-Luc"), QStringLiteral("d'Arc 2"));
    FenetreJoueurs& f = Ouvrir();
    ChampNom* c = f.tfPrenom(1);
    Taper(c, QStringLiteral("Jo 3é!ñ"));
    QCOMPARE(c->text(), QStringLiteral("Joéñ"));
    Taper(c, QStringLiteral("Ωλж李"));
    QCOMPARE(c->text(), QStringLiteral("JoéñΩλж李"));
    Taper(c, QString(30, QLatin1Char('z')));
    QCOMPARE(NomsJoueurs::Lettres(c->text()), 25);
    QVERIFY(c->text().startsWith(QStringLiteral("JoéñΩλж李z")));
    QTest::keyClick(c, Qt::Key_Home);
    Taper(c, QStringLiteral("A"));
    QVERIFY(c->text().startsWith(QStringLiteral("Jo"))); // a 26th letter is refused anywhere
    QCOMPARE(f.tfPrenom(3)->text(), QStringLiteral("Jean-Luc"));
    QCOMPARE(f.tfNom(3)->text(), QStringLiteral("d'Arc 2"));
}

void TestFenetreJoueurs::collerUnNom() {
    FenetreJoueurs& f = Ouvrir();
    ChampNom* c = f.tfNom(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("Le Gall 42\n"));
    c->paste();
    QCOMPARE(c->text(), QStringLiteral("LeGall"));
    Taper(c, QString(15, QLatin1Char('x')));
    QGuiApplication::clipboard()->setText(QStringLiteral("abcdefgh"));
    c->paste(); // 21 letters: four of the pasted ones fit
    QCOMPARE(c->text(), QStringLiteral("LeGall") + QString(15, 'x') + "abcd");
    QCOMPARE(c->cursorPosition(), 25);
}

// The countdown second by second: [10] at the click, then [9] down to [1], and at ten seconds
// the message clears, the buttons return and the profile stays.
void TestFenetreJoueurs::decompte() {
    Stocker(4, QStringLiteral("Cy"), QStringLiteral("Dor"));
    FenetreJoueurs& f = Ouvrir();
    Cliquer(f.cValidationSupprimer(4));
    QCOMPARE(f.tDelaisSuppression().GetMode(), Mode::Multiple);
    QCOMPARE(f.indexSuppression(), 4);
    const QString texte = Localisation::kConfirmerSupression();
    QCOMPARE(f.lMessage(4)->text(), texte + " [10]");
    for (int s = 1; s <= 9; ++s) {
        f.tDelaisSuppression_Action();
        QCOMPARE(f.lMessage(4)->text(), texte + QStringLiteral(" [%1]").arg(10 - s));
        QCOMPARE(f.chrono(), 9 - s);
        QCOMPARE(Caches(f).size(), 8);
    }
    f.tDelaisSuppression_Action();
    QCOMPARE(f.tDelaisSuppression().GetMode(), Mode::Off);
    QVERIFY(f.lMessage(4)->text().isEmpty());
    QVERIFY(Caches(f).isEmpty());
    QCOMPARE(Etat(4), EtatRangee::Enregistree);
    QVERIFY(Profils().contains("4 Cy Dor"));
    // A new countdown starts afresh.
    Cliquer(f.cValidationSupprimer(0));
    QCOMPARE(f.indexSuppression(), 0);
    QCOMPARE(f.lMessage(0)->text(), texte + " [10]");
}

// The second click deletes the profile the countdown is for, with all its results, whatever
// button the click comes from; the others keep theirs.
void TestFenetreJoueurs::deuxiemeClic() {
    Stocker(5, QStringLiteral("Ed"), QStringLiteral("Fox"));
    BaseJoueurs::SQLEnregistrerPartie(2, 32, 20);
    BaseJoueurs::SQLEnregistrerPartie(2, 12, 33);
    BaseJoueurs::SQLEnregistrerPartie(5, 40, 2);
    FenetreJoueurs& f = Ouvrir();
    Cliquer(f.cValidationSupprimer(2));
    for (int s = 0; s < 5; ++s)
        f.tDelaisSuppression_Action();
    mSons->evenements.clear();
    f.cValidationSupprimer_MouseDown(*f.cValidationSupprimer(5));

    QCOMPARE(Profils(), (QStringList{"0 Ana Bel", "5 Ed Fox"}));
    QCOMPARE(Parties(2), 0);
    QCOMPARE(Parties(5), 1);
    QCOMPARE(Etat(2), EtatRangee::Incomplete);
    QVERIFY(f.tfPrenom(2)->text().isEmpty() && f.tfNom(2)->text().isEmpty());
    QCOMPARE(Image(f.cValidationSupprimer(2)), QString());
    QVERIFY(f.lMessage(2)->text().isEmpty());
    QCOMPARE(f.tDelaisSuppression().GetMode(), Mode::Off);
    QVERIFY(Caches(f).isEmpty());
    QCOMPARE(Etat(5), EtatRangee::Enregistree);
    QCOMPARE(mSons->Filtrer(QRegularExpression("^S")), (QStringList{"S09 joue", "S10 joue"}));
    QCOMPARE(Focus(f), QStringLiteral("tfPrenom1"));
    // With no lower row free, the cursor goes to the emptied row.
    Taper(f.tfPrenom(1), QStringLiteral("Gil"));
    Taper(f.tfNom(1), QStringLiteral("Ho"));
    QTest::keyClick(f.tfNom(1), Qt::Key_Return);
    Cliquer(f.cValidationSupprimer(1));
    Cliquer(f.cValidationSupprimer(1));
    QCOMPARE(Focus(f), QStringLiteral("tfPrenom1"));
}

// The confirming click is a click of its own: a press that comes within the platform's
// double-click interval of the first one is part of that click and confirms nothing, as does
// a third press of a triple-click; a click after the interval deletes.
void TestFenetreJoueurs::doubleClic_data() {
    const int i = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QTest::addColumn<QList<int>>("instants");
    QTest::addColumn<bool>("supprime");
    QTest::newRow("double-click, 60 ms") << QList<int>{0, 60} << false;
    QTest::newRow("just within the interval") << QList<int>{0, i - 1} << false;
    QTest::newRow("triple-click") << QList<int>{0, 60, 120} << false;
    QTest::newRow("at the interval") << QList<int>{0, i} << true;
    QTest::newRow("double-click, then a click") << QList<int>{0, 60, i + 100} << true;
}

void TestFenetreJoueurs::doubleClic() {
    QFETCH(QList<int>, instants);
    QFETCH(bool, supprime);
    FenetreJoueurs& f = Ouvrir();
    Presser(f.cValidationSupprimer(2), instants);
    if (supprime) {
        QCOMPARE(Profils(), QStringList{"0 Ana Bel"});
        QCOMPARE(Etat(2), EtatRangee::Incomplete);
        QCOMPARE(mSons->Filtrer("S09"), (QStringList{"S09 joue", "S09 joue"}));
    } else {
        QCOMPARE(Profils(), (QStringList{"0 Ana Bel", "2 Cy Dor"}));
        QCOMPARE(Etat(2), EtatRangee::EnAttente);
        QCOMPARE(f.lMessage(2)->text(), NomsJoueurs::MessageDecompte(10));
        QCOMPARE(mSons->Filtrer("S09"), QStringList{"S09 joue"});
        Cliquer(f.cValidationSupprimer(2)); // a click of its own still confirms
        QCOMPARE(Profils(), QStringList{"0 Ana Bel"});
    }
}

// A double-click on a complete row's button saves the row and starts no deletion.
void TestFenetreJoueurs::doubleClicSurValider() {
    FenetreJoueurs& f = Ouvrir();
    Taper(f.tfPrenom(1), QStringLiteral("Ed"));
    Taper(f.tfNom(1), QStringLiteral("Fox"));
    Presser(f.cValidationSupprimer(1), {0, 60});
    QCOMPARE(Etat(1), EtatRangee::Enregistree);
    QCOMPARE(f.tDelaisSuppression().GetMode(), Mode::Off);
    QVERIFY(f.lMessage(1)->text().isEmpty());
    QVERIFY(mSons->Filtrer("S09").isEmpty());
}

// The profile of the game in progress keeps its button hidden through another row's countdown,
// its end and another row's deletion; once the game has left the table, its button comes back,
// but not in the middle of a countdown.
void TestFenetreJoueurs::profilCourant() {
    Stocker(5, QStringLiteral("Ed"), QStringLiteral("Fox"));
    mJeu->Etat().JEC = true;
    mJeu->Etat().IDJ = 2;
    FenetreJoueurs& f = Ouvrir();
    QCOMPARE(Caches(f), QList<int>{2});
    Cliquer(f.cValidationSupprimer(0));
    QCOMPARE(Caches(f), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    for (int s = 0; s < 10; ++s)
        f.tDelaisSuppression_Action();
    QCOMPARE(Caches(f), QList<int>{2});
    Cliquer(f.cValidationSupprimer(5));
    Cliquer(f.cValidationSupprimer(5));
    QCOMPARE(Profils(), (QStringList{"0 Ana Bel", "2 Cy Dor"}));
    QCOMPARE(Caches(f), QList<int>{2});

    const auto finDePartie = [this] {
        mJeu->Etat().JEC = false;
        mJeu->Etat().IDJ = -1;
        mJeu->InitialiserInterfaceSessions();
    };
    finDePartie();
    QVERIFY(Caches(f).isEmpty());

    mJeu->Etat().JEC = true;
    mJeu->Etat().IDJ = 2;
    Cliquer(f.cValidationSupprimer(0));
    finDePartie();
    QCOMPARE(Caches(f), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    for (int s = 0; s < 10; ++s)
        f.tDelaisSuppression_Action();
    QVERIFY(Caches(f).isEmpty());
}

// The icon shows the initials of a valid row on a translucent white disc, and nothing else.
void TestFenetreJoueurs::iconeDesInitiales() {
    FenetreJoueurs& f = Ouvrir();
    Taper(f.tfPrenom(1), QStringLiteral("mARIE"));
    // Nothing drawn: the icon is the window's background, one colour throughout.
    const auto uni = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != image.pixel(0, 0))
                    return false;
        return true;
    };
    QVERIFY(uni(f.cIconJoueur(1)->grab().toImage()));
    QVERIFY(uni(f.cIconJoueur(3)->grab().toImage()));
    Taper(f.tfNom(1), QStringLiteral("dUPONT"));
    QTest::keyClick(f.tfNom(1), Qt::Key_Return);
    QCOMPARE(Joueur::Initiales(f.tfPrenom(1)->text(), f.tfNom(1)->text()), QStringLiteral("MD"));

    const QImage icone = f.cIconJoueur(1)->grab().toImage();
    const QColor fond = icone.pixelColor(0, 0); // outside the disc
    const QColor disque = icone.pixelColor(icone.width() / 2, 2 * icone.devicePixelRatio());
    for (const auto& [teinte, dessus] :
         {std::pair{fond.red(), disque.red()}, std::pair{fond.green(), disque.green()},
          std::pair{fond.blue(), disque.blue()}})
        QVERIFY(qAbs(dessus - (0.43 * 255 + 0.57 * teinte)) <= 3); // white at 43 %
    int blancs = 0;
    for (int y = 0; y < icone.height(); ++y)
        for (int x = 0; x < icone.width(); ++x)
            blancs += icone.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
    QVERIFY2(blancs > 20, "the initials are drawn in opaque white");
    QVERIFY(uni(f.cIconJoueur(3)->grab().toImage()));
}

// A save or a delete that the database refuses leaves the row exactly as it was, shows no
// message and plays no sound beyond the click's: with a database that cannot be opened, and
// with one whose file cannot be written.
void TestFenetreJoueurs::echecsDeLaBase_data() {
    QTest::addColumn<bool>("lectureSeule");
    QTest::newRow("cannot be opened") << false;
    QTest::newRow("read-only file") << true;
}

void TestFenetreJoueurs::echecsDeLaBase() {
    QFETCH(bool, lectureSeule);
    BaseJoueurs::SQLEnregistrerPartie(2, 32, 20);
    FenetreJoueurs& f = Ouvrir();
    Taper(f.tfPrenom(1), QStringLiteral("mARIE"));
    Taper(f.tfNom(1), QStringLiteral("dUPONT"));
    f.tfNom(1)->setFocus();
    Cliquer(f.cValidationSupprimer(2));
    f.tDelaisSuppression_Action();

    std::unique_ptr<LectureSeule> verrou;
    if (lectureSeule) {
        verrou = std::make_unique<LectureSeule>(BaseJoueurs::Fichier());
        QVERIFY2(!verrou->Inscriptible(), "the file can still be written");
        QVERIFY(!Profils().isEmpty()); // it still reads
    } else {
        qputenv("VALDRIME_DATABASE_KEY", "une-autre-cle");
    }
    mSons->evenements.clear();
    QTest::keyClick(f.tfNom(1), Qt::Key_Return);
    f.cValidationSupprimer_MouseDown(*f.cValidationSupprimer(2));

    QCOMPARE(Etat(1), EtatRangee::Complete);
    QCOMPARE(f.tfPrenom(1)->text(), QStringLiteral("mARIE"));
    QCOMPARE(f.tfNom(1)->text(), QStringLiteral("dUPONT"));
    QCOMPARE(Image(f.cValidationSupprimer(1)), QStringLiteral("iValiderOff"));
    QCOMPARE(Focus(f), QStringLiteral("tfNom1"));
    QCOMPARE(Etat(2), EtatRangee::EnAttente);
    QCOMPARE(f.tfPrenom(2)->text(), QStringLiteral("Cy"));
    QCOMPARE(f.lMessage(2)->text(), Localisation::kConfirmerSupression() + " [9]");
    QCOMPARE(mSons->Filtrer(QRegularExpression("^S")), QStringList{"S09 joue"});
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(fenetres.begin(), fenetres.end(),
                         [](QWidget* w) { return w->isVisible() && qobject_cast<QDialog*>(w); }));

    verrou.reset();
    qputenv("VALDRIME_DATABASE_KEY", "cle-des-tests");
    QCOMPARE(Profils(), (QStringList{"0 Ana Bel", "2 Cy Dor"}));
    QCOMPARE(Parties(2), 1);
}

// The common close, then the panel's tiles rebuilt from what was stored, also during a game.
void TestFenetreJoueurs::fermetureRebatitLesTuiles() {
    mJeu->Etat().JEC = true;
    mJeu->Etat().IDJ = 0;
    FenetreJoueurs& f = Ouvrir();
    Taper(f.tfPrenom(6), QStringLiteral("Ed"));
    Taper(f.tfNom(6), QStringLiteral("Fox"));
    QTest::keyClick(f.tfNom(6), Qt::Key_Return);
    QCOMPARE(mJeu->Etat().NTJ, 2);
    mSons->evenements.clear();
    Fermer();
    const EtatJeu& e = mJeu->Etat();
    QCOMPARE(e.NTJ, 3);
    QCOMPARE(e.Session[2]->ID, 6);
    QCOMPARE(e.Session[2]->Nom(), QStringLiteral("Ed Fox"));
    QCOMPARE(mSons->Filtrer(QRegularExpression("^S")), QStringList{"S01 joue"});
}

// Losing the focus during a countdown closes the window and deletes nothing; the next opening
// shows the profile with its delete button and no countdown.
void TestFenetreJoueurs::fermetureDuranteLeDecompte() {
    FenetreJoueurs& f = Ouvrir();
    Cliquer(f.cValidationSupprimer(2));
    Fermer();
    QVERIFY(Profils().contains("2 Cy Dor"));
    FenetreJoueurs& g = Ouvrir();
    QCOMPARE(Etat(2), EtatRangee::Enregistree);
    QCOMPARE(Image(g.cValidationSupprimer(2)), QStringLiteral("iSupprimerOff"));
    QVERIFY(Caches(g).isEmpty());
    QVERIFY(g.lMessage(2)->text().isEmpty());
}

QTEST_MAIN(TestFenetreJoueurs)
#include "test_fenetre_joueurs.moc"
