// The 61 files the game loads from its resource folder, and the twins of its fixed-size pictures
// drawn at twice their size, listed here independently of the generator so a renamed or
// forgotten output is caught.
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace ressources_test {

inline QString dossier() {
    return qEnvironmentVariable("VALDRIME_RESOURCES");
}
inline QString chemin(const QString& nom) {
    return QDir(dossier()).filePath(nom);
}

inline QStringList images() {
    return {"Icon Gluvet 0256h.png",
            "iAProposOff.png",
            "iAProposOn.png",
            "iAvecSonOn.png",
            "iAvecSonOff.png",
            "iDealer.png",
            "iJoueursOff.png",
            "iJoueursOn.png",
            "iLivreOn.png",
            "iLivreOff.png",
            "iPreferences.png",
            "iPreferencesOn.png",
            "iPreferencesOff.png",
            "iRound.png",
            "iSansSonOff.png",
            "iSansSonOn.png",
            "iStatOff.png",
            "iStatOn.png",
            "iTopOff.png",
            "iTopOn.png",
            "iCD.png",
            "iCFA.png",
            "iCFC.png",
            "iCFM.png",
            "iCFN.png",
            "iOr.png",
            "iBronze.png",
            "iArgent.png",
            "iSupprimerOff.png",
            "iSupprimerOn.png",
            "iValiderOff.png",
            "iValiderOn.png"};
}

inline bool estFeuille(const QString& nom) {
    return nom == "iCD.png" || nom.startsWith("iCF");
}

// "iOr.png" gives "iOr@2x.png".
inline QString jumelle(const QString& nom) {
    return QString(nom).replace(".png", "@2x.png");
}

// The twins of every picture but the five sheets, which the table scales anyway.
inline QStringList jumelles() {
    QStringList noms;
    for (const QString& n : images())
        if (!estFeuille(n))
            noms << jumelle(n);
    return noms;
}

inline QStringList sons(const char* prefixe, int nombre) {
    QStringList noms;
    for (int n = 1; n <= nombre; ++n)
        noms << QString::asprintf("%s%02d.wav", prefixe, n);
    return noms;
}

inline QStringList tousLesSons() {
    return sons("A", 10) + sons("M", 5) + sons("S", 14);
}

} // namespace ressources_test
