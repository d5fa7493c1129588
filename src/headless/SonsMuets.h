#pragma once

#include "core/Sons.h"

#include <memory>

// Sounds that play nothing, for a run that wants no sound device and asks for none (the window
// sheet, the benchmarks): every sound the game reads from then on is one of them.
namespace SonsMuets {

class Muet : public Sons::Son {
public:
    void Jouer(bool) override {}
    void Stoper() override {}
    void ReglerVolume(int) override {}
};

inline void Installer() {
    Sons::InstallerFabrique([](const QString&) { return std::make_unique<Muet>(); });
}

} // namespace SonsMuets
