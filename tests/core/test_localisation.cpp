/*
 * Checks the texts of the game: their English defaults, the key each one asks Qt for, and the way
 * a translation replaces a default. One table, kConstantes, lists the constants, and the first two
 * tests walk through it whole. Two small translators stand in for language files: one knows a few
 * keys and notes what was asked, the other answers any key with the key itself. They act on the
 * whole application once installed, so a test that installs one removes it before it ends.
 */
#include "core/Localisation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <QTest>
#include <QTranslator>

namespace {

// One row of the table: a constant's name, the function that gives its text, and the text expected
// when no translation is installed.
struct Constante {
    // Serves three ends: the message of a failure, the check against double rows, and the last
    // part of the translation key. It must therefore match the function's name letter for letter.
    const char* nom;
    // A function pointer does not carry default arguments, so the language has to be passed here;
    // the tests pass an empty QString, while direct calls leave it out.
    QString (*texte)(const QString&);
    const char16_t* anglais; // null: compared by a test of its own
};

// Every constant with its English default, as the game shows it (kVolume's is our own).
const Constante kConstantes[] = {
    {"kMenuJeu", &Localisation::kMenuJeu, u"Game"},
    {"kMenuJeuJoueurs", &Localisation::kMenuJeuJoueurs, u"Players\u2026"},
    {"kMenuJeuQuitter", &Localisation::kMenuJeuQuitter, u"Quit"},
    {"kMenuEdition", &Localisation::kMenuEdition, u"Edit"},
    {"kMenuEditionAnnuler", &Localisation::kMenuEditionAnnuler, u"Undo"},
    {"kMenuEditionCouper", &Localisation::kMenuEditionCouper, u"Cut"},
    {"kMenuEditionCopier", &Localisation::kMenuEditionCopier, u"Copy"},
    {"kMenuEditionColler", &Localisation::kMenuEditionColler, u"Paste"},
    {"kMenuEditionEffacer", &Localisation::kMenuEditionEffacer, u"Delete"},
    {"kMenuEditionPreferences", &Localisation::kMenuEditionPreferences, u"Preferences..."},
    {"kMenuEditionToutSelectionner", &Localisation::kMenuEditionToutSelectionner, u"Select All"},
    {"kMenuAide", &Localisation::kMenuAide, u"Help"},
    {"kMenuAideAPropos", &Localisation::kMenuAideAPropos, u"About Valdrime"},
    {"kMenuAideCommentJouer", &Localisation::kMenuAideCommentJouer, u"How To Play\u2026"},
    {"kValdrime", &Localisation::kValdrime, u"Valdrime"},
    {"kJoueurs", &Localisation::kJoueurs, u"Players"},
    {"kMeilleursJoueurs", &Localisation::kMeilleursJoueurs, u"Top Players"},
    {"kStatistiques", &Localisation::kStatistiques, u"Statistics"},
    {"kVosStatistiques", &Localisation::kVosStatistiques, u"Your statistics"},
    {"kSonPrincipal", &Localisation::kSonPrincipal, u"Main sound"},
    {"kPreferences", &Localisation::kPreferences, u"Preferences"},
    {"kCommentJouer", &Localisation::kCommentJouer, u"How to play?"},
    {"kAPropos", &Localisation::kAPropos, u"About"},
    {"kBonneNuit", &Localisation::kBonneNuit, u"Good night!"},
    {"kBonneAvantMidi", &Localisation::kBonneAvantMidi, u"Good morning!"},
    {"kBonneApresMidi", &Localisation::kBonneApresMidi, u"Good afternoon!"},
    {"kBonsoir", &Localisation::kBonsoir, u"Good evening!"},
    {"kLaPartieCommence", &Localisation::kLaPartieCommence, u"The game begins!"},
    {"kRound", &Localisation::kRound, u"Round"},
    {"kJeSuisDonneur", &Localisation::kJeSuisDonneur,
     u"Chance has determined that I am the first to distribute the cards"},
    {"kVousEtesDonneur", &Localisation::kVousEtesDonneur,
     u"Chance has determined that you are the first to distribute the cards"},
    {"kVousCommencez", &Localisation::kVousCommencez, u"You start!"},
    {"kJeCommence", &Localisation::kJeCommence, u"I begin!"},
    {"kUneGluvet", &Localisation::kUneGluvet, u"A Gluvet!"},
    {"kVousGagnez", &Localisation::kVousGagnez, u"You win the game!"},
    {"kVousPerdez", &Localisation::kVousPerdez, u"You lose the game!"},
    {"kLaPartieTerminee", &Localisation::kLaPartieTerminee, u"The game is over"},
    {"kResultats", &Localisation::kResultats, u"Results"},
    {"kInterrompreMatch", &Localisation::kInterrompreMatch,
     u"Do you want to interrupt the current game?"},
    {"kOui", &Localisation::kOui, u"Yes"},
    {"kNon", &Localisation::kNon, u"No"},
    {"kLaPartieAnnulee", &Localisation::kLaPartieAnnulee, u"The game is canceled"},
    {"kPrenom", &Localisation::kPrenom, u"First name"},
    {"kNomDeFamille", &Localisation::kNomDeFamille, u"Last name"},
    {"kConfirmerSupression", &Localisation::kConfirmerSupression,
     u"Click a second time to confirm the deletion"},
    {"kTousLesJoueurs", &Localisation::kTousLesJoueurs, u"All players"},
    {"kNombrePartiesJouees", &Localisation::kNombrePartiesJouees, u"Number of game played :"},
    {"kNombreDeVictoires", &Localisation::kNombreDeVictoires, u"Number of wins :"},
    {"kNombreDeDefaites", &Localisation::kNombreDeDefaites, u"Number of defeats :"},
    {"kMoyenneDesVictoires", &Localisation::kMoyenneDesVictoires, u"Average wins :"},
    {"kMeilleurPointage", &Localisation::kMeilleurPointage, u"Best score:"},
    {"kPirePointage", &Localisation::kPirePointage, u"Worst score :"},
    {"kMoyenneDesPointages", &Localisation::kMoyenneDesPointages, u"Average score:"},
    {"kDosCarte", &Localisation::kDosCarte, u"The back of the cards"},
    {"kFacadeCarte", &Localisation::kFacadeCarte, u"The front of the cards"},
    {"kAfficherSousCartes", &Localisation::kAfficherSousCartes, u"Show sub playing cards"},
    {"kEnumererCartesJouees", &Localisation::kEnumererCartesJouees,
     u"List the cards played (Help for beginners)"},
    {"kEnumererDetails", &Localisation::kEnumererDetails,
     u"If checked, the results of the games are not recorded."},
    {"kEffetsSonores", &Localisation::kEffetsSonores, u"Sound effects"},
    {"kSonsOiseauxFerme", &Localisation::kSonsOiseauxFerme,
     u"Sounds of farm birds (Played randomly)"},
    {"kCouleurDeFond", &Localisation::kCouleurDeFond, u"Background color"},
    {"kVolume", &Localisation::kVolume, u"Volume"},
    {"kInstructionsCommentJouer", &Localisation::kInstructionsCommentJouer, nullptr},
    {"kCopyright", &Localisation::kCopyright, nullptr},
    {"kVersion", &Localisation::kVersion, u"Version"},
    {"kBuild", &Localisation::kBuild, u"Build"},
};

// A translation table holding a few keys, as a language's .qm file would.
class TableDeTraduction : public QTranslator {
public:
    // Maps a full key, such as "Localisation.kRound", to its translation.
    QHash<QByteArray, QString> textes;
    QStringList demandes; // every key asked for, context "Localisation"
    // Qt calls this for each text looked up while the table is installed. The two unnamed
    // parameters, the disambiguation and the plural count, play no part in the answer.
    QString translate(const char* contexte, const char* source, const char* = nullptr,
                      int = -1) const override {
        // Texts of other contexts get a null string, which tells Qt that this table has no
        // translation for them.
        if (QByteArray(contexte) != "Localisation")
            return {};
        // The method is const in QTranslator, so the cast is what allows the question to be noted.
        // The key is noted before the lookup, so keys without a translation are recorded too.
        const_cast<TableDeTraduction*>(this)->demandes << QString::fromLatin1(source);
        // An absent key gives a null QString, Qt's sign for "not found", and the constant then
        // falls back to its English text.
        return textes.value(source);
    }
    // A QTranslator without a loaded file reports itself empty. This one keeps its texts in
    // memory, so it has to say otherwise.
    bool isEmpty() const override { return false; }
};

// A translation table that holds every key, each translated as itself in brackets: what a
// constant returns then names the key it asked for.
class TableEcho : public QTranslator {
public:
    QString translate(const char* contexte, const char* source, const char* = nullptr,
                      int = -1) const override {
        if (QByteArray(contexte) != "Localisation")
            return {};
        // For kOui the answer is "[Localisation.kOui]". The brackets matter: Qt returns the bare
        // key when nothing translates it, and without them an answer could not be told from a
        // miss.
        return QLatin1Char('[') + QString::fromLatin1(source) + QLatin1Char(']');
    }
    // Same reason as in the other table: no file is loaded, yet there are translations to give.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestLocalisation : public QObject {
    Q_OBJECT
private slots:
    // Runs with no translator installed, so what comes back is the text built into each constant.
    void everyConstantGivesItsEnglishDefault() {
        // Catches a row lost from the table. Adding a constant means adding its row and raising
        // this number.
        QCOMPARE(std::size(kConstantes), size_t(66));
        QSet<QString> noms;
        for (const Constante& c : kConstantes) {
            // A copied row whose name was not changed would leave another constant untested; the
            // name is printed when that happens.
            QVERIFY2(!noms.contains(c.nom), c.nom);
            noms.insert(c.nom);
            if (c.anglais)
                QCOMPARE(c.texte(QString()), QString::fromUtf16(c.anglais));
        }
        QVERIFY(!Localisation::kCopyright().isEmpty());
    }

    void everyConstantAsksForTheKeyOfItsName() {
        TableEcho echo;
        QCoreApplication::installTranslator(&echo);
        // A constant that asks for another's key gives away the wrong name here, which the English
        // defaults alone could not show. Rows with a null text are checked as well, since the
        // expected value is built from the name.
        for (const Constante& c : kConstantes)
            QCOMPARE(c.texte(QString()), QStringLiteral("[Localisation.%1]").arg(c.nom));
        // The table is a local object while Qt keeps a pointer to it, so it is taken out before it
        // is destroyed and before the next test expects English again.
        QCoreApplication::removeTranslator(&echo);
    }

    void theMarksAreSingleCharacters() {
        const QString joueurs = Localisation::kMenuJeuJoueurs();
        // Seven letters and one ellipsis character make 8; three full stops in its place would
        // make 10.
        QCOMPARE(joueurs.size(), 8);
        QCOMPARE(joueurs.back(), QChar(0x2026));
        QVERIFY(Localisation::kMenuAideCommentJouer().endsWith(QChar(0x2026)));
        // This entry does end in three full stops, unlike the two above. The difference is part of
        // the expected text and must not be evened out.
        QVERIFY(Localisation::kMenuEditionPreferences().endsWith("..."));
        // The blank before the colon differs from one label to the next: present here, absent in
        // "Best score:" below.
        QCOMPARE(Localisation::kNombrePartiesJouees(), QString("Number of game played :"));
        QCOMPARE(Localisation::kMeilleurPointage(), QString("Best score:"));
    }

    // Lines separated by the two characters "/n"; the slash of "colour / kind" does not split.
    void theRulesTextKeepsItsTwentyNineLines() {
        const char16_t* const lignes[] = {
            u"THE BEGINNING OF THE GAME",
            u"Between you and the AI \u200B\u200B(Artificial Intelligence), the player who begins "
            u"the first round is determined randomly. This will alternate for the following "
            u"rounds.",
            u"",
            u"THE RUNNING OF A ROUND",
            u"A round requires 16 card clashes. The first player plays a card, and announces the "
            u"colour / kind of card that the second player must play. If he does not, he discards "
            u"a card and loses the clash. The player who plays the strongest card wins the clash "
            u"and starts the next one.",
            u"",
            u"STECK",
            u"The player who wins the last clash of a round, wins 1 bonus point.",
            u"",
            u"GLUVET",
            u"The player who plays the cards [10, 9 and A] one after the other (no matter the "
            u"order), counts a magnificent 11 bonus points.",
            u"",
            u"THE STRENGTH OF CARDS FROM THE STRONGEST TO THE LOWEST",
            u"10  (\u2153 point)",
            u" 9  (\u2153 point)",
            u" A  (1 point)",
            u" K  (\u2153 point)",
            u" Q  (\u2153 point)",
            u" J  (\u2153 point)",
            u" 8  (0 points)",
            u" 7  (0 points)",
            u"(This game is appreciated when you master the strength of the cards.)",
            u"",
            u"THE END OF THE GAME",
            u"At the end of a round, a winner is declared when a player reaches 32 points or more.",
            u"",
            u"If the players have reached 32 points or more and have the same score, then the "
            u"game continues with an additional round.",
            u"",
            u"GOOD GAME !",
        };
        QStringList attendues;
        for (const char16_t* l : lignes)
            attendues << QString::fromUtf16(l);
        // Checks the expected list itself: a comma forgotten between two entries would join them
        // and make the count fall below 29.
        QCOMPARE(attendues.size(), 29);
        const QString texte = Localisation::kInstructionsCommentJouer();
        // Blank lines survive the split as empty strings, so the entries keep their places and a
        // failure names the first line that differs.
        QCOMPARE(texte.split("/n"), attendues); // line by line, for a readable failure
        QCOMPARE(texte, attendues.join("/n"));
    }

    void aTranslationTableWinsOverTheDefault() {
        // Holds two keys only, so that both paths can be seen with one table: a key it knows and a
        // key it lacks.
        TableDeTraduction table;
        table.textes.insert("Localisation.kRound", "Manche");
        table.textes.insert("Localisation.kConfirmerSupression", "Encore une fois");
        QCoreApplication::installTranslator(&table);
        QCOMPARE(Localisation::kRound(), QString("Manche"));
        QCOMPARE(Localisation::kConfirmerSupression(), QString("Encore une fois"));
        QCOMPARE(Localisation::kMenuJeu(), QString("Game"));
        // Shows that the default "Game" came back after the table was asked, not because the
        // lookup was skipped.
        QVERIFY(table.demandes.contains("Localisation.kMenuJeu"));
        // The language passed: the current one reads the table, another keeps the default.
        QCOMPARE(Localisation::kRound(QLocale().name()), QString("Manche"));
        // Qt writes a locale in two ways, with an underscore as in "fr_CA" or with a hyphen as in
        // "fr-CA"; both forms must count as the current language.
        QCOMPARE(Localisation::kRound(QLocale().bcp47Name()), QString("Manche"));
        // Picks a language that is not the current one on any machine: Italian where German is in
        // use, German elsewhere.
        const QString autre = QLocale().language() == QLocale::German ? "it" : "de";
        // The table is still installed and still holds "Manche", so "Round" shows that a different
        // language does not get the translation of the current one.
        QCOMPARE(Localisation::kRound(autre), QString("Round"));
        QCoreApplication::removeTranslator(&table);
        // Asked again while the table object still exists: the text is looked up at each call, and
        // an earlier translation is not kept.
        QCOMPARE(Localisation::kRound(), QString("Round"));
    }

    void theGluvetAnnouncementMatchesInCapitals() {
        const QString g = Localisation::kUneGluvet();
        // Capitals must not change the text beyond its case. A letter such as the German sharp s,
        // which becomes SS, would alter the length and make this fail. Only the English default is
        // covered, as no table is installed.
        QCOMPARE(g.toUpper().compare(g, Qt::CaseInsensitive), 0);
    }
};

// Translators need an application object but no screen, so the main without a GUI is enough.
QTEST_GUILESS_MAIN(TestLocalisation)
#include "test_localisation.moc"
