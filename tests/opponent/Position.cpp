/*
 * Turns short written hands into cards on a table and names cards back in the same notation, so
 * that tests can state and compare positions readably. Everything acts on the current game's
 * state, reached through Jeu(), so a table has to exist before a hand is laid. TableTemoin also
 * journals each sound and comment line with a snapshot taken at that moment.
 */
#include "Position.h"

#include "table/Carte.h"
#include "table/Texte.h"

#include <QStringList>

#include <memory>

namespace Position {

namespace {

// The order matters: a letter's place plus 1 is its suit number, and NomOrdi and Instantane read
// it backwards.
const QString kLettres = QStringLiteral("SCDH"); // the suit letters, suit 1 first

// Searches the ranks 7 to 14 for the one whose text matches, so it stays the inverse of
// Carte::TexteRang; an unknown text gives 0.
int Rang(const QString& r) {
    for (int cv = 7; cv <= 14; ++cv)
        if (Carte::TexteRang(cv) == r)
            return cv;
    return 0;
}

// Empties all 16 places first, so nothing remains of an earlier hand. "12:7S 8S~" puts the 7 face
// up at index 12 and the 8 face down at 13.
void Distribuer(std::array<std::shared_ptr<Carte>, 16>& cartes, const QString& main) {
    for (auto& c : cartes)
        c.reset();
    int i = 0;
    for (QString jeton : main.split(' ', Qt::SkipEmptyParts)) {
        if (int deuxPoints = static_cast<int>(jeton.indexOf(':')); deuxPoints > 0) {
            i = jeton.left(deuxPoints).toInt();
            jeton = jeton.mid(deuxPoints + 1);
        }
        bool visible = !jeton.endsWith('~');
        // The mark has to go before Code runs, which takes the last character as the suit letter.
        if (!visible)
            jeton.chop(1);
        // The hand must keep i between 0 and 15, as this access is not checked.
        cartes[static_cast<std::size_t>(i)] =
            std::make_shared<Carte>(1, 1, Code(jeton), 3, 2, visible);
        ++i;
    }
}

int Index(const std::array<std::shared_ptr<Carte>, 16>& cartes, const QString& carte) {
    if (carte == "-")
        return -1;
    QString code = Code(carte);
    for (int i = 0; i < 16; ++i) {
        const auto& c = cartes[static_cast<std::size_t>(i)];
        // Compares codes only, so a face-down card is found as well; empty places are skipped.
        if (c && c->Code() == code)
            return i;
    }
    return -1;
}

} // namespace

// indexOf gives -1 for an unknown letter, which becomes 0, outside the suits 1 to 4.
int Couleur(QChar lettre) {
    return static_cast<int>(kLettres.indexOf(lettre)) + 1;
}

QString Code(const QString& carte) {
    return Carte::Code(Couleur(carte.back()), Rang(carte.chopped(1)));
}

void MainOrdi(const QString& main) {
    Distribuer(Jeu().Etat().CarteOrdi, main);
}
void MainJoueur(const QString& main) {
    Distribuer(Jeu().Etat().CarteJoueur, main);
}

// Five entries let the suit number serve as index, with entry 0 left over: "SD" sets entries 1 and
// 3.
std::array<bool, 5> Drapeaux(const QString& couleurs) {
    std::array<bool, 5> d{};
    for (QChar l : couleurs)
        d[static_cast<std::size_t>(Couleur(l))] = true;
    return d;
}

std::array<int, 5> Compteurs(const QString& couleurs, int valeur) {
    std::array<int, 5> d{};
    for (QChar l : couleurs)
        d[static_cast<std::size_t>(Couleur(l))] = valeur;
    return d;
}

int IndexOrdi(const QString& carte) {
    return Index(Jeu().Etat().CarteOrdi, carte);
}
int IndexJoueur(const QString& carte) {
    return Index(Jeu().Etat().CarteJoueur, carte);
}

QString NomOrdi(int i) {
    if (i < 0 || i > 15)
        return QStringLiteral("-");
    const auto& c = Jeu().Etat().CarteOrdi[static_cast<std::size_t>(i)];
    if (!c)
        return QStringLiteral("empty@%1").arg(i);
    const QString rang = Carte::TexteRang(c->CV);
    // The mask keeps the letter index between 0 and 3 even if the card's suit is out of range.
    return QStringLiteral("%1%2@%3")
        .arg(rang.isEmpty() ? QStringLiteral("?") : rang, QString(kLettres.at((c->CC - 1) & 3)))
        .arg(i);
}

Table::Table() {
    // Opening comes first, so that the values below are set on top of whatever it leaves.
    Ouvrir();
    EtatJeu& e = Etat();
    e.JEC = true;
    e.NR = 1;
    e.CT = 1;
    e.CJO = -1;
    e.CJJ = -1;
    sons.clear(); // the panel music of the opening
}

} // namespace Position

namespace Position {

QString TableTemoin::Instantane() {
    const EtatJeu& e = Etat();
    auto texte = [&](int slot) {
        const auto& t = e.Message[static_cast<std::size_t>(slot)];
        return t ? t->Chaine() : QStringLiteral("-");
    };
    QString goi;
    for (int s = 1; s <= 4; ++s) {
        if (e.GOI[static_cast<std::size_t>(s)])
            goi += kLettres[s - 1];
    }
    bool anim = tAnimations().GetMode() != Minuterie::Mode::Off;
    return QStringLiteral("m4:%1 m5:%2 anim:%3 caq:%4 tpo:%5 goi:%6")
        .arg(texte(4), texte(5), anim ? "on" : "off")
        .arg(e.CAQ)
        .arg(e.TPO)
        .arg(goi);
}

void TableTemoin::JouerSon(bool sp, Effet effet) {
    // The base table records the sound before the journal does, so its own list stays complete.
    TableVirtuelle::JouerSon(sp, effet);
    journal << QStringLiteral("son %1 | %2").arg(static_cast<int>(effet)).arg(Instantane());
}

void TableTemoin::AjouterCommentaire(const QString& texte) {
    TableVirtuelle::AjouterCommentaire(texte);
    // A comment line arrives with its separator rule; only the line itself is of interest.
    if (texte.trimmed().isEmpty() || texte.trimmed().count(QChar(0x2500)) == texte.trimmed().size())
        return;
    journal << QStringLiteral("commentaire %1 | %2").arg(texte.trimmed(), Instantane());
}

} // namespace Position
