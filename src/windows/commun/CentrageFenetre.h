#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

// Centres a window over another one, frame against frame, and centres it again once the window
// manager has framed it. An X window manager adds its frame only after the window is shown, so
// the frame of a window just shown is not known yet: centred on its client area, a window with a
// title bar would stand half a title bar too high. Until its own frame is known, a window is
// centred with the frame last seen on a window of the same kind, so that only the first window
// of a kind moves once it is framed.
class CentrageFenetre : public QObject {
    Q_OBJECT
public:
    // Centres `fenetre`, which is shown, over `parent` now and again when its frame is known.
    static void Centrer(QWidget* fenetre, QWidget* parent);

    // Where the client area of a window of `taille` goes when its frame, of these margins, is
    // centred on `cadreParent` (the parent's frame), fractions dropped.
    static QPoint Position(const QRect& cadreParent, const QSize& taille, const QMargins& marges);

    // The window's frame is now known to have these margins: it moves, when it must, so that its
    // frame is centred.
    void MargesConnues(const QMargins& marges);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    CentrageFenetre(QWidget* fenetre, QWidget* parent);

    void Placer(const QMargins& marges);
    void Verifier();
    void Terminer();

    QWidget* mFenetre;
    QPointer<QWidget> mParent;
    QMargins mMarges; // those the window was last centred with
    bool mVerificationPrevue = false;
    bool mActivee = false; // the window manager has given the window the focus
};
