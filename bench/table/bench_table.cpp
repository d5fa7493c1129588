// Medians of painting a mid-game table (32 cards, the chip, seven texts, both scores and a
// turn frame) and of one animation tick with every card moving.
//
// An argument names a PNG file that receives one painted frame. The pictures are the build's
// (build/Resources, or VALDRIME_RESOURCES).

#include "Mediane.h"
#include "core/App.h"
#include "core/Images.h"
#include "core/Ressources.h"
#include "headless/TableVirtuelle.h"
#include "table/Carte.h"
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

double MedianePeinture(TableVirtuelle& table, int largeur, int hauteur, qreal dpr) {
    table.Redimensionner(largeur, hauteur);
    QImage image(static_cast<int>(largeur * dpr), static_cast<int>(hauteur * dpr),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    std::vector<double> ms;
    for (int i = 0; i < 220; ++i) {
        for (const auto& t : table.Etat().Message)
            t->Alpha = 30; // keep every text visible
        const auto debut = Horloge::now();
        QPainter g(&image);
        Table::cJeu_Paint(g);
        g.end();
        const auto fin = Horloge::now();
        if (i >= 20) // the first paints fill the caches
            ms.push_back(std::chrono::duration<double, std::milli>(fin - debut).count());
    }
    return Mediane(ms);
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
        Table::tAnimations_Action();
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

    TableVirtuelle table(1920, 1080);
    table.Ouvrir();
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
    std::printf("paint 1920x1080        median %.3f ms (target <= 2 ms)\n",
                MedianePeinture(table, 1920, 1080, 1.0));
    std::printf("paint 3840x2160        median %.3f ms (target <= 6 ms)\n",
                MedianePeinture(table, 3840, 2160, 1.0));
    std::printf("paint 1920x1080 @2x    median %.3f ms\n", MedianePeinture(table, 1920, 1080, 2.0));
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
        {"texts", &Table::PaintMessages}};
    for (const auto& c : couches)
        std::printf("  1920x1080 %-11s median %.3f ms\n", c.nom, MedianeCouche(table, c.couche));
    std::printf("tick, 32 cards moving  median %.3f us (target <= 50 us)\n", MedianeTick(table));
    return 0;
}
