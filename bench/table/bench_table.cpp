// Medians of painting a mid-game table (32 cards, the chip, seven texts, both scores and a
// turn frame), each against the floor of touching every pixel once (filling the canvas with
// the table colour), and of one animation tick with one card moving, painted the way the
// window paints it (only what moved), against a whole paint of the same size.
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

template <class F> double MedianeMs(int fois, int chauffe, F f) {
    std::vector<double> ms;
    for (int i = 0; i < fois + chauffe; ++i) {
        const auto debut = Horloge::now();
        f();
        const auto fin = Horloge::now();
        if (i >= chauffe) // the first runs fill the caches
            ms.push_back(std::chrono::duration<double, std::milli>(fin - debut).count());
    }
    return Mediane(ms);
}

// A whole paint and the floor of touching every pixel once (the table colour over the whole
// canvas), measured in turn so that both see the same machine: their medians in ms.
std::pair<double, double> MedianesPeintureEtPlancher(TableBanc& table, int largeur, int hauteur,
                                                     qreal dpr) {
    table.Redimensionner(largeur, hauteur);
    QImage image = Canevas(largeur, hauteur, dpr);
    const QColor fond = table.Etat().FEC;
    std::vector<double> peinture, plancher;
    for (int i = 0; i < 420; ++i) {
        const bool remplir = i % 2 == 1;
        for (const auto& t : table.Etat().Message)
            t->Alpha = 30; // keep every text visible
        const auto debut = Horloge::now();
        QPainter g(&image);
        if (remplir)
            g.fillRect(QRect(0, 0, largeur, hauteur), fond);
        else
            Table::cJeu_Paint(g);
        g.end();
        const auto fin = Horloge::now();
        if (i >= 20) // the first paints fill the caches
            (remplir ? plancher : peinture)
                .push_back(std::chrono::duration<double, std::milli>(fin - debut).count());
    }
    return {Mediane(peinture), Mediane(plancher)};
}

// One tick as the window runs it, one card moving across the table: the step, the region that
// moved, the paint of that region alone and the record of what it showed. The texts are left
// faded, so that the card alone moves.
double MedianeTickUneCarte(TableBanc& table, int largeur, int hauteur, qreal dpr) {
    table.Redimensionner(largeur, hauteur);
    QImage image = Canevas(largeur, hauteur, dpr);
    EtatJeu& e = table.Etat();
    for (const auto& t : e.Message)
        t->Alpha = 100;
    Table::Ecran ecran;
    table.ecran = &ecran;
    table.image = &image;
    auto peindre = [&] {
        QPainter g(&image);
        Table::cJeu_Paint(g, table.zone);
        g.end();
        table.zone = ecran.Peint(table.zone, &image);
    };
    table.zone = QRect(0, 0, largeur, hauteur);
    peindre();
    // The human's card 6 to the middle and back, a move of 14 ticks each way.
    Carte& carte = *e.CarteJoueur[6];
    const int colonne = carte.NPAx(), rangee = carte.NPAy();
    int tick = 0;
    const double ms = MedianeMs(14 * 60, 14 * 2, [&] {
        if (tick++ % 14 == 0) {
            const bool aller = carte.NPAx() == colonne && carte.NPAy() == rangee;
            carte.Animer(aller ? 9 : colonne, aller ? 7 : rangee, 100, 100);
        }
        Table::tAnimations_Action();
        peindre();
    });
    table.ecran = nullptr;
    table.image = nullptr;
    for (const auto& t : e.Message)
        t->Alpha = 30;
    return ms;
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
        const auto [peinture, plancher] =
            MedianesPeintureEtPlancher(table, t.largeur, t.hauteur, t.dpr);
        const double tick = MedianeTickUneCarte(table, t.largeur, t.hauteur, t.dpr);
        std::printf("%s whole paint %.3f ms = %.2f x filling the canvas once (%.3f ms; "
                    "target <= 3)\n",
                    t.nom, peinture, peinture / plancher, plancher);
        std::printf("%s tick, one card moving %.3f ms = %.3f x a whole paint (target <= 0.15)\n",
                    t.nom, tick, tick / peinture);
    }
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
