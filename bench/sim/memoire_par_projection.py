#!/usr/bin/env python3
"""Where a process's resident memory goes, mapping by mapping: the Rss of /proc/PID/smaps summed
per path name (the anonymous mappings as [anon]), the median over several copies of one moment,
and the difference from a reference (such as the bare Qt window).

    bench/sim/memoire_par_projection.py SMAPS... [--against SMAPS...] [--top N]

The copies come from `startup_side_by_side.py --smaps DIR` (valdrime-settled-*.smaps,
valdrime-game-*.smaps, fenetre_nue-settled-*.smaps) or from /proc/PID/smaps directly."""

import argparse
import collections
import os
import statistics


def by_mapping(path):
    """{name: resident kB} of one smaps copy."""
    totals = collections.Counter()
    name = None
    with open(path) as f:
        for line in f:
            fields = line.split()
            if "-" in fields[0] and len(fields) >= 5 and ":" not in fields[0]:
                name = os.path.basename(fields[5]) if len(fields) > 5 else "[anon]"
                if name.startswith("memfd:") or name.startswith("SYSV"):
                    name = "[shared with the X server]"
            elif fields[0] == "Rss:":
                totals[name] += int(fields[1])
    return totals


def medians(paths):
    rows = [by_mapping(p) for p in paths]
    names = set().union(*rows)
    return {n: statistics.median(r.get(n, 0) for r in rows) for n in names}


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("smaps", nargs="+")
    p.add_argument("--against", nargs="*", default=[])
    p.add_argument("--top", type=int, default=40)
    a = p.parse_args()
    mine = medians(a.smaps)
    theirs = medians(a.against) if a.against else {}
    rows = sorted(set(mine) | set(theirs),
                  key=lambda n: -(mine.get(n, 0) - theirs.get(n, 0)))
    print("%-40s %9s %9s %9s" % ("mapping", "MB", "reference", "difference"))
    for n in rows[:a.top]:
        m, t = mine.get(n, 0) / 1024, theirs.get(n, 0) / 1024
        print("%-40s %9.2f %9.2f %+9.2f" % (n[:40], m, t, m - t))
    m, t = sum(mine.values()) / 1024, sum(theirs.values()) / 1024
    print("%-40s %9.2f %9.2f %+9.2f" % ("total", m, t, m - t))


if __name__ == "__main__":
    main()
