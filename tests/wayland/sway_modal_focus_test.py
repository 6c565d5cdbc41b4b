"""sway_modal_focus_test.py GAME VIRTUAL_INPUT [xwayland]: under sway, which brings whatever window
it focuses to the front and focuses whatever window is clicked, a click on the main window while
a modal is up leaves the modal in front of it with the focus, and the keyboard reaches the modal:
for the about dialog, the rules dialog and the box at the end of a game, natively or (with
"xwayland") on sway's X server. The modals lie within the main window, so a modal left behind it
is out of sight, and the game blocked by it looks frozen. sway runs as it comes, with its focus
following the pointer: the pointer moving from the modal onto the main window leaves the focus on
the modal too."""

import sys

from compositor import Sway, fail, poll, require, run, wait_for

# How long the game may take to give the focus back after the click.
PATIENCE = 10  # seconds


def from_help_menu(letter):
    def open_it(sway, title):
        # A key that comes while the game is still leaving a modal run is lost: Alt+A again
        # until the dialog is up.
        def opened():
            sway.send("key alt+a", "sleep 300", f"key {letter}")
            return poll(lambda: sway.window(title), 5)
        wait_for(f"the dialog {title!r} did not open", opened)
    return open_it


def by_ending_a_game(sway, title):
    # Fifteen tries from A1, down the first column and along the last row, end the game with
    # the box, lost or won on the way.
    sway.send("key " + " ".join(["Down"] * 9 + ["Right"] * 6))
    sway.wait_window(title, "no box came at the end of the game")


MODALS = (
    # name, title, how it opens, the key that closes it once it has the keyboard
    ("the about dialog", "A propos..", from_help_menu("a"), "alt+F4"),  # it has no button
    ("the rules dialog", "Comment Jouer ?", from_help_menu("c"), "Return"),
    ("the box at the end of a game", "Quorvale", by_ending_a_game, "Return"),
)


def inside(point, rect):
    x, y = point
    return (rect["x"] <= x < rect["x"] + rect["width"]
            and rect["y"] <= y < rect["y"] + rect["height"])


def in_front_with_focus(sway, title):
    """Whether the window titled title has the focus and is stacked above the main window."""
    order = [node["name"] for node in sway.windows()]
    modal = sway.window(title)
    return (modal is not None and modal["focused"] and "QUORVALE" in order
            and order.index(title) > order.index("QUORVALE"))


def main(game, virtual_input, xwayland=False):
    require("sway", "swaymsg", "setpriv")
    how = "through Xwayland" if xwayland else "natively"
    with Sway(game, virtual_input, xwayland=xwayland, focus_follows_mouse=True) as sway:
        sway.start_input()
        sway.start_game()
        sway.wait_window("QUORVALE", "the main window did not appear")
        for name, title, open_it, key in MODALS:
            wait_for(f"the main window did not have the focus before {name} opened",
                     lambda: sway.window("QUORVALE")["focused"])
            open_it(sway, title)
            wait_for(f"{name} did not come up in front with the focus",
                     lambda: in_front_with_focus(sway, title))
            window = sway.window("QUORVALE")["rect"]
            modal = sway.window(title)["rect"]
            # A spot of the main window's own, near its lower left corner, off the modal.
            spot = (window["x"] + 15, window["y"] + window["height"] - 15)
            if not inside(spot, window) or inside(spot, modal):
                fail(f"no spot of the main window lies off {name}")
            middle = (modal["x"] + modal["width"] // 2, modal["y"] + modal["height"] // 2)
            for what, lines in (
                    ("the pointer moved from it onto the main window",
                     [f"move {middle[0]} {middle[1]}", "sleep 200", f"move {spot[0]} {spot[1]}"]),
                    ("a click on the main window", ["click"])):
                sway.send(*lines)
                if not poll(lambda: in_front_with_focus(sway, title), PATIENCE):
                    stack = ", ".join(
                        f"{node['name']!r}{' (focused)' if node['focused'] else ''}"
                        for node in sway.windows())
                    fail(f"{how}, after {what} {name} is not in front with the focus "
                         f"(sway's stack, from the bottom: {stack})")
            sway.send(f"key {key}")
            sway.wait_gone(title, f"{how}, {key} did not reach {name} after the click")
            if not sway.game_runs() or sway.window("QUORVALE") is None:
                fail(f"{how}, closing {name} after the click ended the game:\n"
                     f"{sway.game_output()}")
    print(f"ok: {how} under sway, the pointer onto the main window and a click on it left "
          "each modal in front with the keyboard")


if __name__ == "__main__":
    run(main, *sys.argv[1:3], xwayland=sys.argv[3:4] == ["xwayland"])
