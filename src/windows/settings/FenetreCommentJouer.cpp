#include "windows/settings/FenetreCommentJouer.h"

#include "core/Localisation.h"
#include "core/Utilites.h"
#include "windows/commun/Apparence.h"
#include "windows/commun/HoteAuxiliaires.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace {

const FenetreAuxiliaire::Modele kModele = {
    .cadre = FenetreAuxiliaire::Cadre::Document,
    .taille = {800, 600},
    .teinte = -15,
    .musique = Musique::CommentJouer,
    .stoperEffets = true,
};

constexpr int kTaille = 18;       // the text's size
constexpr int kTailleTitre = 21;  // the headings', 3 more
constexpr int kMargeTable = 30;   // above and below, within the game table window's height
constexpr int kDernierTitre = 28; // lines after it are plain, whatever they hold

bool EstTitre(int ligne) {
    constexpr int kTitres[] = {0, 3, 6, 9, 12, 23, kDernierTitre};
    return std::find(std::begin(kTitres), std::end(kTitres), ligne) != std::end(kTitres);
}

bool EstTableDesForces(int ligne) {
    return ligne >= 13 && ligne <= 20;
}

QTextCharFormat FormatLigne(int ligne) {
    QTextCharFormat f;
    if (EstTitre(ligne)) {
        f.setFontWeight(QFont::Bold);
        f.setProperty(QTextFormat::FontPixelSize, kTailleTitre);
    } else if (EstTableDesForces(ligne)) {
        // Where Courier is not installed, a monospaced font keeps the points' brackets aligned.
        f.setFontFamilies(QStringList{QStringLiteral("Courier")});
        f.setFontStyleHint(QFont::TypeWriter);
        f.setFontFixedPitch(true);
    }
    return f;
}

} // namespace

FenetreCommentJouer::FenetreCommentJouer()
    : FenetreAuxiliaire(QStringLiteral("CommentJouer"), Localisation::kCommentJouer(), kModele) {
    mInstructions = new QTextEdit(this);
    mInstructions->setObjectName(QStringLiteral("Instructions"));
    mInstructions->setGeometry(0, 0, kModele.taille.width(), kModele.taille.height());
    mInstructions->setFont(Apparence::Police(QStringLiteral("Trebuchet MS"), kTaille));
    mInstructions->setReadOnly(true);
    mInstructions->setAcceptRichText(false);
    mInstructions->setFrameShape(QFrame::NoFrame);
    mInstructions->setFocusPolicy(Qt::ClickFocus); // no tab stop; a click lets the keys scroll
    mInstructions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mInstructions->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mInstructions->setUndoRedoEnabled(false);
    Apparence::AmincirBarre(*mInstructions);
    Instructions_Open();
}

void FenetreCommentJouer::Instructions_Open() {
    Apparence::ColorerZoneTexte(*mInstructions,
                                Utilites::Teinte(Table().Etat().FEC, kModele.teinte));
    RemplirInstructions(Localisation::kInstructionsCommentJouer());
}

void FenetreCommentJouer::RemplirInstructions(const QString& texte) {
    mInstructions->clear();
    QTextCursor curseur(mInstructions->document());
    const QStringList lignes = texte.split(QStringLiteral("/n"));
    for (int i = 0; i < lignes.size(); ++i) {
        curseur.insertText(lignes[i], FormatLigne(i));
        curseur.insertBlock(QTextBlockFormat(), QTextCharFormat()); // the break stays plain
    }
    mInstructions->moveCursor(QTextCursor::Start);
}

// As high as the table window less a margin above and below, even where that is less than the
// design height of 600: a short table window keeps the whole window on the screen. The text
// area follows the height; centring gives the same top again.
void FenetreCommentJouer::Charger() {
    const QWidget& table = Table().Fenetre();
    setFixedSize(width(), table.height() - 2 * kMargeTable);
    mInstructions->resize(size());
    move(x(), table.y() + kMargeTable);
}

FenetreCommentJouer& CommentJouer() {
    return FenetreUnique<FenetreCommentJouer>();
}
