/*
 * Plays whole games through the engine and checks the rules both during play and from the final
 * commentary. Partie alternates between running the pending delayed action and clicking a random
 * playable card, and gathers its counts in a Bilan. VerifierFin then compares that Bilan with the
 * table's closing state, lines and sound effects. The clicks and the engine draw from separate
 * generators, so both must be seeded for a game to repeat.
 */
#include "Banc.h"

#include "core/App.h"
#include "core/Localisation.h"
#include "engine/Moteur.h"
#include "opponent/Ordi.h"
#include "table/Carte.h"

#include <QTest>

#include <random>

namespace L = Localisation;

namespace {

// What a whole game showed, for the checks made after it.
struct Bilan {
    int rounds = 0;
    int clics = 0;
    int gluvetsJoueur = 0; // completed by the human at his click
    QString echec;         // the first broken rule, if any
};

// Plays one whole game from the tile click to the panel: the human clicks a random playable
// card whenever it is his turn, the delayed actions run on the virtual clock, and every rule
// that must hold at each step is checked on the way.
class Partie {
public:
    // The seed drives only the human's clicks; the caller seeds App().Randomizer for the engine
    // before calling Jouer.
    Partie(Banc& banc, std::uint32_t graine) : mBanc(banc), mHasard(graine) {}

    Bilan Jouer() {
        EtatJeu& e = mBanc.e;
        Moteur::cJeu_MouseDown(0);
        // DebutDeRound, AvantAction and Cliquer report a broken rule by filling echec. The step
        // under way still finishes, then this condition ends the game.
        for (int pas = 0; e.JEC && mBilan.echec.isEmpty(); ++pas) {
            if (pas > 20000)
                return Echec("the game does not end");
            // mRound starts at 0, so the first round is noticed in the same way as later ones.
            if (e.NR != mRound)
                DebutDeRound();
            // The timer decides whose move it is. While an action is pending the human's cards
            // must be locked (CJV true); with none pending, CJV must be false and CAQ 2, or the
            // game would be stuck.
            const bool enAttente = mBanc.table.tDelaisActionJeu().GetMode() != Minuterie::Mode::Off;
            if (enAttente) {
                if (!e.CJV)
                    return Echec("his cards are open while an action is pending");
                // Must come before the action runs, because the action may change the cards,
                // scores and code being checked.
                AvantAction();
                mBanc.ActionSuivante();
            } else if (e.CJV || e.CAQ != 2) {
                return Echec("nothing pending and not his turn");
            } else {
                Cliquer();
            }
        }
        return mBilan;
    }

private:
    // Adds the round and clash to the message. It returns the Bilan so that Jouer can leave with
    // it at once; the void helpers discard it.
    Bilan Echec(const char* pourquoi) {
        mBilan.echec = QString::fromLatin1(pourquoi) +
                       QStringLiteral(" (round %1, clash %2)").arg(mBanc.e.NR).arg(mBanc.e.CT);
        return mBilan;
    }

    void DebutDeRound() {
        const EtatJeu& e = mBanc.e;
        mRound = e.NR;
        ++mBilan.rounds;
        // Scores are counted in thirds of a point, so a round must start with multiples of 3 on
        // both sides.
        if (e.TPO % 3 || e.TPJ % 3)
            Echec("leftover thirds carried into a round");
        mDebut = e.TPO + e.TPJ;
        // The effect count runs over the whole game; this starting value lets the end of the round
        // count its own Gluvets only.
        mGluvets = mBanc.CompterEffet(Effet::GluvetComplete);
    }

    void AvantAction() {
        const EtatJeu& e = mBanc.e;
        const bool duel =
            e.NA == Moteur::kComparer || e.NA == Moteur::kOrdiPrend || e.NA == Moteur::kJoueurPrend;
        // Leaving here also protects VerifierDuel and the sum below, which use both numbers as
        // array indexes.
        if (duel && (e.CJO < 0 || e.CJJ < 0)) {
            Echec("a clash action without both cards");
            return;
        }
        if (e.NA == Moteur::kComparer)
            VerifierDuel();
        // Every pause of the game is one of these code and delay pairs.
        const int delai = mBanc.table.tDelaisActionJeu().Period();
        const bool permis =
            (e.NA == Moteur::kChangerBrasseur && delai == 3500) ||
            (e.NA == Moteur::kComparer && (delai == 1000 || delai == 1500)) ||
            (e.NA == Moteur::kOrdiJoue && (delai == 1000 || delai == 2000)) ||
            ((e.NA == Moteur::kOrdiPrend || e.NA == Moteur::kJoueurPrend) && delai == 1000) ||
            (e.NA == Moteur::kFin && delai == 7000);
        if (!permis)
            Echec("an unknown pause");
        if ((e.NA == Moteur::kOrdiPrend || e.NA == Moteur::kJoueurPrend) && e.CT == 17) {
            // The round's last take: every third of the deck, the Steck and each Gluvet.
            const int fin = e.TPO + e.TPJ + Moteur::ValeurCarteEnTiers(e.CarteOrdi[e.CJO]->CV) +
                            Moteur::ValeurCarteEnTiers(e.CarteJoueur[e.CJJ]->CV) + 3;
            const int gluvets = mBanc.CompterEffet(Effet::GluvetComplete) - mGluvets;
            if (fin - mDebut != 35 + 33 * gluvets)
                Echec("thirds of a round do not add up");
        }
    }

    // Both cards were face up when played, and the computer followed suit when it could.
    void VerifierDuel() {
        const EtatJeu& e = mBanc.e;
        const Carte& o = *e.CarteOrdi[e.CJO];
        const Carte& j = *e.CarteJoueur[e.CJJ];
        if (!o.Visible || !j.Visible)
            Echec("a face-down card in play");
        // The computer can only have revoked when JPM is set and the suits differ. A face-down
        // card of the led suit does not oblige it, hence the Visible test below.
        if (!e.JPM || o.CC == j.CC)
            return;
        for (int i = 0; i < 16; ++i)
            if (i != e.CJO && e.CarteOrdi[i]->Visible && e.CarteOrdi[i]->CC == j.CC)
                Echec("the computer revoked");
    }

    void Cliquer() {
        const EtatJeu& e = mBanc.e;
        std::vector<int> jouables;
        // Suits run from 1 to 4, so 0 matches no card and leaves the human free to play any suit
        // when he leads.
        const int menee = e.CJO >= 0 ? e.CarteOrdi[e.CJO]->CC : 0;
        bool montreMenee = false;
        for (int i = 0; i < 16; ++i) {
            const Carte& c = *e.CarteJoueur[i];
            // Counted before locked cards are skipped: if the engine locks his card of the led
            // suit and offers another suit, the revoke test still sees it.
            montreMenee = montreMenee || (c.Visible && c.CC == menee);
            if (!c.Disponible)
                continue;
            if (!c.Visible)
                return void(Echec("a face-down card is playable"));
            jouables.push_back(i);
        }
        if (jouables.empty())
            return void(Echec("his turn with nothing to play"));
        // Tests every playable card, not just the one about to be drawn, so a wrong offer is
        // caught whatever the random choice.
        for (int i : jouables)
            if (montreMenee && e.CarteJoueur[i]->CC != menee)
                return void(Echec("he may revoke"));
        // The list must not be empty here, or size() - 1 would wrap around to a huge bound.
        const int i =
            jouables[std::uniform_int_distribution<std::size_t>(0, jouables.size() - 1)(mHasard)];
        const int avant = e.TPJ;
        Moteur::cJeu_MouseDown(i);
        ++mBilan.clics;
        if (e.CJJ != i)
            return void(Echec("a playable card was refused"));
        // A completed Gluvet brings 33 thirds, or 11 points, within the click itself. Since e
        // refers to the live state, the old score had to be saved first.
        if (e.TPJ == avant + 33)
            ++mBilan.gluvetsJoueur;
    }

    Banc& mBanc;
    std::mt19937 mHasard;
    Bilan mBilan;
    int mRound = 0;
    int mDebut = 0;
    int mGluvets = 0;
};

void VerifierFin(const Banc& banc, const Bilan& bilan, bool liste) {
    const EtatJeu& e = banc.e;
    // Comes first because a game cut short would fail the later checks too and hide the real
    // reason.
    QVERIFY2(bilan.echec.isEmpty(), qPrintable(bilan.echec));
    QCOMPARE(e.JEC, false);
    QCOMPARE(e.IDJ, -1);
    QCOMPARE(e.NR, 0);
    QCOMPARE(banc.table.titre, L::kValdrime());
    // Whole points only: 98 thirds count as 32 and the 2 left over are dropped. Two scores that
    // are equal after this division are a tie, which may not end a game.
    const int a = e.TPO / 3, b = e.TPJ / 3;
    QVERIFY(a != b);
    QVERIFY(std::max(a, b) >= 32);
    // Each round hands out at least 11 whole points, so a game lasts at most 6 rounds and
    // one more for each tie at 32 or more (rare enough to allow two).
    QVERIFY(bilan.rounds >= 1 && bilan.rounds <= 8);
    QCOMPARE(bilan.clics, bilan.rounds * 16);

    const QStringList lignes = banc.Lignes();
    QCOMPARE(lignes.first(), L::kLaPartieCommence());
    QCOMPARE(lignes.count(L::kJeSuisDonneur()) + lignes.count(L::kVousEtesDonneur()), 1);
    QCOMPARE(lignes.count(L::kVousCommencez()) + lignes.count(L::kJeCommence()), bilan.rounds);
    QCOMPARE(lignes.at(1), L::kRound().toUpper() + " 1");
    QVERIFY(lignes.at(2) == L::kJeSuisDonneur() || lignes.at(2) == L::kVousEtesDonneur());
    // Whoever does not deal starts the first round.
    QCOMPARE(lignes.at(3),
             lignes.at(2) == L::kJeSuisDonneur() ? L::kVousCommencez() : L::kJeCommence());
    for (int r = 1; r <= bilan.rounds; ++r)
        QCOMPARE(lignes.count(L::kRound().toUpper() + " " + QString::number(r)), 1);
    // The clash lines of each round are numbered 01 to 16.
    QStringList numeros;
    // A clash line is known by the ellipsis in its third place, after the two-digit number.
    for (const QString& l : lignes)
        if (l.size() > 3 && l.at(2) == QChar(0x2026))
            numeros << l.left(2);
    QStringList attendus;
    // With the listing off, the expected list stays empty, so a single clash line would fail the
    // comparison.
    for (int r = 0; liste && r < bilan.rounds; ++r)
        for (int n = 1; n <= 16; ++n)
            attendus << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    QCOMPARE(numeros, attendus);
    QCOMPARE(lignes.count(Moteur::LigneGluvet(true)), bilan.gluvetsJoueur);
    const QStringList fin{b > a ? L::kVousGagnez() : L::kVousPerdez(), L::kLaPartieTerminee(),
                          Moteur::LigneResultats(a, b)};
    QCOMPARE(lignes.mid(lignes.size() - 3), fin);
    QCOMPARE(banc.CompterEffet(Effet::PreparationRound), bilan.rounds);
    QCOMPARE(banc.CompterEffet(Effet::AnnonceRound), bilan.rounds);
    // Both sides play 16 cards a round, and each of the 16 subs is turned up once.
    QCOMPARE(banc.CompterEffet(Effet::CarteJouee), 32 * bilan.rounds);
    QCOMPARE(banc.CompterEffet(Effet::CarteDecouverte), 16 * bilan.rounds);
    QCOMPARE(banc.CompterEffet(Effet::PartieGagnee) + banc.CompterEffet(Effet::PartiePerdue), 1);
}

} // namespace

class TestParties : public QObject {
    Q_OBJECT

private slots:
    void wholeGames_data() {
        QTest::addColumn<bool>("vraiOrdi");
        QTest::addColumn<bool>("liste");
        QTest::addColumn<std::uint32_t>("graine");
        // The parity is opposite for the two computers, so each plays six games with the listing
        // and six without.
        for (std::uint32_t g = 1; g <= 12; ++g) {
            QTest::addRow("first-card computer, seed %u", g) << false << (g % 2 == 0) << g;
            QTest::addRow("computer opponent, seed %u", g) << true << (g % 2 == 1) << g;
        }
    }
    void wholeGames() {
        QFETCH(bool, vraiOrdi);
        QFETCH(bool, liste);
        QFETCH(std::uint32_t, graine);
        Banc banc;
        if (vraiOrdi)
            banc.table.jouerCarteOrdi = [] { Ordi::JouerCarteOrdi(); };
        banc.table.profil.ECJ = liste;
        banc.Tuiles({{3, "Grace", "Hopper"}});
        App().Randomizer.Seed(graine);
        Partie partie(banc, graine);
        const Bilan bilan = partie.Jouer();
        VerifierFin(banc, bilan, liste);
    }

    // The same seeds give the same game.
    void seededGamesRepeat() {
        QString premiere;
        for (int fois = 0; fois < 2; ++fois) {
            Banc banc;
            banc.table.jouerCarteOrdi = [] { Ordi::JouerCarteOrdi(); };
            // The listing puts the clashes into the commentary, so the comparison covers the
            // course of the game and not just its result.
            banc.table.profil.ECJ = true;
            banc.Tuiles({{0, "Ada", "Lovelace"}});
            App().Randomizer.Seed(99);
            Partie(banc, 99).Jouer();
            if (fois == 0)
                premiere = banc.table.commentaires;
            else
                QCOMPARE(banc.table.commentaires, premiere);
        }
        // Two empty commentaries would also be equal.
        QVERIFY(!premiere.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestParties)
#include "test_parties.moc"
