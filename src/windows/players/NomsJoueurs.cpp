#include "windows/players/NomsJoueurs.h"

#include "core/Localisation.h"
#include "core/Utilites.h"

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

// Whether the letter that ends at `fin` ends its word: no letter follows, accents aside.
bool FinDeMot(const QString& s, qsizetype fin) {
    for (qsizetype i = fin; i < s.size();) {
        const Caractere c = Lire(s, i);
        if (!QChar::isMark(c.code))
            return !QChar::isLetter(c.code);
        i += c.longueur;
    }
    return true;
}

} // namespace

Saisie Filtrer(const QString& texte, int curseur) {
    // The letters kept, each with its accents, and how many of them lie before the cursor.
    std::vector<QString> lettres;
    qsizetype avant = 0;
    int accents = 0; // those of the last letter kept
    for (qsizetype i = 0; i < texte.size();) {
        const Caractere c = Lire(texte, i);
        const QStringView caractere = QStringView(texte).mid(i, c.longueur);
        if (QChar::isLetter(c.code)) {
            lettres.emplace_back(caractere.toString());
            accents = 0;
            if (i < curseur)
                avant = static_cast<qsizetype>(lettres.size());
        } else if (QChar::isMark(c.code) && !lettres.empty() &&
                   accents < Utilites::kAccentsParLettre) {
            // Beyond a few, marks only pile up over the letters above and below.
            lettres.back() += caractere;
            ++accents;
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
    constexpr char32_t kSigma = U'\u03C3', kSigmaFinal = U'\u03C2';
    QString resultat;
    resultat.reserve(nom.size());
    bool debutDeMot = true;
    for (qsizetype i = 0; i < nom.size();) {
        const Caractere c = Lire(nom, i);
        char32_t code = c.code;
        if (QChar::isLetter(code)) {
            code = debutDeMot ? QChar::toTitleCase(code) : QChar::toLower(code);
            // Greek writes its small sigma differently at the end of a word; one case mapping
            // per character cannot know where it stands.
            if (code == kSigma || code == kSigmaFinal)
                code = FinDeMot(nom, i + c.longueur) ? kSigmaFinal : kSigma;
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
