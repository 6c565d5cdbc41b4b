# desktop.py: a private desktop for the screen-reader tests: its own D-Bus session, the
# accessibility bus, a virtual X server with a window manager, the game, and Orca, whose log
# tells what it would say.
"""A private desktop with a screen reader, for tests that play the game as a blind player.

Everything runs inside a D-Bus session of its own (`dbus-run-session`), so nothing of the
machine's own desktop is touched: `require_session()` re-runs the calling script inside one.

Orca writes what it would say to its debug file as lines `SPEECH OUTPUT: '...'`. Python
buffers a plain file, so the last utterances would only appear once more is written; the
debug file given to Orca is a pseudo-terminal instead, which Python writes line by line, and
a reader thread keeps every line as it comes (and copies it to a file for post-mortems).
Orca speaks through a speech server of the desktop's own, which makes no sound (speech_server).

A test must leave nothing running: whatever the session started, even what detached from it,
carries the session's folder in its environment or works in it, and once the session has
ended `require_session()` looks for such processes, ends them and fails the test.
"""

import os
import pty
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

import speech_server

SKIP = 77  # what ctest is told means "skipped" (SKIP_RETURN_CODE)

AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
PROGRAMS = {
    "dbus-run-session": "dbus (package dbus)",
    "dbus-send": "dbus (package dbus)",
    "Xvfb": "a virtual X server (package xvfb)",
    "openbox": "a window manager (package openbox)",
    "xdotool": "synthetic keys and pointer (package xdotool)",
}
SCREEN_READER = {"orca": "the screen reader (package orca)"}
_SESSION = "QUORVALE_A11Y_SESSION"  # the session's folder, set inside the session


def skip(why):
    print("SKIP: " + why, flush=True)
    sys.exit(SKIP)


def missing_programs(extra=(), screen_reader=True):
    """What this machine lacks to run the desktop, as readable lines; empty: nothing."""
    programs = dict(PROGRAMS, **(SCREEN_READER if screen_reader else {}))
    missing = [f"{name}: {what}" for name, what in programs.items() if not shutil.which(name)]
    if not os.access(AT_SPI_BUS_LAUNCHER, os.X_OK):
        missing.append(f"{AT_SPI_BUS_LAUNCHER}: the accessibility bus (package at-spi2-core)")
    missing.extend(extra)
    return missing


def require_session(extra_missing=(), screen_reader=True):
    """Skips when a needed program is missing; else makes sure this script runs inside a
    private D-Bus session: re-runs it inside one, and exits with its status once the session
    has ended and left nothing running (else fails)."""
    missing = missing_programs(extra_missing, screen_reader)
    if missing:
        skip("not installed: " + "; ".join(missing))
    if os.environ.get(_SESSION):
        return
    folder = tempfile.mkdtemp(prefix="quorvale-a11y-")
    env = dict(os.environ, **{_SESSION: folder})
    status = subprocess.run(["dbus-run-session", "--", sys.executable] + sys.argv,
                            env=env).returncode
    left = wait_until_gone(folder, 10)
    if left:
        print("FAILED: the session left these running (now ended):", flush=True)
        for pid, command in left:
            print(f"  {pid} {command}", flush=True)
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        status = status or 1
    try:
        os.rmdir(folder)  # empty unless logs were kept in it
    except OSError:
        pass
    sys.exit(status)


def session_processes(folder):
    """The processes of the session whose folder is `folder`, but this one: those that have
    it in their environment (what the session started, and what those started in turn, even
    if they left its process group) or work in it (a process may overwrite its environment
    with its name, but keeps its working folder); as (pid, command line)."""
    mark = f"{_SESSION}={folder}".encode()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as f:
                environment = f.read().split(b"\0")
            cwd = os.readlink(f"/proc/{entry}/cwd")
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                command = f.read().replace(b"\0", b" ").decode("utf-8", "replace").strip()
        except OSError:  # gone meanwhile, or not ours to read
            continue
        if mark in environment or cwd == folder or cwd.startswith(folder + "/"):
            found.append((int(entry), command))
    return found


def wait_until_gone(folder, timeout):
    """Gives what the session ended a moment to exit; returns what is still running."""
    deadline = time.monotonic() + timeout
    while (left := session_processes(folder)) and time.monotonic() < deadline:
        time.sleep(0.2)
    return left


def _displays():
    """The X display numbers this test may use: QUORVALE_A11Y_DISPLAYS="41-49" or "41"."""
    wanted = os.environ.get("QUORVALE_A11Y_DISPLAYS", "41-49")
    first, _, last = wanted.partition("-")
    return range(int(first), int(last or first) + 1)


class Desktop:
    """The running desktop. Use as a context manager: everything it started is ended, by
    process id, when the block is left."""

    def __init__(self, name):
        self.dir = tempfile.mkdtemp(prefix=f"{name}-", dir=os.environ.get(_SESSION))
        self.home = os.path.join(self.dir, "home")
        runtime = os.path.join(self.dir, "runtime")
        for d in (self.home, runtime):
            os.makedirs(d, mode=0o700)
        # A fresh home: Orca and the toolkit start from their default settings.
        self.env = dict(os.environ)
        for var in ("QT_QPA_PLATFORM", "QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
                    "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS", "NO_AT_BRIDGE"):
            self.env.pop(var, None)
        self.env.update(HOME=self.home, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_DATA_HOME=os.path.join(self.home, ".local/share"),
                        XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
                        LANG="C.UTF-8", LC_ALL="C.UTF-8")
        self.processes = []  # (name, Popen), in the order started
        self.orca_lines = []
        self._orca_seen = threading.Condition()
        self.keep = os.environ.get("QUORVALE_A11Y_KEEP") == "1"

    # --- starting -------------------------------------------------------------------------

    def _spawn(self, name, argv, **kw):
        log = open(os.path.join(self.dir, name + ".log"), "wb")
        p = subprocess.Popen(argv, env=kw.pop("env", self.env), stdout=log,
                             stderr=kw.pop("stderr", subprocess.STDOUT), stdin=subprocess.DEVNULL,
                             start_new_session=True, cwd=self.dir, **kw)
        self.processes.append((name, p))
        return p

    def log_path(self, name):
        return os.path.join(self.dir, name + ".log")

    def __enter__(self):
        try:
            self._start_bus()
            self._start_x()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _start_bus(self):
        # Started before the X server, so it publishes its address on the session bus only;
        # Qt then switches its bridge on only if a screen reader asks for it, as on a desktop.
        self._spawn("at-spi-bus", [AT_SPI_BUS_LAUNCHER, "--launch-immediately"])
        wait_until(lambda: self._bus_ready(), 15, "the accessibility bus did not come up")

    def _bus_ready(self):
        # Asks who owns the name rather than calling it: a call would have D-Bus start a
        # second launcher of its own.
        r = subprocess.run(["dbus-send", "--session", "--print-reply",
                            "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                           env=self.env, capture_output=True, text=True)
        return r.returncode == 0 and "boolean true" in r.stdout

    def _start_x(self):
        for number in _displays():
            display = f":{number}"
            if os.path.exists(f"/tmp/.X{number}-lock"):
                continue
            p = self._spawn("xvfb", ["Xvfb", display, "-screen", "0", "1280x1024x24",
                                     "-nolisten", "tcp", "-noreset", "-r"])
            self.env["DISPLAY"] = display
            try:
                wait_until(lambda: p.poll() is not None or self._x_ready(), 15, "Xvfb hangs")
            except TimeoutError:
                p.poll() is None and p.kill()
                continue
            if p.poll() is None:
                break
            self.processes.remove(("xvfb", p))
        else:
            raise RuntimeError(f"no free X display among {list(_displays())}")
        self._spawn("openbox", ["openbox", "--sm-disable"])
        wait_until(self._wm_ready, 15, "openbox did not take the screen")

    def _x_ready(self):
        return subprocess.run(["xdotool", "getdisplaygeometry"], env=self.env,
                              capture_output=True).returncode == 0

    def _wm_ready(self):
        r = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                           capture_output=True, text=True) if shutil.which("xprop") else None
        if r is None:
            time.sleep(1)  # no xprop: give the window manager a moment
            return True
        return "window id" in r.stdout

    def enable_accessibility(self):
        """Says on the session bus that assistive technology is wanted, as a screen reader does
        when it starts: programs started from now on switch their accessibility on."""
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                        "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"],
                       env=self.env, check=True, capture_output=True)

    def start_orca(self, timeout=60):
        """Starts Orca with its default settings and waits until it says it is on."""
        master, slave = pty.openpty()
        tty.setraw(slave)  # no echo, no "\r\n"
        self._start_speech_server()
        prefs = os.path.join(self.dir, "orca-prefs")
        os.makedirs(prefs)
        self._orca_file = open(self.log_path("orca-debug"), "w", encoding="utf-8")
        # Held open for Orca's life: with no slave open, reading the master fails at once.
        self._orca_slave = slave
        threading.Thread(target=self._read_orca, args=(master,), daemon=True).start()
        for _ in range(5):
            # Orca refuses to start while another Orca of the same user runs anywhere on the
            # machine; wait for one a neighbouring test may still be closing.
            wait_until(lambda: not _other_orcas(), 240,
                       "another Orca of this user is running on this machine (Orca refuses to "
                       "start twice): " + " ".join(map(str, _other_orcas())))
            # Never --replace: it kills every Orca of this user on the machine.
            orca = self._spawn("orca", ["orca", "-u", prefs, "--debug-file", os.ttyname(slave)])
            try:
                wait_until(lambda: orca.poll() is not None or "Screen reader on." in self.speech(),
                           timeout, "")
            except TimeoutError:
                break  # reported below, with what Orca said
            if orca.poll() is None or "Another screen reader" not in self._orca_output():
                break
            # A neighbour's Orca started at the same moment, and each saw the other: try
            # again after a while of our own, so that one of the two goes first.
            self.processes.remove(("orca", orca))
            time.sleep(random.uniform(1, 6))
        if "Screen reader on." not in self.speech():
            raise TimeoutError(f"Orca did not say it was on within {timeout} s; it said: "
                               f"{self.speech()[-20:]}; it wrote: {self._orca_output()[-600:]}")

    def _orca_output(self):
        with open(self.log_path("orca"), encoding="utf-8", errors="replace") as f:
            return f.read()

    def _start_speech_server(self):
        if not speech_server.installed():
            return  # Orca only logs what it says (which is what is read)
        argv, socket_path = speech_server.prepare(self.env["XDG_CONFIG_HOME"],
                                                  self.env["XDG_RUNTIME_DIR"],
                                                  os.path.join(self.dir, "speech-dispatcher-logs"))
        self.speech_server = self._spawn("speech-dispatcher", argv)
        wait_until(lambda: self.speech_server.poll() is not None
                   or speech_server.answers(socket_path), 30,
                   "speech-dispatcher did not open its socket")
        if self.speech_server.poll() is not None:
            raise RuntimeError("speech-dispatcher did not start; see "
                               + self.log_path("speech-dispatcher"))
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket_path

    def _read_orca(self, master):
        pending = b""
        while True:
            try:
                chunk = os.read(master, 65536)
            except OSError:
                chunk = b""
            if not chunk:
                break
            pending += chunk
            *lines, pending = pending.split(b"\n")
            with self._orca_seen:
                for raw in lines:
                    line = raw.decode("utf-8", "replace")
                    self.orca_lines.append(line)
                    self._orca_file.write(line + "\n")
                self._orca_file.flush()
                self._orca_seen.notify_all()
        os.close(master)

    def start_game(self, argv, window_title="QUORVALE", timeout=30, env=None):
        """Starts the game (with env in place of the desktop's environment, if given); its
        standard error goes to game-stderr.log."""
        self._game_stderr = open(self.log_path("game-stderr"), "wb")
        # The game runs in the desktop's folder: a path given from here must still find it.
        if os.sep in argv[0]:
            argv = [os.path.abspath(argv[0]), *argv[1:]]
        self.game = self._spawn("game", argv, stderr=self._game_stderr, env=env or self.env)
        self.game_window = wait_until(lambda: self._window(window_title), timeout,
                                      "the game's window did not appear")
        # Keys go to the active window: wait until the window manager has made it the game's.
        wait_until(lambda: self._active_window() == self.game_window, timeout,
                   "the game's window did not become active")
        return self.game

    def _active_window(self):
        r = subprocess.run(["xdotool", "getactivewindow"], env=self.env, capture_output=True,
                           text=True)
        return r.stdout.strip()

    def _window(self, title):
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.game.pid),
                            "--name", f"^{re.escape(title)}$"],
                           env=self.env, capture_output=True, text=True)
        ids = r.stdout.split()
        return ids[0] if ids else None

    def game_stderr(self):
        self._game_stderr.flush()
        with open(self.log_path("game-stderr"), encoding="utf-8", errors="replace") as f:
            return f.read()

    # --- playing and listening ------------------------------------------------------------

    # Keys are pressed as a person presses them, which matters while a screen reader listens:
    # Qt then holds each key event until the reader has seen it, posts it to its window once
    # the reader answers, and drops it unfreed if that window has gone in the meantime.

    def keys(self, *names, delay_ms=40):
        """Presses keys as the player would: xdotool names ("Down", "Return", "alt+a")."""
        for name in names:
            self.key_held_while(name, lambda: None)
            time.sleep(delay_ms / 1000)

    def key_held_while(self, name, action):
        """Presses key `name` (a chord like "alt+g" too), runs action with it held down and
        releases it; returns what action returned. Holding a key that closes a window until
        the window has gone keeps its release from going to it. (This X server repeats no
        key held down.)"""
        *modifiers, key = name.split("+")
        if modifiers:
            self._modifiers_down(modifiers)
        self._xdotool("keydown", key)
        try:
            return action()
        finally:
            self._xdotool("keyup", key, *reversed(modifiers))

    def _modifiers_down(self, modifiers):
        """The modifiers of a chord down, and, with Orca running, only once it has answered
        for them: a menu's Alt+letter acts at once, without waiting for the reader, so an Alt
        still held back would come after the menu has opened, and its release close it."""
        since = self.mark()
        self._xdotool("keydown", *modifiers)
        if getattr(self, "_orca_file", None) is None:
            return
        for modifier in modifiers:
            seen = _ORCA_DONE_WITH_PRESS.format(re.escape(_KEYSYMS.get(modifier, modifier)))
            self.wait_for_log(re.compile(seen).search, 30, since=since,
                              what=f"Orca did not see {modifier} pressed")
        time.sleep(0.2)  # Orca's answer on its way back to the game

    def _xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def speech(self, since=0):
        """What Orca has said since log line `since`: the utterances, in order."""
        with self._orca_seen:
            return utterances(self.orca_lines[since:])

    def mark(self):
        """A point in Orca's log; `speech(mark)` is what was said after it."""
        with self._orca_seen:
            return len(self.orca_lines)

    def wait_for_speech(self, predicate, timeout=30, what="Orca did not say it", since=0):
        """Waits until an utterance after log line `since` satisfies predicate; returns it."""
        deadline = time.monotonic() + timeout
        with self._orca_seen:
            while True:
                for said in utterances(self.orca_lines[since:]):
                    if predicate(said):
                        return said
                left = deadline - time.monotonic()
                if left <= 0:
                    raise TimeoutError(f"{what} within {timeout} s; it said: "
                                       f"{utterances(self.orca_lines[since:])[-20:]}")
                self._orca_seen.wait(left)

    def wait_for_log(self, predicate, timeout=30, what="Orca did not log it", since=0):
        """Waits until a line of Orca's log after line `since` satisfies predicate."""
        deadline = time.monotonic() + timeout
        with self._orca_seen:
            while not any(map(predicate, self.orca_lines[since:])):
                left = deadline - time.monotonic()
                if left <= 0:
                    raise TimeoutError(f"{what} within {timeout} s")
                self._orca_seen.wait(left)

    def wait_quiet(self, quiet=1.5, timeout=30, since=0):
        """Waits until Orca has written nothing for `quiet` seconds; returns what it said."""
        deadline = time.monotonic() + timeout
        with self._orca_seen:
            while time.monotonic() < deadline:
                count = len(self.orca_lines)
                self._orca_seen.wait(quiet)
                if len(self.orca_lines) == count:
                    break
        return self.speech(since)

    # --- ending ---------------------------------------------------------------------------

    def __exit__(self, *exc):
        # Orca would have gone on silently without it, or started the machine's own.
        server = getattr(self, "speech_server", None)
        server_died = server is not None and server.poll() is not None
        for name, p in reversed(self.processes):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    os.killpg(p.pid, signal.SIGKILL)
                    p.wait()
        if getattr(self, "_orca_slave", None) is not None:
            os.close(self._orca_slave)  # ends the reader
        failed = exc and exc[0] is not None or server_died
        if failed or self.keep:
            print(f"logs kept in {self.dir}", flush=True)
        else:
            shutil.rmtree(self.dir, ignore_errors=True)
        if server_died and not (exc and exc[0] is not None):
            raise RuntimeError(f"speech-dispatcher ended during the test, with status "
                               f"{server.returncode}; see {self.log_path('speech-dispatcher')}")
        return False


# Orca's log: each entry starts with a time stamp and may go on over more lines; an utterance
# is logged as SPEECH OUTPUT: 'text' followed by the voice it is said in. Debian 12's Orca (43)
# writes the voice straight after the closing quote, Debian 13's (48) after a space ("None"
# for an utterance said in no voice of its own).
_ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
_SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?(?:\{.*\}|ACSS.*|None)?", re.DOTALL)


# The line Orca logs once it has dealt with a key press, and the key names it logs for
# xdotool's modifier names.
_ORCA_DONE_WITH_PRESS = r"\^ PROCESS ATSPI_KEY_PRESSED_EVENT: '{}'"
_KEYSYMS = {"alt": "Alt_L", "ctrl": "Control_L", "shift": "Shift_L", "super": "Super_L"}


def utterances(lines):
    """The utterances in lines of Orca's log, in order."""
    entries = []
    for line in lines:
        start = _ENTRY.match(line)
        if start:
            entries.append(line[start.end():])
        elif entries:
            entries[-1] += "\n" + line
    return [m.group(1) for m in map(_SPOKEN.fullmatch, entries) if m]


def _other_orcas():
    r = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True,
                       text=True)
    return [int(p) for p in r.stdout.split()]


def wait_until(probe, timeout, what):
    """Polls probe until it returns something true; returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError(what)
        time.sleep(0.1)
