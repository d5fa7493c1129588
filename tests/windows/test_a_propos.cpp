// The about window: its controls, the version line from the build, and the web-site link.
#include "BancFenetres.h"
#include "Survol.h"

#include "core/App.h"
#include "core/Localisation.h"
#include "windows/settings/FenetreAPropos.h"

#include <QDesktopServices>
#include <QLabel>

#include <memory>

class TestAPropos : public QObject {
    Q_OBJECT
public slots:
    // What the default browser would have opened.
    void ouvrir(const QUrl& adresse) { mOuvertes << adresse; }

private slots:
    void init();
    void cleanup();
    void controles();
    void ligneVersion();
    void lien_data();
    void lien();

private:
    FenetreAPropos& Montrer();
    std::unique_ptr<BancFenetres> mBanc;
    QList<QUrl> mOuvertes;
};

void TestAPropos::init() {
    mBanc = std::make_unique<BancFenetres>();
    mOuvertes.clear();
    for (const char* schema : {"http", "https"})
        QDesktopServices::setUrlHandler(schema, this, "ouvrir");
}

void TestAPropos::cleanup() {
    for (const char* schema : {"http", "https"})
        QDesktopServices::unsetUrlHandler(schema);
    mBanc.reset();
    qunsetenv("VALDRIME_WEBSITE");
}

FenetreAPropos& TestAPropos::Montrer() {
    QTest::mouseClick(mBanc->Table().Boutons().Bouton(GeometrieJeu::kAPropos), Qt::LeftButton);
    auto* f = qobject_cast<FenetreAPropos*>(mBanc->Ouverte());
    Q_ASSERT(f);
    return *f;
}

// Places, texts, colours and fonts: the title and the version line take the text font, the
// copyright line and the link keep "Trebuchet MS"; every text is centred.
void TestAPropos::controles() {
    const QString police = App().PC1;
    App().PC1 = QStringLiteral("DejaVu Serif");
    FenetreAPropos& f = Montrer();
    App().PC1 = police;
    QCOMPARE(f.windowTitle(), Localisation::kAPropos());
    QCOMPARE(f.cIconGluvet()->geometry(), QRect(122, 20, 256, 256));
    struct Attendu {
        QLabel* etiquette;
        QRect place;
        QString famille;
        int taille;
        bool gras, souligne;
        QColor couleur;
    };
    const Attendu attendus[] = {
        {f.lTitre(), {0, 300, 500, 44}, "DejaVu Serif", 30, true, false, QColor(0xFF, 0xCC, 0x99)},
        {f.lVersionBuild(),
         {0, 346, 500, 24},
         "DejaVu Serif",
         16,
         true,
         false,
         QColor(0xFF, 0xCC, 0x99)},
        {f.lCopyright(),
         {0, 460, 500, 20},
         "Trebuchet MS",
         12,
         false,
         false,
         QColor(0xFC, 0xD6, 0xAA)},
        {f.lSuteWeb(),
         {157, 428, 185, 20},
         "Trebuchet MS",
         14,
         false,
         true,
         QColor(0x00, 0x80, 0xFF)},
    };
    for (const Attendu& a : attendus) {
        QLabel* l = a.etiquette;
        QCOMPARE(l->geometry(), a.place);
        QCOMPARE(l->font().family(), a.famille);
        QCOMPARE(l->font().pixelSize(), a.taille);
        QCOMPARE(l->font().bold(), a.gras);
        QCOMPARE(l->font().underline(), a.souligne);
        QCOMPARE(l->palette().color(QPalette::WindowText), a.couleur);
        QCOMPARE(l->alignment(), Qt::AlignCenter);
        QVERIFY(l->isVisible());
        QCOMPARE(l->textInteractionFlags(), Qt::NoTextInteraction);
    }
    QCOMPARE(f.lTitre()->text(), QStringLiteral("VALDRIME"));
    QCOMPARE(f.lCopyright()->text(), Localisation::kCopyright());
    QVERIFY(!f.lCopyright()->text().isEmpty());
    // The icon is drawn: its middle is not the background.
    const QImage icone = f.cIconGluvet()->grab().toImage();
    QVERIFY(icone.pixelColor(128, 128) != f.CouleurFond());
}

// The words of the language, the project's version and its build stage, as the build sets them.
void TestAPropos::ligneVersion() {
    const QString attendu = QStringLiteral("Version %1  Build %2")
                                .arg(QStringLiteral(VERSION_ATTENDUE))
                                .arg(ETAPE_ATTENDUE);
    QCOMPARE(FenetreAPropos::LigneVersion(), attendu);
    QCOMPARE(Montrer().lVersionBuild()->text(), attendu);
}

void TestAPropos::lien_data() {
    QTest::addColumn<QString>("site");    // the installation's setting
    QTest::addColumn<QString>("affiche"); // "" for no link
    QTest::addColumn<QString>("ouvert");  // "" for nothing opened
    QTest::newRow("address with its scheme") << "https://valdrime.example.org"
                                             << "valdrime.example.org"
                                             << "https://valdrime.example.org";
    QTest::newRow("address alone") << "valdrime.example.org"
                                   << "valdrime.example.org"
                                   << "http://valdrime.example.org";
    QTest::newRow("blanks around, a path") << "  www.valdrime.example.org/jeu "
                                           << "www.valdrime.example.org/jeu"
                                           << "http://www.valdrime.example.org/jeu";
    QTest::newRow("longer than the link's place")
        << "http://www.valdrime-le-jeu-de-cartes.example.org/accueil"
        << "www.valdrime-le-jeu-de-cartes.example.org/accueil"
        << "http://www.valdrime-le-jeu-de-cartes.example.org/accueil";
    QTest::newRow("no address") << ""
                                << ""
                                << "";
    QTest::newRow("a scheme alone") << "https://"
                                    << ""
                                    << "";
}

// The link shows the address without its scheme and opens it in the browser at a click, which
// does nothing else; the finger shows over it. Without an address there is no link, and a click
// where it would be opens nothing.
void TestAPropos::lien() {
    QFETCH(QString, site);
    QFETCH(QString, affiche);
    QFETCH(QString, ouvert);
    qputenv("VALDRIME_WEBSITE", site.toUtf8());
    FenetreAPropos& f = Montrer();
    QLabel* lien = f.lSuteWeb();
    mBanc->Sons().evenements.clear();
    QCOMPARE(lien->isVisible(), !affiche.isEmpty());
    QCOMPARE(lien->text(), affiche);
    if (lien->isVisible()) {
        QVERIFY(lien->fontMetrics().horizontalAdvance(affiche) <= lien->width());
        QVERIFY(lien->geometry().right() < f.width());
        QCOMPARE(lien->geometry().center().x(), 249);
        Survoler(lien, true);
        QCOMPARE(lien->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(lien, Qt::LeftButton);
        Survoler(lien, false);
        QCOMPARE(lien->cursor().shape(), Qt::ArrowCursor);
    } else {
        QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(249, 438));
    }
    QCOMPARE(mOuvertes, ouvert.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(ouvert)});
    QCOMPARE(mBanc->Ouverte(), &f);
    QVERIFY(mBanc->Sons().evenements.isEmpty());
}

QTEST_MAIN(TestAPropos)
#include "test_a_propos.moc"
