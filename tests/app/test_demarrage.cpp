// The start-up in the order the game has it: each step finds the work of the steps before it
// done and that of the steps after it not yet begun.
#include "Demarrage.h"

#include "core/App.h"
#include "core/ConnexionPList.h"
#include "core/Jeu.h"
#include "core/Localisation.h"
#include "core/Ressources.h"
#include "core/Sons.h"
#include "table/Joueur.h"
#include "windows/commun/BarMenuJeu.h"
#include "windows/table/FenetreJeu.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using Etape = Demarrage::Etape;

namespace {

// A sound that plays nothing and notes whether the game table still existed when it was
// released.
class Muet : public Sons::Son {
public:
    explicit Muet(int& liberes, bool& avantLaFenetre)
        : mLiberes(liberes), mAvantLaFenetre(avantLaFenetre) {}
    ~Muet() override {
        ++mLiberes;
        mAvantLaFenetre = mAvantLaFenetre || JeuInstalle();
    }
    void Jouer(bool) override {}
    void Stoper() override {}
    void ReglerVolume(int) override {}

private:
    int& mLiberes;
    bool& mAvantLaFenetre;
};

BarMenuJeu* BarreExistante() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* barre = qobject_cast<BarMenuJeu*>(w))
            return barre;
    return nullptr;
}

// The build's resource folder, entry by entry, with the French table beside the pictures.
bool CopierRessources(const QString& vers) {
    const QDir depuis(Ressources::Dossier());
    if (!depuis.exists() || !QDir(vers).mkpath(QStringLiteral("translations")))
        return false;
    for (const QString& nom : depuis.entryList(QDir::Files))
        if (!QFile::link(depuis.filePath(nom), vers + u'/' + nom))
            return false;
    return QFile::copy(QStringLiteral(VALDRIME_TEST_TRADUCTIONS "/valdrime_fr.qm"),
                       vers + QStringLiteral("/translations/valdrime_fr.qm"));
}

} // namespace

class TestDemarrage : public QObject {
    Q_OBJECT
private slots:
    void eachStepInItsOrder() {
        QTemporaryDir ressources;
        QVERIFY(CopierRessources(ressources.path()));
        qputenv("VALDRIME_RESOURCES", ressources.path().toUtf8());
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        int liberes = 0;
        bool avantLaFenetre = false;
        Sons::InstallerFabrique([&](const QString&) -> std::unique_ptr<Sons::Son> {
            return std::make_unique<Muet>(liberes, avantLaFenetre);
        });
        QFile::remove(BaseJoueurs::Fichier());
        App().PC1 = QStringLiteral("unset");

        std::vector<Etape> vues;
        BarMenuJeu* barre = nullptr;
        Demarrage::Demarrer(*qobject_cast<QApplication*>(QCoreApplication::instance()),
                            [&](Etape etape) {
                                vues.push_back(etape);
                                Verifier(etape, barre);
                            });
        QCOMPARE(vues,
                 (std::vector<Etape>{Etape::Traductions, Etape::BarreDeMenus, Etape::Ouverture,
                                     Etape::BaseJoueurs, Etape::FenetreJeu}));

        QVERIFY(liberes == 0);
        Demarrage::Terminer();
        QVERIFY(!JeuInstalle());
        QVERIFY(liberes > 0); // at least the panel music
        QVERIFY(!avantLaFenetre);
        Sons::InstallerFabrique({});
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

private:
    static void Verifier(Etape etape, BarMenuJeu*& barre) {
        const bool fichier = QFile::exists(BaseJoueurs::Fichier());
        switch (etape) {
        case Etape::Traductions:
            QCOMPARE(Localisation::kMenuJeu(), QStringLiteral("Partie"));
            QVERIFY(!QApplication::windowIcon().isNull());
            QVERIFY(!BarreExistante());
            break;
        case Etape::BarreDeMenus:
            barre = BarreExistante();
            QVERIFY(barre);
            QCOMPARE(barre->MenuJeu()->title(), QStringLiteral("Partie")); // texts translated
            QCOMPARE(App().PC1, QStringLiteral("unset"));
            break;
        case Etape::Ouverture:
            QVERIFY(App().PC1 != QStringLiteral("unset"));
            QVERIFY(!fichier);
            break;
        case Etape::BaseJoueurs:
            QVERIFY(fichier);
            QVERIFY(!JeuInstalle());
            break;
        case Etape::FenetreJeu: {
            QVERIFY(JeuInstalle());
            FenetreJeu& fenetre = FenetreJeu::Instance();
            QVERIFY(fenetre.isVisible());
            QCOMPARE(fenetre.menuBar(), static_cast<QMenuBar*>(barre));
            // The panel was built from the database made ready before it.
            const EtatJeu& e = fenetre.Etat();
            QCOMPARE(e.NTJ, 1);
            QCOMPARE(e.Session[0]->Nom(), QStringLiteral("Guest Player"));
            break;
        }
        }
    }
};

QTEST_MAIN(TestDemarrage)
#include "test_demarrage.moc"
