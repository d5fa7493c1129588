#pragma once

#include "core/ResultatsJoueurs.h"

#include <QString>

#include <array>
#include <functional>

// How the statistics and top-players windows write the recorded results: pure functions, so
// that each rule (the dashes, the rounding, the shortened names) can be checked on its own.
namespace TextesResultats {

// The em dash of a figure that does not exist, and the ellipsis of a shortened name.
inline const QString kTiret = QStringLiteral("\u2014");
inline const QString kPoints = QStringLiteral("\u2026");

// The seven figures of the statistics window, top row first: games, wins, defeats, the average
// score of the won games, the best, the worst and the average score.
std::array<QString, 7> Statistiques(const ResultatsJoueurs::BilanParties& b);

// p / q rounded half away from zero to `decimales` decimals (0 or 1), written with the
// user's decimal mark and without group separators: 97 / 4 gives "24.3" in English; "—" for
// q <= 0.
QString Moyenne(qint64 p, qint64 q, int decimales);

// The widest a name may be drawn in the top-players window, in pixels.
constexpr double kLargeurNom = 450;

// The name of a top-players row: first name, a blank, family name; "—" when both are empty.
// A name wider than kLargeurNom gets "…", then loses its last character before the "…" until
// it fits (at least once), and never more than all of them.
QString Nom(const QString& prenom, const QString& nom,
            const std::function<double(const QString&)>& largeur);
// The score of a top-players row, "—" for 0 (no result).
QString Pointage(int RJ);
// The day of a stored "yyyy-MM-dd HH:mm:ss" date and time, "—" for none.
QString Date(const QString& DH);

} // namespace TextesResultats
