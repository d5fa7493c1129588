#!/usr/bin/env bash
# Kills the game and the database routines at random moments and checks that nothing is lost:
#   1. first starts of the real program killed at a random moment: the folder holds no PList or
#      a whole one, and the next start (the real program again) leaves a whole one and nothing
#      else;
#   2. pairs of first starts at once: exactly one whole PList and nothing else;
#   3. writes (games, a setting, profiles added and deleted) killed at random moments, on one
#      database: every write acknowledged before a kill is there, checked with the key.
#
#   tests/core/fault-injection.sh [--build DIR] [--starts N] [--pairs N] [--writes N]
#                                 [--window MS]
#
# Defaults: build/, 100 killed first starts, 20 pairs, 200 killed write runs, kills within
# 600 ms of the start. Prints the figures; exits 1 on any unusable file or lost write.
set -euo pipefail

build=build
starts=100
pairs=20
writes=200
window=600
while [ $# -gt 0 ]; do
    case "$1" in
    --build) build=$2; shift 2 ;;
    --starts) starts=$2; shift 2 ;;
    --pairs) pairs=$2; shift 2 ;;
    --writes) writes=$2; shift 2 ;;
    --window) window=$2; shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--starts N] [--pairs N] [--writes N] [--window MS]" >&2
       exit 2 ;;
    esac
done

game=$(realpath "$build/bin/valdrime")
driver=$(realpath "$build/tests/pilote_base")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export VALDRIME_RESOURCES=${VALDRIME_RESOURCES:-$(realpath "$build/Resources")}
export VALDRIME_DATABASE_KEY=Kx7-fault-inject
failures=0

# Sleeps a random time from 0 to $1 ms.
nap() {
    local ms=$((RANDOM % ($1 + 1)))
    sleep "$((ms / 1000)).$(printf %03d $((ms % 1000)))"
}
fail() {
    echo "$1" >&2
    failures=$((failures + 1))
}

# Runs the game until its first frame is painted (it then quits by itself).
start_whole() { VALDRIME_BENCH_FIRST_PAINT=1 timeout 60 "$game" >/dev/null 2>&1; }

# The folder's state after a first start (see pilote_base etat).
state() { VALDRIME_DATA_DIR=$1 "$driver" etat "${@:2}"; }

# 1. First starts killed.
absent=0 whole=0
for i in $(seq "$starts"); do
    folder=$work/start$i/Valdrime
    VALDRIME_DATA_DIR=$folder "$game" >/dev/null 2>&1 &
    pid=$!
    nap "$window"
    kill -KILL $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    if ! s=$(state "$folder"); then
        fail "start $i, after the kill: $s"
        continue
    fi
    case "$s" in absent*) absent=$((absent + 1)) ;; *) whole=$((whole + 1)) ;; esac
    VALDRIME_DATA_DIR=$folder start_whole || true
    s=$(state "$folder" --propre) || fail "start $i, the next start: $s"
    rm -rf "$work/start$i"
done
echo "first starts killed: $starts; then no PList: $absent, a whole one: $whole;" \
    "unusable after the kill or after the next start: $failures"

# 2. Two first starts at once.
before=$failures
for i in $(seq "$pairs"); do
    folder=$work/pair$i/Valdrime
    VALDRIME_DATA_DIR=$folder start_whole &
    VALDRIME_DATA_DIR=$folder start_whole &
    wait || true
    s=$(state "$folder" --propre) || fail "pair $i: $s"
    rm -rf "$work/pair$i"
done
echo "pairs of first starts: $pairs; without exactly one whole PList: $((failures - before))"

# 3. Writes killed, on a database the game made.
folder=$work/writes/Valdrime
journal=$work/writes/journal
VALDRIME_DATA_DIR=$folder start_whole || true
for i in $(seq "$writes"); do
    VALDRIME_DATA_DIR=$folder "$driver" ecrire "$journal" "$i$RANDOM" &
    pid=$!
    nap 1500
    kill -KILL $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
done
echo "write runs killed: $writes"
VALDRIME_DATA_DIR=$folder "$driver" verifier "$journal" || fail "writes: something was lost"

[ "$failures" -eq 0 ] && echo "nothing lost" || echo "FAILURES: $failures"
[ "$failures" -eq 0 ]
