/*
 * Checks the window helpers on real Qt widgets: centring a window on its parent, and asking a
 * question in a message box and turning the answer into a number. Centring is tested as plain
 * arithmetic through CentrageFenetre::Position and then on shown windows, where the frame margins
 * may become known only later. The question blocks its caller until the box closes, so each test
 * arms QuandLaBoiteParait before asking, and the armed action answers from inside the box's own
 * event loop.
 */
#include "core/Localisation.h"
#include "windows/commun/CentrageFenetre.h"
#include "windows/commun/UtilitesFenetres.h"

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
    // The action is copied into the timer's lambda because this function returns long before the
    // timer fires.
    QTimer::singleShot(0, [geste] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The timer can fire before the box is the active modal window; it then arms itself again
        // for the next pass of the event loop instead of losing the action.
        if (!boite) {
            QuandLaBoiteParait(geste);
            return;
        }
        geste(boite);
    });
}

// The caption must match exactly; null when no button bears it.
QAbstractButton* Bouton(QMessageBox* boite, const QString& texte) {
    for (QAbstractButton* b : boite->buttons())
        if (b->text() == texte)
            return b;
    return nullptr;
}

} // namespace

class TestUtilitesFenetres : public QObject {
    Q_OBJECT
private slots:
    void showCentered_data() {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("gauche");
        QTest::newRow("narrower") << 400 << 400;
        // The fraction is dropped from the final position, not from the offset: 100 + (1000 -
        // 1001) / 2 is 99.5, which gives 99. Truncating the offset of -0.5 first would give 100.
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

    // Frame against frame: a title bar shifts the client area down by half its height, and the
    // side borders centre it across.
    void position_data() {
        QTest::addColumn<QRect>("parent");
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<QMargins>("marges");
        // The expected point is the client area's corner: the centred frame's corner plus the left
        // and top margins.
        QTest::addColumn<QPoint>("client");
        const QRect table(0, 0, 1920, 1080);
        QTest::newRow("no frame") << table << QSize(600, 550) << QMargins() << QPoint(660, 265);
        QTest::newRow("title bar") << table << QSize(600, 550) << QMargins(1, 20, 1, 1)
                                   << QPoint(660, 274); // frame 602 x 571 at (659, 254)
        // The frame is 508 x 534, so its corner falls at 100 + 493 / 2 = 346.5, cut to 346, and 50
        // + 166 / 2 = 133.
        QTest::newRow("moved parent, fractions dropped")
            << QRect(100, 50, 1001, 700) << QSize(500, 500) << QMargins(4, 30, 4, 4)
            << QPoint(346 + 4, 133 + 30);
        QTest::newRow("wider than the parent")
            << QRect(0, 0, 800, 600) << QSize(801, 100) << QMargins(1, 20, 1, 1)
            << QPoint(-1 + 1, 239 + 20); // -1.5 truncated towards zero
    }
    void position() {
        QFETCH(QRect, parent);
        QFETCH(QSize, taille);
        QFETCH(QMargins, marges);
        QFETCH(QPoint, client);
        QCOMPARE(CentrageFenetre::Position(parent, taille, marges), client);
    }

    // The window manager frames a window only once it is shown: the window is centred again
    // when its frame is told, and the next window of the same kind is centred with that frame
    // before its own is known. (Offscreen, a frameless window has no frame until one is told.)
    void recentreeQuandLeCadreEstConnu() {
        QWidget parent;
        parent.setGeometry(100, 50, 1000, 700);
        parent.show();
        const QRect cadreParent = parent.frameGeometry();
        const QMargins titre(1, 20, 1, 1);
        const QPoint attendu = CentrageFenetre::Position(cadreParent, QSize(600, 550), titre);
        // The order of the passes matters: the first window starts without known margins and is
        // told them, and the second must start with them although the first is already destroyed.
        // A test that told margins for this kind of window earlier in the same run would break the
        // first pass.
        for (int n = 0; n < 2; ++n) {
            QWidget fenetre(nullptr, Qt::Window | Qt::FramelessWindowHint);
            fenetre.resize(600, 550);
            Utilites::ShowCentered(&fenetre, &parent);
            if (n == 1) {
                QCOMPARE(fenetre.geometry().topLeft(), attendu);
                continue;
            }
            QCOMPARE(fenetre.geometry().topLeft(),
                     CentrageFenetre::Position(cadreParent, QSize(600, 550), QMargins()));
            // ShowCentered leaves its helper as a child of the window, which is how the test
            // reaches it.
            auto* centrage = fenetre.findChild<CentrageFenetre*>();
            QVERIFY(centrage);
            // Plays the window manager's part. For a parent frame of 1000 x 700 at (100, 50), the
            // client corner moves from (300, 125) to (300, 134): the frame's top goes up to 114
            // and the title bar adds 20.
            centrage->MargesConnues(titre);
            QCOMPARE(fenetre.geometry().topLeft(), attendu);
            QCOMPARE(fenetre.geometry().size(), QSize(600, 550));
        }
    }

    // The answer is 1 for the action, 2 for cancel, 3 for the alternate and 0 for none. An empty
    // caption adds no button, and the numbers stay tied to the role: without cancel, the alternate
    // is the second button but still answers 3.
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
        // With no cancel button Escape still closes the box, but the answer is 0 rather than 2.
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
        // Capturing the locals by reference holds because ReponseMessage returns only after the
        // box has closed, while they are still alive.
        QuandLaBoiteParait([&](QMessageBox* boite) {
            // Values are only copied here and compared after the call: a failed QCOMPARE would
            // return from the lambda alone, leaving the box open and the test blocked.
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

    // Closing the box from code is not the same as Escape: even with a cancel button present the
    // answer is 0, not 2.
    void reponseMessageClosedWithoutAnswerIsZero() {
        QuandLaBoiteParait([](QMessageBox* boite) { boite->close(); });
        QCOMPARE(Utilites::ReponseMessage("Interrupt?", "", "Yes", "No", ""), 0);
    }
};

QTEST_MAIN(TestUtilitesFenetres)
#include "test_utilites_fenetres.moc"
