#!/usr/bin/env bash
# Sets up the machine if needed, builds Valdrime with its tests, benchmarks and tools and runs every
# test: once in the normal build, once more under AddressSanitizer and UndefinedBehaviorSanitizer
# (the tests alone). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVALDRIME_TESTS=ON -DVALDRIME_BENCH=ON -DVALDRIME_TOOLS=ON >/dev/null
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVALDRIME_SANITIZE=ON \
    -DVALDRIME_TESTS=ON -DVALDRIME_BENCH=OFF -DVALDRIME_TOOLS=OFF >/dev/null
cmake --build build-asan --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure --parallel "$jobs"
