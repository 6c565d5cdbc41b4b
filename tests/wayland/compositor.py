"""compositor.py: a headless Wayland compositor of a test's own, the game on it, and the tests'
input client (virtual_input) holding a pointer and a keyboard on its seat.

sway refuses to run as root: run as root, the compositor runs as the user nobody, in a runtime
folder of its own, and so does the game, as a player's game runs as the user of their desktop
(it talks to sway's control socket only if that is its own user's); the tools connect to it as
whoever runs the test. Everything a session started is ended when it closes, and the test fails
if any of it is left running."""

import glob
import json
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

PATIENCE = 60  # seconds, for any one thing the game or the compositor is to show
SCREEN = (1280, 1024)
# What runs a program as the user nobody.
UNPRIVILEGED = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]


class Skip(Exception):
    """The machine lacks what the test needs."""


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def poll(condition, patience):
    """Polls condition until it gives something true, for at most patience seconds."""
    end = time.monotonic() + patience
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    return None


def wait_for(what, condition, patience=PATIENCE):
    """As poll, and fails the test with what if nothing true came."""
    value = poll(condition, patience)
    if not value:
        fail(f"{what} (waited {patience} s)")
    return value


def run(main, *arguments, **keywords):
    """Runs a test's main; a machine that lacks what it needs reports it skipped (status 77)."""
    try:
        main(*arguments, **keywords)
    except Skip as reason:
        print(f"SKIP: {reason}")
        sys.exit(77)


def require(*programs):
    for program in programs:
        if shutil.which(program) is None:
            raise Skip(f"{program} is not installed")


class Session:
    """One compositor with one game; use as a context manager."""

    def __init__(self, game, virtual_input):
        self.game_path = game
        self.virtual_input_path = virtual_input
        self.folder = tempfile.mkdtemp(prefix="quorvale-wayland-")
        self.runtime = os.path.join(self.folder, "runtime")
        os.mkdir(self.runtime, 0o700)
        # The socket's name is the test's, whatever name the compositor chose for it.
        self.display = f"wl-quorvale-wayland-{os.getpid()}"
        self.processes = []
        self.game = None
        self.input = None
        self.game_log = os.path.join(self.folder, "game.log")
        self.compositor_log = os.path.join(self.folder, "compositor.log")

    # --- what each compositor does differently -------------------------------------------
    def compositor_command(self):
        raise NotImplementedError

    def compositor_environment(self):
        return {}

    def socket_made(self):
        """The path of the socket the compositor made, once it has."""
        raise NotImplementedError

    # --- the session ---------------------------------------------------------------------
    # Whether the compositor refuses to run as root.
    refuses_root = False

    def before_compositor(self, environment):
        """Starts what the compositor stands on, adding to its environment."""

    def __enter__(self):
        self.unprivileged = self.refuses_root and os.geteuid() == 0
        if self.unprivileged:
            os.chmod(self.folder, 0o755)
            os.chown(self.runtime, 65534, 65534)
        environment = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "DISPLAY", "SWAYSOCK", "WAYLAND_SOCKET"):
            environment.pop(name, None)
        environment.update(XDG_RUNTIME_DIR=self.runtime, HOME=self.folder)
        environment.update(self.compositor_environment())
        self.before_compositor(environment)
        command = self.compositor_command()
        if self.unprivileged:
            command = UNPRIVILEGED + command
        with open(self.compositor_log, "w") as log:
            self.compositor = subprocess.Popen(command, env=environment, stdout=log,
                                               stderr=subprocess.STDOUT, start_new_session=True)
        self.processes.append(self.compositor)
        socket = wait_for("the compositor made no socket", self.socket_made)
        link = os.path.join(self.runtime, self.display)
        if os.path.basename(socket) != self.display:
            os.symlink(os.path.basename(socket), link)
        self.environment = dict(os.environ)
        for name in ("DISPLAY", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "WAYLAND_SOCKET"):
            self.environment.pop(name, None)
        self.environment.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.display,
                                QT_QPA_PLATFORM="wayland")
        return self

    def __exit__(self, kind, value, traceback):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                    process.wait(10)
                except ProcessLookupError:
                    pass
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
        if os.environ.get("QUORVALE_WAYLAND_KEEP"):
            print(f"kept: {self.folder}")
        else:
            shutil.rmtree(self.folder, ignore_errors=True)
        return False

    def start_input(self):
        self.input = subprocess.Popen(
            [self.virtual_input_path, str(SCREEN[0]), str(SCREEN[1])], env=self.environment,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, start_new_session=True)
        self.processes.append(self.input)
        if self.input.stdout.readline().strip() != "ok":
            fail("the input client did not get its pointer and keyboard")

    def send(self, *lines):
        """Hands lines to the input client and waits until the compositor has taken them."""
        for line in lines:
            self.input.stdin.write(line + "\n")
        self.input.stdin.write("sync\n")
        self.input.stdin.flush()
        if self.input.stdout.readline().strip() != "ok":
            fail("the input client stopped")

    def start_game(self):
        command = [self.game_path]
        environment = self.environment
        if self.unprivileged:
            # The compositor's user may not reach the build folder (a root's home): the game
            # runs from a copy in the test's folder.
            copy = os.path.join(self.folder, os.path.basename(self.game_path))
            shutil.copy(self.game_path, copy)
            os.chmod(copy, 0o755)
            command = UNPRIVILEGED + [copy]
            environment = dict(environment, HOME=self.folder)
            environment.update(self.sanitizer_files_for_nobody(environment))
        with open(self.game_log, "w") as log:
            self.game = subprocess.Popen(command, env=environment, stdout=log,
                                         stderr=subprocess.STDOUT, start_new_session=True)
        self.processes.append(self.game)

    def sanitizer_files_for_nobody(self, environment):
        """The sanitizers' options with the files they name (suppressions, under a root's home
        in a sanitizer build) copied where the user nobody can read them: a sanitizer that
        cannot read its suppressions fails the game at its leak check, as it ends."""
        changed = {}
        for name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
            options = environment.get(name)
            if not options:
                continue
            kept = []
            for option in options.split(":"):
                key, _, value = option.partition("=")
                if key == "suppressions" and os.path.isfile(value):
                    copy = os.path.join(self.folder, f"{name.lower()}.supp")
                    shutil.copy(value, copy)
                    os.chmod(copy, 0o644)
                    option = f"{key}={copy}"
                kept.append(option)
            changed[name] = ":".join(kept)
        return changed

    def game_output(self):
        with open(self.game_log) as log:
            return log.read()

    def game_runs(self):
        return self.game.poll() is None

    def wait_game_end(self, patience=PATIENCE):
        wait_for("the game did not end", lambda: not self.game_runs(), patience)
        return self.game.returncode


class Sway(Session):
    """sway (wlroots) on its headless back end, with one 1280 x 1024 output. The game gets
    SWAYSOCK, as the programs sway starts do. With xwayland, sway has its X server too, and the
    game runs on it (Qt's X11 plug-in) instead of natively. The keyboard stays where it is
    while the pointer moves, unless focus_follows_mouse, sway's default, is asked for."""

    refuses_root = True

    def __init__(self, game, virtual_input, xwayland=False, focus_follows_mouse=False):
        if xwayland:
            require("Xwayland")
        super().__init__(game, virtual_input)
        self.xwayland = xwayland
        self.focus_follows_mouse = focus_follows_mouse

    def compositor_command(self):
        config = os.path.join(self.folder, "sway.config")
        with open(config, "w") as out:
            out.write(f"output HEADLESS-1 resolution {SCREEN[0]}x{SCREEN[1]} position 0 0\n"
                      f"focus_follows_mouse {'yes' if self.focus_follows_mouse else 'no'}\n"
                      f"xwayland {'enable' if self.xwayland else 'disable'}\n"
                      "default_border normal\n")
        os.chmod(config, 0o644)
        return ["sway", "--config", config]

    def __enter__(self):
        super().__enter__()
        self.environment["SWAYSOCK"] = self.swaysock
        if self.xwayland:
            try:
                self.environment.update(DISPLAY=self.x_display(), QT_QPA_PLATFORM="xcb")
            except BaseException:
                self.__exit__(None, None, None)
                raise
        return self

    def x_display(self):
        """The display of sway's X server, which sway names to the programs it starts alone."""
        answer = os.path.join(self.runtime, "display")
        self.swaymsg(f"exec printf %s \"$DISPLAY\" >{answer}")

        def named():
            if os.path.exists(answer):
                with open(answer) as text:
                    return text.read()
            return None
        return wait_for("sway named no X display", named)

    def compositor_environment(self):
        return {"WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1",
                "WLR_RENDERER": "pixman", "WLR_HEADLESS_OUTPUTS": "1"}

    def socket_made(self):
        sockets = [s for s in glob.glob(os.path.join(self.runtime, "wayland-*"))
                   if not s.endswith(".lock")]
        ipc = glob.glob(os.path.join(self.runtime, "sway-ipc.*.sock"))
        if sockets and ipc:
            self.swaysock = ipc[0]
            return sockets[0]
        return None

    def swaymsg(self, *arguments):
        result = subprocess.run(["swaymsg", "-s", self.swaysock, *arguments],
                                capture_output=True, text=True)
        if result.returncode != 0:
            fail(f"swaymsg {' '.join(arguments)}: {result.stdout}{result.stderr}")
        return result.stdout

    def tree(self):
        return json.loads(self.swaymsg("-r", "-t", "get_tree"))

    def windows(self):
        """The game's windows, as sway stacks them: tiled ones, then floating ones from the
        bottom up. Each is sway's node (name, rect, focused, ...)."""
        found = []

        def walk(node):
            for child in node.get("nodes", []):
                walk(child)
            for child in node.get("floating_nodes", []):
                walk(child)
            if node.get("pid") == self.game.pid:
                found.append(node)

        walk(self.tree())
        return found

    def window(self, title):
        for node in self.windows():
            if node.get("name") == title:
                return node
        return None

    def wait_window(self, title, what):
        return wait_for(f"{what}: no window titled {title!r}", lambda: self.window(title))

    def wait_gone(self, title, what, patience=20):
        wait_for(f"{what}: the window titled {title!r} is still there",
                 lambda: self.window(title) is None, patience)


class Weston(Session):
    """weston with its desktop shell, the compositor that leaves title bars to the programs.
    Its headless back end takes no input from outside, and it offers no virtual devices: it
    runs on its X11 back end instead, as one window filling a virtual X server of its own
    (Xvfb), which xdotool drives and xwd photographs. The desktop is black and has no panel,
    so the windows stand out."""

    def before_compositor(self, environment):
        with open(os.path.join(self.folder, "xvfb.log"), "w") as log:
            read, write = os.pipe()
            xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write), "-screen", "0",
                 f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp"],
                pass_fds=(write,), stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
            os.close(write)
        self.processes.append(xvfb)
        with os.fdopen(read) as answer:
            number = answer.readline().strip()
        if not number:
            fail("the virtual X server did not start")
        self.x_display = f":{number}"
        environment["DISPLAY"] = self.x_display

    def compositor_command(self):
        config = os.path.join(self.folder, "weston.ini")
        with open(config, "w") as out:
            out.write("[core]\nidle-time=0\n"
                      "[shell]\nbackground-color=0xff000000\npanel-position=none\n")
        return ["weston", "--backend=x11-backend.so", "--use-pixman",
                f"--width={SCREEN[0]}", f"--height={SCREEN[1]}", f"--socket={self.display}",
                f"--config={config}"]

    def socket_made(self):
        socket = os.path.join(self.runtime, self.display)
        # The shell's client is up once weston has started it.
        return socket if os.path.exists(socket) and self.shell_up() else None

    def shell_up(self):
        with open(self.compositor_log) as log:
            return "launching '" in log.read()

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=dict(os.environ, DISPLAY=self.x_display),
                       check=True)

    def screen(self):
        """The screen as rows of pixels, each 0xRRGGBB, read from xwd's picture."""
        picture = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, check=True,
                                 env=dict(os.environ, DISPLAY=self.x_display)).stdout
        header = struct.unpack(">25I", picture[:100])
        header_size, width, height = header[0], header[4], header[5]
        byte_order, bits_per_pixel, bytes_per_line, colours = (
            header[7], header[11], header[12], header[19])
        if bits_per_pixel != 32:
            fail(f"xwd gave {bits_per_pixel} bits a pixel")
        start = header_size + 12 * colours
        order = "<" if byte_order == 0 else ">"
        rows = []
        for y in range(height):
            line = picture[start + y * bytes_per_line:start + y * bytes_per_line + 4 * width]
            rows.append([v & 0xFFFFFF for v in struct.unpack(f"{order}{width}I", line)])
        return rows
