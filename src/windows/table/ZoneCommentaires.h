#pragma once

#include <QPlainTextEdit>

// The comment area taCommentaires: the game's running commentary in white on the table colour.
// The player reads and scrolls it; he never types into it and it never takes the keyboard focus,
// so every key reaches the game table window.
class ZoneCommentaires : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ZoneCommentaires(QWidget* parent = nullptr);

    // Appends the text at the very end (no line break of its own) and scrolls to it.
    void Ajouter(const QString& texte);
    void Vider();
    void DefinirCouleurFond(const QColor& couleur);
    QColor CouleurFond() const;

    // The open handler: the text font (the window then writes the greeting as a comment line).
    void taCommentaires_Open();
};

namespace Salutation {
// The greeting of the local hour h (0..23): night until 6, morning 7 to 11, afternoon 12 to 17,
// evening from 18.
QString DeLHeure(int h);
} // namespace Salutation
