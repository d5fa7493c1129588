// The animation tick repaints only what moved. These tests paint a canvas the way the window
// does (the whole canvas for every other repaint request, only the tick's region for a tick,
// and again whatever a paint missed), and compare it pixel for pixel with a whole paint of the
// same state: after every tick of scripted animations, and at the end of every animation of
// whole games. A card itself is drawn in bands, copied where it is opaque: the same pixels as
// blending it whole. A paint copies a pixel under a pile of cards only once, from its top card,
// and fills the turn frame inside its rounded corners: the same pixels as drawing every layer
// whole, and as the frame's smoothed outline.

#include "FeuillesSynthetiques.h"
#include "core/App.h"
#include "core/Images.h"
#include "engine/Moteur.h"
#include "headless/TableVirtuelle.h"
#include "opponent/Ordi.h"
#include "table/Carte.h"
#include "table/Ecran.h"
#include "table/Jeton.h"
#include "table/Joueur.h"
#include "table/Table.h"
#include "table/Texte.h"

#include <QPainter>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Mode = Minuterie::Mode;

// The headless table with a canvas painted as the window paints it.
class TableEcran : public TableVirtuelle {
public:
    TableEcran(int largeur, int hauteur, qreal dpr) : TableVirtuelle(largeur, hauteur), mDpr(dpr) {
        Refaire();
    }

    void RepeindreTable() override {
        TableVirtuelle::RepeindreTable();
        mAPeindre += QRect(0, 0, LargeurTable(), HauteurTable());
    }
    void RepeindreMouvements() override { mAPeindre += mEcran.ZoneAChanger(&mImage); }

    // A new canvas size: the window's own resize repaints everything.
    void Redimensionner(int largeur, int hauteur) {
        TableVirtuelle::Redimensionner(largeur, hauteur);
        Refaire();
        RepeindreTable();
    }

    // The paint the window runs when the event loop turns; the pixels it covered.
    long long Peindre() {
        if (mAPeindre.isEmpty())
            return 0;
        const QRegion zone = mAPeindre;
        QPainter g(&mImage);
        Table::cJeu_Paint(g, zone);
        g.end();
        mAPeindre = mEcran.Peint(zone, &mImage);
        long long pixels = 0;
        for (const QRect& r : zone)
            pixels += static_cast<long long>(r.width()) * r.height();
        return pixels;
    }

    // The paints the window runs until nothing is left to repaint; the pixels they covered.
    long long PeindreTout() {
        long long pixels = 0;
        for (int fois = 0; fois < 4 && !mAPeindre.isEmpty(); ++fois)
            pixels += Peindre();
        return pixels;
    }

    // A whole paint of the state now, each text at the fading of its last paint.
    QImage Entiere() {
        std::vector<double> alphas;
        for (const auto& t : Etat().Message) {
            alphas.push_back(t ? t->Alpha : 0);
            if (t)
                t->Alpha -= 2; // drawing fades it one step first
        }
        QImage image = mImage;
        image.fill(Qt::green); // a pixel the paint missed shows
        QPainter g(&image);
        Table::cJeu_Paint(g);
        g.end();
        for (std::size_t j = 0; j < alphas.size(); ++j)
            if (const auto& t = Etat().Message[j])
                t->Alpha = alphas[j];
        return image;
    }

    // Empty when the canvas shows what a whole paint shows, else where it does not.
    QString Ecart() {
        const QImage attendue = Entiere();
        if (mImage == attendue)
            return {};
        QRect ecart;
        for (int y = 0; y < mImage.height(); ++y)
            for (int x = 0; x < mImage.width(); ++x)
                if (mImage.pixel(x, y) != attendue.pixel(x, y))
                    ecart |= QRect(x, y, 1, 1);
        return QStringLiteral("device pixels (%1, %2) to (%3, %4) differ")
            .arg(ecart.left())
            .arg(ecart.top())
            .arg(ecart.right())
            .arg(ecart.bottom());
    }

    long long Surface() const { return static_cast<long long>(LargeurTable()) * HauteurTable(); }

private:
    void Refaire() {
        mImage =
            QImage(static_cast<int>(LargeurTable() * mDpr), static_cast<int>(HauteurTable() * mDpr),
                   QImage::Format_ARGB32_Premultiplied);
        mImage.setDevicePixelRatio(mDpr);
        mImage.fill(Qt::green);
    }

    qreal mDpr;
    QImage mImage;
    Table::Ecran mEcran;
    QRegion mAPeindre;
};

// Real pictures when the build made them (their smoothed corners and texts are what a missed
// pixel would show on), else one solid colour per cell.
std::unique_ptr<FeuillesSynthetiques> Feuilles() {
    if (QFile::exists(qEnvironmentVariable("VALDRIME_RESOURCES") + "/iCFA.png"))
        return nullptr;
    return std::make_unique<FeuillesSynthetiques>();
}

// A table after a few clashes: tops face up, subs face down, the chip, scores and a frame.
void PoserMiPartie(EtatJeu& e) {
    const int colonnes[] = {4, 7, 11, 14};
    for (int k = 0; k < 8; ++k) {
        const int c = colonnes[k % 4];
        const QString code = Carte::Code(k % 4 + 1, 7 + k);
        const auto i = static_cast<std::size_t>(k);
        e.CarteOrdi[i] = std::make_shared<Carte>(2, 1, code, c, k < 4 ? 1 : 4, true);
        e.CarteOrdi[i + 8] = std::make_shared<Carte>(2, 1, code, c - 1, k < 4 ? 0 : 3, false);
        e.CarteJoueur[i] = std::make_shared<Carte>(2, 1, code, c, k < 4 ? 10 : 13, true);
        e.CarteJoueur[i + 8] = std::make_shared<Carte>(2, 1, code, c + 1, k < 4 ? 11 : 14, false);
    }
    e.Donneur = std::make_shared<Jeton>(iDealer(), 17, 1, true);
    e.TPO = 10;
    e.TPJ = 14;
    e.CAQ = 2;
}

// The table opened on a game under way, with sub cards, laid out as PoserMiPartie.
EtatJeu& OuvrirMiPartie(TableEcran& table) {
    table.Ouvrir();
    EtatJeu& e = table.Etat();
    e.JEC = true;
    e.CSV = true;
    PoserMiPartie(e);
    return e;
}

std::shared_ptr<Texte> NouveauTexte(EtatJeu& e, std::size_t slot, int col, int row,
                                    const QString& texte, double taille, int direction) {
    auto t = std::make_shared<Texte>(col, row, texte, taille, App().PC2);
    e.Message[slot] = t;
    t->Animer(direction);
    return t;
}

} // namespace

class TestRepeints : public QObject {
    Q_OBJECT

private slots:
    void scriptedAnimations_data();
    void scriptedAnimations();
    void aTickRepaintsOnlyWhatMoved();
    void wholeGames_data();
    void wholeGames();
    void aCardDrawnInBandsIsItsPictureBlendedWhole_data();
    void aCardDrawnInBandsIsItsPictureBlendedWhole();
    void aPaintIsEveryLayerDrawnWhole_data();
    void aPaintIsEveryLayerDrawnWhole();
    void theFrameIsItsSmoothedOutline_data();
    void theFrameIsItsSmoothedOutline();
};

// Each row starts animations on a mid-game table and may change the state between a tick and
// its paint, as the game's own timer does.
using Depart = std::function<void(EtatJeu&)>;
using Entre = std::function<void(TableEcran&, int tick)>;
Q_DECLARE_METATYPE(Depart)
Q_DECLARE_METATYPE(Entre)

void TestRepeints::scriptedAnimations_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<Depart>("depart");
    QTest::addColumn<Entre>("entre");
    const Entre rien = [](TableEcran&, int) {};
    const Depart jouer = [](EtatJeu& e) { e.CarteJoueur[2]->Animer(9, 7, 100, 100); };
    QTest::newRow("a card played to the middle") << 1.0 << jouer << rien;
    QTest::newRow("the same at pixel ratio 2") << 2.0 << jouer << rien;
    QTest::newRow("the same at pixel ratio 1.5") << 1.5 << jouer << rien;
    // Moving, it lies over every card it crosses; at rest, under the top card it joins.
    QTest::newRow("a card taken to a pile under another")
        << 1.0 << Depart([](EtatJeu& e) { e.CarteOrdi[9]->Animer(7, 10, 0, 100); }) << rien;
    QTest::newRow("two cards crossing, flipped and zoomed") << 1.0 << Depart([](EtatJeu& e) {
        e.CarteOrdi[1]->Animer(11, 7, 100, 110);
        e.CarteJoueur[5]->Animer(7, 4, 0, 90);
        e.CarteJoueur[12]->Retourner(100, 100);
    }) << rien;
    QTest::newRow("the chip glides, texts drift and fade") << 1.0 << Depart([](EtatJeu& e) {
        e.Donneur->Animer(1, 13, true);
        NouveauTexte(e, 0, 9, 6, QStringLiteral("ROUND 2"), 12, -1);
        NouveauTexte(e, 3, 18, 9, QStringLiteral("+1"), 4.5, 1);
        NouveauTexte(e, 4, 9, 6, QStringLiteral("A GLUVET!"), 14, 0);
    }) << rien;
    QTest::newRow("frame, scores, a text and a face change between tick and paint")
        << 1.0 << jouer << Entre([](TableEcran& t, int tick) {
               EtatJeu& e = t.Etat();
               if (tick == 2)
                   e.CAQ = 0;
               if (tick == 4)
                   e.TPJ += 3;
               if (tick == 6)
                   NouveauTexte(e, 6, 18, 11, QStringLiteral("+11"), 4.5, 1);
               if (tick == 8)
                   e.CarteOrdi[3]->ModifierFacade(3);
               if (tick == 9)
                   e.CarteOrdi[6]->Animer(11, 7, 100, 100); // the computer answers
           });
    QTest::newRow("the canvas resized during a move")
        << 1.0 << jouer << Entre([](TableEcran& t, int tick) {
               if (tick == 5)
                   t.Redimensionner(700, 500);
           });
    QTest::newRow("the game ends during a move")
        << 1.0 << jouer << Entre([](TableEcran& t, int tick) {
               if (tick == 7)
                   t.Etat().JEC = false;
               if (tick == 9)
                   t.Etat().JEC = true;
           });
}

void TestRepeints::scriptedAnimations() {
    QFETCH(qreal, dpr);
    QFETCH(Depart, depart);
    QFETCH(Entre, entre);
    const auto feuilles = Feuilles();
    TableEcran table(960, 600, dpr);
    EtatJeu& e = OuvrirMiPartie(table);
    e.IDJ = 0;
    e.FEC = QColor(0x20, 0x60, 0x30);
    table.tAnimations().SetAction([] { Table::tAnimations_Action(); });
    table.RepeindreTable();
    table.Peindre();
    QCOMPARE(table.Ecart(), QString());

    depart(e);
    QCOMPARE(table.tAnimations().GetMode(), Mode::Multiple);
    int tick = 0;
    while (table.tAnimations().GetMode() != Mode::Off) {
        QVERIFY(++tick < 200);
        table.Horloge().Avancer(15);
        entre(table, tick);
        table.PeindreTout();
        QVERIFY2(table.Ecart().isEmpty(),
                 qPrintable(QStringLiteral("tick %1: ").arg(tick) + table.Ecart()));
    }
    QCOMPARE(table.PeindreTout(), 0LL);
    QCOMPARE(table.Ecart(), QString());
}

// One card moving costs a small part of the canvas; a tick that moves nothing paints nothing.
void TestRepeints::aTickRepaintsOnlyWhatMoved() {
    const auto feuilles = Feuilles();
    TableEcran table(1280, 800, 1.0);
    EtatJeu& e = OuvrirMiPartie(table);
    table.tAnimations().SetAction([] { Table::tAnimations_Action(); });
    table.RepeindreTable();
    QCOMPARE(table.Peindre(), table.Surface());
    e.CarteJoueur[2]->Animer(9, 7, 100, 100);
    long long plus = 0;
    for (int tick = 1; tick <= 14; ++tick) {
        table.Horloge().Avancer(15);
        plus = std::max(plus, table.Peindre());
    }
    QVERIFY2(plus > 0 && plus < table.Surface() / 20, qPrintable(QString::number(plus)));
    QCOMPARE(table.tAnimations().GetMode(), Mode::Off);
    Table::tAnimations_Action();
    QCOMPARE(table.Peindre(), 0LL);
}

void TestRepeints::wholeGames_data() {
    QTest::addColumn<std::uint32_t>("graine");
    QTest::addColumn<bool>("sousCartes");
    QTest::newRow("seed 3, sub cards shown") << 3u << true;
    QTest::newRow("seed 8, sub cards hidden") << 8u << false;
}

// A whole game against the computer, the human playing his first playable card; the game's
// timers and the animation tick run on the virtual clock, a paint after every 5 ms of it.
void TestRepeints::wholeGames() {
    QFETCH(std::uint32_t, graine);
    QFETCH(bool, sousCartes);
    const auto feuilles = Feuilles();
    TableEcran table(800, 560, 1.0);
    table.Ouvrir();
    EtatJeu& e = table.Etat();
    table.tAnimations().SetAction([] { Table::tAnimations_Action(); });
    table.tDelaisActionJeu().SetAction([] { Moteur::tDelaisActionJeu_Action(); });
    table.jouerCarteOrdi = [] { Ordi::JouerCarteOrdi(); };
    table.profil.CSV = sousCartes;
    table.profil.ECJ = true; // nothing is recorded
    e.NTJ = 1;
    e.Session = {std::make_shared<Joueur>(2, 2, 0, QStringLiteral("Ada"), QStringLiteral("Byron"))};
    App().Randomizer.Seed(graine);
    Moteur::cJeu_MouseDown(0);
    QVERIFY(e.JEC);
    int fins = 0;
    for (int pas = 0; e.JEC; ++pas) {
        QVERIFY(pas < 400000);
        if (!e.CJV && table.tDelaisActionJeu().GetMode() == Mode::Off) {
            int i = 0;
            while (i < 16 && !e.CarteJoueur[static_cast<std::size_t>(i)]->Disponible)
                ++i;
            QVERIFY(i < 16);
            Moteur::cJeu_MouseDown(i);
        }
        const bool animee = table.tAnimations().GetMode() != Mode::Off;
        table.Horloge().Avancer(5);
        table.PeindreTout();
        if (animee && table.tAnimations().GetMode() == Mode::Off && e.JEC) {
            ++fins;
            QVERIFY2(table.Ecart().isEmpty(),
                     qPrintable(QStringLiteral("round %1, clash %2: ").arg(e.NR).arg(e.CT) +
                                table.Ecart()));
        }
    }
    QVERIFY(fins > 16);
}

void TestRepeints::aCardDrawnInBandsIsItsPictureBlendedWhole_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<bool>("visible");
    QTest::newRow("face, ratio 1") << 1.0 << true;
    QTest::newRow("back, ratio 1") << 1.0 << false;
    QTest::newRow("face, ratio 2") << 2.0 << true;
    QTest::newRow("face, ratio 1.5") << 1.5 << true;
}

// The opaque rows are copied and the corners' rows blended: the same pixels as blending the
// scaled picture whole, over a background that shows any difference.
void TestRepeints::aCardDrawnInBandsIsItsPictureBlendedWhole() {
    QFETCH(qreal, dpr);
    QFETCH(bool, visible);
    const auto feuilles = Feuilles();
    TableVirtuelle table(900, 700);
    table.Ouvrir();
    EtatJeu& e = table.Etat();
    e.CSV = true;
    Table::Positionner();
    const Carte carte(4, 3, QStringLiteral("312"), 9, 7, visible);
    const Carte::Trace t = carte.Calculer(e);
    auto fond = [&] {
        QImage image(static_cast<int>(900 * dpr), static_cast<int>(700 * dpr),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        QPainter g(&image);
        g.fillRect(0, 0, 900, 350, QColor(200, 40, 90));
        g.fillRect(0, 350, 900, 350, QColor(20, 160, 60));
        return image;
    };
    QImage bandes = fond();
    {
        QPainter g(&bandes);
        carte.Dessiner(g);
    }
    QImage entiere = fond();
    {
        const QImage source = (visible ? carte.CelluleFacade() : carte.CelluleDos()).Image();
        QVERIFY(!source.isNull());
        QImage echelle =
            source.scaled(qRound(t.pleine.width() * dpr), qRound(t.pleine.height() * dpr),
                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        echelle.setDevicePixelRatio(dpr);
        QPainter g(&entiere);
        g.drawImage(t.rect.topLeft(), echelle);
    }
    QCOMPARE(bandes, entiere);
}

void TestRepeints::aPaintIsEveryLayerDrawnWhole_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<int>("CAQ");
    QTest::newRow("ratio 1, the human's frame") << 1.0 << 2;
    QTest::newRow("ratio 2, the computer's frame") << 2.0 << 1;
    QTest::newRow("ratio 1.5, the human's frame") << 1.5 << 2;
}

// Cards halfway through moves across others, a flip squashing one and the frame under the piles:
// the paint, which draws of each card only what the opaque cards above it leave, against the
// table colour, the frame and each card drawn whole in paint order, then the chip, the scores
// and the texts.
void TestRepeints::aPaintIsEveryLayerDrawnWhole() {
    QFETCH(qreal, dpr);
    QFETCH(int, CAQ);
    const auto feuilles = Feuilles();
    TableEcran table(1000, 640, dpr);
    EtatJeu& e = OuvrirMiPartie(table);
    e.CAQ = CAQ;
    e.CarteJoueur[2]->Animer(9, 7, 100, 110);
    e.CarteOrdi[9]->Animer(7, 10, 0, 100);
    e.CarteOrdi[5]->Animer(11, 12, 100, 100);
    e.CarteJoueur[12]->Retourner(100, 100);
    for (const auto& c : e.CarteOrdi)
        c->CND = c->CNR = c->CNZ = 0;
    for (const auto& c : {e.CarteJoueur[2], e.CarteOrdi[9], e.CarteOrdi[5]})
        c->CND = c->CNZ = e.NAD / 2;
    e.CarteJoueur[12]->CNR = e.NAR / 3;
    NouveauTexte(e, 4, 9, 6, QStringLiteral("A GLUVET!"), 14, 0);
    auto peindre = [&](const std::function<void(QPainter&)>& couches) {
        for (const auto& t : e.Message)
            if (t)
                t->Alpha = 20;
        QImage image(static_cast<int>(1000 * dpr), static_cast<int>(640 * dpr),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::green);
        QPainter g(&image);
        couches(g);
        return image;
    };
    const QImage paint = peindre([](QPainter& g) { Table::cJeu_Paint(g); });
    const QImage couches = peindre([&](QPainter& g) {
        g.fillRect(QRect(0, 0, 1000, 640), e.FEC);
        Table::PaintCadres(g);
        for (const auto& [joueur, n] : Table::OrdreCartes(e))
            (joueur ? e.CarteJoueur : e.CarteOrdi)[static_cast<std::size_t>(n)]->Dessiner(g);
        Table::PaintJeton(g);
        Table::PaintPointages(g);
        Table::PaintMessages(g);
    });
    QCOMPARE(paint, couches);
}

void TestRepeints::theFrameIsItsSmoothedOutline_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<int>("CAQ");
    QTest::newRow("ratio 1, the computer's") << 1.0 << QSize(960, 600) << 1;
    QTest::newRow("ratio 1, the human's, another size") << 1.0 << QSize(1283, 771) << 2;
    QTest::newRow("ratio 2") << 2.0 << QSize(960, 600) << 2;
    QTest::newRow("ratio 1.5") << 1.5 << QSize(1283, 771) << 1;
}

// The frame, filled inside and its corners kept from one drawing, against its smoothed outline
// in black at 43 % over the table, the corners' ellipses 15 % of a card's sides.
void TestRepeints::theFrameIsItsSmoothedOutline() {
    QFETCH(qreal, dpr);
    QFETCH(QSize, taille);
    QFETCH(int, CAQ);
    TableVirtuelle table(taille.width(), taille.height());
    table.Ouvrir();
    EtatJeu& e = table.Etat();
    e.CSV = true;
    e.CAQ = CAQ;
    e.FEC = QColor(0x40, 0x80, 0x30);
    Table::Positionner();
    auto fond = [&] {
        QImage image(qRound(taille.width() * dpr), qRound(taille.height() * dpr),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(e.FEC);
        return image;
    };
    QImage cadre = fond();
    {
        QPainter g(&cadre);
        Table::PaintCadres(g);
    }
    QImage contour = fond();
    {
        const bool ordi = CAQ == 1;
        const int a = e.CL / 2, b = e.CH / 2, c = e.CE / 2;
        const QPoint haut(e.PX[ordi ? 3 : 4] - a - c, e.PY[ordi ? 0 : 10] - b - c);
        const QPoint bas(e.PX[ordi ? 14 : 15] + a + c, e.PY[ordi ? 4 : 14] + b + c);
        QImage teinte(1, 1, QImage::Format_ARGB32_Premultiplied);
        teinte.fill(e.FEC);
        {
            QPainter p(&teinte);
            p.setOpacity(0.43);
            p.fillRect(0, 0, 1, 1, Qt::black);
        }
        QPainter g(&contour);
        g.setPen(Qt::NoPen);
        g.setBrush(teinte.pixelColor(0, 0));
        g.setRenderHint(QPainter::Antialiasing, true);
        g.drawRoundedRect(QRect(haut, QSize(bas.x() - haut.x(), bas.y() - haut.y())),
                          (e.CL * 15 / 100) / 2.0, (e.CH * 15 / 100) / 2.0, Qt::AbsoluteSize);
    }
    QCOMPARE(cadre, contour);
}

QTEST_MAIN(TestRepeints)
#include "test_repeints.moc"
