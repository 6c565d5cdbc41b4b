"""weston_title_bars_test.py GAME VIRTUAL_INPUT: under weston, which leaves title bars to the
programs, each of the game's windows has a title bar with a close box and nothing else. Qt's
own title bar had minimise and maximise boxes: a click on the minimise box hid the main window
for good (weston has no task bar to bring it back), and maximising a window that cannot grow
has ended the game with a protocol error; clicks there now do nothing. Each window's close
box closes it: the about and rules dialogs and the box at the end of a game go and the game
goes on, and the main window's ends the game with status 0. Alt+F4, which weston leaves to the
programs, closes the about dialog. (VIRTUAL_INPUT is not used: weston
has no virtual devices, and takes its input from its X11 back end.)"""

import sys
import time

from compositor import Weston, fail, poll, require, run, wait_for

# Where Qt's title bar (qt6-wayland 6.4's) puts its boxes, from the right edge of the window,
# at mid-height of its 30-pixel bar: close, maximise, minimise.
QT_MAXIMISE_FROM_RIGHT = 40
QT_MINIMISE_FROM_RIGHT = 63
BLACK = 0x000000


def brightness(pixel):
    """The sum of a pixel's three channels."""
    return (pixel >> 16) + ((pixel >> 8) & 255) + (pixel & 255)


def bars(rows, colour):
    """The game's title bars on the screen, each as (left, right, top), found by their close
    box: a cross in the bar's ink (far lighter or darker than the bar), 9 pixels wide, centred
    12 pixels in from the bar's right edge and 12 down from its top, with the bar's colour
    between its arms."""
    def ink(pixel):  # the ink, in smoothed lines: far from the bar's colour
        return abs(brightness(pixel) - brightness(colour)) > 120

    found = []
    for y in range(12, len(rows) - 12):
        row = rows[y]
        # Only where the bar's colour lies 4 pixels to the left (list.index finds it quickly).
        before = -1
        while True:
            try:
                before = row.index(colour, before + 1)
            except ValueError:
                break
            x = before + 4
            if x >= len(row) - 13 or not ink(row[x]) or row[x + 4] != colour:
                continue
            if not (ink(rows[y - 3][x - 3]) and ink(rows[y + 3][x + 3]) and
                    ink(rows[y - 3][x + 3]) and ink(rows[y + 3][x - 3]) and
                    rows[y - 4][x] == colour and rows[y + 4][x] == colour):
                continue
            top, right = y - 12, x + 12
            # The cross's smoothed edges make its centre a pixel or two wide: one bar each.
            if any(same((x, right, top), bar) for bar in found):
                continue
            left = x
            while left > 0 and rows[top + 2][left - 1] == colour:
                left -= 1
            found.append((left, right, top))
    return found


def same(bar, other):
    """Whether two bars found are one, within the width of the close box's smoothed centre."""
    return abs(bar[1] - other[1]) <= 2 and abs(bar[2] - other[2]) <= 2


def bare_between_title_and_close(rows, bar, colour):
    """Whether nothing is drawn on the bar between its title and its close box, where Qt's
    title bar draws its minimise and maximise boxes."""
    left, right, top = bar
    return all(rows[y][x] == colour
               for y in range(top + 3, top + 21) for x in range(right - 80, right - 27))


def main(game):
    require("weston", "Xvfb", "xdotool", "xwd")
    with Weston(game, None) as weston:
        weston.start_game()

        # The main window alone on the black desktop: its top row is its title bar.
        def main_window_drawn():
            rows = weston.screen()
            for y, row in enumerate(rows):
                xs = [x for x, pixel in enumerate(row) if pixel != BLACK]
                if len(xs) > 300:
                    return rows, (xs[0], xs[-1], y)
            return None
        rows, (left, right, top) = wait_for("the main window did not appear", main_window_drawn)
        time.sleep(1)  # its first frames
        rows = weston.screen()
        colour = rows[top + 2][right - 60]
        found = bars(rows, colour)
        if len(found) != 1 or not same(found[0], (left, right, top)):
            fail(f"no title bar of the game's at the top of the main window: {found}")
        main_bar = found[0]

        def click(x, y):
            weston.xdotool("mousemove", str(x), str(y), "click", "1")

        def screen():
            # weston draws the pointer into its pictures: out of the way first.
            weston.xdotool("mousemove", "0", "0")
            time.sleep(0.3)
            return weston.screen()

        def still_up(what):
            time.sleep(2)
            if not weston.game_runs():
                fail(f"{what} ended the game with status {weston.game.returncode}:\n"
                     f"{weston.game_output()}")
            if not any(same(main_bar, bar) for bar in bars(weston.screen(), colour)):
                fail(f"{what} took the main window off the screen")

        click(right - QT_MAXIMISE_FROM_RIGHT, top + 15)
        still_up("a click where Qt's title bar has its maximise box")
        click(right - QT_MINIMISE_FROM_RIGHT, top + 15)
        still_up("a click where Qt's title bar has its minimise box")
        if not bare_between_title_and_close(screen(), main_bar, colour):
            fail("the main window's title bar has more than its title and close box")

        def other_bar():
            others = [b for b in bars(weston.screen(), colour) if not same(b, main_bar)]
            return others[0] if others else None

        def close_by_its_box(bar, name):
            if not bare_between_title_and_close(screen(), bar, colour):
                fail(f"the title bar of {name} has more than its title and close box")
            click(bar[1] - 13, bar[2] + 12)
            wait_for(f"the close box left {name} on the screen",
                     lambda: other_bar() is None, 20)
            still_up(f"the close box of {name}")

        def open_dialog(item, name):
            # A key that comes while the game is still leaving a modal run is lost: Alt+A
            # again until the dialog is up.
            def opened():
                click(left + 300, top + 12)  # its title bar: the main window takes the keys
                weston.xdotool("key", "alt+a", "sleep", "0.5", "key", item)
                return poll(other_bar, 5)
            return wait_for(f"{name} did not open", opened)

        for item, name in (("a", "the about dialog"), ("c", "the rules dialog")):
            close_by_its_box(open_dialog(item, name), name)

        # weston binds nothing to Alt+F4: the key reaches the game, which closes the about
        # dialog (it has no button, and Escape leaves it).
        open_dialog("a", "the about dialog")
        weston.xdotool("key", "alt+F4")
        wait_for("Alt+F4 left the about dialog on the screen", lambda: other_bar() is None, 20)
        still_up("Alt+F4 on the about dialog")

        # Dragged by its bar, the main window moves with the pointer.
        weston.xdotool("mousemove", str(left + 300), str(top + 12), "mousedown", "1",
                       "mousemove", str(left + 340), str(top + 42), "sleep", "0.3",
                       "mousemove", str(left + 360), str(top + 62), "sleep", "0.3", "mouseup", "1")
        moved = (main_bar[0] + 60, main_bar[1] + 60, main_bar[2] + 50)
        wait_for("dragging its title bar did not move the main window",
                 lambda: any(same(moved, bar) for bar in bars(screen(), colour)), 20)
        main_bar, (left, right, top) = moved, moved

        # Fifteen tries from A1, down the first column and along the last row, end the game
        # with a box, lost or won on the way.
        click(left + 300, top + 12)
        weston.xdotool("key", "--delay", "150", *(["Down"] * 9 + ["Right"] * 6))
        close_by_its_box(wait_for("no box came at the end of the game", other_bar), "the box")

        click(right - 13, top + 12)
        status = weston.wait_game_end()
        if status != 0:
            fail(f"the game ended with status {status}:\n{weston.game_output()}")
    print("ok: under weston every window has a title bar with its close box alone, which "
          "closes it")


if __name__ == "__main__":
    run(main, sys.argv[1])
