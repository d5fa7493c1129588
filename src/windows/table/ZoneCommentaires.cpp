#include "windows/table/ZoneCommentaires.h"

#include "core/App.h"
#include "core/Localisation.h"
#include "table/Dessin.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTime>

namespace {
constexpr int kTaillePolice = 18;

// The text font at 18 points taken as logical pixels, as every text size of the table: the
// comment lines keep their length on every screen, and a clash line fits on one line.
QFont PoliceCommentaires(const QString& famille) {
    // Taken from the table's fonts for their reading of "System" as the platform's own font.
    QFont police = Dessin::Police(famille, kTaillePolice, nullptr);
    police.setPixelSize(kTaillePolice);
    return police;
}

// A slim, quiet scroll bar: a default one would be a bright grey slab beside the table colour.
const char* const kStyleBarre = R"(
QScrollBar:vertical { background: transparent; width: 10px; margin: 2px 0 2px 0; }
QScrollBar::handle:vertical { background: rgba(255, 255, 255, 70); border-radius: 4px;
                              min-height: 32px; margin: 0 2px 0 2px; }
QScrollBar::handle:vertical:hover { background: rgba(255, 255, 255, 120); }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
)";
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
    setUndoRedoEnabled(false);
    verticalScrollBar()->setStyleSheet(QString::fromLatin1(kStyleBarre));
    QFont police = font();
    police.setPixelSize(kTaillePolice);
    setFont(police);
    DefinirCouleurFond(QColor(0x99, 0x99, 0x99));
}

void ZoneCommentaires::Ajouter(const QString& texte) {
    QTextCursor curseur(document());
    curseur.movePosition(QTextCursor::End);
    curseur.insertText(texte);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void ZoneCommentaires::Vider() {
    clear();
}

void ZoneCommentaires::DefinirCouleurFond(const QColor& couleur) {
    QPalette p = palette();
    for (auto groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(groupe, QPalette::Base, couleur);
        p.setColor(groupe, QPalette::Window, couleur);
        p.setColor(groupe, QPalette::Text, Qt::white);
        p.setColor(groupe, QPalette::HighlightedText, Qt::white);
    }
    p.setColor(QPalette::Active, QPalette::Highlight, couleur.darker(160));
    // The selection is hidden while the window is not the active one.
    p.setColor(QPalette::Inactive, QPalette::Highlight, couleur);
    setPalette(p);
}

QColor ZoneCommentaires::CouleurFond() const {
    return palette().color(QPalette::Base);
}

void ZoneCommentaires::taCommentaires_Open() {
    setFont(PoliceCommentaires(App().PC1));
}

namespace Salutation {

QString DeLHeure(int h) {
    if (h < 7)
        return Localisation::kBonneNuit();
    if (h <= 11)
        return Localisation::kBonneAvantMidi();
    if (h <= 17)
        return Localisation::kBonneApresMidi();
    return Localisation::kBonsoir();
}

} // namespace Salutation
