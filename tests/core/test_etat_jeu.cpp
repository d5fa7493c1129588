// The game-table state as it is created, and the values the table gives it when it opens.
#include "core/EtatJeu.h"

#include <QTest>

#include <algorithm>
#include <utility>

namespace {

// Applies each element's own operator!, so zero and false both pass. An empty container passes
// too, since all_of is true on an empty range; creationValues therefore checks the array sizes
// before it calls this.
template <class Tableau> bool ToutNul(const Tableau& t) {
    return std::all_of(t.begin(), t.end(), [](const auto& x) { return !x; });
}

} // namespace

class TestEtatJeu : public QObject {
    Q_OBJECT
private slots:
    // The human's cards locked, a winning score of 32, no player chosen; everything else zero,
    // false or empty, every array at its size.
    void creationValues() {
        const EtatJeu e;
        QCOMPARE(e.CJV, true);
        QCOMPARE(e.PFP, 32);
        QCOMPARE(e.IDJ, -1);
        QCOMPARE(e.FEC, QColor(Qt::black));

        QCOMPARE(e.CarteOrdi.size(), std::size_t(16));
        QCOMPARE(e.CarteJoueur.size(), std::size_t(16));
        QCOMPARE(e.PX.size(), std::size_t(19));
        QCOMPARE(e.PY.size(), std::size_t(15));
        QCOMPARE(e.Message.size(), std::size_t(7));
        QCOMPARE(e.Session.size(), std::size_t(9));
        for (std::size_t n : {e.GOEC.size(), e.GJEC.size(), e.GOI.size(), e.GJI.size()})
            QCOMPARE(n, std::size_t(5));
        QVERIFY(ToutNul(e.CarteOrdi) && ToutNul(e.CarteJoueur) && ToutNul(e.Message));
        QVERIFY(ToutNul(e.Session) && !e.Donneur);
        QVERIFY(ToutNul(e.PX) && ToutNul(e.PY) && ToutNul(e.GOEC) && ToutNul(e.GJEC));
        QVERIFY(ToutNul(e.GOI) && ToutNul(e.GJI));

        // Each value travels with its field's name because QVERIFY2 prints that text when the
        // check fails. PFP and IDJ are left out, as they start at 32 and -1. Nothing lists the
        // fields by itself: a new counter that must start at zero needs its own row.
        const std::pair<const char*, int> entiers[] = {
            {"CE", e.CE},   {"CH", e.CH},   {"CL", e.CL},   {"VA", e.VA},   {"CJO", e.CJO},
            {"TPJ", e.TPJ}, {"TPO", e.TPO}, {"CJJ", e.CJJ}, {"NA", e.NA},   {"NR", e.NR},
            {"NAR", e.NAR}, {"NAD", e.NAD}, {"NAZ", e.NAZ}, {"CAQ", e.CAQ}, {"CND", e.CND},
            {"CNF", e.CNF}, {"VES", e.VES}, {"NTJ", e.NTJ}, {"CT", e.CT}};
        for (const auto& [nom, n] : entiers)
            QVERIFY2(n == 0, nom);
        // CJV has no row here because it starts true.
        const std::pair<const char*, bool> booleens[] = {
            {"JEC", e.JEC}, {"JPM", e.JPM}, {"DC", e.DC},   {"SP", e.SP},
            {"SA", e.SA},   {"CSV", e.CSV}, {"ECJ", e.ECJ}, {"OOV", e.OOV}};
        for (const auto& [nom, b] : booleens)
            QVERIFY2(!b, nom);
        QCOMPARE(e.TD, 0.0);
        for (const QString& marque : {e.CSH, e.CSO, e.CST, e.CSM})
            QVERIFY(marque.isEmpty());
    }

    // Each mark one character: the computer's without a variation selector.
    void openingValues() {
        // The starting state has zero in NAD, NAR and NAZ and empty marks, so the values checked
        // below can come from nothing but the call.
        EtatJeu e;
        DefinirValeursOuverture(e);
        QCOMPARE(e.NAD, 14);
        QCOMPARE(e.NAR, 8);
        QCOMPARE(e.NAZ, 4);
        // Compared as code points, not UTF-16 units: 0x1F464 lies above 0xFFFF and takes two
        // QChars, so a length check would see 2. Comparing the whole list also proves that no
        // variation selector follows.
        QCOMPARE(e.CSH.toUcs4(), QList<uint>{0x1F464});
        QCOMPARE(e.CSO.toUcs4(), QList<uint>{0x1F5A5});
        QCOMPARE(e.CST.toUcs4(), QList<uint>{0x2014});
        QCOMPARE(e.CSM.toUcs4(), QList<uint>{0x2715});
    }
};

QTEST_GUILESS_MAIN(TestEtatJeu)
#include "test_etat_jeu.moc"
