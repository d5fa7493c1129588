#include "core/Localisation.h"

#include <QCoreApplication>
#include <QSet>
#include <QTest>
#include <QTranslator>

namespace {

struct Constante {
    const char* nom;
    QString (*texte)(const QString&);
    const char16_t* anglais;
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
    {"kVersion", &Localisation::kVersion, u"Version"},
    {"kBuild", &Localisation::kBuild, u"Build"},
};

// A translation table holding a few keys, as a language's .qm file would.
class TableDeTraduction : public QTranslator {
public:
    QHash<QByteArray, QString> textes;
    QStringList demandes; // every key asked for, context "Localisation"
    QString translate(const char* contexte, const char* source, const char* = nullptr,
                      int = -1) const override {
        if (QByteArray(contexte) != "Localisation")
            return {};
        const_cast<TableDeTraduction*>(this)->demandes << QString::fromLatin1(source);
        return textes.value(source);
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestLocalisation : public QObject {
    Q_OBJECT
private slots:
    void everyConstantGivesItsEnglishDefault() {
        QCOMPARE(std::size(kConstantes) + 2,
                 size_t(66)); // with kInstructionsCommentJouer, kCopyright
        QSet<QString> noms;
        for (const Constante& c : kConstantes) {
            QVERIFY2(!noms.contains(c.nom), c.nom);
            noms.insert(c.nom);
            QCOMPARE(c.texte(QString()), QString::fromUtf16(c.anglais));
        }
        QVERIFY(!Localisation::kCopyright().isEmpty());
    }

    void theMarksAreSingleCharacters() {
        const QString joueurs = Localisation::kMenuJeuJoueurs();
        QCOMPARE(joueurs.size(), 8);
        QCOMPARE(joueurs.back(), QChar(0x2026));
        QVERIFY(Localisation::kMenuAideCommentJouer().endsWith(QChar(0x2026)));
        QVERIFY(Localisation::kMenuEditionPreferences().endsWith("..."));
        QCOMPARE(Localisation::kNombrePartiesJouees(), QString("Number of game played :"));
        QCOMPARE(Localisation::kMeilleurPointage(), QString("Best score:"));
    }

    void theRulesTextKeepsItsTwentyNineLines() {
        const QStringList l = Localisation::kInstructionsCommentJouer().split("/n");
        QCOMPARE(l.size(), 29);
        QVERIFY(!Localisation::kInstructionsCommentJouer().contains('\n'));
        for (int i : {0, 3, 6, 9, 12, 23, 28})
            QVERIFY2(!l[i].isEmpty() && l[i] == l[i].toUpper(), qPrintable(l[i]));
        for (int i : {2, 5, 8, 11, 22, 25, 27})
            QVERIFY2(l[i].isEmpty(), qPrintable(QString::number(i)));
        QCOMPARE(l[0], QString("THE BEGINNING OF THE GAME"));
        QCOMPARE(l[28], QString("GOOD GAME !"));
        QVERIFY(
            l[1].startsWith(QString::fromUtf16(u"Between you and the AI \u200B\u200B(Artificial")));
        QCOMPARE(l[1].count(QChar(0x200B)), 2);
        QVERIFY(l[4].contains("colour / kind"));
        const QStringList rangs{"10", " 9", " A", " K", " Q", " J", " 8", " 7"};
        for (int i = 13; i <= 20; ++i) {
            QVERIFY(l[i].startsWith(rangs[i - 13] + "  ("));
            QCOMPARE(l[i].contains(QChar(0x2153)), i == 13 || i == 14 || (i >= 16 && i <= 18));
        }
        QCOMPARE(l[15], QString(" A  (1 point)"));
        QCOMPARE(l[20], QString(" 7  (0 points)"));
    }

    void aTranslationTableWinsOverTheDefault() {
        TableDeTraduction table;
        table.textes.insert("Localisation.kRound", "Manche");
        table.textes.insert("Localisation.kConfirmerSupression", "Encore une fois");
        QCoreApplication::installTranslator(&table);
        QCOMPARE(Localisation::kRound(), QString("Manche"));
        QCOMPARE(Localisation::kConfirmerSupression(), QString("Encore une fois"));
        QCOMPARE(Localisation::kMenuJeu(), QString("Game"));
        QVERIFY(table.demandes.contains("Localisation.kMenuJeu"));
        QCoreApplication::removeTranslator(&table);
        QCOMPARE(Localisation::kRound(), QString("Round"));
    }

    void theGluvetAnnouncementMatchesInCapitals() {
        const QString g = Localisation::kUneGluvet();
        QCOMPARE(g.toUpper().compare(g, Qt::CaseInsensitive), 0);
    }
};

QTEST_GUILESS_MAIN(TestLocalisation)
#include "test_localisation.moc"
