#pragma once

#include <QString>

class QWidget;

// The helpers of core/Utilites.h that need widgets: the question dialog and centring a window.
namespace Utilites {

// The question dialog: a modal stop-icon box with the message and its explanation. The action
// button is always shown, the cancel and alternate buttons only with a caption. Returns 1 for
// the action button, 2 for cancel, 3 for the alternate one, 0 when the box ended otherwise.
int ReponseMessage(const QString& message, const QString& explication, const QString& action,
                   const QString& annuler, const QString& alternative);

// Shows the window, then centres its frame over the parent's frame (fractions dropped), again
// once the window manager has framed it.
void ShowCentered(QWidget* fenetre, QWidget* parent);

} // namespace Utilites
