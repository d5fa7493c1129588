#include "core/Localisation.h"
#include "core/Utilites.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace {

// Acts on the question box as soon as it shows, from the event loop of its exec().
void QuandLaBoiteParait(std::function<void(QMessageBox*)> geste) {
    QTimer::singleShot(0, [geste] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite) {
            QuandLaBoiteParait(geste);
            return;
        }
        geste(boite);
    });
}

QAbstractButton* Bouton(QMessageBox* boite, const QString& texte) {
    for (QAbstractButton* b : boite->buttons())
        if (b->text() == texte)
            return b;
    return nullptr;
}

} // namespace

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
        const QColor v06 = QColor::fromHsvF(0.25f, 0.5f, 0.6f);
        QTest::newRow("+60 clamps the value at 1") << v06 << 60 << 0.25 << 1.0 << 1.0;
        QTest::newRow("-80 clamps the value at 0") << v06 << -80 << 0.25 << 0.0 << 0.0;
        QTest::newRow("0 keeps the colour") << v06 << 0 << 0.25 << 0.5 << 0.6;
        QTest::newRow("+15 on both") << v06 << 15 << 0.25 << 0.65 << 0.75;
        QTest::newRow("100 or more is full")
            << QColor(0x99, 0x33, 0x00) << 140 << 20.0 / 360 << 1.0 << 1.0;
        QTest::newRow("-100 or less is black")
            << QColor(0x99, 0x33, 0x00) << -100 << 20.0 / 360 << 0.0 << 0.0;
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
        const QColor attendu = QColor::fromHsvF(h, s, v);
        for (const QColor& c : {entree, translucide}) {
            const QColor sortie = Utilites::Teinte(c, n).toRgb();
            QCOMPARE(sortie.alpha(), 255);
            // HSV is held in 16 bits: allow one step per 8-bit channel.
            QVERIFY2(qAbs(sortie.red() - attendu.red()) <= 1, qPrintable(sortie.name()));
            QVERIFY2(qAbs(sortie.green() - attendu.green()) <= 1, qPrintable(sortie.name()));
            QVERIFY2(qAbs(sortie.blue() - attendu.blue()) <= 1, qPrintable(sortie.name()));
        }
    }

    void policeDisponible() {
        const QStringList installees{"DejaVu Sans", "Trebuchet MS", "Noto Serif"};
        QVERIFY(Utilites::PoliceDisponible("trebuchet ms", installees));
        QVERIFY(Utilites::PoliceDisponible("TREBUCHET MS", installees));
        QVERIFY(!Utilites::PoliceDisponible("Impact", installees));
        QVERIFY(!Utilites::PoliceDisponible("Trebuchet", installees));
        QVERIFY(!Utilites::PoliceDisponible("Impact", {}));
        // The real list: the font the tests run with is found whatever its case.
        const QString famille = QFontInfo(QApplication::font()).family();
        QVERIFY(Utilites::PoliceDisponible(famille.toUpper()));
    }

    void showCentered_data() {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("gauche");
        QTest::newRow("narrower") << 400 << 400;
        QTest::newRow("one wider, fraction dropped") << 1001 << 99;
    }
    void showCentered() {
        QFETCH(int, largeur);
        QFETCH(int, gauche);
        QWidget parent;
        // Frames are centred on frames: move() places the parent's frame at (100, 50).
        parent.move(100, 50);
        parent.resize(1000, 700);
        parent.show();
        QWidget fenetre;
        fenetre.resize(largeur, 301);
        Utilites::ShowCentered(&fenetre, &parent);
        QVERIFY(fenetre.isVisible());
        QCOMPARE(fenetre.frameGeometry().left(), gauche);
        QCOMPARE(fenetre.frameGeometry().top(), 50 + (700 - 301) / 2); // 249.5 → 249
    }

    void reponseMessage_data() {
        QTest::addColumn<QString>("annuler");
        QTest::addColumn<QString>("alternative");
        QTest::addColumn<QString>("presse"); // caption pressed, "" for the Escape key
        QTest::addColumn<int>("boutons");
        QTest::addColumn<int>("reponse");
        QTest::newRow("single button") << ""
                                       << ""
                                       << "Yes" << 1 << 1;
        QTest::newRow("yes of yes/no") << "No"
                                       << ""
                                       << "Yes" << 2 << 1;
        QTest::newRow("no of yes/no") << "No"
                                      << ""
                                      << "No" << 2 << 2;
        QTest::newRow("alternate of three") << "No"
                                            << "Later"
                                            << "Later" << 3 << 3;
        QTest::newRow("alternate without cancel") << ""
                                                  << "Later"
                                                  << "Later" << 2 << 3;
        QTest::newRow("escape with cancel") << "No"
                                            << ""
                                            << "" << 2 << 2;
        QTest::newRow("escape, action only") << ""
                                             << ""
                                             << "" << 1 << 0;
    }
    void reponseMessage() {
        QFETCH(QString, annuler);
        QFETCH(QString, alternative);
        QFETCH(QString, presse);
        QFETCH(int, boutons);
        QFETCH(int, reponse);
        int vus = -1;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        QString texte, explication, titre;
        QuandLaBoiteParait([&](QMessageBox* boite) {
            vus = int(boite->buttons().size());
            titre = boite->windowTitle();
            icone = boite->icon();
            texte = boite->text();
            explication = boite->informativeText();
            if (presse.isEmpty())
                QTest::keyClick(boite, Qt::Key_Escape);
            else
                Bouton(boite, presse)->click();
        });
        const int r = Utilites::ReponseMessage("Interrupt?", "Why", "Yes", annuler, alternative);
        QCOMPARE(vus, boutons);
        QCOMPARE(icone, QMessageBox::Critical);
        QCOMPARE(texte, QString("Interrupt?"));
        QCOMPARE(explication, QString("Why"));
        QCOMPARE(titre, Localisation::kValdrime()); // not the executable's lower-case name
        QCOMPARE(r, reponse);
    }

    void reponseMessageClosedWithoutAnswerIsZero() {
        QuandLaBoiteParait([](QMessageBox* boite) { boite->close(); });
        QCOMPARE(Utilites::ReponseMessage("Interrupt?", "", "Yes", "No", ""), 0);
    }
};

QTEST_MAIN(TestUtilites)
#include "test_utilites.moc"
