#include "windows/commun/CentrageFenetre.h"

#include <QEvent>
#include <QHash>
#include <QWidget>
#include <QWindow>

namespace {

// The frame last seen on a window of each kind, by its window flags.
QHash<int, QMargins>& CadresVus() {
    static QHash<int, QMargins> vus;
    return vus;
}

int Genre(const QWidget* fenetre) {
    return fenetre->windowFlags().toInt();
}

// Null until the window manager has told its frame (and for ever for a window it does not frame).
QMargins MargesDe(const QWidget* fenetre) {
    const QWindow* w = fenetre->windowHandle();
    return w ? w->frameMargins() : QMargins();
}

} // namespace

CentrageFenetre::CentrageFenetre(QWidget* fenetre, QWidget* parent)
    : QObject(fenetre), mFenetre(fenetre), mParent(parent) {
    fenetre->installEventFilter(this);
}

void CentrageFenetre::Centrer(QWidget* fenetre, QWidget* parent) {
    auto* centrage = fenetre->findChild<CentrageFenetre*>(QString(), Qt::FindDirectChildrenOnly);
    if (!centrage)
        centrage = new CentrageFenetre(fenetre, parent);
    centrage->mParent = parent;
    const QMargins propres = MargesDe(fenetre);
    if (!propres.isNull())
        centrage->MargesConnues(propres);
    else
        centrage->Placer(CadresVus().value(Genre(fenetre)));
}

QPoint CentrageFenetre::Position(const QRect& cadreParent, const QSize& taille,
                                 const QMargins& marges) {
    const QSize cadre = taille.grownBy(marges);
    const int gauche =
        static_cast<int>(cadreParent.left() + (cadreParent.width() - cadre.width()) / 2.0);
    const int haut =
        static_cast<int>(cadreParent.top() + (cadreParent.height() - cadre.height()) / 2.0);
    return QPoint(gauche + marges.left(), haut + marges.top());
}

void CentrageFenetre::MargesConnues(const QMargins& marges) {
    CadresVus().insert(Genre(mFenetre), marges);
    Placer(marges);
    Terminer();
}

void CentrageFenetre::Placer(const QMargins& marges) {
    mMarges = marges;
    if (!mParent)
        return;
    const QPoint client = Position(mParent->frameGeometry(), mFenetre->size(), marges);
    if (mFenetre->geometry().topLeft() != client)
        mFenetre->setGeometry(QRect(client, mFenetre->size()));
}

// The frame is read once the event that may bring it has been handled: Qt learns of it on the
// window's next move, resize, paint or activation after the manager has set it.
bool CentrageFenetre::eventFilter(QObject* objet, QEvent* e) {
    if (objet != mFenetre)
        return false;
    switch (e->type()) {
    case QEvent::WindowActivate:
        mActivee = true;
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Paint:
        if (!mVerificationPrevue) {
            mVerificationPrevue = true;
            QMetaObject::invokeMethod(this, &CentrageFenetre::Verifier, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return false;
}

// A window the manager has given the focus is managed: if it still has no frame, it gets none.
void CentrageFenetre::Verifier() {
    mVerificationPrevue = false;
    if (!mFenetre)
        return; // done already
    const QMargins marges = MargesDe(mFenetre);
    if (!marges.isNull()) {
        MargesConnues(marges);
    } else if (mActivee) {
        Placer(marges);
        Terminer();
    }
}

// Out of the window's children at once: a window centred again gets a watcher of its own.
void CentrageFenetre::Terminer() {
    mFenetre->removeEventFilter(this);
    mFenetre = nullptr;
    setParent(nullptr);
    deleteLater();
}
