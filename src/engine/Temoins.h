#pragma once

#include <QStringList>

#include <functional>

// Watchers that let a tool follow a game from outside without changing it. Each is empty by
// default, and calling an empty one does nothing.
namespace Moteur {

// Called with each round's shuffled deck, just before its cards are laid out from it.
void DefinirTemoinPaquet(std::function<void(const QStringList&)> temoin);
void SignalerPaquet(const QStringList& deck);

// Called when a round's last clash has been taken, its Steck included, just before the
// end-of-round test; the next round's preparation would drop the leftover thirds.
void DefinirTemoinFinDeRound(std::function<void()> temoin);
void SignalerFinDeRound();

} // namespace Moteur
