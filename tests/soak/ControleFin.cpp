// The checks that need the whole game: how it ended and what the commentary said.

#include "Controleur.h"
#include "Lecture.h"

#include "core/Jeu.h"
#include "core/Localisation.h"
#include "engine/Moteur.h"

using namespace Lecture;
using Sim::Cote;

namespace {

// The line the engine composes for a recorded clash (its format has tests of its own).
QString LigneDuel(const Sim::Duel& d) {
    const bool joueur = d.meneur == Cote::Joueur;
    return Moteur::LigneDuel(d.n, joueur, Notation(joueur ? d.joueur : d.ordi),
                             d.preneur == d.meneur, Notation(joueur ? d.ordi : d.joueur));
}

bool EstLigneDuel(const QString& l) {
    // The length test comes first, so a line of three characters or fewer, an empty one included,
    // is refused before any index is read.
    return l.size() > 3 && l[0].isDigit() && l[1].isDigit() && l[2] == QChar(0x2026);
}

} // namespace

// Rebuilds the commentary from the record, plus two things Apres gathered during play: who dealt
// each round (mMeneurs) and which Gluvet starts were to be announced (mDebuts). Lines are appended
// in the order they should be heard, since Terminer compares the lists position by position.
QStringList Controleur::LignesAttendues() const {
    const Sim::Partie& p = mSim.EnCours();
    QStringList l{Localisation::kLaPartieCommence()};
    for (std::size_t r = 0; r < p.manches.size(); ++r) {
        const Sim::Manche& m = p.manches[r];
        l << Localisation::kRound().toUpper() + u' ' + QString::number(m.round);
        // A round gets its mMeneurs entry at its first clash; a game stopped before that has only
        // said the round's title.
        if (r >= mMeneurs.size())
            break;
        const bool ordiDonne = mMeneurs[r];
        if (r == 0)
            l << (ordiDonne ? Localisation::kJeSuisDonneur() : Localisation::kVousEtesDonneur());
        l << (ordiDonne ? Localisation::kVousCommencez() : Localisation::kJeCommence());
        const auto& debuts = r < mDebuts.size() ? mDebuts[r] : std::vector<Debut>{};
        for (int n = 1; n <= 16; ++n) {
            // Starts come before the clash line of the same number, because a Gluvet starts as its
            // card is played and the clash is listed only once compared. The double bound on g
            // covers a record and a checker list of different lengths.
            for (std::size_t g = 0; g < debuts.size() && g < m.gluvets.size(); ++g)
                if (debuts[g].clash == n && debuts[g].annonce)
                    l << Moteur::LigneGluvet(m.gluvets[g].cote == Cote::Joueur);
            if (p.listeCartes && n <= static_cast<int>(m.duels.size()))
                l << LigneDuel(m.duels[static_cast<std::size_t>(n - 1)]);
        }
    }
    if (p.terminee) {
        const bool gagne = p.gagnant == Cote::Joueur;
        l << (gagne ? Localisation::kVousGagnez() : Localisation::kVousPerdez());
        l << Localisation::kLaPartieTerminee();
        l << Moteur::LigneResultats(p.RO, p.RJ);
    }
    return l;
}

void Controleur::Terminer() {
    const Sim::Partie& p = mSim.EnCours();
    if (!p.erreur.isEmpty())
        Faute(p.erreur);
    if (p.terminee) {
        // The winner must have reached PFP and be strictly ahead, on the side that gagnant names.
        const int haut = std::max(p.RJ, p.RO), bas = std::min(p.RJ, p.RO);
        if (haut < E().PFP || haut == bas || (p.gagnant == Cote::Joueur) != (p.RJ > p.RO))
            Faute(QStringLiteral("the game ended at %1 to %2").arg(p.RJ).arg(p.RO));
        // The record is in whole points and the state in thirds, so 100 thirds must be recorded as
        // 33.
        if (p.RJ != E().TPJ / 3 || p.RO != E().TPO / 3)
            Faute(QStringLiteral("the recorded result is not the final score"));
    }

    const QStringList attendues = LignesAttendues();
    const QStringList& lues = p.commentaires;
    if (!p.interrompue) {
        if (lues != attendues)
            Faute(
                QStringLiteral("commentary differs:\n  read     %1\n  expected %2")
                    .arg(lues.join(QStringLiteral(" | ")), attendues.join(QStringLiteral(" | "))));
        return;
    }
    // Interrupted: what was said up to the last clash taken, then at most the clash line of a
    // clash compared but not yet taken and the result of a decided game, then the last line.
    bool ok = lues.size() > attendues.size() && lues.mid(0, attendues.size()) == attendues &&
              lues.last() == Localisation::kLaPartieAnnulee() &&
              lues.size() - attendues.size() <= 3;
    // With at most three extra lines, this looks at no more than two; the last was compared above.
    // Testing ok in the loop condition stops at the first misfit, so a later good line cannot hide
    // it.
    for (qsizetype i = attendues.size(); ok && i + 1 < lues.size(); ++i)
        ok = EstLigneDuel(lues[i]) || lues[i] == Localisation::kVousGagnez() ||
             lues[i] == Localisation::kVousPerdez();
    if (!ok)
        Faute(QStringLiteral("commentary of an interrupted game differs:\n  read     %1\n  "
                             "expected %2 then the cancellation")
                  .arg(lues.join(QStringLiteral(" | ")), attendues.join(QStringLiteral(" | "))));
}
