#include "windows/players/TextesResultats.h"

#include "core/Utilites.h"

#include <QLocale>

namespace TextesResultats {

std::array<QString, 7> Statistiques(const ResultatsJoueurs::BilanParties& b) {
    const qint64 n = b.parties;
    const qint64 w = b.victoires;
    std::array<QString, 7> t = {QString::number(n),
                                QString::number(w),
                                QString::number(n - w),
                                kTiret,
                                kTiret,
                                kTiret,
                                kTiret};
    if (n <= 0)
        return t;
    if (w > 0)
        t[3] = Moyenne(b.sommeVictoires, w, w == 1 ? 0 : 1);
    t[4] = QString::number(b.meilleur);
    if (n > 1)
        t[5] = QString::number(b.pire);
    t[6] = Moyenne(b.somme, n, n == 1 ? 0 : 1);
    return t;
}

QString Moyenne(qint64 p, qint64 q, int decimales) {
    if (q <= 0)
        return kTiret;
    const qint64 echelle = decimales > 0 ? 10 : 1;
    // Rounded in integers: a binary fraction such as 32.65 would otherwise round down.
    const qint64 absolu = p < 0 ? -p : p;
    qint64 arrondi = (2 * absolu * echelle + q) / (2 * q);
    if (p < 0)
        arrondi = -arrondi;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(double(arrondi) / double(echelle), 'f', decimales > 0 ? 1 : 0);
}

QString Nom(const QString& prenom, const QString& nom,
            const std::function<double(const QString&)>& largeur) {
    // Accents beyond the few a name may carry would pile up over the banner, and make the
    // shortening below drop them one at a time.
    QString texte = Utilites::BornerAccents(prenom + QLatin1Char(' ') + nom);
    if (texte == QLatin1String(" "))
        return kTiret;
    if (largeur(texte) <= kLargeurNom)
        return texte;
    texte += kPoints;
    do {
        // The character before the ellipsis goes, whole: a letter outside the basic plane is
        // two UTF-16 units.
        qsizetype avant = texte.size() - 1;
        if (avant >= 2 && texte.at(avant - 1).isLowSurrogate() &&
            texte.at(avant - 2).isHighSurrogate())
            --avant;
        texte = texte.left(avant - 1) + kPoints;
    } while (texte != kPoints && largeur(texte) > kLargeurNom);
    return texte;
}

QString Pointage(int RJ) {
    const QString texte = QString::number(RJ);
    return texte == QLatin1String("0") ? kTiret : texte;
}

QString Date(const QString& DH) {
    const QString jour = DH.left(10);
    return jour.isEmpty() ? kTiret : jour;
}

} // namespace TextesResultats
