// The player-selection panel's tiles, read from the stored profiles.
#include "windows/table/FenetreJeu.h"

#include "core/BaseJoueurs.h"
#include "windows/table/PanneauSessions.h"

void FenetreJeu::SQLCreerSessions() {
    const auto lignes = BaseJoueurs::SQLLireSessions();
    if (!lignes)
        return; // the database could not be read: the tiles stay as they were
    std::vector<PanneauSessions::Profil> profils;
    profils.reserve(lignes->size());
    for (const BaseJoueurs::LigneSessions& l : *lignes)
        profils.push_back({l.NOJ, l.PJ, l.NJ});
    PanneauSessions::CreerTuiles(mEtat, profils);
}
