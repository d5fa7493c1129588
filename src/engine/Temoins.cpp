/*
 * Keeps two program-wide callbacks in function-local statics: a Definir call replaces the one
 * held, an empty function removes it, and a Signaler call runs it synchronously before returning
 * to the caller.
 */
#include "engine/Temoins.h"

#include <utility>

namespace Moteur {

namespace {

std::function<void(const QStringList&)>& TemoinPaquet() {
    static std::function<void(const QStringList&)> temoin;
    return temoin;
}

std::function<void()>& TemoinFinDeRound() {
    static std::function<void()> temoin;
    return temoin;
}

} // namespace

void DefinirTemoinPaquet(std::function<void(const QStringList&)> temoin) {
    TemoinPaquet() = std::move(temoin);
}

void SignalerPaquet(const QStringList& deck) {
    if (TemoinPaquet())
        TemoinPaquet()(deck);
}

void DefinirTemoinFinDeRound(std::function<void()> temoin) {
    TemoinFinDeRound() = std::move(temoin);
}

void SignalerFinDeRound() {
    if (TemoinFinDeRound())
        TemoinFinDeRound()();
}

} // namespace Moteur
