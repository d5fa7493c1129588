/*
 * Tests how the engine judges, shuffles and lays out the 32-card deck. The order of the codes
 * carries the meaning: PaquetAcceptable rules on it, BrasserCartes shuffles until that rule
 * passes, and CreerCartes turns each position into a card on the table. The shuffle tests either
 * script the shuffling step or seed the shared Randomizer, so their results repeat.
 */
#include "Banc.h"

#include "core/App.h"
#include "engine/Moteur.h"
#include "table/Carte.h"

#include <QTest>

#include <algorithm>

namespace {

// Sorts its own copy, so the caller's deck keeps its order. Two sorted decks are equal exactly
// when they hold the same codes the same number of times.
QStringList Trie(QStringList l) {
    l.sort();
    return l;
}

} // namespace

class TestPaquet : public QObject {
    Q_OBJECT

private slots:
    void acceptable_data() {
        QTest::addColumn<QStringList>("ordi");
        QTest::addColumn<QStringList>("joueur");
        QTest::addColumn<bool>("accepte");
        const QStringList sept{"107", "207", "307", "407"};
        const QStringList huit{"108", "208", "308", "408"};
        QTest::newRow("four 7s on the computer's tops") << sept << QStringList() << false;
        QTest::newRow("four 8s on the computer's tops") << huit << QStringList() << false;
        QTest::newRow("four 7s on the human's tops") << QStringList() << sept << false;
        QTest::newRow("four 8s on the human's tops") << QStringList() << huit << false;
        // Three of a rank stay one short of the four that are refused; 114 and 113 fill the last
        // two of the eight top places.
        QTest::newRow("three 7s and three 8s on one side's tops")
            << QStringList{"107", "207", "307", "108", "208", "308", "114", "113"}
            << QStringList{"407", "408"} << true;
        // The blanks hold places 3 to 7, so 407 lands on entry 8, the first sub, and only three 7s
        // are tops.
        QTest::newRow("four 7s over one side's tops and subs")
            << QStringList{"107", "207", "307", "", "", "", "", "", "407"} << QStringList() << true;
        QTest::newRow("four 7s among one side's subs")
            << QStringList{"", "", "", "", "", "", "", "", "107", "207", "307", "407"}
            << QStringList() << true;
    }
    void acceptable() {
        QFETCH(QStringList, ordi);
        QFETCH(QStringList, joueur);
        QFETCH(bool, accepte);
        QCOMPARE(Moteur::PaquetAcceptable(Banc::Paquet(ordi, joueur)), accepte);
    }

    void unshuffledDeckIsAccepted() {
        const QStringList ordonne = Moteur::PaquetOrdonne();
        QCOMPARE(ordonne.size(), 32);
        QCOMPARE(ordonne.first(), QStringLiteral("114"));
        QCOMPARE(ordonne.last(), QStringLiteral("407"));
        QVERIFY(Moteur::PaquetAcceptable(ordonne));
    }

    // A rejected shuffle is shuffled again, from the rejected order, until one is accepted.
    void rejectedShuffleIsShuffledAgain() {
        Banc banc;
        const QStringList mauvais = Banc::Paquet({"107", "207", "307", "407"}, {});
        const QStringList bon = Banc::Paquet({"107", "207", "307"}, {"407"});
        std::vector<QStringList> recus;
        int n = 0;
        // Notes the deck received before overwriting it. n++ tests the old count, so the first
        // call gives the refused deck and later calls the accepted one.
        Moteur::DefinirBrassage([&](QStringList& deck) {
            recus.push_back(deck);
            deck = n++ == 0 ? mauvais : bon;
        });
        // These are no card codes: the first shuffle must receive the ordered deck whatever the
        // caller passed in.
        QStringList deck{"stray", "codes"};
        Moteur::BrasserCartes(deck);
        QCOMPARE(deck, bon);
        QCOMPARE(n, 2);
        QCOMPARE(recus[0], Moteur::PaquetOrdonne());
        QCOMPARE(recus[1], mauvais);
    }

    void everyDeckIsAnAcceptedPermutation() {
        Banc banc;
        App().Randomizer.Seed(7);
        const QStringList attendu = Trie(Moteur::PaquetOrdonne());
        for (const QStringList& entree :
             {QStringList(), QStringList{"a", "b", "c", "d", "e"}, Moteur::PaquetOrdonne()}) {
            for (int i = 0; i < 200; ++i) {
                QStringList deck = entree;
                Moteur::BrasserCartes(deck);
                QCOMPARE(Trie(deck), attendu);
                QVERIFY(Moteur::PaquetAcceptable(deck));
            }
        }
    }

    void sameSeedSameDeck() {
        Banc banc;
        QStringList a, b;
        App().Randomizer.Seed(42);
        Moteur::BrasserCartes(a);
        App().Randomizer.Seed(42);
        Moteur::BrasserCartes(b);
        QCOMPARE(a, b);
        // Two decks left in order would be equal too, so this catches a shuffle that changes
        // nothing.
        QVERIFY(a != Moteur::PaquetOrdonne());
    }

    // Every deck element lands on its side, element and cell; tops face up, subs face down.
    void layoutOfAllThirtyTwo() {
        for (bool sousCartes : {true, false}) {
            Banc banc;
            banc.e.CSV = sousCartes;
            const QStringList deck = Moteur::PaquetOrdonne();
            Moteur::CreerCartes(deck);
            const int colonnes[4] = {4, 7, 11, 14};
            int visibles = 0;
            for (int i = 0; i < 32; ++i) {
                // Odd elements are the human's and the first 16 are subs, kept in slots 8 to 15
                // behind the tops. Element 21 is a human top with k = (21 - 16) / 2 = 2: slot 2,
                // column 11, row 10.
                const bool joueur = i % 2 == 1;
                const bool haute = i >= 16;
                const int k = (haute ? i - 16 : i) / 2;
                const auto& c = (joueur ? banc.e.CarteJoueur : banc.e.CarteOrdi)[haute ? k : k + 8];
                QVERIFY(c);
                QCOMPARE(c->CC, deck[i].left(1).toInt());
                QCOMPARE(c->CV, deck[i].mid(1).toInt());
                int col = colonnes[k % 4];
                int row = joueur ? (k < 4 ? 10 : 13) : (k < 4 ? 1 : 4);
                // A sub lies one cell diagonally off its top, outwards for each side. Element 0
                // thus moves from column 4, row 1 to column 3, row 0.
                if (!haute) {
                    col += joueur ? 1 : -1;
                    row += joueur ? 1 : -1;
                }
                QCOMPARE(c->NPAx(), col);
                QCOMPARE(c->NPAy(), row);
                QCOMPARE(c->Visible, haute);
                QCOMPARE(c->Disponible, haute);
                visibles += c->Visible;
            }
            QCOMPARE(visibles, 16);
            // The two ends of the table: deck element 0 and element 31.
            QCOMPARE(banc.e.CarteOrdi[8]->NPAx(), 3);
            QCOMPARE(banc.e.CarteOrdi[8]->NPAy(), 0);
            QCOMPARE(banc.e.CarteJoueur[7]->NPAx(), 14);
            QCOMPARE(banc.e.CarteJoueur[7]->NPAy(), 13);
        }
    }

    void newRoundReplacesEveryCard() {
        Banc banc;
        Moteur::CreerCartes(Moteur::PaquetOrdonne());
        // These copies share ownership of the old cards and keep them alive. Otherwise a new card
        // could be allocated at a freed address and compare equal by chance.
        const auto avantO = banc.e.CarteOrdi;
        const auto avantJ = banc.e.CarteJoueur;
        Moteur::CreerCartes(Moteur::PaquetOrdonne());
        for (int i = 0; i < 16; ++i) {
            QVERIFY(banc.e.CarteOrdi[i] != avantO[i]);
            QVERIFY(banc.e.CarteJoueur[i] != avantJ[i]);
        }
    }
};

QTEST_GUILESS_MAIN(TestPaquet)
#include "test_paquet.moc"
