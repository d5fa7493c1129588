// The player database's first start: stopped at any step, by a kill or by a failure, it leaves
// either no file or a whole one, and the next start makes a good one; two first starts at once
// end with one whole file; the remains of an interrupted creation are never taken for the file.

#include "Erreurs.h"
#include "SansPrivileges.h"
#include "core/BaseJoueurs.h"
#include "core/ConnexionPList.h"
#include "core/CreationPList.h"
#include "core/UtilitesPList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using BaseJoueurs::Reglage;

using BaseJoueurs::Deplacement;
using BaseJoueurs::EtapeCreation;

Q_DECLARE_METATYPE(EtapeCreation)
Q_DECLARE_METATYPE(Deplacement)

namespace {

QByteArray Contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size();
}

// Runs the code in a child process that ends with _exit, as a kill would end it: no clean-up
// of any kind runs after it. Returns the child's exit status, or -1.
template <class F> int DansUnEnfant(F code) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        code();
        ::_exit(0);
    }
    int etat = 0;
    if (pid < 0 || ::waitpid(pid, &etat, 0) != pid || !WIFEXITED(etat))
        return -1;
    return WEXITSTATUS(etat);
}

// What the folder holds, PList included, sorted.
QStringList Entrees(const QString& dossier) {
    return QDir(dossier).entryList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The whole file of a first start: it opens with the key, both tables read, and it holds
// exactly profile 0 with the names given.
void Entier(const QString& prenom) {
    QCOMPARE(BaseJoueurs::RaisonInutilisable(), QString());
    const auto sessions = BaseJoueurs::SQLLireSessions();
    QVERIFY(sessions.has_value());
    QCOMPARE(sessions->size(), size_t(1));
    QCOMPARE(sessions->front().NOJ, 0);
    QCOMPARE(sessions->front().PJ, prenom);
    QCOMPARE(sessions->front().VA, 50);
    QVERIFY(BaseJoueurs::SQLLireStatistiques()->empty());
}

void LesDeuxDeplacements() {
    QTest::addColumn<Deplacement>("methode");
    QTest::newRow("rename") << Deplacement::Renommage;
    QTest::newRow("link") << Deplacement::Lien;
}

} // namespace

class TestCreationBase : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> mTmp;
    QString mDossier, mFichier;

private slots:
    void init() {
        mTmp = std::make_unique<QTemporaryDir>();
        mDossier = mTmp->filePath("Valdrime");
        mFichier = mDossier + "/PList";
        qputenv("VALDRIME_DATA_DIR", mDossier.toUtf8());
        qputenv("VALDRIME_DATABASE_KEY", "Tk9-rW2pQ7xLm4z");
    }
    void cleanup() {
        BaseJoueurs::SurEtapeCreation({});
        BaseJoueurs::ChoisirDeplacement(Deplacement::Renommage);
        BaseJoueurs::ChoisirAttenteVerrou(BaseJoueurs::kAttenteVerrouCreation);
        mTmp.reset();
    }

    void aCreationStoppedAtAnyStepLeavesNoFileOrAWholeOne_data() {
        QTest::addColumn<EtapeCreation>("etape");
        QTest::addColumn<Deplacement>("methode");
        QTest::addColumn<bool>("tuee");    // killed there, or failing there
        QTest::addColumn<bool>("fichier"); // PList is there afterwards
        const struct {
            const char* nom;
            EtapeCreation etape;
            Deplacement methode;
            bool fichier;
        } etapes[] = {
            {"empty file", EtapeCreation::Fichier, Deplacement::Renommage, false},
            {"keyed", EtapeCreation::Cle, Deplacement::Renommage, false},
            {"tables written", EtapeCreation::Tables, Deplacement::Renommage, false},
            {"committed", EtapeCreation::Validee, Deplacement::Renommage, false},
            {"closed", EtapeCreation::Fermee, Deplacement::Renommage, false},
            {"renamed", EtapeCreation::EnPlace, Deplacement::Renommage, true},
            {"closed, to be linked", EtapeCreation::Fermee, Deplacement::Lien, false},
            {"linked", EtapeCreation::Liee, Deplacement::Lien, true},
            {"old name removed", EtapeCreation::EnPlace, Deplacement::Lien, true},
        };
        for (const auto& e : etapes) {
            QTest::addRow("killed, %s", e.nom) << e.etape << e.methode << true << e.fichier;
            QTest::addRow("failing, %s", e.nom) << e.etape << e.methode << false << e.fichier;
        }
    }
    void aCreationStoppedAtAnyStepLeavesNoFileOrAWholeOne() {
        QFETCH(EtapeCreation, etape);
        QFETCH(Deplacement, methode);
        QFETCH(bool, tuee);
        QFETCH(bool, fichier);
        BaseJoueurs::ChoisirDeplacement(methode);
        QByteArray dit;
        if (tuee) {
            const int code = DansUnEnfant([&] {
                BaseJoueurs::SurEtapeCreation([etape](EtapeCreation e) {
                    if (e == etape)
                        ::_exit(7);
                    return true;
                });
                SQLCreerPList("Ada", "Byron");
            });
            QCOMPARE(code, 7);
        } else {
            BaseJoueurs::SurEtapeCreation([etape](EtapeCreation e) { return e != etape; });
            dit = Erreurs([] { SQLCreerPList("Ada", "Byron"); });
            BaseJoueurs::SurEtapeCreation({});
            // A failure cleans up after itself at once, and says so when no file came of it.
            QCOMPARE(Entrees(mDossier), fichier ? QStringList{"PList"} : QStringList{});
            QCOMPARE(dit.startsWith("valdrime: the player database " + QFile::encodeName(mFichier) +
                                    " cannot be created: "),
                     !fichier);
        }
        QCOMPARE(QFileInfo::exists(mFichier), fichier);
        if (fichier)
            Entier("Ada");
        // The next start keeps a whole file, or makes one, and sweeps away what was left.
        SQLCreerPList("Next", "Start");
        Entier(fichier ? "Ada" : "Next");
        QCOMPARE(Entrees(mDossier), QStringList{"PList"});
    }

    void twoFirstStartsAtOnceEndWithOneWholeFile() {
        for (int tour = 0; tour < 6; ++tour) {
            mDossier = mTmp->filePath(QString("tour%1/Valdrime").arg(tour));
            mFichier = mDossier + "/PList";
            qputenv("VALDRIME_DATA_DIR", mDossier.toUtf8());
            // Two processes wait on one pipe and are let go together when it closes.
            int tube[2];
            QCOMPARE(::pipe(tube), 0);
            pid_t enfants[2];
            for (int i = 0; i < 2; ++i) {
                enfants[i] = ::fork();
                if (enfants[i] == 0) {
                    ::close(tube[1]);
                    char c;
                    while (::read(tube[0], &c, 1) > 0) {
                    }
                    SQLCreerPList(i == 0 ? "First" : "Second", "Start");
                    ::_exit(0);
                }
            }
            ::close(tube[0]);
            ::close(tube[1]);
            for (pid_t enfant : enfants) {
                int etat = 0;
                QCOMPARE(::waitpid(enfant, &etat, 0), enfant);
                QVERIFY(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
            }
            QCOMPARE(Entrees(mDossier), QStringList{"PList"});
            const auto sessions = BaseJoueurs::SQLLireSessions();
            QVERIFY(sessions.has_value());
            QCOMPARE(sessions->size(), size_t(1));
            QVERIFY(sessions->front().PJ == "First" || sessions->front().PJ == "Second");
        }
    }

    void theLoserOfARaceLeavesTheWinnersFileAlone_data() { LesDeuxDeplacements(); }
    void theLoserOfARaceLeavesTheWinnersFileAlone() {
        // Another copy of the game, one that did not wait for the lock, puts its file in place
        // while this creation is closing its own.
        QFETCH(Deplacement, methode);
        BaseJoueurs::ChoisirDeplacement(methode);
        QTemporaryDir autre;
        qputenv("VALDRIME_DATA_DIR", autre.filePath("Valdrime").toUtf8());
        SQLCreerPList("Winner", "Start");
        const QByteArray gagnant = Contenu(autre.filePath("Valdrime/PList"));
        qputenv("VALDRIME_DATA_DIR", mDossier.toUtf8());
        BaseJoueurs::SurEtapeCreation([&](EtapeCreation e) {
            return e != EtapeCreation::Fermee || Ecrire(mFichier, gagnant);
        });
        const QByteArray dit = Erreurs([] { SQLCreerPList("Loser", "Start"); });
        QCOMPARE(dit, QByteArray());
        QCOMPARE(Contenu(mFichier), gagnant);
        QCOMPARE(Entrees(mDossier), QStringList{"PList"});
        Entier("Winner");
    }

    void remainsOfAnInterruptedCreationAreRemovedAsNamesOnly() {
        QVERIFY(QDir().mkpath(mDossier + "/PList.creation-folder"));
        QVERIFY(Ecrire(mDossier + "/PList.creation-1f", "half a database"));
        QVERIFY(Ecrire(mDossier + "/PList.creation-1f-journal", "its journal"));
        QVERIFY(Ecrire(mTmp->filePath("elsewhere"), "not ours"));
        QVERIFY(QFile::link(mTmp->filePath("elsewhere"), mDossier + "/PList.creation-2e"));
        QVERIFY(Ecrire(mDossier + "/notes", "the user's"));
        SQLCreerPList("Ada", "Byron");
        Entier("Ada");
        QCOMPARE(Entrees(mDossier), (QStringList{"PList", "PList.creation-folder", "notes"}));
        QCOMPARE(Contenu(mTmp->filePath("elsewhere")), QByteArray("not ours"));
    }

    void aLockHeldTooLongIsNotWaitedForEver() {
        // A copy of the game that hangs with the folder locked: the creation goes on after a
        // while, but leaves alone what could be that copy's creation under way.
        QVERIFY(QDir().mkpath(mDossier));
        QVERIFY(Ecrire(mDossier + "/PList.creation-busy", "someone else's"));
        const int fd = ::open(QFile::encodeName(mDossier), O_RDONLY | O_DIRECTORY);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX), 0);
        const auto limite = std::chrono::milliseconds(300);
        BaseJoueurs::ChoisirAttenteVerrou(limite);
        const auto debut = std::chrono::steady_clock::now();
        SQLCreerPList("Ada", "Byron");
        const auto attente = std::chrono::steady_clock::now() - debut;
        ::close(fd);
        QVERIFY(attente >= limite);
        Entier("Ada");
        QCOMPARE(Entrees(mDossier), (QStringList{"PList", "PList.creation-busy"}));
    }

    void aFolderThatCannotBeSearchedIsNotSaidToLackItsFile() {
        // The file is there, but nothing in its folder can be looked up: start-up says that,
        // makes nothing, and the file is whole once the folder opens again.
        SQLCreerPList("Ada", "Byron");
        const QByteArray avant = Contenu(mFichier);
        QVERIFY(QFile::setPermissions(mDossier, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QByteArray dit;
        QString raison;
        {
            const SansPrivileges utilisateur;
            dit = Erreurs([] { SQLCreerPList("Other", "Start"); });
            Utilites::SQLEnregistrerPList(0, Reglage::VES, 3, &raison);
        }
        QVERIFY(QFile::setPermissions(mDossier, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner));
        QCOMPARE(dit, "valdrime: the player database " + QFile::encodeName(mFichier) +
                          " cannot be reached: its folder cannot be read (permission denied); "
                          "the player database is not used\n");
        QCOMPARE(raison, QStringLiteral("its folder cannot be read (permission denied)"));
        QCOMPARE(Contenu(mFichier), avant);
        QCOMPARE(Entrees(mDossier), QStringList{"PList"});
        Entier("Ada");
    }

    void aMoveNeverReplacesAFile_data() { LesDeuxDeplacements(); }
    void aMoveNeverReplacesAFile() {
        QFETCH(Deplacement, methode);
        const QString de = mTmp->filePath("de"), vers = mTmp->filePath("vers");
        QVERIFY(Ecrire(de, "new"));
        QVERIFY(Ecrire(vers, "old"));
        QString raison;
        QVERIFY(!BaseJoueurs::DeplacerSansRemplacer(de, vers, methode, &raison));
        QVERIFY2(raison.startsWith("it cannot be given its name ("), qPrintable(raison));
        QCOMPARE(Contenu(vers), QByteArray("old"));
        QCOMPARE(Contenu(de), QByteArray("new"));
        QVERIFY(QFile::remove(vers));
        QVERIFY(BaseJoueurs::DeplacerSansRemplacer(de, vers, methode));
        QCOMPARE(Contenu(vers), QByteArray("new"));
        QVERIFY(!QFileInfo::exists(de));
    }
};

QTEST_GUILESS_MAIN(TestCreationBase)
#include "test_creation_base.moc"
