#include "table/Ecran.h"

#include "core/EtatJeu.h"
#include "core/Jeu.h"
#include "table/Carte.h"
#include "table/Jeton.h"
#include "table/Table.h"
#include "table/Texte.h"

#include <QPaintDevice>

namespace Table {

namespace {

// Smoothed edges and squashed pictures may touch the pixel next to their rectangle.
QRect AvecMarge(const QRect& r) {
    return r.isEmpty() ? QRect() : r.adjusted(-1, -1, 1, 1);
}

Affichage::Objet DecrireCarte(const Carte& c, const EtatJeu& e) {
    const Carte::Trace t = c.Calculer(e);
    const CelluleFeuille& cellule =
        t.image == Carte::Trace::Image::Dos ? c.CelluleDos() : c.CelluleFacade();
    if (t.image == Carte::Trace::Image::Aucune || t.rect.isEmpty() || !cellule)
        return {};
    return {AvecMarge(t.rect), cellule.feuille.get(),
            (cellule.feuille->Cle() << 16) | (cellule.rangee << 8) | cellule.colonne,
            c.CND > 0 ? 1 : 0};
}

Affichage::Objet DecrireJeton(const Jeton& d, const EtatJeu& e) {
    QPoint coin;
    if (!d.Visible || !d.Position(e, coin))
        return {};
    const QRect rect = QRectF(coin, d.Image()->deviceIndependentSize()).toAlignedRect();
    return {AvecMarge(rect), d.Image().get(), d.Image()->cacheKey(), 0};
}

// A faded text is drawn fully transparent: it covers nothing.
Affichage::Objet DecrireTexte(Texte& t, const EtatJeu& e, const QPaintDevice* device) {
    if (t.Alpha >= 100)
        return {};
    return {AvecMarge(t.Zone(e, device)), &t, 0, static_cast<int>(t.Alpha)};
}

bool EstSurLeJeu(const Affichage& a) {
    return a.fond.JEC;
}

} // namespace

Affichage Decrire(const QPaintDevice* device) {
    EtatJeu& e = Jeu().Etat();
    Affichage a;
    a.fond = {QSize(Jeu().LargeurTable(), Jeu().HauteurTable()),
              device ? device->devicePixelRatioF() : 1.0,
              e.JEC,
              e.FEC.rgba(),
              e.CSV,
              e.CAQ,
              e.TPO / 3,
              e.TPJ / 3};
    if (!e.JEC)
        return a;
    Positionner();
    for (std::size_t n = 0; n < 16; ++n) {
        if (const auto& c = e.CarteOrdi[n])
            a.cartes[2 * n] = DecrireCarte(*c, e);
        if (const auto& c = e.CarteJoueur[n])
            a.cartes[2 * n + 1] = DecrireCarte(*c, e);
    }
    if (e.Donneur)
        a.jeton = DecrireJeton(*e.Donneur, e);
    for (std::size_t j = 0; j < a.textes.size() && j < e.Message.size(); ++j)
        if (e.Message[j])
            a.textes[j] = DecrireTexte(*e.Message[j], e, device);
    return a;
}

QRegion Difference(const Affichage& avant, const Affichage& apres) {
    if (!EstSurLeJeu(avant) || !EstSurLeJeu(apres) || avant.fond != apres.fond)
        return QRegion(QRect(QPoint(), avant.fond.taille)) +
               QRegion(QRect(QPoint(), apres.fond.taille));
    QRegion zone;
    auto comparer = [&zone](const Affichage::Objet& a, const Affichage::Objet& b, bool change) {
        if (change || !(a == b)) // one rectangle: a move's two places nearly overlap
            zone += a.rect | b.rect;
    };
    for (std::size_t i = 0; i < avant.cartes.size(); ++i)
        comparer(avant.cartes[i], apres.cartes[i], false);
    comparer(avant.jeton, apres.jeton, false);
    // A visible text fades at every paint, whether or not it moves.
    for (std::size_t j = 0; j < avant.textes.size(); ++j)
        comparer(avant.textes[j], apres.textes[j], !apres.textes[j].rect.isEmpty());
    return zone;
}

QRegion Ecran::ZoneAChanger(const QPaintDevice* device) const {
    const Affichage maintenant = Decrire(device);
    if (!mAffichee)
        return QRect(QPoint(), maintenant.fond.taille);
    return Difference(*mAffichee, maintenant);
}

QRegion Ecran::Peint(const QRegion& peinte, const QPaintDevice* device) {
    Affichage montree = Decrire(device);
    // The paint showed the state as it is now, but only inside its region: outside it the
    // canvas still shows the former state wherever the two differ.
    QRegion manquee =
        mAffichee ? Difference(*mAffichee, montree) : QRegion(QRect(QPoint(), montree.fond.taille));
    manquee -= peinte;
    mAffichee = std::move(montree);
    return manquee;
}

} // namespace Table
