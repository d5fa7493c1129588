/*
 * Checks the exact text the engine writes in the comment area, down to spaces and signs. Commenter
 * is tested through what it appends to the bench's table, while the LigneGluvet, LigneDuel and
 * LigneResultats functions return a string that is compared directly. Localised words come from
 * Localisation, so only the layout around them is fixed here.
 */
#include "Banc.h"

#include "core/Localisation.h"
#include "engine/Moteur.h"

#include <QTest>

namespace {

// Spelled out here rather than taken from Moteur::RegleCommentaire, so that a change to the
// engine's rule makes these tests fail.
const QString kRegle = QString(15, QChar(0x2500));

} // namespace

class TestCommentaires : public QObject {
    Q_OBJECT

private slots:
    // One line: the text, a line break, fifteen rule characters appended one by one, a line break.
    void oneLineExactly() {
        Banc banc;
        Moteur::Commenter(QStringLiteral("The game begins!"));
        QCOMPARE(banc.table.commentaires, QStringLiteral("The game begins!\n") + kRegle + u'\n');
    }

    void emptyTextStillWritesLineAndRule() {
        Banc banc;
        // An empty text still gives its own line break before the rule. The second call shows that
        // text is appended, not replaced.
        Moteur::Commenter(QString());
        Moteur::Commenter(QStringLiteral("x"));
        QCOMPARE(banc.table.commentaires,
                 QStringLiteral("\n") + kRegle + u'\n' + u'x' + u'\n' + kRegle + u'\n');
    }

    void gluvetLines() {
        Banc banc;
        // true gives the human's sign and false the computer's. Both signs lie beyond U+FFFF, so
        // they need the eight-digit escape and take two QChars each.
        QCOMPARE(Moteur::LigneGluvet(true),
                 QStringLiteral("\U0001F464  \u2014  ") + Localisation::kUneGluvet());
        QCOMPARE(Moteur::LigneGluvet(false),
                 QStringLiteral("\U0001F5A5  \u2014  ") + Localisation::kUneGluvet());
    }

    void clashLines_data() {
        QTest::addColumn<int>("ct");
        QTest::addColumn<bool>("joueurMene");
        QTest::addColumn<QString>("meneur");
        QTest::addColumn<bool>("meneurGagne");
        QTest::addColumn<QString>("suiveur");
        QTest::addColumn<QString>("ligne");
        // The leader always stands first, with the sign of his side. The mark between the cards
        // tells who took the clash: a dash when the leader keeps it, a cross when the follower
        // takes it. The number is padded to two digits, so 3 gives 03 and 16 stays as it is.
        QTest::newRow("human leads and keeps it")
            << 3 << true << "10\u2660" << true << "A\u2663"
            << "03\u2026  \U0001F464  10\u2660  \u2014  \U0001F5A5  A\u2663";
        QTest::newRow("computer leads, human takes it")
            << 5 << false << "9\u2665" << false << "10\u2665"
            << "05\u2026  \U0001F5A5  9\u2665  \u2715  \U0001F464  10\u2665";
        QTest::newRow("sixteenth clash")
            << 16 << false << "7\u2666" << true << "8\u2660"
            << "16\u2026  \U0001F5A5  7\u2666  \u2014  \U0001F464  8\u2660";
    }
    void clashLines() {
        QFETCH(int, ct);
        QFETCH(bool, joueurMene);
        QFETCH(QString, meneur);
        QFETCH(bool, meneurGagne);
        QFETCH(QString, suiveur);
        QFETCH(QString, ligne);
        Banc banc;
        QCOMPARE(Moteur::LigneDuel(ct, joueurMene, meneur, meneurGagne, suiveur), ligne);
    }

    void resultLines_data() {
        QTest::addColumn<int>("ordi");
        QTest::addColumn<int>("joueur");
        QTest::addColumn<QString>("ligne");
        const QString r = Localisation::kResultats();
        // The arguments are computer then human, but the line puts the winner first: 25 and 33
        // print the human's 33 before the computer's 25. A score of 0 is printed as a plain 0.
        QTest::newRow("human wins") << 25 << 33 << r + " :  \U0001F464 33   \u2014   \U0001F5A5 25";
        QTest::newRow("computer wins")
            << 40 << 0 << r + " :  \U0001F5A5 40   \u2014   \U0001F464 0";
    }
    void resultLines() {
        QFETCH(int, ordi);
        QFETCH(int, joueur);
        QFETCH(QString, ligne);
        Banc banc;
        QCOMPARE(Moteur::LigneResultats(ordi, joueur), ligne);
    }
};

QTEST_GUILESS_MAIN(TestCommentaires)
#include "test_commentaires.moc"
