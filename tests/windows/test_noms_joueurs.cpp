// The rules of a profile's names: what a name field keeps of an edit, the title case a saved
// name gets, and the initials drawn from it.
#include "core/Utilites.h"
#include "table/Joueur.h"
#include "windows/players/NomsJoueurs.h"

#include <QtTest>

using NomsJoueurs::Saisie;

namespace {

// Each of these two letters takes two QChars, a surrogate pair, so size() counts 2 where a name
// counts one letter.
const QString kDeseretGrand = QString::fromUcs4(U"\U00010400"); // outside the basic plane
const QString kDeseretPetit = QString::fromUcs4(U"\U00010428");
// Stored as its own QChar after the letter it marks, so "e" + kAigu is one letter but has a size()
// of 2.
const QString kAigu = QStringLiteral("\u0301"); // combining acute accent

} // namespace

// QtTest pairs each slot with the _data slot of the same name and runs it once per row, so the two
// must keep matching names and column types.
class TestNomsJoueurs : public QObject {
    Q_OBJECT
private slots:
    void filtrer_data();
    void filtrer();
    void casseTitre_data();
    void casseTitre();
    void initiales_data();
    void initiales();
};

// The text after an edit, with the cursor (|) where the edit left it.
void TestNomsJoueurs::filtrer_data() {
    QTest::addColumn<QString>("edite");
    QTest::addColumn<QString>("garde");
    // A name already at the limit: one more letter anywhere must be refused.
    const QString vingtCinq(25, QLatin1Char('a'));
    QTest::newRow("letters kept") << "Marie|"
                                  << "Marie|";
    QTest::newRow("digit typed") << "Mar1|ie"
                                 << "Mar|ie";
    QTest::newRow("space typed") << "Jean |"
                                 << "Jean|";
    // The cursor moves back by the number of signs dropped before it: the hyphen, the space and
    // the 2 take it from 10 to 7.
    QTest::newRow("pasted text with signs") << "Jean-Luc 2|"
                                            << "JeanLuc|";
    QTest::newRow("accented letters") << "Élodie Ñúñez|"
                                      << "ÉlodieÑúñez|";
    QTest::newRow("other scripts") << "Ιωάννα Иван 李|"
                                   << "ΙωάνναИван李|";
    QTest::newRow("26th letter at the end") << vingtCinq + "b|" << vingtCinq + "|";
    // The letter just entered gives way, not the end of the name: the cursor goes from 1 back to 0
    // and the 25 older letters stay.
    QTest::newRow("26th letter at the start") << "b|" + vingtCinq << "|" + vingtCinq;
    QTest::newRow("paste beyond 25 keeps its head")
        << QString(20, 'a') + "bcdefgh|" << QString(20, 'a') + "bcdef|";
    // 10 + 7 + 10 makes 27 letters, so the two just before the cursor, g and h, are dropped and
    // the old tail is left whole.
    QTest::newRow("paste beyond 25 in the middle")
        << QString(10, 'a') + "bcdefgh|" + QString(10, 'a')
        << QString(10, 'a') + "bcdef|" + QString(10, 'a');
    // 26 letters held in 28 QChars. Keeping 25 letters leaves 26 QChars; a limit on size() would
    // cut the first pair in half.
    QTest::newRow("a letter outside the basic plane is one letter")
        << QString(24, 'a') + kDeseretGrand + kDeseretPetit + "|"
        << QString(24, 'a') + kDeseretGrand + "|";
    // 26 QChars but only 25 letters, so nothing is cut.
    QTest::newRow("an accent belongs to its letter")
        << QString(24, 'a') + "e" + kAigu + "|" << QString(24, 'a') + "e" + kAigu + "|";
    QTest::newRow("an accent without a letter") << kAigu + "a|"
                                                << "a|";
    // More would only stack up over the tiles and rows around the name.
    QTest::newRow("three accents to a letter")
        << "e" + kAigu.repeated(3) + "v" + kAigu.repeated(5) + "a|"
        << "e" + kAigu.repeated(3) + "v" + kAigu.repeated(3) + "a|";
    QTest::newRow("a pasted letter with 9000 accents") << "Jo" + kAigu.repeated(9000) + "|"
                                                       << "Jo" + kAigu.repeated(3) + "|";
    QTest::newRow("empty") << "|"
                           << "|";
}

void TestNomsJoueurs::filtrer() {
    QFETCH(QString, edite);
    QFETCH(QString, garde);
    // Taken in its own statement because remove() changes edite in place and the order in which
    // arguments are evaluated is not fixed. The mark's index is the cursor's position once the
    // mark is gone.
    const int curseur = static_cast<int>(edite.indexOf('|'));
    const Saisie s = NomsJoueurs::Filtrer(edite.remove(curseur, 1), curseur);
    // Putting the mark back lets one comparison check both the text and the cursor.
    QCOMPARE(s.texte.left(s.curseur) + "|" + s.texte.mid(s.curseur), garde);
    // Counted in letters, not with size(), which accents and surrogate pairs may push past the
    // limit.
    QVERIFY(NomsJoueurs::Lettres(s.texte) <= NomsJoueurs::kLettresMax);
}

void TestNomsJoueurs::casseTitre_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("titre");
    QTest::newRow("first name") << "mARIE"
                                << "Marie";
    QTest::newRow("last name") << "dUPONT"
                               << "Dupont";
    QTest::newRow("accented") << "éLODIE"
                              << "Élodie";
    QTest::newRow("greek") << "ιΩΆΝΝΑ"
                           << "Ιωάννα";
    QTest::newRow("cyrillic") << "иВАН"
                              << "Иван";
    // The case has to change on whole code points: a surrogate taken alone has no upper or lower
    // form.
    QTest::newRow("outside the basic plane")
        << kDeseretPetit + kDeseretGrand << kDeseretGrand + kDeseretPetit;
    // The digraph is a single character with three forms; the title form has a capital first part
    // and a small second one.
    QTest::newRow("title case, not upper case") << "ǆEMAL"
                                                << "ǅemal";
    // The L comes after a combining mark, not after a letter, and must still be lowered as the
    // inside of a word.
    QTest::newRow("an accent does not start a word") << "e" + kAigu + "LO"
                                                     << "E" + kAigu + "lo";
    QTest::newRow("each word") << "jean luc"
                               << "Jean Luc";
    // A small sigma ending a word is written final; one inside it is not.
    QTest::newRow("greek final sigma") << "ΟΔΥΣΣΕΥΣ"
                                       << "Οδυσσευς";
    QTest::newRow("greek final sigma, each word") << "νίκοσ παπαΣ"
                                                  << "Νίκος Παπας";
    // The sigma is not the last QChar here, so the search for the word's end has to look past
    // combining marks.
    QTest::newRow("greek final sigma under an accent") << "ΛΑΣ" + kAigu << "Λας" + kAigu;
    // The reverse case: a final form followed by another letter goes back to the ordinary small
    // sigma.
    QTest::newRow("greek final sigma typed inside a word") << "ΑςΑ"
                                                           << "Ασα";
    // The sigma is both first and last in its word; the capital of the first letter wins over the
    // final form.
    QTest::newRow("greek capital sigma alone") << "σ"
                                               << "Σ";
    QTest::newRow("no letters") << ""
                                << "";
}

void TestNomsJoueurs::casseTitre() {
    QFETCH(QString, nom);
    QFETCH(QString, titre);
    QCOMPARE(NomsJoueurs::CasseTitre(nom), titre);
}

void TestNomsJoueurs::initiales_data() {
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("initiales");
    // Initials keep the case of the stored names: "dupont" gives d, as the title case is applied
    // elsewhere.
    QTest::newRow("as written") << "Marie"
                                << "dupont"
                                << "Md";
    QTest::newRow("accented") << "Élodie"
                              << "Ñúñez"
                              << "ÉÑ";
    // Each initial must take both QChars of its pair, so the expected text has two letters and a
    // size() of 4.
    QTest::newRow("outside the basic plane")
        << kDeseretGrand + "x" << kDeseretPetit + "y" << kDeseretGrand + kDeseretPetit;
    QTest::newRow("letter with its accent") << "e" + kAigu + "va"
                                            << "Bo"
                                            << "e" + kAigu + "B";
    // The names go in without passing through Filtrer, so the limit of three accents has to be
    // applied again when the initials are drawn.
    QTest::newRow("a letter stored with 9000 accents") << "e" + kAigu.repeated(9000) << "Bo"
                                                       << "e" + kAigu.repeated(3) + "B";
}

void TestNomsJoueurs::initiales() {
    QFETCH(QString, prenom);
    QFETCH(QString, nom);
    QFETCH(QString, initiales);
    QCOMPARE(Joueur::Initiales(prenom, nom), initiales);
    // The tile made from the stored names shows the same initials and no more accents.
    const Joueur tuile(0, 0, 1, prenom, nom);
    QCOMPARE(tuile.Initiales(), initiales);
    QCOMPARE(tuile.Nom(), Utilites::BornerAccents(prenom + " " + nom));
    // Limiting accents may only remove characters; the extra 1 is the space between the two names.
    QVERIFY(tuile.Nom().size() <= prenom.size() + nom.size() + 1);
}

// No application object is created, so a test added here cannot count on widgets or an event loop.
QTEST_APPLESS_MAIN(TestNomsJoueurs)
#include "test_noms_joueurs.moc"
