// The how-to-play window: the rules text styled line by line, its text area, and its height from
// the game table window's.
#include "BancFenetres.h"

#include "core/Localisation.h"
#include "core/Utilites.h"
#include "windows/settings/FenetreCommentJouer.h"

#include <QTextBlock>
#include <QTextEdit>

#include <memory>
#include <optional>

namespace {

enum class Style { Simple, Titre, Courier, Melange };

// A heading is bold at 21 points, the strength table in Courier at the area's size; a plain
// line keeps the area's font.
Style StyleDe(const QTextCharFormat& f) {
    const bool gras = f.fontWeight() == QFont::Bold;
    const bool taille = f.hasProperty(QTextFormat::FontPixelSize);
    const QStringList familles = f.fontFamilies().toStringList();
    if (gras && taille && f.property(QTextFormat::FontPixelSize).toInt() == 21 &&
        familles.isEmpty())
        return Style::Titre;
    if (!gras && !taille && familles == QStringList{"Courier"})
        return Style::Courier;
    if (!gras && !taille && familles.isEmpty())
        return Style::Simple;
    return Style::Melange;
}

// The style of a whole line; an empty line has none and counts as plain.
Style StyleDe(const QTextBlock& ligne) {
    std::optional<Style> style;
    for (auto it = ligne.begin(); !it.atEnd(); ++it) {
        const Style s = StyleDe(it.fragment().charFormat());
        if (style && *style != s)
            return Style::Melange;
        style = s;
    }
    return style.value_or(Style::Simple);
}

QList<int> Lignes(const QTextDocument& d, Style style) {
    QList<int> lignes;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        if (StyleDe(b) == style)
            lignes << b.blockNumber();
    return lignes;
}

QString Numerotees(int lignes) {
    QStringList t;
    for (int i = 0; i < lignes; ++i)
        t << QStringLiteral("line %1").arg(i);
    return t.join("/n");
}

} // namespace

class TestCommentJouer : public QObject {
    Q_OBJECT
private slots:
    void init() { mBanc = std::make_unique<BancFenetres>(); }
    void cleanup() { mBanc.reset(); }
    void lignesStylees_data();
    void lignesStylees();
    void tableDesForcesAlignee();
    void zoneDeTexte();
    void hauteur_data();
    void hauteur();

private:
    std::unique_ptr<BancFenetres> mBanc;
};

void TestCommentJouer::lignesStylees_data() {
    QTest::addColumn<QString>("texte"); // empty: the default rules text
    QTest::addColumn<int>("lignes");
    QTest::addColumn<QList<int>>("titres");
    QTest::addColumn<QList<int>>("couriers");
    const QList<int> titres{0, 3, 6, 9, 12, 23, 28};
    const QList<int> table{13, 14, 15, 16, 17, 18, 19, 20};
    QTest::newRow("default text") << QString() << 29 << titres << table;
    QTest::newRow("no line break")
        << QStringLiteral("LES RÈGLES") << 1 << QList<int>{0} << QList<int>{};
    QTest::newRow("five lines") << Numerotees(5) << 5 << QList<int>{0, 3} << QList<int>{};
    QTest::newRow("fifteen lines")
        << Numerotees(15) << 15 << QList<int>{0, 3, 6, 9, 12} << QList<int>{13, 14};
    QTest::newRow("thirty-one lines, the last two plain")
        << Numerotees(31) << 31 << titres << table;
    QTest::newRow("empty lines only")
        << QStringLiteral("/n/n") << 3 << QList<int>{} << QList<int>{};
}

// Lines are styled by their number only; each one ends with a line break, the last one too.
void TestCommentJouer::lignesStylees() {
    QFETCH(QString, texte);
    QFETCH(int, lignes);
    QFETCH(QList<int>, titres);
    QFETCH(QList<int>, couriers);
    FenetreCommentJouer& f = CommentJouer();
    if (texte.isEmpty())
        texte = Localisation::kInstructionsCommentJouer();
    else
        f.RemplirInstructions(texte);
    const QTextDocument& d = *f.Instructions()->document();
    QCOMPARE(d.blockCount(), lignes + 1);
    QCOMPARE(d.lastBlock().text(), QString());
    QCOMPARE(d.toPlainText(), texte.split("/n").join('\n') + '\n');
    QCOMPARE(Lignes(d, Style::Titre), titres);
    QCOMPARE(Lignes(d, Style::Courier), couriers);
    QCOMPARE(Lignes(d, Style::Melange), QList<int>{});
}

// Where Courier is missing, the strength table still comes in a monospaced font, so that the
// points' brackets line up.
void TestCommentJouer::tableDesForcesAlignee() {
    const QTextBlock ligne = CommentJouer().Instructions()->document()->findBlockByNumber(13);
    QCOMPARE(ligne.text(), QStringLiteral("10  (\u2153 point)"));
    QFont police = ligne.begin().fragment().charFormat().font();
    const auto monospace = [](const QFont& p) {
        const QFontMetrics m(p);
        return m.horizontalAdvance('i') == m.horizontalAdvance('W');
    };
    QVERIFY(monospace(police));
    police.setFamilies({QStringLiteral("Courier No Such Font")}); // Courier missing
    QVERIFY(monospace(police));
}

// White text on the table colour tinted by -15, read-only, in "Trebuchet MS" at 18 points
// whatever the text font; no border, no tab stop, no horizontal scroll bar.
void TestCommentJouer::zoneDeTexte() {
    mBanc->Etat().FEC = QColor(0x11, 0x55, 0x99);
    FenetreCommentJouer& f = CommentJouer();
    const QTextEdit* zone = f.Instructions();
    QCOMPARE(zone->objectName(), QStringLiteral("Instructions"));
    QCOMPARE(zone->geometry(), f.rect());
    QVERIFY(zone->isReadOnly());
    QCOMPARE(zone->palette().color(QPalette::Base),
             Utilites::Teinte(QColor(0x11, 0x55, 0x99), -15));
    QCOMPARE(zone->palette().color(QPalette::Text), QColor(Qt::white));
    QCOMPARE(zone->font().family(), QStringLiteral("Trebuchet MS"));
    QCOMPARE(zone->font().pixelSize(), 18);
    QCOMPARE(zone->frameShape(), QFrame::NoFrame);
    QVERIFY(!(zone->focusPolicy() & Qt::TabFocus));
    QCOMPARE(zone->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(f.windowTitle(), Localisation::kCommentJouer());
}

void TestCommentJouer::hauteur_data() {
    QTest::addColumn<int>("table"); // the table window's height, 0 for its smallest
    QTest::newRow("900 high") << 900;
    QTest::newRow("as short as it gets") << 0;
}

// As high as the table window less 60, below 600 too, and 30 pixels below its top once its
// button has shown it centred; the text area follows.
void TestCommentJouer::hauteur() {
    QFETCH(int, table);
    FenetreJeu& j = mBanc->Table();
    j.resize(1000, table);
    QCoreApplication::processEvents();
    QVERIFY(table == 0 || j.height() == table);
    QTest::mouseClick(j.Boutons().Bouton(GeometrieJeu::kLivre), Qt::LeftButton);
    auto* f = qobject_cast<FenetreCommentJouer*>(mBanc->Ouverte());
    QVERIFY(f);
    QCOMPARE(f->height(), j.height() - 60);
    if (table == 0)
        QVERIFY(f->height() < 600);
    QCOMPARE(f->frameGeometry().top(), j.frameGeometry().top() + 30);
    QCOMPARE(f->width(), 800);
    QCOMPARE(f->frameGeometry().left(),
             j.frameGeometry().left() +
                 (j.frameGeometry().width() - f->frameGeometry().width()) / 2);
    QCOMPARE(f->Instructions()->size(), f->size());
}

QTEST_MAIN(TestCommentJouer)
#include "test_comment_jouer.moc"
