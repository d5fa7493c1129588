#pragma once

#include <QString>
#include <QValidator>

// The rules of a profile's names, kept apart from the window that applies them. A name is made
// of letters of any script, at most 25 of them; a letter may carry a few combining accents
// (Utilites::kAccentsParLettre), which belong to it and do not count as letters of their own.
namespace NomsJoueurs {

constexpr int kLettresMax = 25;

// What a name field holds after an edit: the text and the cursor position in it.
struct Saisie {
    QString texte;
    int curseur = 0;
};

// The edited text with everything but letters (and the first accents that follow a letter)
// removed, then, beyond 25 letters, the letters just before the cursor removed: the keystroke or
// the pasted tail that went too far, never a letter that was already there.
Saisie Filtrer(const QString& texte, int curseur);

// The number of letters in a text, accents not counted.
int Lettres(const QString& texte);

// Each word's first letter in title case, its other letters in lower case, character by
// character with Unicode's case mapping (a letter outside the basic plane is one character);
// a small Greek sigma is written final (ς) where it ends its word, and σ elsewhere.
QString CasseTitre(const QString& nom);

// The countdown line under a row waiting for the deletion's confirmation.
QString MessageDecompte(int secondes);

// The name fields' filter: every text a field receives, typed or pasted, goes through Filtrer.
class Validateur : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texte, int& curseur) const override;
};

} // namespace NomsJoueurs
