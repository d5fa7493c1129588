#include "engine/Moteur.h"

#include "core/App.h"

#include <utility>

namespace {

std::function<void(QStringList&)>& Brassage() {
    static std::function<void(QStringList&)> brassage;
    return brassage;
}

void Brasser(QStringList& deck) {
    if (Brassage())
        Brassage()(deck);
    else
        App().Randomizer.Shuffle(deck.begin(), deck.end());
}

// How many of the top cards of one side (deck elements debut, debut+2, ... 30 or 31) have
// strength rank `rang`.
int CompterRang(const QStringList& deck, int debut, const char* rang) {
    int n = 0;
    for (int i = debut; i < 32 && i < deck.size(); i += 2)
        if (deck[i].endsWith(QLatin1String(rang)))
            ++n;
    return n;
}

} // namespace

namespace Moteur {

QStringList PaquetOrdonne() {
    return QStringLiteral("114,113,112,111,110,109,108,107,214,213,212,211,210,209,208,207,"
                          "314,313,312,311,310,309,308,307,414,413,412,411,410,409,408,407")
        .split(u',');
}

bool PaquetAcceptable(const QStringList& deck) {
    // The computer's top cards are the even elements 16..30, the human's the odd ones 17..31.
    for (int debut : {16, 17})
        for (const char* rang : {"07", "08"})
            if (CompterRang(deck, debut, rang) == 4)
                return false;
    return true;
}

void DefinirBrassage(std::function<void(QStringList&)> brassage) {
    Brassage() = std::move(brassage);
}

void BrasserCartes(QStringList& deck) {
    deck = PaquetOrdonne();
    do
        Brasser(deck);
    while (!PaquetAcceptable(deck));
}

} // namespace Moteur
