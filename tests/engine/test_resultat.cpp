#include "Banc.h"

#include "core/App.h"
#include "core/BaseJoueurs.h"
#include "core/Localisation.h"
#include "core/UtilitesPList.h"
#include "engine/Moteur.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

std::vector<BaseJoueurs::LigneStatistiques> Lignes() {
    return BaseJoueurs::SQLLireStatistiques().value_or(
        std::vector<BaseJoueurs::LigneStatistiques>{});
}

// A game for the tile of profile 4 played through to its decided end, then its end action.
void PartieGagnee(Banc& banc, bool liste) {
    banc.table.profil.ECJ = liste;
    banc.Tuiles({{4, "Ada", "Byron"}});
    App().Randomizer.Seed(5);
    Moteur::cJeu_MouseDown(0);
    banc.e.TPJ = 100; // as if the last round had just been won with 33 whole points
    banc.e.TPO = 77;
    Moteur::VerifierSiFinDePartie();
}

} // namespace

class TestResultat : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> mTmp;

private slots:
    void init() {
        mTmp = std::make_unique<QTemporaryDir>();
        qputenv("VALDRIME_DATA_DIR", mTmp->filePath("Valdrime").toUtf8());
        qputenv("VALDRIME_DATABASE_KEY", "engine-test-key-42");
        SQLCreerPList(QStringLiteral("Ada"), QStringLiteral("Byron"));
        QVERIFY(Utilites::SQLEnregistrerJoueur(
            BaseJoueurs::NouveauProfil(4, QStringLiteral("Ada"), QStringLiteral("Byron"))));
        QVERIFY(Lignes().empty());
    }
    void cleanup() { mTmp.reset(); }

    void finishedGameIsRecordedInWholePoints() {
        Banc banc;
        PartieGagnee(banc, false);
        const QDateTime avant = QDateTime::currentDateTime().addSecs(-1);
        QVERIFY(banc.ActionSuivante());
        const auto lignes = Lignes();
        QCOMPARE(lignes.size(), std::size_t(1));
        QCOMPARE(lignes[0].NOJ, 4);
        QCOMPARE(lignes[0].RJ, 33);
        QCOMPARE(lignes[0].RO, 25);
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$")
                    .match(lignes[0].DH)
                    .hasMatch());
        const QDateTime dh = QDateTime::fromString(lignes[0].DH, "yyyy-MM-dd HH:mm:ss");
        QVERIFY(dh >= avant && dh <= QDateTime::currentDateTime().addSecs(1));
        QCOMPARE(banc.e.IDJ, -1);
    }

    void twoGamesTwoRows() {
        Banc banc;
        PartieGagnee(banc, false);
        banc.ActionSuivante();
        PartieGagnee(banc, false);
        banc.ActionSuivante();
        QCOMPARE(Lignes().size(), std::size_t(2));
    }

    void nothingRecordedWhenListedOrInterrupted() {
        Banc banc;
        PartieGagnee(banc, true);
        banc.ActionSuivante();
        QVERIFY(banc.Lignes().contains(Moteur::LigneResultats(25, 33)));
        PartieGagnee(banc, false);
        QVERIFY(Moteur::Event_KeyDown(QString(QChar(27)))); // confirmed during the 7 s wait
        QVERIFY(!banc.ActionSuivante());
        QVERIFY(Lignes().empty());
    }

    // Another copy of the game deletes the profile while this one plays for it: the game ends
    // as usual, records nothing, and leaves nothing for the next profile made in its slot.
    void aProfileDeletedMeanwhileGetsNoResult() {
        Banc banc;
        PartieGagnee(banc, false);
        QVERIFY(Utilites::SQLSupprimerJoueur(4));
        QVERIFY(banc.ActionSuivante());
        QCOMPARE(banc.e.IDJ, -1);
        QVERIFY(Lignes().empty());
        QVERIFY(Utilites::SQLEnregistrerJoueur(
            BaseJoueurs::NouveauProfil(4, QStringLiteral("New"), QStringLiteral("Four"))));
        QVERIFY(BaseJoueurs::SQLLireStatistiques(4)->empty());
    }

    // No database to write to: the game still ends and returns to the panel.
    void unreachableDatabaseStillEndsTheGame() {
        Banc banc;
        qputenv("VALDRIME_DATA_DIR", mTmp->filePath("nowhere/Valdrime").toUtf8());
        PartieGagnee(banc, false);
        QVERIFY(banc.ActionSuivante());
        QCOMPARE(banc.e.JEC, false);
        QCOMPARE(banc.e.IDJ, -1);
        QCOMPARE(banc.table.titre, Localisation::kValdrime());
        qputenv("VALDRIME_DATA_DIR", mTmp->filePath("Valdrime").toUtf8());
        QVERIFY(Lignes().empty());
    }
};

QTEST_GUILESS_MAIN(TestResultat)
#include "test_resultat.moc"
