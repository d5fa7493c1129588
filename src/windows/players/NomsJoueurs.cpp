#include "windows/players/NomsJoueurs.h"

#include "core/Localisation.h"

#include <vector>

namespace NomsJoueurs {

namespace {

// One character of the text: a code point and the UTF-16 units it takes.
struct Caractere {
    char32_t code;
    int longueur;
};

Caractere Lire(const QString& s, qsizetype i) {
    const QChar c = s.at(i);
    if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(c, s.at(i + 1)), 2};
    return {c.unicode(), 1};
}

void Ajouter(QString& s, char32_t code) {
    if (QChar::requiresSurrogates(code)) {
        s += QChar(QChar::highSurrogate(code));
        s += QChar(QChar::lowSurrogate(code));
    } else {
        s += QChar(static_cast<char16_t>(code));
    }
}

} // namespace

Saisie Filtrer(const QString& texte, int curseur) {
    // The letters kept, each with its accents, and how many of them lie before the cursor.
    std::vector<QString> lettres;
    qsizetype avant = 0;
    for (qsizetype i = 0; i < texte.size();) {
        const Caractere c = Lire(texte, i);
        const bool gardee = QChar::isLetter(c.code) || (QChar::isMark(c.code) && !lettres.empty());
        if (gardee) {
            if (QChar::isLetter(c.code))
                lettres.emplace_back();
            lettres.back() += texte.mid(i, c.longueur);
            if (i < curseur && QChar::isLetter(c.code))
                avant = static_cast<qsizetype>(lettres.size());
        }
        i += c.longueur;
    }
    while (lettres.size() > static_cast<size_t>(kLettresMax)) {
        const auto retiree = avant > 0 ? lettres.begin() + --avant : lettres.end() - 1;
        lettres.erase(retiree);
    }
    Saisie s;
    for (size_t k = 0; k < lettres.size(); ++k) {
        s.texte += lettres[k];
        if (static_cast<qsizetype>(k) < avant)
            s.curseur = static_cast<int>(s.texte.size());
    }
    return s;
}

int Lettres(const QString& texte) {
    int n = 0;
    for (qsizetype i = 0; i < texte.size();) {
        const Caractere c = Lire(texte, i);
        n += QChar::isLetter(c.code) ? 1 : 0;
        i += c.longueur;
    }
    return n;
}

QString CasseTitre(const QString& nom) {
    QString resultat;
    resultat.reserve(nom.size());
    bool debutDeMot = true;
    for (qsizetype i = 0; i < nom.size();) {
        const Caractere c = Lire(nom, i);
        char32_t code = c.code;
        if (QChar::isLetter(code)) {
            code = debutDeMot ? QChar::toTitleCase(code) : QChar::toLower(code);
            debutDeMot = false;
        } else if (!QChar::isMark(code)) {
            debutDeMot = true; // an accent stays in its letter's word
        }
        Ajouter(resultat, code);
        i += c.longueur;
    }
    return resultat;
}

QString MessageDecompte(int secondes) {
    return Localisation::kConfirmerSupression() + QStringLiteral(" [%1]").arg(secondes);
}

QValidator::State Validateur::validate(QString& texte, int& curseur) const {
    const Saisie s = Filtrer(texte, curseur);
    texte = s.texte;
    curseur = s.curseur;
    return Acceptable;
}

} // namespace NomsJoueurs
