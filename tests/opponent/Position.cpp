#include "Position.h"

#include "table/Carte.h"
#include "table/Texte.h"

#include <QStringList>

#include <memory>

namespace Position {

namespace {

int Rang(const QString& r) {
    static const QStringList rangs{"7", "8", "J", "Q", "K", "A", "9", "10"};
    int i = static_cast<int>(rangs.indexOf(r));
    return i < 0 ? 0 : i + 7;
}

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
        if (!visible)
            jeton.chop(1);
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
        if (c && QStringLiteral("%1%2").arg(c->CC).arg(c->CV, 2, 10, QChar('0')) == code)
            return i;
    }
    return -1;
}

} // namespace

int Couleur(QChar lettre) {
    return static_cast<int>(QStringLiteral("SCDH").indexOf(lettre)) + 1;
}

QString Code(const QString& carte) {
    int s = Couleur(carte.back());
    int v = Rang(carte.chopped(1));
    return QStringLiteral("%1%2").arg(s).arg(v, 2, 10, QChar('0'));
}

void MainOrdi(const QString& main) {
    Distribuer(Jeu().Etat().CarteOrdi, main);
}
void MainJoueur(const QString& main) {
    Distribuer(Jeu().Etat().CarteJoueur, main);
}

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
    static const QStringList rangs{"7", "8", "J", "Q", "K", "A", "9", "10"};
    return QStringLiteral("%1%2@%3")
        .arg(rangs.value(c->CV - 7, "?"), QString(QStringLiteral("SCDH").at((c->CC - 1) & 3)))
        .arg(i);
}

Table::Table() {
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
            goi += QStringLiteral("SCDH")[s - 1];
    }
    bool anim = tAnimations().GetMode() != Minuterie::Mode::Off;
    return QStringLiteral("m4:%1 m5:%2 anim:%3 caq:%4 tpo:%5 goi:%6")
        .arg(texte(4), texte(5), anim ? "on" : "off")
        .arg(e.CAQ)
        .arg(e.TPO)
        .arg(goi);
}

void TableTemoin::JouerSon(bool sp, int n) {
    TableVirtuelle::JouerSon(sp, n);
    journal << QStringLiteral("son %1 | %2").arg(n).arg(Instantane());
}

void TableTemoin::AjouterCommentaire(const QString& texte) {
    TableVirtuelle::AjouterCommentaire(texte);
    // A comment line arrives with its separator rule; only the line itself is of interest.
    if (texte.trimmed().isEmpty() || texte.trimmed().count(QChar(0x2500)) == texte.trimmed().size())
        return;
    journal << QStringLiteral("commentaire %1 | %2").arg(texte.trimmed(), Instantane());
}

} // namespace Position
