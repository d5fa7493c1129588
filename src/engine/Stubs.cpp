#include "engine/Moteur.h"

// Bodies still to come; they keep the engine linkable meanwhile.
namespace Moteur {
void CreerCartes(const QStringList&) {}
void Commenter(const QString&) {}
void SQLEnregistrerPartie() {}
void DeterminerCartesDisponibles() {}
void DeverouillerGluvetUniquement(int) {}
void InitialiserDisponibiliteCartesJoueur() {}
void InitialiserDisponibiliteCartesOrdi() {}
void NoterGluvetsImpossibleJoueur() {}
void NoterGluvetsImpossibleOrdi() {}
bool cJeu_MouseDown(int) {
    return true;
}
int ValeurCarteEnTiers(int) {
    return 0;
}
void ComparerCartesJouer() {}
void OrdiPrendLevee() {}
void JoueurPrendLevee() {}
void DemarrerJeu() {}
void PreparerRound() {}
void ChangerBrasseurEtJouer() {}
void VerifierSiFinDePartie() {}
void FinDePartie() {}
bool Event_KeyDown(const QString&) {
    return true;
}
} // namespace Moteur
