"""sway_border_csd_test.py GAME VIRTUAL_INPUT: sway draws the game's title bars, and may hand a
window's bar back to the program at any time ("border csd"). Qt's Wayland plug-in (6.4) then put
up its own bar, with minimise and maximise boxes on a window that cannot grow, and left the
window's content blank until something repainted it. Now the window goes without a bar there,
as a program that draws none does: it keeps its own size, and its content stays on the
screen."""

import subprocess
import sys
import time

from compositor import Sway, fail, poll, require, run

# The main window's own size, without any title bar.
MAIN_WINDOW = (649, 553)


def screen(sway):
    """The screen as rows of (r, g, b), read with grim."""
    picture = subprocess.run(["grim", "-t", "ppm", "-"], env=sway.environment,
                             capture_output=True, check=True).stdout
    # A binary PPM: "P6", width, height, the largest value, then the pixels.
    fields = picture.split(maxsplit=4)
    if fields[0] != b"P6" or fields[3] != b"255":
        fail(f"grim gave no 8-bit PPM picture: {fields[:4]}")
    width, height, pixels = int(fields[1]), int(fields[2]), fields[4]
    return [[tuple(pixels[3 * (y * width + x):3 * (y * width + x) + 3]) for x in range(width)]
            for y in range(height)]


def blank_share(rows, rect):
    """The share of the window's area that shows the desktop's colour (its top left corner's)."""
    desktop = rows[0][0]
    area = [rows[y][x] for y in range(rect["y"], rect["y"] + rect["height"])
            for x in range(rect["x"], rect["x"] + rect["width"])]
    return sum(pixel == desktop for pixel in area) / len(area)


def main(game, virtual_input):
    require("sway", "swaymsg", "setpriv", "grim")
    with Sway(game, virtual_input) as sway:
        sway.start_input()
        sway.start_game()
        sway.wait_window("QUORVALE", "the main window did not appear")
        if not poll(lambda: blank_share(screen(sway), sway.window("QUORVALE")["rect"]) < 0.05, 10):
            fail("the main window's content did not appear")

        sway.swaymsg('[title="^QUORVALE$"] border csd')
        # What a player sees after a second, with nothing done that repaints the window.
        time.sleep(1)
        rect = sway.window("QUORVALE")["rect"]
        if (rect["width"], rect["height"]) != MAIN_WINDOW:
            fail(f"with its bar handed back, the main window is {rect['width']} x "
                 f"{rect['height']}, not its own {MAIN_WINDOW[0]} x {MAIN_WINDOW[1]}: a title "
                 "bar of Qt's was put on it")
        share = blank_share(screen(sway), rect)
        if share >= 0.05:
            fail(f"with its bar handed back, {share:.0%} of the main window shows the desktop")
        if not sway.game_runs():
            fail(f"the game ended:\n{sway.game_output()}")
    print("ok: under sway, a bar handed back leaves the main window its size and its content")


if __name__ == "__main__":
    run(main, *sys.argv[1:3])
