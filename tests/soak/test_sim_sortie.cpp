// The simulator's command line and its JSON lines: the exact layout of a line, the options,
// that a game's line depends on its seed alone, its exit status, and that its throwaway folder
// goes however it is stopped.

#include "Json.h"
#include "Simulateur.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Sortie {
    int code = -1;
    QList<QByteArray> lignes;
    QByteArray erreurs;
};

// The simulator with its temporary folders made in tmp (when given).
Sortie Lancer(const QStringList& arguments, const QString& tmp = QString()) {
    QProcess p;
    if (!tmp.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), tmp);
        p.setProcessEnvironment(env);
    }
    p.start(QStringLiteral(VALDRIME_SIM), arguments);
    p.waitForFinished(60000);
    Sortie s;
    s.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    s.erreurs = p.readAllStandardError();
    s.lignes = p.readAllStandardOutput().split('\n');
    if (!s.lignes.isEmpty() && s.lignes.last().isEmpty())
        s.lignes.removeLast();
    return s;
}

// A forked simulator and the read end of its output. Whatever way the test leaves (a failed
// check returns at once), the child is killed and reaped: left running, it would play its
// million games on long after the test.
class Enfant {
public:
    Enfant(pid_t pid, int sortie) : mPid(pid), mSortie(sortie) {}
    ~Enfant() {
        if (mPid > 0) {
            ::kill(mPid, SIGKILL);
            ::waitpid(mPid, nullptr, 0);
        }
        FermerSortie();
    }
    Enfant(const Enfant&) = delete;
    Enfant& operator=(const Enfant&) = delete;

    int Sortie() const { return mSortie; }
    void FermerSortie() {
        if (mSortie >= 0)
            ::close(mSortie);
        mSortie = -1;
    }
    // Waits for its end; once reaped, it is no longer this guard's to kill.
    pid_t Attendre(int* etat) {
        const pid_t fini = ::waitpid(mPid, etat, 0);
        if (fini == mPid)
            mPid = -1;
        return fini;
    }

private:
    pid_t mPid;
    int mSortie;
};

} // namespace

class TestSimSortie : public QObject {
    Q_OBJECT

private slots:
    void uneLigneAExactementCetteForme();
    void lesOptionsChoisissentLesParties();
    void uneOptionFausseEstRefusee_data();
    void uneOptionFausseEstRefusee();
    void leStatutDitSiLesPartiesOntEteJouees();
    void leDossierJetablePartQuandOnLArrete_data();
    void leDossierJetablePartQuandOnLArrete();
};

void TestSimSortie::uneLigneAExactementCetteForme() {
    Sim::Partie p;
    p.graine = 42;
    p.ordiDonneEnPremier = true;
    Sim::Manche m;
    m.round = 1;
    m.paquet = QStringList{QStringLiteral("114"), QStringLiteral("207")};
    m.duels.push_back({1, Sim::Cote::Joueur, QStringLiteral("114"), QStringLiteral("207"),
                       Sim::Cote::Joueur, 0, 1});
    m.gluvets.push_back({Sim::Cote::Ordi, 3, false, 9});
    m.gluvets.push_back({Sim::Cote::Joueur, 4, true, 0});
    p.manches.push_back(m);
    p.gagnant = Sim::Cote::Ordi;
    p.RJ = 20;
    p.RO = 33;
    p.commentaires = QStringList{QStringLiteral("Say \"hi\"\\"), QStringLiteral("\U0001F464 \t")};
    QCOMPARE(
        Sim::EnJson(p),
        QByteArray("{\"seed\": 42, \"computer_deals_first\": true, \"list_cards\": false, "
                   "\"rounds\": [{\"round\": 1, \"deck\": [\"114\", \"207\"], \"clashes\": "
                   "[{\"n\": 1, \"leader\": \"human\", \"human\": \"114\", \"computer\": "
                   "\"207\", \"taker\": \"human\", \"TPO\": 0, \"TPJ\": 1}], \"gluvets\": "
                   "[{\"side\": \"computer\", \"suit\": 3, \"announced\": false, "
                   "\"completed_clash\": 9}, {\"side\": \"human\", \"suit\": 4, "
                   "\"announced\": true, \"completed_clash\": null}]}], \"winner\": "
                   "\"computer\", \"RJ\": 20, \"RO\": 33, \"comments\": [\"Say \\\"hi\\\"\\\\\", "
                   "\"\xF0\x9F\x91\xA4 \\t\"]}"));
}

void TestSimSortie::lesOptionsChoisissentLesParties() {
    const Sortie deux =
        Lancer({QStringLiteral("--games"), QStringLiteral("2"), QStringLiteral("--seed"),
                QStringLiteral("7"), QStringLiteral("--policy"), QStringLiteral("first"),
                QStringLiteral("--list-cards")});
    QCOMPARE(deux.code, 0);
    QCOMPARE(deux.lignes.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QJsonObject o = QJsonDocument::fromJson(deux.lignes[i]).object();
        QCOMPARE(o.value("seed").toInt(), 7 + i);
        QCOMPARE(o.value("list_cards").toBool(), true);
        const QJsonArray rounds = o.value("rounds").toArray();
        QVERIFY(!rounds.isEmpty());
        for (const auto& r : rounds) {
            QCOMPARE(r.toObject().value("deck").toArray().size(), 32);
            QCOMPARE(r.toObject().value("clashes").toArray().size(), 16);
        }
        QCOMPARE(o.value("comments").toArray().first().toString(),
                 QStringLiteral("The game begins!"));
        QVERIFY(o.value("RJ").toInt() >= 32 || o.value("RO").toInt() >= 32);
    }
    // A game's line is its seed's alone: the same played by itself, and again the same.
    const QStringList seule{QStringLiteral("--seed"), QStringLiteral("8"),
                            QStringLiteral("--policy"), QStringLiteral("first"),
                            QStringLiteral("--list-cards")};
    QCOMPARE(Lancer(seule).lignes, QList<QByteArray>{deux.lignes[1]});
    // The defaults: one game of seed 1, the random policy, the list off.
    const Sortie defaut = Lancer({});
    QCOMPARE(defaut.lignes.size(), 1);
    const QJsonObject o = QJsonDocument::fromJson(defaut.lignes[0]).object();
    QCOMPARE(o.value("seed").toInt(), 1);
    QCOMPARE(o.value("list_cards").toBool(), false);
    QCOMPARE(Lancer({QStringLiteral("--games"), QStringLiteral("0")}).lignes.size(), 0);
}

void TestSimSortie::uneOptionFausseEstRefusee_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("policy") << QStringList{"--policy", "best"}
                            << QByteArray("--policy is random or first, not best");
    QTest::newRow("games not a number")
        << QStringList{"--games", "many"} << QByteArray("--games wants a whole number");
    QTest::newRow("games negative")
        << QStringList{"--games", "-1"} << QByteArray("--games wants a whole number");
    QTest::newRow("seed negative")
        << QStringList{"--seed", "-3"} << QByteArray("--seed wants a whole number");
    QTest::newRow("stray argument") << QStringList{"10"} << QByteArray("unexpected argument 10");
    // The parser's own refusals.
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << QByteArray("Unknown option 'bogus'.");
    QTest::newRow("missing value")
        << QStringList{"--games"} << QByteArray("Missing value after '--games'.");
}

void TestSimSortie::uneOptionFausseEstRefusee() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    const Sortie s = Lancer(arguments);
    QCOMPARE(s.code, 2);
    QVERIFY(s.lignes.isEmpty());
    QVERIFY2(s.erreurs.startsWith("valdrime-sim: " + message), s.erreurs.constData());
    QCOMPARE(s.erreurs.count('\n'), 1);
}

void TestSimSortie::leStatutDitSiLesPartiesOntEteJouees() {
    QTemporaryDir tmp;
    const Sortie aide = Lancer({QStringLiteral("--help")}, tmp.path());
    QCOMPARE(aide.code, 0);
    QVERIFY(aide.lignes.join('\n').contains("--games <N>"));
    QCOMPARE(Lancer({}, tmp.path()).code, 0);
    // Without a folder to play in, no game can be played.
    const QString fichier = tmp.filePath(QStringLiteral("a-file"));
    QFile f(fichier);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const Sortie sansDossier = Lancer({}, fichier);
    QCOMPARE(sansDossier.code, 1);
    QCOMPARE(sansDossier.erreurs, QByteArray("valdrime-sim: cannot prepare a temporary folder\n"));
    QCOMPARE(QDir(tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("a-file")});
}

void TestSimSortie::leDossierJetablePartQuandOnLArrete_data() {
    QTest::addColumn<int>("signal"); // sent to it; SIGPIPE: its output is closed instead
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("output closed") << int(SIGPIPE);
}

void TestSimSortie::leDossierJetablePartQuandOnLArrete() {
    QFETCH(int, signal);
    QTemporaryDir tmp;
    // Everything the child needs is made before the fork: between fork and exec it may only make
    // calls that are safe in a copy of a process with threads.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), tmp.path());
    QByteArrayList variables;
    for (const QString& v : env.toStringList())
        variables << QFile::encodeName(v);
    std::vector<char*> envp;
    for (QByteArray& v : variables)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    char programme[] = VALDRIME_SIM, parties[] = "--games", nombre[] = "1000000";
    char* argv[] = {programme, parties, nombre, nullptr};
    int sortie[2];
    QVERIFY(::pipe(sortie) == 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(sortie[1], 1);
        ::close(sortie[0]);
        ::close(sortie[1]);
        ::signal(SIGINT, SIG_DFL); // whatever this test was started with
        ::signal(SIGTERM, SIG_DFL);
        ::execve(programme, argv, envp.data());
        ::_exit(127);
    }
    ::close(sortie[1]);
    Enfant enfant(pid, sortie[0]);
    QVERIFY(pid > 0);
    // Once a game's output has come, it is playing in its folder.
    char octet = 0;
    QCOMPARE(::read(enfant.Sortie(), &octet, 1), ssize_t(1));
    QCOMPARE(QDir(tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 1);
    if (signal == SIGPIPE)
        enfant.FermerSortie();
    else
        ::kill(pid, signal);
    int etat = 0;
    QCOMPARE(enfant.Attendre(&etat), pid);
    enfant.FermerSortie();
    // It ends as the signal ends a program, and leaves nothing behind.
    QVERIFY(WIFSIGNALED(etat));
    QCOMPARE(WTERMSIG(etat), signal);
    QCOMPARE(QDir(tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

QTEST_GUILESS_MAIN(TestSimSortie)
#include "test_sim_sortie.moc"
