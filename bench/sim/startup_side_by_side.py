#!/usr/bin/env python3
"""Start-up and memory of the game beside AisleRiot's solitaire (`sol`, Debian package aisleriot)
and beside a bare maximised Qt Widgets window (build/bench/fenetre_nue, the floor), on one desktop
kept for the whole run, the three programs started in turn. Prints one line per figure: medians,
their spread and the ratio to the solitaire's with its target.

    bench/sim/startup_side_by_side.py [--runs N] [--binary build/bin/valdrime] [--sol PATH]
                                      [--floor build/bench/fenetre_nue] [--smaps DIR]

The desktop is what a player has had running for a while: one Xvfb server at 1920 x 1080 (kept
with -noreset), a session bus and the openbox window manager, started once for the run. Each
program is started once unmeasured first (the game makes its database, the solitaire is
maximised by the window manager and closed through it, so that it stores its window state as a
player who maximised it once has it; and whatever a first client pays on a new server, such as
GTK's OpenGL probe, is paid there). Then, per start:
  - start-up: process start to its top-level window mapped on the screen;
  - memory settled: resident memory 3 s after that (the solitaire has dealt its game, the game
    shows its player-selection panel, the floor its empty window);
  - memory in a game, for the game: the pointer moved over the first tile and clicked, as a
    player does; resident memory 3 s after the window's title names the player (the game has
    begun). The solitaire is in its dealt game from its first window on, so its settled figure,
    also 3 s into its game, is its figure in a game.

Needs Xvfb, openbox, xdotool, wmctrl and dbus-daemon (packages xvfb, openbox, xdotool, wmctrl,
dbus). Each
program runs with a throwaway home and data folder made once for the whole run."""

import argparse
import ctypes
import ctypes.util
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
SETTLE = 3.0  # seconds after the window maps, or after the game begins

TARGETS = {  # the game's figure over the solitaire's, at most
    "start": 0.6,
    "settled": 0.85,
    "game": 0.9,
}


class MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong),
                ("window", ctypes.c_ulong), ("override_redirect", ctypes.c_int)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", MapEvent), ("pad", ctypes.c_long * 24)]


def read_line(fd):
    """One line a child writes on a pipe as it starts (its display, its bus address)."""
    data = b""
    while not data.endswith(b"\n"):
        chunk = os.read(fd, 256)
        if not chunk:
            return None
        data += chunk
    os.close(fd)
    return data.decode().strip()


def spawn_reporting(command, env, flag):
    """Starts a server that writes where it listens on the descriptor the option `flag` names
    ("-displayfd" takes it as the next argument, "--print-address=" joined)."""
    read, write = os.pipe()
    given = [flag + str(write)] if flag.endswith("=") else [flag, str(write)]
    process = subprocess.Popen(command + given, env=env, pass_fds=(write,),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    answer = read_line(read)
    if not answer:
        sys.exit("%s did not start" % command[0])
    return process, answer


def children_of(pid):
    """The processes whose parent is `pid` (the services a session bus started)."""
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open("/proc/%s/stat" % entry) as f:
                    if int(f.read().rsplit(")", 1)[1].split()[1]) == pid:
                        found.append(int(entry))
            except (OSError, IndexError, ValueError):
                pass
    return found


class Desktop:
    """One X server kept alive for the whole run, with a session bus and a window manager, and a
    connection to it that hears every top-level window being mapped."""

    def __init__(self, env):
        self.server, number = spawn_reporting(
            ["Xvfb", "-noreset", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"], env,
            "-displayfd")
        self.display = ":" + number
        self.bus, address = spawn_reporting(
            ["dbus-daemon", "--session", "--nofork"], env, "--print-address=")
        self.env = dict(env, DISPLAY=self.display, DBUS_SESSION_BUS_ADDRESS=address)
        self.manager = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.connect()
        deadline = time.monotonic() + 10
        while subprocess.run(["wmctrl", "-m"], env=self.env, capture_output=True).returncode:
            if time.monotonic() > deadline:
                sys.exit("openbox did not start")
            time.sleep(0.05)

    def connect(self):
        x = self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
        x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.connection = x.XOpenDisplay(self.display.encode())
        if not self.connection:
            sys.exit("cannot open the Xvfb display " + self.display)
        x.XSelectInput(self.connection, x.XDefaultRootWindow(self.connection),
                       SUBSTRUCTURE_NOTIFY_MASK)
        x.XFlush(self.connection)
        self.fd = x.XConnectionNumber(self.connection)

    def forget_events(self):
        event = Event()
        while self.x.XPending(self.connection):
            self.x.XNextEvent(self.connection, ctypes.byref(event))

    def wait_for_window(self, deadline):
        """The time at which the next top-level window (not a menu or tooltip) is mapped: under
        the window manager, the frame it puts round the program's window."""
        event = Event()
        while time.monotonic() < deadline:
            while self.x.XPending(self.connection):
                self.x.XNextEvent(self.connection, ctypes.byref(event))
                if event.type == MAP_NOTIFY and not event.xmap.override_redirect:
                    return time.monotonic_ns()
            select.select([self.fd], [], [], 0.05)
        return None

    def tool(self, *command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True).stdout

    def window_of(self, pid):
        """The visible top-level window of the process, and its geometry (x, y, width, height)."""
        ids = self.tool("xdotool", "search", "--onlyvisible", "--pid", str(pid)).split()
        if not ids:
            sys.exit("no visible window of process %d was found" % pid)
        shell = dict(line.split("=", 1) for line in
                     self.tool("xdotool", "getwindowgeometry", "--shell", ids[-1]).split())
        return ids[-1], tuple(int(shell[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def close(self):
        self.x.XCloseDisplay(self.connection)
        services = children_of(self.bus.pid)
        for process in (self.manager, self.bus):
            stop(process)
        for pid in services:
            try:
                os.kill(pid, signal.SIGTERM)
            except OSError:
                pass
        stop(self.server)


def resident_kb(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def shared_with_server_kb(pid):
    """The resident part of the memory the process shares with the X server: Qt's window backing
    store (MIT-SHM), which the figures count in the program, while GTK draws into pixmaps that
    the server holds. Said beside the figures, not taken out of them."""
    total, shared = 0, False
    try:
        with open("/proc/%d/smaps" % pid) as f:
            for line in f:
                fields = line.split()
                if "-" in fields[0] and len(fields) >= 5:
                    name = fields[5] if len(fields) > 5 else ""
                    shared = name.startswith(("/memfd:", "/dev/shm/", "/SYSV"))
                elif shared and fields[0] == "Rss:":
                    total += int(fields[1])
    except OSError:
        pass
    return total


def stop(process):
    process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def sleep_until(ns):
    time.sleep(max(0.0, (ns - time.monotonic_ns()) / 1e9))


def start_game(desktop, window, geometry):
    """Moves the pointer over the first tile, clicks it, and returns the time the window's title
    names the player. With one profile its tile is at the middle of the table canvas, which
    spans the content below the menu bar (about 20 px) from x 96 to 290 px from the right edge."""
    x, y, width, height = geometry
    tile = (x + (width - 194) // 2, y + height // 2 + 10)
    desktop.tool("xdotool", "mousemove", str(tile[0]), str(tile[1]))
    time.sleep(0.2)
    desktop.tool("xdotool", "click", "1")
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline:
        if "[" in desktop.tool("xdotool", "getwindowname", window):
            return time.monotonic_ns()
        time.sleep(0.02)
    sys.exit("the click on the first tile started no game")


SMAPS_DIR = None  # --smaps: where each measured process's mappings are copied


def keep_smaps(pid, name, moment):
    """A copy of /proc/PID/smaps at the moment measured, for bench/sim/memoire_par_projection.py."""
    if not SMAPS_DIR:
        return
    count = len([f for f in os.listdir(SMAPS_DIR) if f.startswith(name + "-" + moment)])
    try:
        shutil.copyfile("/proc/%d/smaps" % pid,
                        os.path.join(SMAPS_DIR, "%s-%s-%02d.smaps" % (name, moment, count)))
    except OSError:
        pass


def run(desktop, command, in_game=False):
    """One start: {start ms, settled kB, game kB (the game only), size}, the program stopped
    afterwards."""
    name = os.path.basename(command[0])
    desktop.forget_events()
    started = time.monotonic_ns()
    process = subprocess.Popen(command, env=desktop.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        mapped = desktop.wait_for_window(time.monotonic() + 30)
        if mapped is None:
            sys.exit("%s showed no window" % command[0])
        sleep_until(mapped + SETTLE * 1e9)
        row = {"start": (mapped - started) / 1e6, "settled": resident_kb(process.pid),
               "shared": shared_with_server_kb(process.pid)}
        keep_smaps(process.pid, name, "settled")
        window, row["size"] = desktop.window_of(process.pid)
        if in_game:
            sleep_until(start_game(desktop, window, row["size"]) + SETTLE * 1e9)
            row["game"] = resident_kb(process.pid)
            keep_smaps(process.pid, name, "game")
        return row
    finally:
        stop(process)


def first_sol(desktop, sol):
    """The solitaire's unmeasured first start: maximised through the window manager and closed
    through it, so that it stores its window state and opens maximised from then on."""
    process = subprocess.Popen([sol], env=desktop.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    if desktop.wait_for_window(time.monotonic() + 30) is None:
        sys.exit("the solitaire showed no window")
    time.sleep(1)
    window, _ = desktop.window_of(process.pid)
    desktop.tool("wmctrl", "-i", "-r", window, "-b", "add,maximized_vert,maximized_horz")
    time.sleep(0.5)
    desktop.tool("wmctrl", "-i", "-c", window)
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        stop(process)


def machine():
    model = "unknown processor"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    return "nproc %d, %s, load average %s" % (os.cpu_count(), model,
                                              " ".join(open("/proc/loadavg").read().split()[:3]))


def median(rows, key, scale=1.0):
    return statistics.median(r[key] for r in rows) / scale


def spread(rows, key, scale=1.0):
    values = [r[key] / scale for r in rows]
    return "%.1f-%.1f" % (min(values), max(values))


def figure(label, key, unit, scale, ours, theirs):
    """One line: the game's median and spread, the solitaire's, their ratio (with the spread of
    the ratio round by round) and the target."""
    mine = median(ours, key, scale)
    text = "%-30s Valdrime %6.1f %s [%s]" % (label, mine, unit, spread(ours, key, scale))
    if not theirs:
        return text
    key_theirs = "settled" if key == "game" else key
    sols = median(theirs, key_theirs, scale)
    rounds = [a[key] / b[key_theirs] for a, b in zip(ours, theirs)]
    ratio = mine / sols
    return "%s, solitaire %6.1f %s [%s]: %.2f x [%.2f-%.2f] (target <= %.2f) %s" % (
        text, sols, unit, spread(theirs, key_theirs, scale), ratio, min(rounds), max(rounds),
        TARGETS[key], "holds" if ratio <= TARGETS[key] else "NOT MET")


def floor_line(floor, theirs):
    start, settled = median(floor, "start"), median(floor, "settled", 1024)
    text = "%-30s start %.1f ms [%s], memory settled %.1f MB [%s]" % (
        "floor: a bare Qt window", start, spread(floor, "start"), settled,
        spread(floor, "settled", 1024))
    if theirs:
        text += " (%.2f x and %.2f x the solitaire's)" % (
            start / median(theirs, "start"), settled / median(theirs, "settled", 1024))
    return text


def shared_line(rows):
    """The memory shared with the X server, settled, of each program measured."""
    names = {"game": "Valdrime", "sol": "solitaire", "floor": "bare window"}
    return "of which shared with the X server (the window's pixels): " + ", ".join(
        "%s %.1f MB" % (names[k], median(v, "shared", 1024)) for k, v in rows.items() if v)


def sizes(rows):
    return "x".join(str(v) for v in rows[-1]["size"][2:]) if rows and rows[-1]["size"] else "?"


def measure(desktop, a, sol, floor):
    """Every program once unmeasured, then `runs` rounds in turn, the order turned every round."""
    programs = [("game", lambda: run(desktop, [a.binary], in_game=True))]
    if sol:
        programs.append(("sol", lambda: run(desktop, [sol])))
    if floor:
        programs.append(("floor", lambda: run(desktop, [floor])))
    for name, start in programs:
        first_sol(desktop, sol) if name == "sol" else start()
    rows = {name: [] for name, _ in programs}
    for i in range(a.runs):
        for name, start in programs[i % len(programs):] + programs[:i % len(programs)]:
            rows[name].append(start())
    return rows


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--runs", type=int, default=11)
    p.add_argument("--binary", default=os.path.join(root, "build", "bin", "valdrime"))
    p.add_argument("--sol", default=shutil.which("sol") or "/usr/games/sol")
    p.add_argument("--floor", default=os.path.join(root, "build", "bench", "fenetre_nue"))
    p.add_argument("--smaps", metavar="DIR",
                   help="copy each measured process's /proc/PID/smaps into DIR")
    a = p.parse_args()
    global SMAPS_DIR
    if a.smaps:
        os.makedirs(a.smaps, exist_ok=True)
        SMAPS_DIR = a.smaps
    for tool in ("Xvfb", "openbox", "xdotool", "wmctrl", "dbus-daemon"):
        if not shutil.which(tool):
            sys.exit("%s is not installed (packages xvfb, openbox, xdotool, wmctrl, dbus)" % tool)
    sol = a.sol if os.access(a.sol, os.X_OK) else None
    floor = a.floor if os.access(a.floor, os.X_OK) else None
    before = machine()
    with tempfile.TemporaryDirectory() as home:
        run_dir = os.path.join(home, "run")
        os.mkdir(run_dir, 0o700)
        env = dict(os.environ, HOME=home, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=run_dir,
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"),
                   XDG_CACHE_HOME=os.path.join(home, "cache"),
                   VALDRIME_DATA_DIR=os.path.join(home, "data", "Valdrime"))
        for name in ("WAYLAND_DISPLAY", "DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
            env.pop(name, None)
        desktop = Desktop(env)
        try:
            rows = measure(desktop, a, sol, floor)
        finally:
            desktop.close()
    ours, theirs, bare = rows["game"], rows.get("sol"), rows.get("floor")
    print("machine: %s (at the start; %s at the end)" % (before, machine().split("average ")[1]))
    print("one Xvfb 1920x1080 kept alive, openbox, a session bus; medians of %d starts each, in "
          "turn, [spread]%s" % (a.runs, "" if sol else "; the solitaire is not installed"))
    print("settled: 3 s after the window maps; in a game: 3 s after the game begins (the "
          "solitaire's is its settled figure, 3 s into the game it deals at its first window)")
    print("windows: Valdrime %s, solitaire %s, bare window %s" % (
        sizes(ours), sizes(theirs) if sol else "-", sizes(bare) if floor else "-"))
    print(figure("start-up to the first window", "start", "ms", 1.0, ours, theirs))
    print(figure("memory, first window settled", "settled", "MB", 1024, ours, theirs))
    print(figure("memory in a game", "game", "MB", 1024, ours, theirs))
    if floor:
        print(floor_line(bare, theirs))
    else:
        print("floor: not measured (%s is not built)" % a.floor)
    print(shared_line(rows))


if __name__ == "__main__":
    main()
