#include "engine/Temoins.h"

#include <utility>

namespace Moteur {

namespace {

std::function<void()>& TemoinFinDeRound() {
    static std::function<void()> temoin;
    return temoin;
}

} // namespace

void DefinirTemoinFinDeRound(std::function<void()> temoin) {
    TemoinFinDeRound() = std::move(temoin);
}

void SignalerFinDeRound() {
    if (TemoinFinDeRound())
        TemoinFinDeRound()();
}

} // namespace Moteur
