#!/usr/bin/env python3
"""startup_compare.py: the game's start-up against a bare Qt window, interleaved, on X11.

Usage: tools/startup_compare.py [--runs N] [--repeats N] [--display :N] [--no-build]
                                [--game PATH] [--floor PATH]

Builds the game as tools/play.sh does (preset play) and the bare window and the timer (bench/
startup, preset default), unless --no-build. Then starts a private X server (no window manager)
and a private session bus, and launches the floor and the game in turn, one warm-up round and
N measured rounds (the order swapped every round), each timed from its start to its window's
map and sampled for memory a second later. Prints for each repeat and for all of them together
the medians and the game's ratios to the floor: map time, private (anonymous) memory and PSS.
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FIGURES = [("map_ms", "map ms", 1.0), ("anon_kb", "private MB", 1024.0), ("pss_kb", "PSS MB", 1024.0)]


def build():
    def run(*args):
        subprocess.run(args, cwd=ROOT, check=True, stdout=subprocess.DEVNULL)

    run("bash", "tools/setup.sh", "play", "tests")
    run("cmake", "--preset", "play")
    run("cmake", "--build", "--preset", "play")
    run("cmake", "--preset", "default")
    run("cmake", "--build", "--preset", "default", "--target", "quorvale_bare_window",
        "quorvale_map_timer")


def start_x(display, scratch):
    """A private X server; on the display asked for, else on the first free one."""
    read_end, write_end = os.pipe()
    args = ["Xvfb"] + ([display] if display else []) + [
        "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset", "-displayfd", str(write_end)]
    server = subprocess.Popen(args, pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                              stderr=open(os.path.join(scratch, "xvfb.log"), "w"),
                              start_new_session=True)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    if not number:
        sys.exit(f"startup_compare: Xvfb did not start (see {scratch}/xvfb.log)")
    return server, ":" + number


def start_bus(env, scratch):
    """A private session bus, as a desktop session has (the screen-reader bridge asks it)."""
    if shutil.which("dbus-daemon") is None:
        return None, None
    read_end, write_end = os.pipe()
    bus = subprocess.Popen(
        ["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={write_end}",
         f"--address=unix:path={scratch}/bus"],
        pass_fds=(write_end,), env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        start_new_session=True)
    os.close(write_end)
    with os.fdopen(read_end) as addresses:
        return bus, addresses.readline().strip()


def launch(timer, program, env, log):
    out = subprocess.run([timer, "--log", log, "--", program], env=env, stdout=subprocess.PIPE,
                         text=True)
    if out.returncode != 0:
        return None
    return {key: float(value) for key, value in (f.split("=") for f in out.stdout.split())}


def medians(samples):
    return {key: statistics.median(s[key] for s in samples) for key, _, _ in FIGURES}


def report(title, floor, game):
    print(f"\n{title}: medians of {len(game)} launches each, and the game's ratio to the floor")
    f, g = medians(floor), medians(game)
    for key, name, scale in FIGURES:
        print(f"  {name:<11} floor {f[key] / scale:7.1f}   game {g[key] / scale:7.1f}   "
              f"x {g[key] / f[key]:.3f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--repeats", type=int, default=2)
    parser.add_argument("--display", help="X display to start, e.g. :65 (default: a free one)")
    parser.add_argument("--no-build", action="store_true")
    parser.add_argument("--game", default=os.path.join(ROOT, "build/play/src/app/quorvale"))
    parser.add_argument("--floor",
                        default=os.path.join(ROOT, "build/default/bench/startup/quorvale_bare_window"))
    args = parser.parse_args()
    if not args.no_build:
        build()
    timer = os.path.join(ROOT, "build/default/bench/startup/quorvale_map_timer")

    scratch = tempfile.mkdtemp(prefix="quorvale-startup-")
    os.chmod(scratch, 0o700)
    started = []
    try:
        server, display = start_x(args.display, scratch)
        started.append(server)
        # The same fresh home, runtime folder and language for both programs.
        env = {k: v for k, v in os.environ.items()
               if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS",
                            "AT_SPI_BUS_ADDRESS", "XDG_CONFIG_HOME", "XDG_CACHE_HOME")}
        env.update(DISPLAY=display, HOME=scratch, XDG_RUNTIME_DIR=scratch, LANG="C.UTF-8",
                   LC_ALL="C.UTF-8")
        bus, address = start_bus(env, scratch)
        if bus:
            started.append(bus)
            env["DBUS_SESSION_BUS_ADDRESS"] = address
        print(f"floor {args.floor}\ngame  {args.game}\non {display}, {args.runs} runs x "
              f"{args.repeats} repeats")
        programs = {"floor": args.floor, "game": args.game}
        every = {"floor": [], "game": []}
        for repeat in range(args.repeats):
            samples = {"floor": [], "game": []}
            for round_ in range(args.runs + 1):
                order = ["floor", "game"] if round_ % 2 == 0 else ["game", "floor"]
                for name in order:
                    sample = launch(timer, programs[name], env,
                                    os.path.join(scratch, f"{name}.log"))
                    if sample is None:
                        sys.exit(f"startup_compare: {name} mapped no window "
                                 f"(see {scratch}/{name}.log)")
                    if round_ > 0:  # the first round warms the caches up
                        samples[name].append(sample)
                    time.sleep(0.3)
            report(f"repeat {repeat + 1}", samples["floor"], samples["game"])
            for name in every:
                every[name] += samples[name]
        if args.repeats > 1:
            report("all repeats", every["floor"], every["game"])
    finally:
        for process in reversed(started):
            process.send_signal(signal.SIGTERM)
            process.wait()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
