#!/usr/bin/env python3
"""Start-up of the game beside AisleRiot's solitaire (`sol`, Debian package aisleriot), each start
on an Xvfb server of its own, the two started in turn: process start to its first window mapped on the screen,
and the resident memory then; for the game also the resident memory once the first round is
dealt on the table, against the solitaire's in its own dealt game. Prints medians and the ratios
with their targets.

    bench/sim/startup_side_by_side.py [--runs N] [--binary build/bin/valdrime] [--sol PATH]

Needs Xvfb (package xvfb). Without the solitaire the game's own figures are printed alone. Each
program runs with a throwaway home and data folder made once for the whole run, so that every
start but the first one finds its files in place."""

import argparse
import ctypes
import ctypes.util
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19

TARGETS = {  # the game's figure over the solitaire's, at most
    "time to the first window": 0.6,
    "resident memory at the first window": 0.6,
    "resident memory after the first deal": 0.75,
}


class MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong),
                ("window", ctypes.c_ulong), ("override_redirect", ctypes.c_int)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", MapEvent), ("pad", ctypes.c_long * 24)]


class Screen:
    """An Xvfb server of our own, and a connection to it that hears every top-level window
    being mapped."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                sys.exit("Xvfb did not start")
            number += chunk
        os.close(read)
        self.display = ":" + number.decode().strip()
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
        self.x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.connection = self.x.XOpenDisplay(self.display.encode())
        if not self.connection:
            sys.exit("cannot open the Xvfb display " + self.display)
        root = self.x.XDefaultRootWindow(self.connection)
        self.x.XSelectInput(self.connection, root, SUBSTRUCTURE_NOTIFY_MASK)
        self.x.XFlush(self.connection)
        self.fd = self.x.XConnectionNumber(self.connection)

    def wait_for_window(self, deadline):
        """The time at which the next top-level window (not a menu or tooltip) is mapped."""
        event = Event()
        while time.monotonic() < deadline:
            while self.x.XPending(self.connection):
                self.x.XNextEvent(self.connection, ctypes.byref(event))
                if event.type == MAP_NOTIFY and not event.xmap.override_redirect:
                    return time.monotonic_ns()
            select.select([self.fd], [], [], 0.05)
        return None

    def close(self):
        self.x.XCloseDisplay(self.connection)
        self.server.terminate()
        self.server.wait()


def resident_kb(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def start(command, env, keep_running=False, settle=0):
    """Starts the command on a new Xvfb server and waits for its first window: (ms to it,
    resident kB then, resident kB `settle` seconds later, process, server). A server of its own
    for every start: what one client leaves in a server changes what the next one loads."""
    screen = Screen()
    env = dict(env, DISPLAY=screen.display)
    started = time.monotonic_ns()
    process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
    mapped = screen.wait_for_window(time.monotonic() + 30)
    rss = resident_kb(process.pid)
    if mapped is None:
        process.kill()
        process.wait()
        screen.close()
        sys.exit("%s showed no window" % command[0])
    settled = rss
    if settle:
        time.sleep(settle)
        settled = resident_kb(process.pid)
    if not keep_running:
        stop(process)
        screen.close()
    return (mapped - started) / 1e6, rss, settled, process, screen


def stop(process):
    process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def start_game(binary, env):
    """The game to its first window, then on to its first deal, which it reports itself."""
    env = dict(env, VALDRIME_BENCH_FIRST_DEAL="1")
    ms, rss, _, process, screen = start([binary], env, keep_running=True)
    try:
        out, _ = process.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        stop(process)
        out = ""
    screen.close()
    deal = None
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 2 and parts[0] == "first-deal-rss-kb":
            deal = int(parts[1])
    if deal is None or deal < 0:
        sys.exit("the game reported no first deal (exit %d)" % process.returncode)
    return ms, rss, deal


def line(what, ours, theirs, unit):
    if theirs is None:
        print("%-38s Valdrime %8.1f %s" % (what, ours, unit))
        return
    ratio = ours / theirs
    target = TARGETS[what]
    print("%-38s Valdrime %8.1f %s, solitaire %8.1f %s: %.2f x (target <= %.2f)"
          % (what, ours, unit, theirs, unit, ratio, target))


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--runs", type=int, default=11)
    p.add_argument("--binary", default=os.path.join(root, "build", "bin", "valdrime"))
    p.add_argument("--sol", default=shutil.which("sol") or "/usr/games/sol")
    a = p.parse_args()
    if not shutil.which("Xvfb"):
        sys.exit("Xvfb is not installed (package xvfb)")
    sol = a.sol if os.access(a.sol, os.X_OK) else None
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, HOME=home, QT_QPA_PLATFORM="xcb",
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"),
                   XDG_CACHE_HOME=os.path.join(home, "cache"),
                   VALDRIME_DATA_DIR=os.path.join(home, "data", "Valdrime"))
        env.pop("WAYLAND_DISPLAY", None)
        # One start of each first: the game makes its database, the solitaire its settings.
        start_game(a.binary, env)
        if sol:
            start([sol], env)
        ours, theirs = [], []
        for i in range(a.runs):
            # In turn, the order swapped every other round.
            pair = [lambda: ours.append(start_game(a.binary, env))]
            if sol:
                pair.append(lambda: theirs.append(start([sol], env, settle=1.0)[:3]))
            for run in (pair if i % 2 == 0 else pair[::-1]):
                run()
    median = lambda rows, k: statistics.median(r[k] for r in rows)
    print("start-up under Xvfb, medians of %d starts each, in turn%s"
          % (a.runs, "" if sol else " (the solitaire is not installed)"))
    if sol:
        print("the solitaire's resident memory: %.1f MB at its first window, %.1f MB a second "
              "later in its dealt game (the figure both memory ratios take)"
              % (median(theirs, 1) / 1024, median(theirs, 2) / 1024))
    line("time to the first window", median(ours, 0), median(theirs, 0) if sol else None, "ms")
    line("resident memory at the first window", median(ours, 1) / 1024,
         median(theirs, 2) / 1024 if sol else None, "MB")
    line("resident memory after the first deal", median(ours, 2) / 1024,
         median(theirs, 2) / 1024 if sol else None, "MB")


if __name__ == "__main__":
    main()
