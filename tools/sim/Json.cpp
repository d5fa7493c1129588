/*
 * Turns a recorded game into JSON by building strings from the inside out. The functions for a
 * clash, a gluvet and a round return complete JSON objects, which Liste gathers into arrays and
 * Champ puts behind a key, and EnJson wraps the whole. Values are inserted unchanged, so they must
 * already be valid JSON: free text has to pass through Chaine first.
 */
#include "Json.h"

#include <QStringList>

#include <initializer_list>

namespace Sim {

namespace {

QString Chaine(const QString& s) {
    QString r;
    r.reserve(s.size() + 2);
    r += u'"';
    for (QChar c : s) {
        switch (c.unicode()) {
        case '"':
            r += QStringLiteral("\\\"");
            break;
        case '\\':
            r += QStringLiteral("\\\\");
            break;
        case '\n':
            r += QStringLiteral("\\n");
            break;
        case '\r':
            r += QStringLiteral("\\r");
            break;
        case '\t':
            r += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                r += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                r += c;
        }
    }
    r += u'"';
    return r;
}

QString Booleen(bool b) {
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// The quotes are part of the result, so it goes straight to Champ; Chaine would escape them.
QString Nom(Cote c) {
    return c == Cote::Joueur ? QStringLiteral("\"human\"") : QStringLiteral("\"computer\"");
}

template <class T, class F> QString Liste(const T& elements, F enTexte) {
    QString r = QStringLiteral("[");
    // The separator goes before an element rather than after it, so there is no trailing comma and
    // an empty list gives [].
    bool premier = true;
    for (const auto& x : elements) {
        if (!premier)
            r += QStringLiteral(", ");
        premier = false;
        r += enTexte(x);
    }
    return r + u']';
}

// The key is not escaped, so it must hold no quote, backslash or control character.
QString Champ(const char* nom, const QString& valeur) {
    return u'"' + QLatin1String(nom) + QStringLiteral("\": ") + valeur;
}

// The fields in their order, as one JSON object.
QString Objet(std::initializer_list<QString> champs) {
    return u'{' + QStringList(champs).join(QStringLiteral(", ")) + u'}';
}

QString Entier(qint64 n) {
    return QString::number(n);
}

QString DuelEnJson(const Duel& d) {
    return Objet({Champ("n", Entier(d.n)), Champ("leader", Nom(d.meneur)),
                  Champ("human", Chaine(d.joueur)), Champ("computer", Chaine(d.ordi)),
                  Champ("taker", Nom(d.preneur)), Champ("TPO", Entier(d.TPO)),
                  Champ("TPJ", Entier(d.TPJ))});
}

QString GluvetEnJson(const Gluvet& g) {
    // Zero means that no clash has completed the gluvet; null keeps a reader from taking it for a
    // clash number.
    const QString complete = g.duelComplete > 0 ? Entier(g.duelComplete) : QStringLiteral("null");
    return Objet({Champ("side", Nom(g.cote)), Champ("suit", Entier(g.couleur)),
                  Champ("announced", Booleen(g.annoncee)), Champ("completed_clash", complete)});
}

QString MancheEnJson(const Manche& m) {
    return Objet({Champ("round", Entier(m.round)), Champ("deck", Liste(m.paquet, Chaine)),
                  Champ("clashes", Liste(m.duels, DuelEnJson)),
                  Champ("gluvets", Liste(m.gluvets, GluvetEnJson))});
}

} // namespace

QByteArray EnJson(const Partie& p) {
    // The seed does not go through Entier, so it is formatted in its own type and not converted to
    // qint64 first. The fields erreur, interrompue and terminee are not written: a caller who
    // needs to know how the game stopped must read them from the Partie.
    return Objet({Champ("seed", QString::number(p.graine)),
                  Champ("computer_deals_first", Booleen(p.ordiDonneEnPremier)),
                  Champ("list_cards", Booleen(p.listeCartes)),
                  Champ("rounds", Liste(p.manches, MancheEnJson)), Champ("winner", Nom(p.gagnant)),
                  Champ("RJ", Entier(p.RJ)), Champ("RO", Entier(p.RO)),
                  Champ("comments", Liste(p.commentaires, Chaine))})
        .toUtf8();
}

} // namespace Sim
