#pragma once

#include "core/FeuilleCartes.h"
#include "core/NumerosSons.h"
#include "table/ImagesCartes.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

class QPainter;
class QRegion;
struct EtatJeu;

// One playing card on the table. It stores grid cells, never pixels: every paint derives its
// rectangle from the table grid, so a resized canvas needs nothing from the card. Its move,
// flip and zoom run independently, each from a start value to a target in a fixed number of
// animation ticks counted by its own step counter (0 while idle).
class Carte {
public:
    // What one paint draws of the card: a rectangle and which of its two pictures, or nothing
    // (the halfway step of a flip).
    struct Trace {
        enum class Image { Aucune, Dos, Facade };
        QRect rect;
        Image image = Image::Aucune;
        QSize pleine; // the card's size at this zoom, before the flip squashes it
    };

    // back 1..8, face set 1..4, code "SRR" (suit digit, two-digit strength rank), cell, face up.
    Carte(int dos, int facade, const QString& code, int colonne, int rangee, bool visible);

    // What one paint draws of the card at a pixel ratio: its geometry, its picture at that size
    // (null: nothing is drawn) and the rectangle that picture covers opaque, in logical pixels
    // (its rows but the rounded corners'; empty during a flip and at a fractional ratio).
    struct Vue {
        Trace trace;
        const ImagesCartes::Image* image = nullptr;
        QRect opaque;
    };

    // Left out when the card does not reach into the part of the canvas g can still change.
    void Dessiner(QPainter& g) const;
    Vue Preparer(const EtatJeu& e, qreal dpr) const;
    // Draws the card as prepared, but only its pixels inside visible (logical pixels), the rest
    // being hidden by what lies above it: each rectangle of it on its own, without a clip. A card
    // with no opaque rectangle is drawn whole.
    void Dessiner(QPainter& g, const Vue& v, const QRegion& visible) const;
    void ModifierDos(int n);
    void Animer(int colonne, int rangee, int retournement, int zoom);
    void FixerDeplacement();
    void FixerZoom();
    void FixerRetournement();
    bool SousPointeur(int x, int y) const;
    // Starts a flip and a zoom in place. son: an effect played once when something starts and
    // the main sound is on.
    void Retourner(int retournement, int zoom, std::optional<Effet> son = std::nullopt);
    void ModifierFacade(int s);
    // The notation of the clash lines: the rank, then the symbol of the suit.
    QString EnTexte() const { return EnTexte(CC, CV); }
    static QString EnTexte(int cc, int cv);
    // The A, 9 and 10: the three cards of a Gluvet.
    bool EstCarteGluvet() const { return CV >= 12 && CV <= 14; }

    // The card code "SRR" of suit cc and strength rank cv, as the constructor reads it.
    static QString Code(int cc, int cv);
    QString Code() const { return Code(CC, CV); }
    // The rank as the notation writes it ("7", "8", "J" ... "10") for strength rank 7..14;
    // empty for any other.
    static QString TexteRang(int cv);

    // The geometry of one paint for the given state, without drawing.
    Trace Calculer(const EtatJeu& e) const;

    // Read-only views of the private fields, for the table routines and the tests.
    int NPAx() const { return mNPAx; }
    int NPAy() const { return mNPAy; }
    int NPBx() const { return mNPBx; }
    int NPBy() const { return mNPBy; }
    int RA() const { return mRA; }
    int RB() const { return mRB; }
    int ZA() const { return mZA; }
    int ZB() const { return mZB; }
    const CelluleFeuille& CelluleFacade() const { return mID; }
    const CelluleFeuille& CelluleDos() const { return mIF; }

private:
    void DemarrerRetournementEtZoom(int retournement, int zoom);
    const ImagesCartes::Image* ImageMiseAEchelle(Trace::Image quelle, QSize taille,
                                                 qreal dpr) const;

    int mNPAx = 0;
    int mNPAy = 0;

public:
    int CC = 0;

private:
    CelluleFeuille mID; // the face's cell of its face sheet
    CelluleFeuille mIF; // the back's cell of the back sheet
    int mNPBx = 0;
    int mNPBy = 0;

public:
    int CV = 0;
    int CNZ = 0;
    int CND = 0;

private:
    int mRA = 0;

public:
    int CNR = 0;

private:
    int mZA = 100;
    int mZB = 100;
    int mRB = 0;

public:
    bool Disponible = true;
    bool Visible = false;
    QString Notation;

private:
    // The picture last drawn at the card's size and pixel ratio, shared with every card showing
    // the same cell at that size: scaling a cell is the costly part of a frame. Only the side
    // shown is held; the other is made again when the card turns.
    mutable std::shared_ptr<const ImagesCartes::Image> mEchelle;
};
