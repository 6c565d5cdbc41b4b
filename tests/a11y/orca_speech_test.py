#!/usr/bin/env python3
# orca_speech_test.py: two whole games played as a blind player plays them, with Orca listening:
# each turn must be spoken as its mark then its history line, the loss box on the fifteenth try,
# the win box and the dialogs with their texts, and the game must write nothing on standard error.
"""Usage: orca_speech_test.py GAME [--transcript FILE]

The first game gives up at once, so the test knows where the five treasures are (read from the
board through AT-SPI, as a screen reader reads it), then plays fifteen tries with the keys: a
miss on a fresh cell, a hit on a revealed treasure, more misses, and the loss on the fifteenth.
The second game gives up too and clicks the five treasures: four hits, then the win. Each turn's
utterances are compared with what the rules say the turn found. Then the rules and about
dialogs must be read out as they open, "c" alone must close the rules, and Return on the
focused Initialiser must start a new game. --transcript writes everything Orca said, from the
game's start to its end, to FILE.
"""

import argparse
import importlib.util
import os
import subprocess
import sys

import desktop
from expected_speech import EMPTY, LOSS, WIN, Game, coordinates

# Imported once inside the test's own D-Bus session (see main): the AT-SPI client connects to
# the accessibility bus of the session it starts in.
board_reader = None

# The keys that move the board's current cell, and where each takes it from (col, row).
MOVES = {
    "Right": lambda c, r: (min(c + 1, 10), r),
    "Left": lambda c, r: (max(c - 1, 1), r),
    "Down": lambda c, r: (c, min(r + 1, 10)),
    "Up": lambda c, r: (c, max(r - 1, 1)),
    "Home": lambda c, r: (1, r),
    "End": lambda c, r: (10, r),
    "ctrl+Home": lambda c, r: (1, 1),
    "ctrl+End": lambda c, r: (10, 10),
}

failures = []


def said(text):
    """A text as Orca's log shows it spoken: a sentence ending in a letter or digit gets a
    full stop (its pause)."""
    return text + "." if text[-1].isalnum() else text


def check(what, heard, expected):
    """Records a failure unless exactly the expected utterances were heard."""
    status = "ok  " if heard == expected else "FAIL"
    print(f"{status} {what}: heard {heard}", flush=True)
    if heard != expected:
        print(f"     expected {expected}", flush=True)
        failures.append(what)


class Player:
    def __init__(self, session, board):
        self.session = session
        self.board = board
        self.at = (1, 1)  # the board's current cell when the game starts

    def act(self, do, last_utterance, timeout=60):
        """do(heard) does something and calls heard(), which returns once Orca has said
        last_utterance; returns what Orca said about it, once it has kept quiet a moment."""
        since = self.session.mark()
        do(lambda: self.session.wait_for_speech(
            lambda s: s == last_utterance, timeout, since=since,
            what=f"Orca did not say {last_utterance!r}"))
        return self.session.wait_quiet(quiet=1.0, since=since)

    def press(self, *keys, then):
        """Presses keys; the last is held until Orca has said `then`, so a key that closes a
        box is released only once the box has gone."""
        *first, last = keys

        def do(heard):
            self.session.keys(*first)
            self.session.key_held_while(last, heard)
        return self.act(do, then)

    def click(self, cell, then):
        x, y = board_reader.centre(board_reader.cell(self.board, *cell))

        def do(heard):
            subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"],
                           env=self.session.env, check=True)
            heard()
        return self.act(do, then)

    def give_up(self):
        """Game > Abort, and the five cells it reveals."""
        heard = self.press("alt+g", "a", then=said(coordinates(self.at)))
        check("giving up, the focus back on the board", heard[-2:],
              [said(self.cell_name()), said(coordinates(self.at))])
        shown = board_reader.treasures_shown(self.board)
        assert len(shown) == 5, f"giving up showed {sorted(shown)}"
        return shown

    def cell_name(self):
        return board_reader.cell(self.board, *self.at).name

    def turn(self, game, how, to, what):
        """One turn on cell `to`, by keys or a click; checks what Orca said of it. A turn that
        ends in a box is spoken as the box; the turn's cell is read once the box is gone."""
        mark, description, box = game.turn(to)
        self.at = to
        if box is None:
            heard = how(then=said(description))
            check(f"{what} on {coordinates(to)}", heard, [said(mark), said(description)])
        else:
            heard = how(then="OK push button.")
            check(f"{what} on {coordinates(to)}, its box", heard,
                  ["alert Quorvale.", said(box), "OK push button."])
        return mark, description, box

    def dismiss_box(self, what, cell_read_as):
        """Return on the box's OK: the main window back, the focus on the board's cell."""
        heard = self.press("Return", then=cell_read_as[-1])
        check(what, heard, ["QUORVALE frame."] + cell_read_as)


def path_to(start, targets, avoid):
    """The shortest list of keys from start to one of targets, passing over no cell of avoid."""
    frontier, seen = [(start, [])], {start}
    while frontier:
        cell, keys = frontier.pop(0)
        if cell in targets:
            return keys
        for key, move in MOVES.items():
            nxt = move(*cell)
            if nxt not in seen and (nxt not in avoid or nxt in targets):
                seen.add(nxt)
                frontier.append((nxt, keys + [key]))
    raise AssertionError(f"no way from {start} to {targets}")


def lose(player, treasures):
    """Fifteen tries with the keys: a fresh miss, a hit, then misses to the loss."""
    game = Game(treasures)
    # First a miss on a cell no turn has marked, then straight to a treasure.
    first = next(k for k in ("Down", "Right", "End", "ctrl+End")
                 if MOVES[k](*player.at) not in treasures)
    keys = [first]
    at = MOVES[first](*player.at)
    keys += path_to(at, treasures, avoid=treasures)
    for key in keys[1:]:
        at = MOVES[key](*at)
    assert len(keys) < 15, f"the nearest treasure is {len(keys)} tries away"
    # Then back and forth beside the treasure, on cells that hold none, to the fifteenth try.
    while len(keys) < 15:
        keys.append(next(k for k in ("Left", "Right", "Up", "Down")
                         if MOVES[k](*at) not in treasures and MOVES[k](*at) != at))
        at = MOVES[keys[-1]](*at)
    marks = []
    for key in keys:
        to = MOVES[key](*player.at)
        mark, _, box = player.turn(game, lambda then, k=key: player.press(k, then=then), to,
                                   f"try {game.tries + 1} ({key})")
        marks.append(mark)
    assert box == LOSS, "the fifteenth try did not lose"
    assert marks[0] == "0" and "TT" in marks, f"the tries found {marks}"
    # A new game: the board is empty, the focus on the cell last played.
    player.dismiss_box("the loss box dismissed", [said(EMPTY), said(coordinates(player.at))])


def win(player, treasures):
    """Four hits with the mouse, then the fifth treasure: the win box."""
    game = Game(treasures)
    order = sorted(treasures, key=lambda cell: cell == player.at)  # the current cell last
    for cell in order:
        mark, description, box = player.turn(
            game, lambda then, c=cell: player.click(c, then=then), cell, f"click {game.tries + 1}")
    assert box == WIN, "the fifth treasure did not win"
    # Nothing is reset: the cell keeps its mark, and is read with its turn.
    player.dismiss_box("the win box dismissed", [said(mark), said(description)])


RULES = [
    "L'ordinateur dispose 5 trésors cachés dans les cellules de la  grille carrée 10 x 10.",
    "Il ne peut y avoir qu'un seul trésor par cellule. ",
    "Le nombre max d'essais étant fixé à  15,",
    "le joueur doit retrouver les 5 trésors en faisant le moindre essais possibles. ",
    "Chaque fois que le joueur clique sur une cellule de la grille aux trésors, ",
    'la cellule cliquée affiche "TT" si elle contient un trésor ou affiche "0" sinon.',
    "L'ordinateur indique, dans la grille de droite les",
    "coordonnées de la cellule cliquée ainsi que le nombre de trésors se trouvant",
    "au nord, au sud, à l'ouest et à l'est de celle-ci.",
]
ABOUT = ("Quorvale, Version 1.0. Quorvale est le jeu de stratégie qu'il vous faut pour "
         "développer votre capacité mentale sans aucune peine. Jouez-en, et vous serai "
         "transformé sans nulle doute...")


def dialogs_and_buttons(player):
    """The rules and about dialogs read out as they open, "c" alone closing the rules, and
    Return pressing the focused Initialiser."""
    played = board_reader.cell(player.board, *player.at)
    back = [said(played.name), said(played.description)]  # the current cell, as Orca reads it
    heard = player.press("alt+a", "c", then="Close push button.")
    opened = [u for u in heard if u.startswith("Comment Jouer ? dialog ")]
    check("the rules dialog opened", len(opened), 1)
    text = opened[0] if opened else ""
    where = [text.find(line.strip()) for line in RULES]
    check("the rules dialog's nine lines, in order", -1 not in where and where == sorted(where),
          True)
    check("c alone closing the rules", player.press("c", then=back[-1]),
          ["QUORVALE frame."] + back)
    heard = player.press("alt+a", "a", then=ABOUT)
    check("the about dialog opened",
          [u.split(" dialog ")[0] for u in heard if " dialog " in u], ["A propos.."])
    check("the about dialog's title, version and blurb", heard[-1], ABOUT)
    check("Alt+F4 closing the about dialog", player.press("alt+F4", then=back[-1]),
          ["QUORVALE frame."] + back)
    # Tab: the history, then Initialiser; Return presses it: a new game, an empty board.
    check("Tab to Initialiser", player.press("Tab", "Tab", then="Initialiser push button.")[-1],
          "Initialiser push button.")
    player.session.keys("Return")
    desktop.wait_until(lambda: not board_reader.treasures_shown(player.board), 30,
                       "Return on Initialiser did not start a new game")
    check("the board after Return on Initialiser",
          {board_reader.cell(player.board, c, r).name for c in range(1, 11) for r in range(1, 11)},
          {EMPTY})


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--transcript")
    args = parser.parse_args()
    missing = [] if importlib.util.find_spec("pyatspi") else [
        "pyatspi: the AT-SPI client library (package python3-pyatspi)"]
    desktop.require_session(missing)
    global board_reader
    import board_reader

    with desktop.Desktop("orca") as session:
        session.start_orca()
        since_start = session.mark()
        session.start_game([args.game])
        os.environ.update(session.env)  # the AT-SPI client below talks to this desktop's bus
        board = board_reader.grid(board_reader.game_application(), 10, 10)
        player = Player(session, board)
        session.wait_for_speech(lambda s: s == "A 1.", 60, since=since_start,
                                what="Orca did not read the board's first cell")
        check("the game's start", session.wait_quiet(since=since_start),
              ["QUORVALE frame.", said(EMPTY), "A 1."])

        lose(player, player.give_up())
        win(player, player.give_up())
        dialogs_and_buttons(player)

        player.press("alt+g", then="Initialize.")
        exit_status = session.key_held_while("e", lambda: session.game.wait(30))
        transcript = session.speech(since_start)
        stderr = session.game_stderr()

    if args.transcript:
        with open(args.transcript, "w", encoding="utf-8") as f:
            f.write("\n".join(transcript) + "\n")
    if exit_status != 0:
        failures.append(f"the game ended with status {exit_status}")
    if stderr:
        print("the game wrote on standard error:\n" + stderr)
        failures.append("standard error")
    if failures:
        print("FAILED: " + "; ".join(failures))
        return 1
    print("all spoken as designed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
