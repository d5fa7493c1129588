// Medians of painting a mid-game table (32 cards, the chip, seven texts, both scores and a
// turn frame), each against the floor of touching every pixel once (filling the canvas with
// the table colour), and of the animation ticks with one card moving, painted the way the
// window paints them (only what moved), against a whole paint of the same size with the same
// texts (faded, as the ticks have them). The ticks are timed two ways: one tick alone between
// whole-canvas operations, its canvas and pictures as cold as they come after a whole paint
// (the first tick of an animation), and a block of 14 ticks back to back, one card's move
// across the table as a clash plays it, timed as a whole and divided by 14 (the animation as
// the game runs it: nothing touches the whole canvas between its ticks). All five in turn at
// each size, one run each, the order turned at every round, so that all see the same machine.
//
// An argument names a PNG file that receives one painted frame. The pictures are the build's
// (build/Resources, or VALDRIME_RESOURCES).

#include "Mediane.h"
#include "core/App.h"
#include "core/Images.h"
#include "core/Ressources.h"
#include "headless/TableVirtuelle.h"
#include "table/Carte.h"
#include "table/Ecran.h"
#include "table/Jeton.h"
#include "table/Table.h"
#include "table/Texte.h"

#include <QApplication>
#include <QFile>
#include <QPainter>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

// The cards as they lie after a few clashes: tops face up, subs face down, one card of each
// side played to the middle, the chip in the computer's corner.
void PoserPartie(EtatJeu& e) {
    const int colonnes[] = {4, 7, 11, 14};
    for (int k = 0; k < 8; ++k) {
        const int c = colonnes[k % 4];
        const QString code =
            QString::number(k % 4 + 1) + QString::number(7 + k).rightJustified(2, '0');
        const std::size_t i = static_cast<std::size_t>(k);
        e.CarteOrdi[i] = std::make_shared<Carte>(3, 2, code, c, k < 4 ? 1 : 4, true);
        e.CarteOrdi[i + 8] = std::make_shared<Carte>(3, 2, code, c - 1, k < 4 ? 0 : 3, false);
        e.CarteJoueur[i] = std::make_shared<Carte>(3, 2, code, c, k < 4 ? 10 : 13, true);
        e.CarteJoueur[i + 8] = std::make_shared<Carte>(3, 2, code, c + 1, k < 4 ? 11 : 14, false);
    }
    e.CarteOrdi[5]->Animer(7, 7, 100, 100);
    e.CarteOrdi[5]->FixerDeplacement();
    e.CarteJoueur[2]->Animer(11, 7, 100, 110);
    e.CarteJoueur[2]->FixerDeplacement();
    e.CarteJoueur[2]->FixerZoom();
    e.Donneur = std::make_shared<Jeton>(iDealer(), 17, 1, true);
    e.TPO = 31;
    e.TPJ = 47;
    e.CAQ = 2;
    e.NR = 3;
    const struct {
        int col, row;
        const char* texte;
        double taille;
        bool affichage;
    } textes[] = {{9, 6, "Round 3", 12, true},   {9, 6, "You start", 6.5, false},
                  {0, 5, "+2", 4.5, false},      {18, 9, "Steck +1", 3, false},
                  {9, 6, "A GLUVET!", 14, true}, {0, 5, "+11", 5.5, true},
                  {18, 9, "+11", 4.5, true}};
    for (std::size_t j = 0; j < 7; ++j) {
        const auto& t = textes[j];
        e.Message[j] = std::make_shared<Texte>(t.col, t.row, QString::fromLatin1(t.texte), t.taille,
                                               t.affichage ? App().PC2 : App().PC1);
        e.Message[j]->Deplacement = 6;
    }
}

// The headless table whose animation tick asks for the region the window would repaint.
class TableBanc : public TableVirtuelle {
public:
    TableBanc() : TableVirtuelle(1920, 1080) {}
    void RepeindreMouvements() override {
        if (ecran)
            zone += ecran->ZoneAChanger(image);
    }
    Table::Ecran* ecran = nullptr;
    const QImage* image = nullptr;
    QRegion zone;
};

QImage Canevas(int largeur, int hauteur, qreal dpr) {
    QImage image(static_cast<int>(largeur * dpr), static_cast<int>(hauteur * dpr),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    return image;
}

double Ms(Horloge::time_point debut) {
    return std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
}

void Estomper(EtatJeu& e, double alpha) {
    for (const auto& t : e.Message)
        t->Alpha = alpha;
}

constexpr double kVisibles = 30, kFondus = 100; // the texts shown, and faded out

// Medians in ms at one size: the floor of touching every pixel once (the table colour over the
// whole canvas), a whole paint with the seven texts shown, a whole paint with them faded as the
// ticks have them, one tick alone and one tick of a block.
struct Medianes {
    double plancher = 0, peinture = 0, peintureFondue = 0, tick = 0, tickSuivi = 0;
    // Paint to floor and ticks to the faded paint, and the smallest and largest of each ratio
    // over slices of the run.
    double ratioPeinture = 0, ratioTick = 0, ratioTickSuivi = 0;
    std::pair<double, double> etenduePeinture, etendueTick, etendueTickSuivi;
};

// One tick as the window runs it, one card moving across the table: the step, the region that
// moved, the paint of that region alone into the canvas the window keeps and the record of
// what it showed. The texts are faded, so that the card alone moves.
class TickUneCarte {
public:
    TickUneCarte(TableBanc& table, int largeur, int hauteur, qreal dpr)
        : mTable(table), mToile(Canevas(largeur, hauteur, dpr)),
          mCarte(*table.Etat().CarteJoueur[6]) {
        // Home first, wherever the last size's ticks left it, so that every size sees it move.
        mCarte.Animer(kColonne, kRangee, 100, 100);
        mCarte.FixerDeplacement();
        table.ecran = &mEcran;
        table.image = &mToile;
        table.zone = QRect(0, 0, largeur, hauteur);
        Peindre();
    }
    ~TickUneCarte() {
        mTable.ecran = nullptr;
        mTable.image = nullptr;
    }
    // The human's card 6 to the middle and back, a move of 14 ticks each way.
    void operator()() {
        if (mTicks % 14 == 0) {
            const bool aller = mTicks / 14 % 2 == 0;
            mCarte.Animer(aller ? 9 : kColonne, aller ? 7 : kRangee, 100, 100);
        }
        ++mTicks;
        Table::tAnimations_Action();
        Peindre();
    }

private:
    void Peindre() {
        QPainter g(&mToile);
        Table::cJeu_Paint(g, mTable.zone);
        g.end();
        mTable.zone = mEcran.Peint(mTable.zone, &mToile);
    }
    TableBanc& mTable;
    QImage mToile;
    Table::Ecran mEcran;
    static constexpr int kColonne = 11, kRangee = 13; // where PoserPartie lays card 6
    Carte& mCarte;
    int mTicks = 0;
};

constexpr int kGestes = 5; // the fill, both whole paints, a tick alone, a block of ticks

Medianes MesurerTaille(TableBanc& table, int largeur, int hauteur, qreal dpr) {
    table.Redimensionner(largeur, hauteur);
    EtatJeu& e = table.Etat();
    Estomper(e, kFondus);
    TickUneCarte tick(table, largeur, hauteur, dpr);
    QImage image = Canevas(largeur, hauteur, dpr);
    auto peindre = [&](double alpha) {
        Estomper(e, alpha);
        QPainter g(&image);
        Table::cJeu_Paint(g);
        g.end();
        Estomper(e, kFondus); // as the tick left them
    };
    constexpr int kBloc = 14; // one move of the card
    const std::function<void()> gestes[kGestes] = {
        [&] {
            QPainter g(&image);
            g.fillRect(QRect(0, 0, largeur, hauteur), e.FEC);
        },
        [&] { peindre(kVisibles); },
        [&] { peindre(kFondus); },
        [&] { tick(); },
        [&] {
            for (int i = 0; i < kBloc; ++i)
                tick();
        },
    };
    // Rounds of one run each, the order turned at every round; the spread is that of the ratio
    // over slices of 28 rounds.
    constexpr int kChauffe = 28, kTranches = 12, kTranche = 28;
    std::vector<double> ms[kGestes], ratiosPeinture, ratiosTick, ratiosTickSuivi;
    for (int tranche = -1; tranche < kTranches; ++tranche) {
        std::vector<double> part[kGestes];
        for (int tour = 0; tour < (tranche < 0 ? kChauffe : kTranche); ++tour)
            for (int j = 0; j < kGestes; ++j) {
                const int k = (tour + j) % kGestes;
                const auto debut = Horloge::now();
                gestes[k]();
                part[k].push_back(Ms(debut) / (k == kGestes - 1 ? kBloc : 1));
            }
        if (tranche < 0)
            continue; // the first rounds fill the caches
        for (int k = 0; k < kGestes; ++k)
            ms[k].insert(ms[k].end(), part[k].begin(), part[k].end());
        ratiosPeinture.push_back(Mediane(part[1]) / Mediane(part[0]));
        ratiosTick.push_back(Mediane(part[3]) / Mediane(part[2]));
        ratiosTickSuivi.push_back(Mediane(part[4]) / Mediane(part[2]));
    }
    Estomper(e, kVisibles);
    Medianes m;
    m.plancher = Mediane(ms[0]);
    m.peinture = Mediane(ms[1]);
    m.peintureFondue = Mediane(ms[2]);
    m.tick = Mediane(ms[3]);
    m.tickSuivi = Mediane(ms[4]);
    m.ratioPeinture = m.peinture / m.plancher;
    m.ratioTick = m.tick / m.peintureFondue;
    m.ratioTickSuivi = m.tickSuivi / m.peintureFondue;
    m.etenduePeinture = Etendue(ratiosPeinture);
    m.etendueTick = Etendue(ratiosTick);
    m.etendueTickSuivi = Etendue(ratiosTickSuivi);
    return m;
}

// One layer alone, to see where a frame's time goes.
double MedianeCouche(TableVirtuelle& table, void (*couche)(QPainter&)) {
    QImage image(table.LargeurTable(), table.HauteurTable(), QImage::Format_ARGB32_Premultiplied);
    Table::Positionner();
    std::vector<double> ms;
    for (int i = 0; i < 120; ++i) {
        for (const auto& t : table.Etat().Message)
            t->Alpha = 30;
        const auto debut = Horloge::now();
        QPainter g(&image);
        couche(g);
        g.end();
        const auto fin = Horloge::now();
        if (i >= 20)
            ms.push_back(std::chrono::duration<double, std::milli>(fin - debut).count());
    }
    return Mediane(ms);
}

double MedianeTick(TableVirtuelle& table) {
    EtatJeu& e = table.Etat();
    std::vector<double> us;
    for (int i = 0; i < 4000; ++i) {
        const bool aller = i % 2 == 0;
        for (std::size_t k = 0; k < 16; ++k)
            for (const auto& c : {e.CarteOrdi[k], e.CarteJoueur[k]}) {
                c->Animer(aller ? 0 : 18, aller ? 0 : 14, aller ? 0 : 100, aller ? 90 : 110);
                c->CND = 1 + static_cast<int>(k % 12);
            }
        const auto debut = Horloge::now();
        Table::AvancerAnimations(e);
        const auto fin = Horloge::now();
        us.push_back(std::chrono::duration<double, std::micro>(fin - debut).count());
        for (std::size_t k = 0; k < 16; ++k)
            for (const auto& c : {e.CarteOrdi[k], e.CarteJoueur[k]}) {
                c->FixerDeplacement();
                c->FixerRetournement();
                c->FixerZoom();
            }
    }
    return Mediane(us);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    App().Event_Open();
    if (!QFile::exists(Ressources::Fichier(QStringLiteral("iCFC.png")))) {
        std::fputs("bench_table: the card sheets are missing (build valdrime_resources)\n", stderr);
        return 1;
    }

    TableBanc table;
    table.Ouvrir();
    table.tAnimations().SetAction([] { Table::tAnimations_Action(); });
    EtatJeu& e = table.Etat();
    e.JEC = true;
    e.CSV = true;
    e.FEC = QColor(0x99, 0x33, 0x00);
    Table::Positionner();
    PoserPartie(e);

    if (argc > 1) { // a file name: keep one painted frame to look at
        QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        QPainter g(&image);
        Table::cJeu_Paint(g);
        g.end();
        image.save(QString::fromLocal8Bit(argv[1]));
    }
    const struct {
        const char* nom;
        int largeur, hauteur;
        qreal dpr;
    } tailles[] = {{"1920x1080   ", 1920, 1080, 1.0},
                   {"3840x2160   ", 3840, 2160, 1.0},
                   {"1920x1080@2x", 1920, 1080, 2.0}};
    for (const auto& t : tailles) {
        // The chip as a screen of that scale has it: its twin at twice the size above 1.
        Ressources::ImposerEchelleEcrans(t.dpr);
        e.Donneur = std::make_shared<Jeton>(iDealer(), 17, 1, true);
        const Medianes m = MesurerTaille(table, t.largeur, t.hauteur, t.dpr);
        std::printf("%s whole paint, seven texts shown %.3f ms = %.2f x [%.2f-%.2f] filling the "
                    "canvas once (%.3f ms; target <= 3)\n",
                    t.nom, m.peinture, m.ratioPeinture, m.etenduePeinture.first,
                    m.etenduePeinture.second, m.plancher);
        std::printf("%s tick, one card moving, in a block of 14 %.3f ms = %.3f x [%.3f-%.3f] a "
                    "whole paint with the texts faded as in the ticks (%.3f ms; target <= 0.15)\n",
                    t.nom, m.tickSuivi, m.ratioTickSuivi, m.etendueTickSuivi.first,
                    m.etendueTickSuivi.second, m.peintureFondue);
        std::printf("%s tick, one card moving, alone after a whole-canvas paint %.3f ms = %.3f x "
                    "[%.3f-%.3f] the same\n",
                    t.nom, m.tick, m.ratioTick, m.etendueTick.first, m.etendueTick.second);
    }
    Ressources::ImposerEchelleEcrans(0);
    e.Donneur = std::make_shared<Jeton>(iDealer(), 17, 1, true);
    table.Redimensionner(1920, 1080);
    const struct {
        const char* nom;
        void (*couche)(QPainter&);
    } couches[] = {
        {"background", [](QPainter& g) { g.fillRect(0, 0, 1920, 1080, QColor(0x99, 0x33, 0x00)); }},
        {"frame", &Table::PaintCadres},
        {"cards", &Table::PaintCartes},
        {"chip", &Table::PaintJeton},
        {"scores", &Table::PaintPointages},
        {"texts", [](QPainter& g) { Table::PaintMessages(g); }}};
    for (const auto& c : couches)
        std::printf("  1920x1080 %-11s median %.3f ms\n", c.nom, MedianeCouche(table, c.couche));
    std::printf("animation step, 32 cards moving  median %.3f us (target <= 50 us)\n",
                MedianeTick(table));
    return 0;
}
