#!/usr/bin/env bash
# Builds the benchmarks and prints every figure: each program of build/bench in turn (offscreen),
# the window openings again on a desktop of its own, then the start-up of the game (on a desktop
# of its own when Xvfb and openbox are installed, else offscreen), then the start-up and memory
# beside AisleRiot's solitaire and a bare Qt window on one desktop (Xvfb, openbox, xdotool,
# wmctrl, dbus-daemon). Each prints medians, and ratios with their targets.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake -S . -B build -G Ninja -DVALDRIME_BENCH=ON -DVALDRIME_TOOLS=ON >/dev/null
cmake --build build --parallel "$(nproc)" >/dev/null
export QT_QPA_PLATFORM=offscreen
export VALDRIME_RESOURCES="$PWD/build/Resources"
for b in build/bench/bench_*; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    # Qt's and the sound system's chatter about a missing display or audio device goes away.
    "$b" 2>/dev/null
done
# The first opening of a window costs several times more on an X server with a window manager
# than offscreen: that one is measured as the player meets it too.
echo "== bench_ouverture on a desktop (Xvfb, openbox)"
bench/bureau.sh build/bench/bench_ouverture 2>/dev/null || echo "not measured"
echo "== start-up"
bench/bureau.sh bench/sim/startup.py 2>/dev/null || bench/sim/startup.py
echo "== start-up beside the solitaire"
bench/sim/startup_side_by_side.py || echo "not measured"
