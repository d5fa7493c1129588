// The start-up in the order the game has it: each step finds the work of the steps before it
// done and that of the steps after it not yet begun.
#include "Demarrage.h"
#include "Erreurs.h"

#include "core/App.h"
#include "core/BaseJoueurs.h"
#include "core/ConnexionPList.h"
#include "core/Jeu.h"
#include "core/Localisation.h"
#include "core/Ressources.h"
#include "core/Sons.h"
#include "core/UtilitesPList.h"
#include "table/Joueur.h"
#include "windows/commun/BarMenuJeu.h"
#include "windows/table/Canevas.h"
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

// Notes the player tiles the table canvas holds when it is first painted.
class PremiereImage : public QObject {
public:
    int tuiles = -1;

protected:
    bool eventFilter(QObject*, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint && tuiles < 0)
            tuiles = FenetreJeu::Instance().Etat().NTJ;
        return false;
    }
};

struct Lancement {
    QByteArray erreurs; // what start-up wrote on stderr
    int tuiles = -1;    // the tiles of the first frame
};

// Starts the game as main() does, with its sounds silent, waits for the first frame of the
// game table window, then ends the game.
Lancement Lancer() {
    int liberes = 0;
    bool avantLaFenetre = false;
    Sons::InstallerFabrique([&](const QString&) -> std::unique_ptr<Sons::Son> {
        return std::make_unique<Muet>(liberes, avantLaFenetre);
    });
    Lancement l;
    l.erreurs = Erreurs(
        [] { Demarrage::Demarrer(*qobject_cast<QApplication*>(QCoreApplication::instance())); });
    FenetreJeu& fenetre = FenetreJeu::Instance();
    PremiereImage sonde;
    fenetre.cJeu()->installEventFilter(&sonde);
    if (fenetre.isVisible() && QTest::qWaitForWindowExposed(&fenetre))
        static_cast<void>(QTest::qWaitFor([&] { return sonde.tuiles >= 0; }));
    l.tuiles = sonde.tuiles;
    fenetre.cJeu()->removeEventFilter(&sonde);
    Demarrage::Terminer();
    Sons::InstallerFabrique({});
    return l;
}

QByteArray Contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestDemarrage : public QObject {
    Q_OBJECT
    const QByteArray mRessources = qgetenv("VALDRIME_RESOURCES");
    const QByteArray mDonnees = qgetenv("VALDRIME_DATA_DIR");

private slots:
    void cleanup() {
        qputenv("VALDRIME_RESOURCES", mRessources);
        qputenv("VALDRIME_DATA_DIR", mDonnees);
    }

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

    // The window is shown before the database is read, but its first frame already has the
    // tiles of the stored profiles.
    void theFirstFrameShowsTheStoredProfiles() {
        QTemporaryDir donnees;
        qputenv("VALDRIME_DATA_DIR", donnees.filePath("Valdrime").toUtf8());
        SQLCreerPList(QStringLiteral("Ada"), QStringLiteral("Byron"));
        for (int noj : {3, 5})
            QVERIFY(Utilites::SQLEnregistrerJoueur(BaseJoueurs::NouveauProfil(noj, "Eve", "Moss")));
        const Lancement l = Lancer();
        QCOMPARE(l.tuiles, 3);
        QCOMPARE(l.erreurs, QByteArray());
    }

    // A database the game cannot use is said once on stderr, before the first frame, and the
    // game goes on to its window with an empty panel; the file is left as it was.
    void anUnusableDatabaseIsSaidAndTheGameGoesOn_data() {
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QString>("ligne"); // %1: the folder
        QTest::newRow("damaged file")
            << "damaged"
            << "valdrime: the player database %1/PList cannot be used: it is not a database, "
               "or was made with another key; it is left as it is\n";
        QTest::newRow("folder that cannot be made")
            << "folder"
            << "valdrime: the folder %1 cannot be made; the player database is not used\n";
    }
    void anUnusableDatabaseIsSaidAndTheGameGoesOn() {
        QFETCH(QString, genre);
        QFETCH(QString, ligne);
        QTemporaryDir donnees;
        QString dossier = donnees.filePath(QStringLiteral("Valdrime"));
        QByteArray bruit(4096, '\0');
        for (qsizetype i = 0; i < bruit.size(); ++i)
            bruit[i] = char((i * 7919 + 13) % 251);
        if (genre == "damaged") {
            QVERIFY(QDir().mkpath(dossier));
            QFile f(dossier + QStringLiteral("/PList"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bruit);
        } else {
            QFile f(donnees.filePath(QStringLiteral("file")));
            QVERIFY(f.open(QIODevice::WriteOnly)); // a file where a folder is needed
            dossier = f.fileName() + QStringLiteral("/Valdrime");
        }
        qputenv("VALDRIME_DATA_DIR", dossier.toUtf8());
        const Lancement l = Lancer();
        QCOMPARE(QString::fromLocal8Bit(l.erreurs), ligne.arg(dossier));
        QCOMPARE(l.tuiles, 0);
        if (genre == "damaged")
            QCOMPARE(Contenu(dossier + QStringLiteral("/PList")), bruit);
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
        case Etape::BaseJoueurs: {
            // Made ready once the window is shown, before the panel's tiles are read.
            QVERIFY(fichier);
            QVERIFY(JeuInstalle());
            FenetreJeu& fenetre = FenetreJeu::Instance();
            QVERIFY(fenetre.isVisible());
            QCOMPARE(fenetre.Etat().NTJ, 0);
            break;
        }
        case Etape::FenetreJeu: {
            QVERIFY(JeuInstalle());
            FenetreJeu& fenetre = FenetreJeu::Instance();
            QVERIFY(fenetre.isVisible());
            QCOMPARE(fenetre.menuBar(), static_cast<QMenuBar*>(barre));
            // The panel was built from the database made ready before its first read.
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
