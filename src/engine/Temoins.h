#pragma once

#include <functional>

// Watchers that let a tool follow a game from outside without changing it. Each is empty by
// default, and calling an empty one does nothing.
namespace Moteur {

// Called when a round's last clash has been taken, its Steck included, just before the
// end-of-round test; the next round's preparation would drop the leftover thirds.
void DefinirTemoinFinDeRound(std::function<void()> temoin);
void SignalerFinDeRound();

} // namespace Moteur
