"""sway_close_key_test.py GAME VIRTUAL_INPUT: under sway, which binds nothing to Alt+F4, the key
reaches the game, and closes each of its windows once as its close box would: the about and
rules dialogs and the box at the end of a game close and the game goes on; the main window's
close ends the game with status 0. While a dialog is up, sway's own close of the main window
(its kill) is refused, as the main window takes no input then."""

import sys

from compositor import Sway, fail, poll, require, run, wait_for


def main(game, virtual_input):
    require("sway", "swaymsg", "setpriv")
    with Sway(game, virtual_input) as sway:
        sway.start_input()
        sway.start_game()
        sway.wait_window("QUORVALE", "the main window did not appear")

        for item, title, name in (("a", "A propos..", "the about dialog"),
                                  ("c", "Comment Jouer ?", "the rules dialog")):
            # A key that comes while the game is still leaving a modal run is lost: Alt+A
            # again until the dialog is up.
            def opened():
                sway.send("key alt+a", "sleep 300", f"key {item}")
                return poll(lambda: sway.window(title), 5)
            wait_for(f"{name} did not open", opened)
            # sway's own close of the main window, which the dialog blocks, is refused.
            sway.swaymsg('[title="^QUORVALE$"] kill')
            if poll(lambda: not sway.game_runs() or sway.window("QUORVALE") is None, 2):
                fail(f"sway's close of the main window under {name} closed it:\n"
                     f"{sway.game_output()}")
            if sway.window(title) is None:
                fail(f"sway's close of the main window took {name} away")
            sway.send("key alt+F4")
            sway.wait_gone(title, f"Alt+F4 left {name} on the screen")
            if not sway.game_runs():
                fail(f"Alt+F4 on {name} ended the game")
            if sway.window("QUORVALE") is None:
                fail(f"Alt+F4 on {name} closed the main window too")

        # Fifteen tries from A1, down the first column and along the last row, end the game
        # with a box, lost or won on the way.
        sway.swaymsg('[title="^QUORVALE$"] focus')
        sway.send("key " + " ".join(["Down"] * 9 + ["Right"] * 6))
        sway.wait_window("Quorvale", "no box came at the end of the game")
        sway.send("key alt+F4")
        sway.wait_gone("Quorvale", "Alt+F4 left the box on the screen")
        if not sway.game_runs() or sway.window("QUORVALE") is None:
            fail("Alt+F4 on the box closed the main window too")

        sway.send("key alt+F4")
        status = sway.wait_game_end()
        if status != 0:
            fail(f"the game ended with status {status}:\n{sway.game_output()}")
    print("ok: under sway Alt+F4 closed both dialogs and the box once each, then the game")


if __name__ == "__main__":
    run(main, *sys.argv[1:3])
