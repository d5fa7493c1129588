#include "Erreurs.h"
#include "core/BaseJoueurs.h"
#include "core/ConnexionPList.h"
#include "core/Installation.h"
#include "core/ResultatsJoueurs.h"
#include "core/Utilites.h"
#include "core/UtilitesPList.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <chrono>
#include <thread>
#include <unistd.h>

using namespace BaseJoueurs;
using namespace Utilites;

namespace {

const QByteArray kCle = "Tk9-rW2pQ7xLm4z";

QByteArray Contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets);
}

// A statement run straight on the file, for setting up what the routines must cope with.
bool Directement(const char* sql, const QString& texte = QString()) {
    auto c = BaseJoueurs::Connexion::Ouvrir();
    if (!c)
        return false;
    BaseJoueurs::Requete r(*c, sql);
    if (!texte.isNull())
        r.Lier(1, texte);
    return r.Terminer();
}

int Compter(const char* sql) {
    auto c = BaseJoueurs::Connexion::Ouvrir();
    if (!c)
        return -1;
    BaseJoueurs::Requete r(*c, sql);
    return r.Ligne() ? int(r.Entier(0)) : -1;
}

bool Profil(int noj, const QString& prenom = "Ada", const QString& nom = "Byron") {
    return SQLEnregistrerJoueur(NouveauProfil(noj, prenom, nom));
}

// Every reader and writer, on a database that cannot be used: the readers give their defaults,
// the writers say they stored nothing and leave the file as it was, and no file appears where
// there was none.
void RienNeBouge(const QString& chemin, bool creer = true) {
    const bool existait = QFileInfo::exists(chemin);
    const QByteArray avant = Contenu(chemin);
    if (creer)
        SQLCreerPList("Ada", "Byron");
    QCOMPARE(SQLLireChainePList(0, Reglage::FEC), QString());
    QCOMPARE(SQLLireEntierPList(0, Reglage::VES), 0);
    QCOMPARE(SQLLireBooleenPList(0, Reglage::SP), false);
    QVERIFY(!SQLLireSessions().has_value());
    QVERIFY(!SQLLireStatistiques().has_value());
    QVERIFY(!ResultatsJoueurs::SQLLireBilan(-1).has_value());
    QVERIFY(!ResultatsJoueurs::SQLLireMeilleursResultats(3).has_value());
    QVERIFY(!SQLEnregistrerPList(0, Reglage::VES, 7));
    QVERIFY(!SQLEnregistrerPList(0, Reglage::SP, false));
    QVERIFY(!SQLEnregistrerJoueur(NouveauProfil(4, "Eve", "Moss")));
    QVERIFY(!SQLEnregistrerPartie(0, 32, 12));
    QVERIFY(!SQLSupprimerJoueur(0));
    QCOMPARE(QFileInfo::exists(chemin), existait);
    QCOMPARE(Contenu(chemin), avant);
}

} // namespace

class TestBaseJoueurs : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> mTmp;
    QString mDossier, mFichier;
    QByteArray mModele; // a freshly created database, copied where a test needs one

    // A database as the first start leaves it. Copies share the model's salt, so the key is
    // derived once for the whole run rather than once per test.
    void Preparer() {
        QVERIFY(QDir().mkpath(mDossier));
        Ecrire(mFichier, mModele);
    }

private slots:
    void initTestCase() {
        QTemporaryDir modele;
        qputenv("VALDRIME_DATA_DIR", modele.filePath("Valdrime").toUtf8());
        qputenv("VALDRIME_DATABASE_KEY", kCle);
        SQLCreerPList("Ada", "Byron");
        mModele = Contenu(modele.filePath("Valdrime/PList"));
        QVERIFY(!mModele.isEmpty());
    }
    void init() {
        mTmp = std::make_unique<QTemporaryDir>();
        mDossier = mTmp->filePath("share/Valdrime");
        mFichier = mDossier + "/PList";
        qputenv("VALDRIME_DATA_DIR", mDossier.toUtf8());
        qputenv("VALDRIME_DATABASE_KEY", kCle);
    }
    void cleanup() { mTmp.reset(); }

    void theFirstStartCreatesFolderFileTablesAndProfileZero() {
        SQLCreerPList("Ada", "Byron");
        QCOMPARE(BaseJoueurs::Fichier(), mFichier);
        QCOMPARE(QFileInfo(mDossier).permissions() & 0x0777, QFileDevice::Permissions(0x0700));
        QCOMPARE(QFileInfo(mFichier).permissions() & 0x0777, QFileDevice::Permissions(0x0600));
        const QByteArray octets = Contenu(mFichier);
        QVERIFY(!octets.startsWith(QByteArray("SQLite format 3\0", 16)));
        QVERIFY(!octets.contains("Byron"));
        QVERIFY(!octets.contains("CREATE TABLE"));

        const auto sessions = SQLLireSessions();
        QVERIFY(sessions.has_value());
        QCOMPARE(sessions->size(), size_t(1));
        const LigneSessions& p = sessions->front();
        QCOMPARE(p.NOJ, 0);
        QCOMPARE(p.PJ, QString("Ada"));
        QCOMPARE(p.NJ, QString("Byron"));
        QCOMPARE(p.CND, 1);
        QCOMPARE(p.CNF, 1);
        QCOMPARE(p.CSV, true);
        QCOMPARE(p.ECJ, false);
        QCOMPARE(p.FEC, QString("&c99330000"));
        QCOMPARE(p.SP, true);
        QCOMPARE(p.SA, true);
        QCOMPARE(p.VES, 100);
        QCOMPARE(p.VA, 50);
        QCOMPARE(SQLLireChainePList(0, Reglage::FEC), QString("&c99330000"));
        QCOMPARE(Compter("SELECT typeof(FEC) = 'text' FROM Sessions"), 1);
        const auto stats = SQLLireStatistiques();
        QVERIFY(stats.has_value());
        QVERIFY(stats->empty());

        SQLCreerPList("Someone", "Else");
        QCOMPARE(Contenu(mFichier), octets);
    }

    void theFileIsPlainSqlcipher3WithThePassphrase() {
        // The connections hand over the derived key; the file must still open the standard
        // way, with the passphrase and SQLCipher 3's defaults, so another version reads it.
        Preparer();
        sqlite3* base = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(mFichier), &base, SQLITE_OPEN_READONLY, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_key(base, kCle.constData(), int(kCle.size())), SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        QCOMPARE(
            sqlite3_prepare_v2(base, "SELECT PJ FROM Sessions WHERE NOJ = 0", -1, &stmt, nullptr),
            SQLITE_OK);
        QCOMPARE(sqlite3_step(stmt), SQLITE_ROW);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))),
                 QByteArray("Ada"));
        sqlite3_finalize(stmt);
        sqlite3_close(base);
    }

    // The published PBKDF2-HMAC-SHA1 vectors (RFC 6070), but the one of 16,777,216 iterations.
    void pbkdf2MatchesTheStandardVectors_data() {
        QTest::addColumn<QByteArray>("passe");
        QTest::addColumn<QByteArray>("sel");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<QByteArray>("cle");
        QTest::newRow("1") << QByteArray("password") << QByteArray("salt") << 1
                           << QByteArray("0c60c80f961f0e71f3a9b524af6012062fe037a6");
        QTest::newRow("2") << QByteArray("password") << QByteArray("salt") << 2
                           << QByteArray("ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
        QTest::newRow("4096") << QByteArray("password") << QByteArray("salt") << 4096
                              << QByteArray("4b007901b765489abead49d926f721d065a429c1");
        QTest::newRow("long, two blocks")
            << QByteArray("passwordPASSWORDpassword")
            << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt") << 4096
            << QByteArray("3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
        QTest::newRow("with NULs") << QByteArray("pass\0word", 9) << QByteArray("sa\0lt", 5) << 4096
                                   << QByteArray("56fa6aa75548099dcc37d7f03425e0c3");
    }
    void pbkdf2MatchesTheStandardVectors() {
        QFETCH(QByteArray, passe);
        QFETCH(QByteArray, sel);
        QFETCH(int, iterations);
        QFETCH(QByteArray, cle);
        const int longueur = int(cle.size() / 2);
        QCOMPARE(BaseJoueurs::Pbkdf2Sha1(passe, sel, iterations, longueur).toHex(), cle);
    }

    // Start-up derives the key on a thread of its own: for the file it is about to make, which
    // then takes that key (derived once, the file opening with the passphrase), and for a file
    // there; nothing for a file it cannot use.
    void theKeyIsDerivedAheadOnceForTheFileStartUpUses() {
        const int avant = BaseJoueurs::NombreDerivations();
        BaseJoueurs::DeriverCleEnAvance();
        SQLCreerPList("Ada", "Byron");
        QCOMPARE(BaseJoueurs::NombreDerivations(), avant + 1);
        QCOMPARE(SQLLireEntierPList(0, Reglage::VA), 50);
        QVERIFY(Profil(3));
        QCOMPARE(BaseJoueurs::NombreDerivations(), avant + 1);
        sqlite3* base = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(mFichier), &base, SQLITE_OPEN_READONLY, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_key(base, kCle.constData(), int(kCle.size())), SQLITE_OK);
        QCOMPARE(sqlite3_exec(base, "SELECT count(*) FROM Sessions", nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(base);

        // The model's key is known already: nothing more is derived for a copy of it.
        cleanup();
        init();
        Preparer();
        BaseJoueurs::DeriverCleEnAvance();
        BaseJoueurs::AttendreCleEnAvance();
        QCOMPARE(SQLLireEntierPList(0, Reglage::VES), 100);
        QCOMPARE(BaseJoueurs::NombreDerivations(), avant + 1);

        Ecrire(mFichier, "SQLite");
        BaseJoueurs::DeriverCleEnAvance();
        BaseJoueurs::AttendreCleEnAvance();
        QCOMPARE(BaseJoueurs::NombreDerivations(), avant + 1);
    }

    void yesNoValuesReadTheSameInEveryStoredForm_data() {
        QTest::addColumn<QString>("forme"); // SQL literal stored in SP
        QTest::addColumn<bool>("attendu");
        QTest::newRow("'True'") << "'True'" << true;
        QTest::newRow("'False'") << "'False'" << false;
        QTest::newRow("'TRUE'") << "'TRUE'" << true;
        QTest::newRow("'false'") << "'false'" << false;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("'1'") << "'1'" << true;
        QTest::newRow("NULL") << "NULL" << false;
        QTest::newRow("'maybe'") << "'maybe'" << false;
    }
    void yesNoValuesReadTheSameInEveryStoredForm() {
        QFETCH(QString, forme);
        QFETCH(bool, attendu);
        Preparer();
        QVERIFY(Directement(("UPDATE Sessions SET SP = " + forme + " WHERE NOJ = 0").toUtf8()));
        QCOMPARE(SQLLireBooleenPList(0, Reglage::SP), attendu);
        QCOMPARE(SQLLireSessions()->front().SP, attendu);
    }

    void settingsWrittenOneAtATimeReadBack() {
        Preparer();
        QVERIFY(Profil(2));
        // The insert's form.
        QCOMPARE(SQLLireBooleenPList(2, Reglage::CSV), true);
        QCOMPARE(SQLLireBooleenPList(2, Reglage::ECJ), false);
        // The update's form, and the integer and text readers on the same row.
        QVERIFY(SQLEnregistrerPList(2, Reglage::SP, false));
        QVERIFY(SQLEnregistrerPList(2, Reglage::ECJ, true));
        QVERIFY(SQLEnregistrerPList(2, Reglage::VES, 75));
        QVERIFY(SQLEnregistrerPList(2, Reglage::CND, 8));
        QVERIFY(SQLEnregistrerPList(2, Reglage::FEC, QString("&c12345600")));
        QVERIFY(SQLEnregistrerPList(2, Reglage::CND, 8)); // the same value again is stored again
        QCOMPARE(SQLLireBooleenPList(2, Reglage::SP), false);
        QCOMPARE(SQLLireChainePList(2, Reglage::SP), QString("False"));
        QCOMPARE(SQLLireBooleenPList(2, Reglage::ECJ), true);
        QCOMPARE(SQLLireEntierPList(2, Reglage::VES), 75);
        QCOMPARE(SQLLireChainePList(2, Reglage::VES), QString("75"));
        QCOMPARE(SQLLireEntierPList(2, Reglage::CND), 8);
        QCOMPARE(SQLLireChainePList(2, Reglage::FEC), QString("&c12345600"));
        // Profile 0 is untouched.
        QCOMPARE(SQLLireEntierPList(0, Reglage::VES), 100);
        QCOMPARE(SQLLireBooleenPList(0, Reglage::SP), true);
    }

    void textsAreStoredVerbatim() {
        SQLCreerPList("O'Brien", "Robert'); DROP TABLE Sessions;--");
        const QString piege = "&c'); UPDATE Sessions SET VES = 1;--";
        SQLEnregistrerPList(0, Reglage::FEC, piege);
        QCOMPARE(SQLLireChainePList(0, Reglage::FEC), piege);
        QCOMPARE(SQLLireEntierPList(0, Reglage::VES), 100);
        const auto s = SQLLireSessions();
        QCOMPARE(s->size(), size_t(1));
        QCOMPARE(s->front().PJ, QString("O'Brien"));
        QCOMPARE(s->front().NJ, QString("Robert'); DROP TABLE Sessions;--"));
        Profil(5, QString::fromUtf8("Zoë"), QString::fromUtf8("Ñandú 👤"));
        QCOMPARE(SQLLireSessions()->back().NJ, QString::fromUtf8("Ñandú 👤"));
    }

    void onlyPlainValuesAreAccepted_data() {
        QTest::addColumn<Reglage>("reglage");
        QTest::addColumn<QVariant>("valeur");
        QTest::newRow("a real number") << Reglage::VES << QVariant(3.5);
        QTest::newRow("no value") << Reglage::VES << QVariant();
        QTest::newRow("a list") << Reglage::FEC << QVariant(QStringList{"a"});
        // Only a cast makes one; it names no column.
        QTest::newRow("a setting outside the nine") << static_cast<Reglage>(9) << QVariant(5);
    }
    void onlyPlainValuesAreAccepted() {
        QFETCH(Reglage, reglage);
        QFETCH(QVariant, valeur);
        Preparer();
        const QByteArray avant = Contenu(mFichier);
        const QString lu = SQLLireChainePList(0, reglage);
        QVERIFY(!SQLEnregistrerPList(0, reglage, valeur));
        QCOMPARE(Contenu(mFichier), avant);
        QCOMPARE(SQLLireChainePList(0, reglage), lu);
        if (NomColonne(reglage).isEmpty()) { // a setting outside the nine reads nothing either
            QCOMPARE(lu, QString());
            QCOMPARE(SQLLireEntierPList(0, reglage), 0);
            QCOMPARE(SQLLireBooleenPList(0, reglage), false);
        }
        QCOMPARE(SQLLireSessions()->size(), size_t(1));
    }

    void eachSettingIsItsOwnStoredColumn() {
        // Written through the setting, read straight from the column of that name: the stored
        // names are the ones older files have.
        const QList<std::pair<Reglage, const char*>> noms = {
            {Reglage::CND, "CND"}, {Reglage::CNF, "CNF"}, {Reglage::CSV, "CSV"},
            {Reglage::ECJ, "ECJ"}, {Reglage::FEC, "FEC"}, {Reglage::SP, "SP"},
            {Reglage::SA, "SA"},   {Reglage::VES, "VES"}, {Reglage::VA, "VA"}};
        Preparer();
        int valeur = 11;
        for (const auto& [reglage, nom] : noms) {
            QCOMPARE(NomColonne(reglage), QLatin1String(nom));
            QVERIFY2(SQLEnregistrerPList(0, reglage, ++valeur), nom);
            const QByteArray sql = QByteArray("SELECT ") + nom + " FROM Sessions WHERE NOJ = 0";
            QCOMPARE(Compter(sql.constData()), valeur);
            QCOMPARE(SQLLireEntierPList(0, reglage), valeur);
        }
    }

    void aMissingOrDoubledRowGivesTheDefaults() {
        Preparer();
        QCOMPARE(SQLLireEntierPList(7, Reglage::VES), 0);
        QVERIFY(!SQLEnregistrerPList(7, Reglage::VES, 9));
        QCOMPARE(Compter("SELECT count(*) FROM Sessions"), 1);
        // A second insert of a number in use is refused...
        QVERIFY(!Profil(0, "Twin", "Zero"));
        QCOMPARE(Compter("SELECT count(*) FROM Sessions WHERE NOJ = 0"), 1);
        QCOMPARE(SQLLireSessions()->front().PJ, QString("Ada"));
        // ...and rows doubled by another hand read as no row at all.
        QVERIFY(Directement("INSERT INTO Sessions SELECT * FROM Sessions"));
        QVERIFY(SQLEnregistrerPList(0, Reglage::VES, 9)); // written to both
        QCOMPARE(Compter("SELECT count(*) FROM Sessions WHERE VES = 9"), 2);
        QCOMPARE(SQLLireEntierPList(0, Reglage::VES), 0);
        QCOMPARE(SQLLireChainePList(0, Reglage::FEC), QString());
        QCOMPARE(SQLLireBooleenPList(0, Reglage::SP), false);
    }

    void deletingAProfileTakesItsGamesAndNothingElse() {
        Preparer();
        Profil(2);
        Profil(3);
        QVERIFY(SQLEnregistrerPartie(2, 33, 20));
        QVERIFY(SQLEnregistrerPartie(3, 32, 10));
        QVERIFY(SQLEnregistrerPartie(3, 12, 35));
        QVERIFY(SQLSupprimerJoueur(3));
        const auto s = SQLLireSessions();
        QCOMPARE(s->size(), size_t(2));
        QCOMPARE(s->at(0).NOJ, 0);
        QCOMPARE(s->at(1).NOJ, 2);
        QCOMPARE(SQLLireStatistiques()->size(), size_t(1));
        Profil(3, "New", "Three");
        QVERIFY(SQLLireStatistiques(3)->empty());
        QCOMPARE(SQLLireStatistiques(2)->size(), size_t(1));
        QVERIFY(!SQLSupprimerJoueur(8)); // no such row: nothing changes
        QCOMPARE(SQLLireSessions()->size(), size_t(3));
        // Games of a number without a profile (from another hand) go with the next deletion of
        // that number.
        QVERIFY(Directement("INSERT INTO Statistiques VALUES (8, 1, 2, '2026-01-01 10:00:00')"));
        QVERIFY(!SQLSupprimerJoueur(8));
        QVERIFY(SQLLireStatistiques(8)->empty());
    }

    void aResultIsRecordedOnlyForAProfileThatExists() {
        // Another copy of the game deletes profile 7 while this one plays a game for it: the
        // game's end records nothing, and the next profile made in slot 7 starts without it.
        Preparer();
        QVERIFY(Profil(7, "Old", "Seven"));
        QVERIFY(SQLEnregistrerPartie(7, 20, 33));
        QVERIFY(SQLSupprimerJoueur(7));
        QVERIFY(!SQLEnregistrerPartie(7, 40, 10));
        QVERIFY(!SQLEnregistrerPartie(-1, 40, 10));
        QCOMPARE(Compter("SELECT count(*) FROM Statistiques"), 0);
        QVERIFY(Profil(7, "New", "Seven"));
        QVERIFY(SQLLireStatistiques(7)->empty());
        QVERIFY(SQLEnregistrerPartie(7, 35, 12));
        QCOMPARE(SQLLireStatistiques(7)->size(), size_t(1));
    }

    void theRankingReadsScoresAsIntegers() {
        // A damaged file: a text that is no number, a NULL and a real number among the scores.
        // Each ranks where its reading as an integer puts it, as the statistics read it; equal
        // readings in the order they were recorded.
        Preparer();
        for (const char* rj : {"'abc'", "30", "NULL", "12.9", "'41 points'", "0"})
            QVERIFY(Directement((QByteArray("INSERT INTO Statistiques VALUES (0, ") + rj +
                                 ", 10, '2026-01-01 10:00:00')")
                                    .constData()));
        const auto classement = ResultatsJoueurs::SQLLireMeilleursResultats(10);
        QList<int> rangs;
        QStringList ordre;
        for (const ResultatsJoueurs::ResultatClasse& r : *classement) {
            rangs << r.RJ;
            ordre << r.PJ;
        }
        QCOMPARE(rangs, (QList<int>{41, 30, 12, 0, 0, 0})); // fewer than asked: all there are
        QCOMPARE(ordre, QStringList(6, "Ada"));
        QCOMPARE(ResultatsJoueurs::SQLLireMeilleursResultats(2)->size(), size_t(2));
    }

    void aDeletionIsWholeOrNothing() {
        Preparer();
        Profil(3);
        QVERIFY(Directement("DROP TABLE Statistiques"));
        QVERIFY(!SQLSupprimerJoueur(3)); // the second delete fails, so the first is undone
        QCOMPARE(SQLLireSessions()->size(), size_t(2));
    }

    void finishedGamesAreRecordedWithTheirTime() {
        Preparer();
        Profil(1);
        SQLEnregistrerPartie(0, 33, 21, QDateTime(QDate(2026, 3, 4), QTime(7, 5, 9)));
        SQLEnregistrerPartie(1, 12, 40, QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
        SQLEnregistrerPartie(0, 35, 34, QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0)));
        const auto zero = SQLLireStatistiques(0);
        QCOMPARE(zero->size(), size_t(2));
        QCOMPARE(zero->at(0).RJ, 33);
        QCOMPARE(zero->at(0).RO, 21);
        QCOMPARE(zero->at(0).DH, QString("2026-03-04 07:05:09"));
        const auto un = SQLLireStatistiques(1);
        QCOMPARE(un->size(), size_t(1));
        QCOMPARE(un->at(0).NOJ, 1);
        QCOMPARE(un->at(0).RO, 40);
        QCOMPARE(un->at(0).DH, QString("2026-12-31 23:59:59"));
        QCOMPARE(zero->at(1).DH, QString("2027-01-01 00:00:00"));
        QCOMPARE(SQLLireStatistiques()->size(), size_t(3));
    }

    void unusableFilesAreLeftAsTheyAre_data() {
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QString>("raison"); // what the start-up line says of it
        QTest::newRow("another key") << "key"
                                     << "it is not a database, or was made with another key";
        QTest::newRow("random bytes") << "random"
                                      << "it is not a database, or was made with another key";
        QTest::newRow("plain SQLite file") << "plain"
                                           << "it is an unencrypted SQLite file";
        QTest::newRow("truncated to 10 bytes") << "short"
                                               << "it is too short to be a database (10 bytes)";
        QTest::newRow("empty file") << "empty"
                                    << "it is too short to be a database (0 bytes)";
        QTest::newRow("first page only") << "page"
                                         << "it is damaged (database disk image is malformed)";
        QTest::newRow("without its tables") << "tables"
                                            << "it has no Sessions table";
    }
    void unusableFilesAreLeftAsTheyAre() {
        QFETCH(QString, genre);
        QFETCH(QString, raison);
        QVERIFY(QDir().mkpath(mDossier));
        if (genre == "key" || genre == "short" || genre == "page") {
            if (genre == "key") {
                qputenv("VALDRIME_DATABASE_KEY", "another-key-123");
                SQLCreerPList("Ada", "Byron");
            } else {
                Preparer();
            }
            Profil(1);
            SQLEnregistrerPartie(1, 2, 3);
            qputenv("VALDRIME_DATABASE_KEY", kCle);
            if (genre != "key") // cut inside the salt, or after the first page
                Ecrire(mFichier, Contenu(mFichier).left(genre == "short" ? 10 : 1024));
        } else if (genre == "tables") {
            Preparer();
            QVERIFY(Directement("DROP TABLE Statistiques"));
            QVERIFY(Directement("DROP TABLE Sessions"));
        } else if (genre == "random") {
            QByteArray bruit(8192, '\0');
            for (qsizetype i = 0; i < bruit.size(); ++i)
                bruit[i] = char((i * 7919 + 13) % 251);
            Ecrire(mFichier, bruit);
        } else if (genre == "plain") {
            sqlite3* base = nullptr;
            sqlite3_open(QFile::encodeName(mFichier), &base);
            sqlite3_exec(base,
                         "CREATE TABLE Sessions (NOJ integer, PJ string, NJ string, CND integer, "
                         "CNF integer, CSV boolean, ECJ boolean, FEC integer, SP boolean, SA "
                         "boolean, VES integer, VA integer); INSERT INTO Sessions VALUES (0, 'A', "
                         "'B', 1, 1, 1, 0, 'x', 1, 1, 100, 50)",
                         nullptr, nullptr, nullptr);
            sqlite3_close(base);
        } else if (genre == "empty") {
            Ecrire(mFichier, {});
        }
        // Start-up says once which file it cannot use and why, and never gives the key.
        const QByteArray dit = Erreurs([&] { RienNeBouge(mFichier); });
        QCOMPARE(dit, "valdrime: the player database " + QFile::encodeName(mFichier) +
                          " cannot be used: " + raison.toUtf8() + "; it is left as it is\n");
        QVERIFY(!dit.contains(kCle) && !dit.contains("another-key-123"));
    }

    void withoutAKeyNothingIsEverWritten() {
        qputenv("VALDRIME_DATABASE_KEY", "");
        QCOMPARE(Installation::CleBase(), QString());
        RienNeBouge(mFichier);
        QVERIFY(!QFileInfo::exists(mFichier));
        // An existing database is not opened without its key either.
        qputenv("VALDRIME_DATABASE_KEY", kCle);
        Preparer();
        qputenv("VALDRIME_DATABASE_KEY", "");
        RienNeBouge(mFichier);
    }

    void aMissingOrUnmakeableFolderIsSurvived() {
        // Missing: only SQLCreerPList makes it.
        RienNeBouge(mFichier, false);
        QVERIFY(!QFileInfo::exists(mDossier));
        // A folder that cannot be made, whoever runs the tests.
        Ecrire(mTmp->filePath("plainfile"), "x");
        qputenv("VALDRIME_DATA_DIR", mTmp->filePath("plainfile/Valdrime").toUtf8());
        RienNeBouge(mTmp->filePath("plainfile/Valdrime/PList"));
        // PList being a folder.
        qputenv("VALDRIME_DATA_DIR", mDossier.toUtf8());
        QVERIFY(QDir().mkpath(mFichier));
        SQLCreerPList("Ada", "Byron");
        QVERIFY(QFileInfo(mFichier).isDir());
        QVERIFY(!SQLLireSessions().has_value());
    }

    void aDatabaseThatCannotBeWrittenKeepsItsDataAndSaysSo() {
        // The journal's name leads below a plain file, so no write can make its journal, for the
        // superuser too (file permissions would not bind him); reading needs no journal.
        Preparer();
        Ecrire(mTmp->filePath("plainfile"), "x");
        QVERIFY(QFile::link(mTmp->filePath("plainfile/journal"), mFichier + "-journal"));
        const QByteArray avant = Contenu(mFichier);
        QVERIFY(!SQLEnregistrerPList(0, Reglage::VES, 3));
        QVERIFY(!SQLEnregistrerPList(0, Reglage::SP, false));
        QVERIFY(!Profil(4));
        QVERIFY(!SQLEnregistrerPartie(0, 32, 12));
        QVERIFY(!SQLSupprimerJoueur(0));
        QCOMPARE(Contenu(mFichier), avant);
        QCOMPARE(SQLLireEntierPList(0, Reglage::VES), 100);
        QCOMPARE(SQLLireSessions()->size(), size_t(1));
        // Once the journal can be made again, every writer stores and says so.
        QVERIFY(QFile::remove(mFichier + "-journal"));
        QVERIFY(SQLEnregistrerPList(0, Reglage::VES, 3));
        QVERIFY(Profil(4));
        QVERIFY(SQLEnregistrerPartie(4, 32, 12));
        QVERIFY(SQLSupprimerJoueur(4));
        QCOMPARE(SQLLireEntierPList(0, Reglage::VES), 3);
        QCOMPARE(SQLLireSessions()->size(), size_t(1));
    }

    void aSettingNotKeptIsSaidOnStderr_data() {
        QTest::addColumn<QString>("panne");
        QTest::addColumn<int>("noj");
        QTest::addColumn<QByteArray>("raison");
        QTest::newRow("no journal can be made")
            << "journal" << 0 << QByteArray("it cannot be written (unable to open database file)");
        QTest::newRow("no such profile") << "" << 6 << QByteArray("it holds no profile 6");
        QTest::newRow("another key")
            << "key" << 0 << QByteArray("it is not a database, or was made with another key");
        QTest::newRow("no file") << "file" << 0 << QByteArray("it does not exist");
    }
    void aSettingNotKeptIsSaidOnStderr() {
        // One line that names the setting and says why, never the key; the row keeps its value.
        QFETCH(QString, panne);
        QFETCH(int, noj);
        QFETCH(QByteArray, raison);
        Preparer();
        if (panne == "journal") {
            Ecrire(mTmp->filePath("plainfile"), "x");
            QVERIFY(QFile::link(mTmp->filePath("plainfile/journal"), mFichier + "-journal"));
        } else if (panne == "key") {
            qputenv("VALDRIME_DATABASE_KEY", "another-key-123");
        } else if (panne == "file") {
            QVERIFY(QFile::remove(mFichier));
        }
        bool garde = true;
        const QByteArray dit =
            Erreurs([&] { garde = SQLEnregistrerReglage(noj, Reglage::VES, 3); });
        qputenv("VALDRIME_DATABASE_KEY", kCle);
        QVERIFY(!garde);
        QCOMPARE(dit, "valdrime: the effects volume cannot be stored in the player database: " +
                          raison + "; it stays as it was\n");
        QVERIFY(!dit.contains(kCle) && !dit.contains("another-key"));
        if (panne != "file")
            QCOMPARE(SQLLireEntierPList(0, Reglage::VES), 100);
        // Stored, it says nothing.
        if (panne.isEmpty())
            QCOMPARE(Erreurs([] { QVERIFY(SQLEnregistrerReglage(0, Reglage::VES, 4)); }),
                     QByteArray());
    }

    void aHeldLockIsWaitedFor() {
        Preparer();
        auto autre = BaseJoueurs::Connexion::Ouvrir();
        QVERIFY(autre);
        QVERIFY(autre->Executer("BEGIN IMMEDIATE"));
        std::thread liberer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            autre->Executer("COMMIT");
        });
        SQLEnregistrerPList(0, Reglage::VES, 42);
        liberer.join();
        QCOMPARE(SQLLireEntierPList(0, Reglage::VES), 42);
    }

    void nomApp_data() {
        QTest::addColumn<QString>("affiche");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("release") << "valdrime"
                                 << "Valdrime";
        QTest::newRow("development") << "Valdrime.debug"
                                     << "Valdrime";
        QTest::newRow("capitals") << "VALDRIME"
                                  << "Valdrime";
        QTest::newRow("debug inside") << "ValDEBUGdrime"
                                      << "Valdrime";
        QTest::newRow("dots") << "val.drime.app"
                              << "Valdrimeapp";
    }
    void nomApp() {
        QFETCH(QString, affiche);
        QFETCH(QString, attendu);
        QCOMPARE(NomApp(affiche), attendu);
    }

    void theInstallationSettings() {
        qunsetenv("VALDRIME_DATABASE_KEY");
        qunsetenv("VALDRIME_WEBSITE");
        // The shipped settings file: a key of 15 characters and an address.
        QCOMPARE(Installation::CleBase().size(), 15);
        QVERIFY(Installation::SiteWeb().startsWith("https://"));
        qputenv("VALDRIME_WEBSITE", "https://example.net/x");
        QCOMPARE(Installation::SiteWeb(), QString("https://example.net/x"));
        qunsetenv("VALDRIME_WEBSITE");
        // Without the file there is no key at all.
        const QByteArray ressources = qgetenv("VALDRIME_RESOURCES");
        qputenv("VALDRIME_RESOURCES", mTmp->path().toUtf8());
        QCOMPARE(Installation::CleBase(), QString());
        qputenv("VALDRIME_RESOURCES", ressources);
    }
};

QTEST_GUILESS_MAIN(TestBaseJoueurs)
#include "test_base_joueurs.moc"
