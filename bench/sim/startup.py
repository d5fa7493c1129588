#!/usr/bin/env python3
"""Start-up of the game: process start to the first painted frame of the game table window on
the player-selection panel, and the resident memory then; beside it, in the same run and in
turn with the starts, the player database's key derivation alone (which start-up runs on a
thread of its own while it builds the window). Prints medians of repeated starts.

    bench/sim/startup.py [--runs N] [--binary build/bin/valdrime]

The program runs with its own throwaway player database. The display is the one of
QT_QPA_PLATFORM (offscreen when unset); for an X11 window on a desktop of its own (one Xvfb
server kept for the run, openbox) run it as
    bench/bureau.sh bench/sim/startup.py"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time


def start(binary, env):
    env = dict(env, VALDRIME_BENCH_FIRST_PAINT=str(time.monotonic_ns()))
    out = subprocess.run([binary], env=env, capture_output=True, text=True, timeout=60)
    for line in out.stdout.splitlines():
        parts = line.split()
        if len(parts) == 4 and parts[0] == "first-paint-ms":
            return float(parts[1]), int(parts[3])
    sys.exit("no first paint reported (exit %d): %s" % (out.returncode, out.stderr[-500:]))


def derivation(bench):
    out = subprocess.run([bench, "--derivation"], capture_output=True, text=True, timeout=60)
    for line in out.stdout.splitlines():
        parts = line.split()
        if len(parts) == 2 and parts[0] == "derivation-ms":
            return float(parts[1])
    sys.exit("no derivation time reported (exit %d)" % out.returncode)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--runs", type=int, default=15)
    p.add_argument("--binary", default=os.path.join(root, "build", "bin", "valdrime"))
    a = p.parse_args()
    with tempfile.TemporaryDirectory() as data:
        env = dict(os.environ, VALDRIME_DATA_DIR=os.path.join(data, "Valdrime"))
        env.setdefault("QT_QPA_PLATFORM", "offscreen")
        first_ms, first_rss = start(a.binary, env)  # creates the player database
        bench = os.path.join(os.path.dirname(os.path.dirname(a.binary)), "bench",
                             "bench_base_joueurs")
        runs, derivations = [], []
        for _ in range(a.runs):
            runs.append(start(a.binary, env))
            if os.access(bench, os.X_OK):
                derivations.append(derivation(bench))
    platform = env["QT_QPA_PLATFORM"]
    start_ms = statistics.median(r[0] for r in runs)
    print("start-up to the first painted frame (%s): median %.1f ms over %d starts "
          "(first start, making the player database: %.1f ms)"
          % (platform, start_ms, a.runs, first_ms))
    if derivations:
        alone = statistics.median(derivations)
        print("the key derivation alone, in turn with those starts: median %.1f ms = %.2f x the "
              "start-up, which runs it beside the rest" % (alone, alone / start_ms))
    else:
        print("the key derivation alone: not measured (%s is not built)" % bench)
    print("resident memory at the first painted frame: median %.1f MB (first start %.1f MB)"
          % (statistics.median(r[1] for r in runs) / 1024, first_rss / 1024))


if __name__ == "__main__":
    main()
