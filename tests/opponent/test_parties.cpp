// Whole games against a human who plays a random playable card: the computer never plays a
// face-down card, always follows suit when it can, keeps its Gluvet counters in step with the
// cards it shows, and every game reaches its end.

#include "Position.h"
#include "core/App.h"
#include "engine/Moteur.h"
#include "opponent/Ordi.h"
#include "table/Carte.h"
#include "table/Joueur.h"

#include <QTest>

using namespace Position;

namespace {

struct Partie {
    int coupsOrdi = 0;
    int gluvetsOrdi = 0; // completed, counted by their "+11"
    int annoncesOrdi = 0;
    QStringList fautes;
};

// What must hold of the computer's move, checked around the real one.
void CoupSurveille(Partie& p) {
    EtatJeu& e = Jeu().Etat();
    const bool suit = e.CJJ >= 0;
    const int c = suit ? e.CarteJoueur[e.CJJ]->CC : 0;
    std::array<bool, 16> visibles{};
    bool peutSuivre = false;
    for (int i = 0; i < 16; ++i) {
        visibles[i] = e.CarteOrdi[i] && e.CarteOrdi[i]->Visible;
        peutSuivre = peutSuivre || (visibles[i] && e.CarteOrdi[i]->CC == c);
    }
    auto faute = [&](const QString& quoi) {
        p.fautes << QStringLiteral("round %1 clash %2: %3").arg(e.NR).arg(e.CT).arg(quoi);
    };
    for (int s = 1; s <= 4; ++s) {
        if (e.GOEC[s] > 0 && suit)
            faute("follows with a Gluvet under way");
        if (Ordi::IA__NombreCartesGluvetOrdi(s) == 3 && e.GOI[s])
            faute(QStringLiteral("its own trio of suit %1 marked impossible").arg(s));
        if (e.GOEC[s] > 0 && e.GOEC[s] != Ordi::IA__NombreCartesGluvetOrdi(s)) {
            QString vues;
            for (int i = 0; i < 16; ++i)
                if (visibles[i])
                    vues += NomOrdi(i) + ' ';
            faute(QStringLiteral("counter %1 of suit %2 with other cards shown: %3 CJJ %4")
                      .arg(e.GOEC[s])
                      .arg(s)
                      .arg(vues)
                      .arg(e.CJJ));
        }
    }
    const int tpo = e.TPO;
    const auto message4 = e.Message[4];
    const auto message5 = e.Message[5];

    Ordi::JouerCarteOrdi();
    ++p.coupsOrdi;

    if (e.CJO < 0 || e.CJO > 15 || !visibles[e.CJO])
        return faute(QStringLiteral("played %1, not a face-up card").arg(e.CJO));
    if (suit && peutSuivre && e.CarteOrdi[e.CJO]->CC != c)
        faute("did not follow suit");
    if (e.Message[4] != message4)
        ++p.annoncesOrdi;
    if (e.Message[5] != message5) {
        ++p.gluvetsOrdi;
        if (e.TPO != tpo + 33)
            faute("a Gluvet without its 33 thirds");
    } else if (e.TPO != tpo) {
        faute("score changed by the choice");
    }
}

// Every move, flip and zoom lasts a few hundred milliseconds at most, far less than the pause
// before the next delayed action: end them all before it runs.
void TerminerAnimations() {
    EtatJeu& e = Jeu().Etat();
    for (auto* main : {&e.CarteOrdi, &e.CarteJoueur}) {
        for (const auto& c : *main) {
            if (!c)
                continue;
            if (c->CND > 0)
                c->FixerDeplacement();
            if (c->CNR > 0)
                c->FixerRetournement();
            if (c->CNZ > 0)
                c->FixerZoom();
        }
    }
    Jeu().tAnimations().SetMode(Minuterie::Mode::Off);
}

} // namespace

class TestParties : public QObject {
    Q_OBJECT

private slots:
    void partieEntiere_data();
    void partieEntiere();
};

void TestParties::partieEntiere_data() {
    QTest::addColumn<int>("graine");
    for (int graine = 1; graine <= 40; ++graine)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(graine))) << graine;
}

void TestParties::partieEntiere() {
    QFETCH(int, graine);
    TableVirtuelle table;
    table.Ouvrir();
    EtatJeu& e = table.Etat();
    table.tDelaisActionJeu().SetAction([] { Moteur::tDelaisActionJeu_Action(); });
    Partie p;
    table.jouerCarteOrdi = [&p] { CoupSurveille(p); };
    e.Session.assign(
        1, std::make_shared<Joueur>(0, 2, 0, QStringLiteral("Ada"), QStringLiteral("Essai")));
    e.NTJ = 1;

    App().Randomizer.Seed(static_cast<std::uint64_t>(graine));
    Aleatoire humain;
    humain.Seed(static_cast<std::uint64_t>(graine) * 7919);
    Moteur::cJeu_MouseDown(0);
    QVERIFY(e.JEC);

    for (int pas = 0; e.JEC && pas < 20000; ++pas) {
        if (!e.CJV) {
            std::vector<int> jouables;
            for (int i = 0; i < 16; ++i) {
                if (e.CarteJoueur[i] && e.CarteJoueur[i]->Visible && e.CarteJoueur[i]->Disponible)
                    jouables.push_back(i);
            }
            QVERIFY2(!jouables.empty(), "the human has nothing to play");
            Moteur::cJeu_MouseDown(
                jouables[humain.InRange(0, static_cast<int>(jouables.size()) - 1)]);
            continue;
        }
        TerminerAnimations();
        table.tAnimaux().SetMode(Minuterie::Mode::Off);
        QVERIFY2(table.tDelaisActionJeu().GetMode() != Minuterie::Mode::Off, "the game stalled");
        table.Horloge().Suivant();
    }

    QVERIFY2(p.fautes.isEmpty(), qPrintable(p.fautes.join('\n')));
    QVERIFY2(!e.JEC,
             qPrintable(QStringLiteral(
                            "the game did not end: NR %1 CT %2 TPO %3 TPJ %4 NA %5 CJV %6 timer %7")
                            .arg(e.NR)
                            .arg(e.CT)
                            .arg(e.TPO)
                            .arg(e.TPJ)
                            .arg(e.NA)
                            .arg(e.CJV)
                            .arg(int(table.tDelaisActionJeu().GetMode()))));
    QVERIFY(p.coupsOrdi >= 16);
    // Every round is 16 clashes, each with one computer card.
    QCOMPARE(p.coupsOrdi % 16, 0);
    // The game ended on a decided score.
    QVERIFY(std::max(e.TPO, e.TPJ) / 3 >= e.PFP && e.TPO / 3 != e.TPJ / 3);
    // A Gluvet the computer announces always has the clashes left to be completed.
    QVERIFY(p.annoncesOrdi <= p.gluvetsOrdi);
}

QTEST_GUILESS_MAIN(TestParties)
#include "test_parties.moc"
