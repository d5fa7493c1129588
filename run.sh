#!/usr/bin/env bash
# Sets up the machine if needed, builds Valdrime and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel --target valdrime # the program and its resources, nothing else
exec build/bin/valdrime "$@"
