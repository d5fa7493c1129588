/*
 * Checks four kinds of helper in Utilites: the smaller of two integers, the tinting of a colour,
 * the contrast of two colours with the readable text colour, and the search for an installed font.
 * The colour tests are driven by tables whose expected values are worked out beforehand, then
 * compared within a small tolerance because colours and ratios are rounded. No state passes from
 * one test to the next.
 */
#include "core/Utilites.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

class TestUtilites : public QObject {
    Q_OBJECT
private slots:
    void plusPetitEntier() {
        QCOMPARE(Utilites::PlusPetitEntier(5, 5), 5);
        QCOMPARE(Utilites::PlusPetitEntier(3, 8), 3);
        QCOMPARE(Utilites::PlusPetitEntier(8, -3), -3);
    }

    void teinte_data() {
        QTest::addColumn<QColor>("entree");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("h"); // expected hue 0..1
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("v");
        // Hue 0.25, saturation 0.5, value 0.6. The shift n is in hundredths and is added to
        // saturation and value alike, each then held between 0 and 1: +15 gives 0.65 and 0.75,
        // while +60 would give 1.1 and 1.2 and so ends at 1 and 1.
        const QColor v06 = QColor::fromHsvF(0.25f, 0.5f, 0.6f);
        QTest::newRow("+60 clamps the value at 1") << v06 << 60 << 0.25 << 1.0 << 1.0;
        QTest::newRow("-80 clamps the value at 0") << v06 << -80 << 0.25 << 0.0 << 0.0;
        QTest::newRow("0 keeps the colour") << v06 << 0 << 0.25 << 0.5 << 0.6;
        QTest::newRow("+15 on both") << v06 << 15 << 0.25 << 0.65 << 0.75;
        // 0x99, 0x33, 0x00 has a hue of 20 degrees, since 60 * 0x33 / 0x99 is 20; the shift leaves
        // it unchanged.
        QTest::newRow("100 or more is full")
            << QColor(0x99, 0x33, 0x00) << 140 << 20.0 / 360 << 1.0 << 1.0;
        QTest::newRow("-100 or less is black")
            << QColor(0x99, 0x33, 0x00) << -100 << 20.0 / 360 << 0.0 << 0.0;
        // A grey has no hue of its own, and QColor reports it as negative. It must count as 0,
        // which is red: 0x22 is 34 / 255, or 0.133, so +20 gives saturation 0.2 and value 0.333.
        QTest::newRow("a grey tints towards red")
            << QColor(0x22, 0x22, 0x22) << 20 << 0.0 << 0.2 << (0x22 / 255.0 + 0.2);
        QTest::newRow("white stays hue 0") << QColor(Qt::white) << 30 << 0.0 << 0.3 << 1.0;
    }
    void teinte() {
        QFETCH(QColor, entree);
        QFETCH(int, n);
        QFETCH(double, h);
        QFETCH(double, s);
        QFETCH(double, v);
        QColor translucide = entree;
        translucide.setAlpha(40);
        // Compared as RGB rather than HSV, because hue says nothing once the value is 0 and every
        // such row is black.
        const QColor attendu = QColor::fromHsvF(h, s, v);
        // The same colour is tried opaque and with alpha 40: the result must be opaque and
        // otherwise equal in both cases.
        for (const QColor& c : {entree, translucide}) {
            const QColor sortie = Utilites::Teinte(c, n).toRgb();
            QCOMPARE(sortie.alpha(), 255);
            // HSV is held in 16 bits: allow one step per 8-bit channel.
            QVERIFY2(qAbs(sortie.red() - attendu.red()) <= 1, qPrintable(sortie.name()));
            QVERIFY2(qAbs(sortie.green() - attendu.green()) <= 1, qPrintable(sortie.name()));
            QVERIFY2(qAbs(sortie.blue() - attendu.blue()) <= 1, qPrintable(sortie.name()));
        }
    }

    // Ratios as WCAG computes them, and the text colour each background gets.
    void contraste_data() {
        QTest::addColumn<QColor>("fond");
        QTest::addColumn<double>("noir"); // black's ratio on it
        QTest::addColumn<QColor>("texte");
        // (1 + 0.05) / (0 + 0.05) is 21, the largest ratio there is; a colour on itself gives 1.
        QTest::newRow("white") << QColor(Qt::white) << 21.0 << QColor(Qt::black);
        QTest::newRow("black") << QColor(Qt::black) << 1.0 << QColor(Qt::white);
        // On one background, black's ratio times white's is 21. Here that makes 4.62 for black
        // against about 4.55 for white, so black wins narrowly; in the next row 3.95 leaves white
        // about 5.32.
        QTest::newRow("mid grey, black just reads")
            << QColor(0x76, 0x76, 0x76) << 4.62 << QColor(Qt::black);
        QTest::newRow("the default table, tinted: white reads better")
            << QColor(0xBF, 0x40, 0x00) << 3.95 << QColor(Qt::white);
        QTest::newRow("navy, tinted") << QColor(0x00, 0x00, 0x88) << 1.36 << QColor(Qt::white);
    }
    void contraste() {
        QFETCH(QColor, fond);
        QFETCH(double, noir);
        QFETCH(QColor, texte);
        // The table holds two decimals, hence the 0.01. The message prints the ratio obtained.
        QVERIFY2(qAbs(Utilites::Contraste(Qt::black, fond) - noir) < 0.01,
                 qPrintable(QString::number(Utilites::Contraste(Qt::black, fond))));
        // The order of the two colours must not change the ratio.
        QCOMPARE(Utilites::Contraste(fond, Qt::black), Utilites::Contraste(Qt::black, fond));
        QCOMPARE(Utilites::TexteLisible(fond), texte);
    }

    void policeDisponible() {
        const QStringList installees{"DejaVu Sans", "Trebuchet MS", "Noto Serif"};
        QVERIFY(Utilites::PoliceDisponible("trebuchet ms", installees));
        QVERIFY(Utilites::PoliceDisponible("TREBUCHET MS", installees));
        QVERIFY(!Utilites::PoliceDisponible("Impact", installees));
        // Case is ignored but the whole name has to match: a leading part of an installed name is
        // not enough.
        QVERIFY(!Utilites::PoliceDisponible("Trebuchet", installees));
        QVERIFY(!Utilites::PoliceDisponible("Impact", {}));
        // The real list: the font the tests run with is found whatever its case.
        const QString famille = QFontInfo(QGuiApplication::font()).family();
        QVERIFY(Utilites::PoliceDisponible(famille.toUpper()));
    }
};

QTEST_MAIN(TestUtilites)
#include "test_utilites.moc"
