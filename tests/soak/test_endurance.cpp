// Thousands of seeded games, both policies of the human, some with the list of played cards
// on and some interrupted with Escape, every rule of the game checked after every step, and
// the result rows of the player database checked after every game.

#include "Controleur.h"
#include "Simulateur.h"
#include "Substituts.h"
#include "core/BaseJoueurs.h"

#include <QTemporaryDir>
#include <QTest>

class TestEndurance : public QObject {
    Q_OBJECT
    QTemporaryDir mDossier;

private slots:
    void initTestCase();
    void partiesSemees();
};

void TestEndurance::initTestCase() {
    QVERIFY(mDossier.isValid());
    const QString images = mDossier.filePath(QStringLiteral("Resources"));
    QVERIFY(Sim::EcrireImagesDeSubstitution(images));
    qputenv("VALDRIME_RESOURCES", images.toUtf8());
    qputenv("VALDRIME_DATA_DIR", mDossier.filePath(QStringLiteral("Valdrime")).toUtf8());
    qputenv("VALDRIME_DATABASE_KEY", "endurance-test-key");
    SQLCreerPList(QStringLiteral("Soak"), QStringLiteral("Test"));
    const auto lignes = BaseJoueurs::SQLLireStatistiques();
    QVERIFY(lignes.has_value() && lignes->empty());
}

void TestEndurance::partiesSemees() {
    // The sanitizer build plays fewer games (VALDRIME_SOAK_GAMES); the normal build 2,000.
    const int parties = qEnvironmentVariableIsSet("VALDRIME_SOAK_GAMES")
                            ? qEnvironmentVariableIntValue("VALDRIME_SOAK_GAMES")
                            : 2000;
    Aleatoire tirage;
    tirage.Seed(20261219);
    QStringList fautes;
    int gluvetsJoueur = 0, gluvetsOrdi = 0, silencieuses = 0, interrompues = 0, listees = 0;
    int triosOrdi = 0, triosOrdiMarques = 0;
    std::size_t lignes = 0;
    for (int i = 0; i < parties; ++i) {
        Sim::Reglages r;
        r.graine = static_cast<std::uint64_t>(1 + i / 2); // each seed under both policies
        r.politique = i % 2 ? Sim::Politique::Premiere : Sim::Politique::Hasard;
        r.listeCartes = i % 3 == 0;
        r.interrompreAuPas = i % 10 == 7 ? tirage.InRange(1, 400) : -1;
        Sim::Simulateur sim(r);
        Controleur controle(sim);
        const Sim::Partie& p = sim.Jouer();
        controle.Terminer();

        // A result row for exactly the games played to their end with the list off.
        const auto rangees = BaseJoueurs::SQLLireStatistiques(0);
        const std::size_t attendues = lignes + (p.terminee && !p.listeCartes ? 1 : 0);
        if (!rangees || rangees->size() != attendues)
            controle.fautes << QStringLiteral("seed %1: %2 result rows, not %3")
                                   .arg(r.graine)
                                   .arg(rangees ? rangees->size() : 0)
                                   .arg(attendues);
        else if (attendues > lignes && (rangees->back().RJ != p.RJ || rangees->back().RO != p.RO))
            controle.fautes
                << QStringLiteral("seed %1: the result row is not the result").arg(r.graine);
        lignes = rangees ? rangees->size() : lignes;

        for (const QString& f : std::as_const(controle.fautes))
            fautes << QStringLiteral("[%1 policy, list %2] %3")
                          .arg(i % 2 ? "first" : "random", r.listeCartes ? "on" : "off", f);
        for (const auto& m : p.manches)
            for (const auto& g : m.gluvets) {
                (g.cote == Sim::Cote::Joueur ? gluvetsJoueur : gluvetsOrdi) += 1;
                silencieuses += !g.annoncee;
            }
        interrompues += p.interrompue;
        triosOrdi += controle.triosOrdi;
        triosOrdiMarques += controle.triosOrdiMarques;
        listees += p.listeCartes && p.terminee;
        if (fautes.size() > 40)
            break;
    }
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.mid(0, 40).join(u'\n')));
    qInfo("%d games: %d human and %d computer Gluvets (%d unannounced), %d interrupted, %d "
          "listed to their end",
          parties, gluvetsJoueur, gluvetsOrdi, silencieuses, interrompues, listees);
    qInfo("the computer played %d trios of 10, 9 and ace, %d of them as its Gluvet", triosOrdi,
          triosOrdiMarques);
    // The games reached what the checks are about.
    QVERIFY(gluvetsJoueur > 0 && gluvetsOrdi > 0 && interrompues > 0 && listees > 0);
}

QTEST_GUILESS_MAIN(TestEndurance)
#include "test_endurance.moc"
