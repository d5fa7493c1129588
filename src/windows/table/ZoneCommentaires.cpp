/*
 * Provides a read-only text area that follows appended text to its bottom, and picks a greeting
 * from the hour. The constructor sets a provisional font and background; taCommentaires_Open later
 * replaces the font using App().PC1, passing the same size.
 */
#include "windows/table/ZoneCommentaires.h"

#include "core/App.h"
#include "core/Localisation.h"
#include "windows/commun/Apparence.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTime>

namespace {
// 18 points taken as logical pixels, as every text size of the table: the comment lines keep
// their length on every screen, and a clash line fits on one line.
constexpr int kTaillePolice = 18;
} // namespace

ZoneCommentaires::ZoneCommentaires(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("taCommentaires"));
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Otherwise each appended text would add to an undo history that nobody can use.
    setUndoRedoEnabled(false);
    Apparence::AmincirBarre(*this);
    QFont police = font();
    police.setPixelSize(kTaillePolice);
    setFont(police);
    DefinirCouleurFond(Apparence::kFondInitial);
}

void ZoneCommentaires::Ajouter(const QString& texte) {
    // Read-only mode blocks the user's editing, not a cursor working on the document.
    QTextCursor curseur(document());
    curseur.movePosition(QTextCursor::End);
    curseur.insertText(texte);
    // Must come after the insertion, since the maximum grows with the text.
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void ZoneCommentaires::Vider() {
    clear();
}

void ZoneCommentaires::DefinirCouleurFond(const QColor& couleur) {
    Apparence::ColorerZoneTexte(*this, couleur);
}

QColor ZoneCommentaires::CouleurFond() const {
    return palette().color(QPalette::Base);
}

void ZoneCommentaires::taCommentaires_Open() {
    setFont(Apparence::Police(App().PC1, kTaillePolice));
}

namespace Salutation {

QString DeLHeure(int h) {
    // Each test relies on the earlier ones having failed: 9 fails this one and stops at the next.
    // Nothing checks the range, so a negative hour counts as night and one above 23 as evening.
    if (h < 7)
        return Localisation::kBonneNuit();
    if (h <= 11)
        return Localisation::kBonneAvantMidi();
    if (h <= 17)
        return Localisation::kBonneApresMidi();
    return Localisation::kBonsoir();
}

} // namespace Salutation
