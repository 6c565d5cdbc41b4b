#!/usr/bin/env python3
# orca_speech_test.py: whole games played as a blind player plays them, with Orca listening:
# each turn must be spoken as its mark, where it was, its counts and the tries left, the fifteenth
# with the loss box; the history and the board read without playing; giving up, a new game and
# the loss's new game told; the win box and the dialogs with their texts; and the game must
# write nothing on standard error.
"""Usage: orca_speech_test.py GAME [--transcript FILE]

At the start the board must say what it is, and Up and Alt+Left on its first cell must say
"Bord." and make no turn. The first game then gives up, so the test knows where the five treasures are (read from the
board through AT-SPI, as a screen reader reads it), then plays fifteen tries with the keys: a
miss on a fresh cell, a hit on a revealed treasure, more misses, and the loss on the fifteenth.
Halfway, it walks the history with its keys and reads the board with Alt and the arrows, which
make no turn. The second game gives up too and finds the five treasures with the keys alone
(games whose treasures lie too far apart for fifteen tries are started over from the menu).
Each turn's utterances are compared with what the rules say the turn found. Then the rules and
about dialogs must be read out as they open, "c" alone must close the rules, Return on the
focused Initialiser must start a new game and say so, and a cell clicked twice must be spoken
twice. --transcript writes everything Orca said, from the game's start to its end, to FILE.
"""

import argparse
import importlib.util
import os
import re
import subprocess
import sys

import desktop
from expected_speech import (COLUMN_WORDS, EDGE, EMPTY, LOSS, START, TRIES, WIN, Game,
                             board_row, coordinates, give_up_words, history_line, history_values,
                             new_game_words, unplayed_line)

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
    # The board shows all its rows: a page takes the current cell to the first or last row.
    "Prior": lambda c, r: (c, 1),
    "Next": lambda c, r: (c, 10),
}

failures = []


def said(text):
    """A text as Orca's log shows it spoken: a sentence ending in a letter or digit gets a
    full stop (its pause)."""
    return text + "." if text[-1].isalnum() else text


class Wording:
    """What Orca says around the game's own texts, where Debian's releases differ: Debian 12's
    Orca (43) pauses after a window's title and after an alert's text, and says "push button";
    Debian 13's (48) pauses after neither, and says "button" (the name AT-SPI 2.56 gives the
    role). Debian 13's Orca also hears keys from the X server itself rather than through the
    game, so it may take a key that closes a box or dialog after the window has gone: it then
    finds the main window and its focused cell by itself, and leaves out the window's name or
    the cell; and it may read a dialog again as the menu that opened it closes, or as the key
    that closes it goes down."""

    def __init__(self, orca_major):
        self.recent = orca_major >= 48

    def frame(self, title):
        return f"{title} frame" if self.recent else f"{title} frame."

    def back_in_main_window(self, cell_read_as):
        """The ways Orca may speak the main window's return with its current cell."""
        named = [self.frame("QUORVALE")] + cell_read_as
        return [named, cell_read_as, named[:1]] if self.recent else [named]

    def back_in_main_window_ends(self, cell_read_as):
        """The utterances that may end the main window's return."""
        return {cell_read_as[-1], self.frame("QUORVALE")} if self.recent else {cell_read_as[-1]}

    def dialog_read(self, times):
        """Whether a dialog read `times` times as it opened is as Orca reads it."""
        return times >= 1 if self.recent else times == 1

    def dialog_names(self, name):
        """The ways a dialog's name may be said as it opens: once, or on Debian 13 twice."""
        return [[name], [name, name]] if self.recent else [[name]]

    def closing_reread(self, heard, reading):
        """What Orca said as a dialog closed, less its reading of the dialog again, which
        Debian 13's Orca may give as the key that closes it goes down."""
        return [u for u in heard if u != reading] if self.recent else heard

    def about_blurb(self, blurb):
        """How the about dialog's title, version and blurb are said: by themselves after its
        credit lines on Debian 12; on 13, after its name, twice, and without the credits."""
        return f"A propos.. dialog {blurb} {blurb}" if self.recent else blurb

    def alert_text(self, text):
        return text if self.recent else said(text)

    def button(self, name):
        return f"{name} button." if self.recent else f"{name} push button."


def orca_major_version():
    """Orca's major version: it prints "43.1" (Debian 12) or "Orca version 48.1, ..." (13)."""
    out = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
    found = re.search(r"(\d+)\.\d+", out)
    assert found, f"orca --version said {out!r}"
    return int(found.group(1))


words = None  # the Wording of the Orca at hand, set in main


def check(what, heard, expected):
    """Records a failure unless exactly the expected utterances were heard."""
    check_one_of(what, heard, [expected])


def check_one_of(what, heard, expected_ways):
    """Records a failure unless the utterances heard are exactly one of expected_ways."""
    status = "ok  " if heard in expected_ways else "FAIL"
    print(f"{status} {what}: heard {heard}", flush=True)
    if heard not in expected_ways:
        print(f"     expected {' or '.join(map(str, expected_ways))}", flush=True)
        failures.append(what)


# Orca's key echo, its default: each key's name said as the key goes down. It is Orca's word
# for the player's own key, not the game's speech, so the checks leave it out. Debian 12's Orca
# logs it with a space after the name ("return "), Debian 13's without.
ECHO_NAMES = {"alt": "left alt", "ctrl": "left control", "shift": "left shift",
              "Prior": "page up", "Next": "page down"}


def echoes(keys):
    """What Orca's key echo says of keys, xdotool names or chords ("alt+a", "Return")."""
    return {ECHO_NAMES.get(part, part.lower()) for chord in keys for part in chord.split("+")}


class Player:
    def __init__(self, session, board):
        self.session = session
        self.board = board
        self.at = (1, 1)  # the board's current cell when the game starts

    def act(self, do, last_utterance, timeout=60):
        """do(heard) does something and calls heard(), which returns once Orca has said
        last_utterance (or one of a set of them, or what a predicate accepts); returns what
        Orca said about it, once it has kept quiet a moment."""
        since = self.session.mark()
        if callable(last_utterance):
            ends, what = last_utterance, "what the test waited for"
        else:
            wanted = last_utterance if isinstance(last_utterance, set) else {last_utterance}
            ends, what = (lambda s: s in wanted), " or ".join(map(repr, wanted))
        do(lambda: self.session.wait_for_speech(
            ends, timeout, since=since, what=f"Orca did not say {what}"))
        return self.session.wait_quiet(quiet=1.0, since=since)

    def press(self, *keys, then):
        """Presses keys; the last is held until Orca has said `then`, so a key that closes a
        box is released only once the box has gone."""
        *first, last = keys

        def do(heard):
            self.session.keys(*first)
            self.session.key_held_while(last, heard)
        echoed = echoes(keys)
        return [u for u in self.act(do, then) if u.rstrip().lower() not in echoed]

    def click(self, cell, then):
        x, y = board_reader.centre(board_reader.cell(self.board, *cell))

        def do(heard):
            subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"],
                           env=self.session.env, check=True)
            heard()
        return self.act(do, then)

    def give_up(self):
        """Game > Abort, and the five cells it reveals, which it says."""
        heard = self.press("alt+g", "a", then=lambda s: s.startswith("Abandon. "))
        shown = board_reader.treasures_shown(self.board)
        assert len(shown) == 5, f"giving up showed {sorted(shown)}"
        check("giving up told on the board", heard[-2:],
              [said(self.cell_name()), give_up_words(shown)])
        return shown

    def new_game(self):
        """Game > Initialize, which says so on the board."""
        heard = self.press("alt+g", "i", then=new_game_words(self.at))
        check("a new game told on the board", heard[-2:],
              [said(EMPTY), new_game_words(self.at)])

    def cell_name(self):
        return board_reader.cell(self.board, *self.at).name

    def turn(self, game, how, to, what):
        """One turn on cell `to`, by keys or a click; checks what Orca said of it. A turn that
        ends in a box is spoken with the box, after its button."""
        mark, description, box = game.turn(to)
        self.at = to
        if box is None:
            heard = how(then=said(description))
            check(f"{what} on {coordinates(to)}", heard, [said(mark), said(description)])
        else:
            told = f"{mark}. {description}"
            heard = how(then=told)
            check(f"{what} on {coordinates(to)}, with its box", heard,
                  ["alert Quorvale.", words.alert_text(box), words.button("OK"), told])
        return mark, description, box

    def dismiss_box(self, what, cell_read_as):
        """Return on the box's OK: the main window back, the focus on the board's cell."""
        heard = self.press("Return", then=words.back_in_main_window_ends(cell_read_as))
        check_one_of(what, heard, words.back_in_main_window(cell_read_as))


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


def empty_steps(cell, treasures):
    """The cells one arrow key away from cell that hold no treasure (the edge holds the focus)."""
    steps = (MOVES[k](*cell) for k in ("Left", "Right", "Up", "Down"))
    return [to for to in steps if to != cell and to not in treasures]


def onward_steps(cell, treasures):
    """The empty cells beside cell from which a walk over empty cells can go on."""
    return [to for to in empty_steps(cell, treasures) if empty_steps(to, treasures)]


def lose(player, treasures):
    """Fifteen tries with the keys: a fresh miss, a hit, then misses to the loss."""
    game = Game(treasures)
    # First a miss on a cell no turn has marked, then straight to a treasure.
    first = next(k for k in ("Down", "Right", "Up", "Left", "End", "Home", "ctrl+End", "ctrl+Home")
                 if MOVES[k](*player.at) not in treasures and MOVES[k](*player.at) != player.at)
    keys = [first]
    at = MOVES[first](*player.at)
    # A treasure with an empty cell beside it, where the walk can go on: one whose other
    # neighbours are all treasures or the board's edge (A 1 between A 2 and B 1) has none.
    roomy = {t for t in treasures if onward_steps(t, treasures)}
    keys += path_to(at, roomy, avoid=treasures)
    for key in keys[1:]:
        at = MOVES[key](*at)
    assert len(keys) < 15, f"the nearest treasure is {len(keys)} tries away"
    # Then back and forth beside the treasure, on cells that hold none, to the fifteenth try.
    while len(keys) < 15:
        keys.append(next(k for k in ("Left", "Right", "Up", "Down")
                         if MOVES[k](*at) in onward_steps(at, treasures)))
        at = MOVES[keys[-1]](*at)
    marks = []
    for key in keys:
        to = MOVES[key](*player.at)
        mark, _, box = player.turn(game, lambda then, k=key: player.press(k, then=then), to,
                                   f"try {game.tries + 1} ({key})")
        marks.append(mark)
        if game.tries == 6:
            read_history(player, game)
            read_board(player, game, treasures)
    assert box == LOSS, "the fifteenth try did not lose"
    assert marks[0] == "0" and "TT" in marks, f"the tries found {marks}"
    # A new game, told on the board, the focus on the cell last played.
    player.dismiss_box("the loss box dismissed", [said(EMPTY), new_game_words(player.at)])


def read_history(player, game):
    """The history walked with its keys, from the board and back: no turn is made."""
    lines = game.lines
    values = [history_values(game.placement, cell) for cell in lines]
    last = len(lines)
    walk = [  # key, (line, column) read, what is told: the line, the column's word, the edge
        ("h", (last, 1), "line"), ("Up", (last - 1, 1), "line"), ("Right", (last - 1, 2), "word"),
        ("Right", (last - 1, 3), "word"), ("3", (3, 3), "line"), ("1", (1, 3), "line"),
        ("Up", (1, 3), "edge"), ("1", (11, 3), "line"), ("End", (last, 3), "line")]
    for key, (line, col), what in walk:
        if line <= last:
            name = said(values[line - 1][col - 1])
            told = {"line": lambda: history_line(line, game.placement, lines[line - 1]),
                    "word": lambda: said(COLUMN_WORDS[col - 1]),
                    "edge": lambda: EDGE}[what]()
        else:
            name, told = said(EMPTY), unplayed_line(line)
        check(f"the history: {key} reads line {line}, column {col}",
              player.press(key, then=told), [name, told])
    mark = game.marks[player.at]
    check("the history: Escape back to the board",
          player.press("Escape", then=said(game.words[player.at])),
          [said(mark), said(game.words[player.at])])


def read_board(player, game, revealed):
    """The board read with Alt and the arrows, around the current cell: no turn is made."""
    def shown(cell):
        return game.marks.get(cell) or ("TT" if cell in revealed else EMPTY)

    def described(cell):
        return said(game.words.get(cell, coordinates(cell)))
    col, row = player.at
    key = "alt+Up" if row > 1 else "alt+Down"
    at = MOVES[key.split("+")[1]](col, row)
    told = board_row(at[1], game.row_tried(at[1]))
    check(f"the board: {key} reads row {at[1]}", player.press(key, then=told),
          [said(shown(at)), told])
    key = "alt+Left" if col > 1 else "alt+Right"
    at = MOVES[key.split("+")[1]](*at)
    check(f"the board: {key} reads {coordinates(at)}", player.press(key, then=described(at)),
          [said(shown(at)), described(at)])


def route(start, treasures):
    """The shortest list of keys from start that passes over every treasure, each key a try."""
    targets = sorted(treasures)
    full = (1 << len(targets)) - 1
    frontier, seen = [(start, 0, [])], {(start, 0)}
    while frontier:
        cell, got, keys = frontier.pop(0)
        if got == full:
            return keys
        for key, move in MOVES.items():
            nxt = move(*cell)
            if nxt == cell:
                continue
            now = got | (1 << targets.index(nxt) if nxt in targets else 0)
            if (nxt, now) not in seen:
                seen.add((nxt, now))
                frontier.append((nxt, now, keys + [key]))
    raise AssertionError(f"no way from {start} over {targets}")


def win(player):
    """The five treasures found with the keys alone, the fifth with the win box. Giving up
    shows where they are; a game whose treasures take more than fifteen tries is started over."""
    for _ in range(20):
        treasures = player.give_up()
        keys = route(player.at, treasures)
        if len(keys) <= TRIES:
            break
        player.new_game()
    else:
        raise AssertionError("twenty games in a row could not be won in fifteen tries")
    game = Game(treasures)
    for key in keys:
        to = MOVES[key](*player.at)
        mark, _, box = player.turn(game, lambda then, k=key: player.press(k, then=then), to,
                                   f"try {game.tries + 1} ({key})")
    assert box == WIN, "the fifth treasure did not win"
    # Nothing is reset: the cell keeps its mark, and is read with its whole turn.
    player.dismiss_box("the win box dismissed", [said(mark), said(game.words[player.at])])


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
    heard = player.press("alt+a", "c", then=words.button("Close"))
    opened = [u for u in heard if u.startswith("Comment Jouer ? dialog ")]
    check("the rules dialog read as it opened", words.dialog_read(len(opened)), True)
    text = opened[0] if opened else ""
    where = [text.find(line.strip()) for line in RULES]
    check("the rules dialog's nine lines, in order", -1 not in where and where == sorted(where),
          True)
    check_one_of("c alone closing the rules",
                 player.press("c", then=words.back_in_main_window_ends(back)),
                 words.back_in_main_window(back))
    blurb = words.about_blurb(ABOUT)
    heard = player.press("alt+a", "a", then=blurb)
    check_one_of("the about dialog opened",
                 [u.split(" dialog ")[0] for u in heard if " dialog " in u],
                 words.dialog_names("A propos.."))
    check("the about dialog's title, version and blurb", blurb in heard, True)
    check_one_of("Alt+F4 closing the about dialog",
                 words.closing_reread(
                     player.press("alt+F4", then=words.back_in_main_window_ends(back)), blurb),
                 words.back_in_main_window(back))
    # Tab: the history, then Initialiser; Return presses it: a new game, an empty board.
    check("Tab to Initialiser",
          player.press("Tab", "Tab", then=words.button("Initialiser"))[-1],
          words.button("Initialiser"))
    check("Return on Initialiser, told on the board",
          player.press("Return", then=new_game_words(player.at))[-2:],
          [said(EMPTY), new_game_words(player.at)])
    check("the board after Return on Initialiser",
          {board_reader.cell(player.board, c, r).name for c in range(1, 11) for r in range(1, 11)},
          {EMPTY})


def pick_again(player):
    """The current cell clicked once, then again: each a try, each spoken."""
    game = Game(player.give_up())
    for n in (1, 2):
        player.turn(game, lambda then: player.click(player.at, then=then), player.at,
                    f"click {n} on the current cell")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--transcript")
    args = parser.parse_args()
    missing = [] if importlib.util.find_spec("pyatspi") else [
        "pyatspi: the AT-SPI client library (package python3-pyatspi)"]
    desktop.require_session(missing)
    global board_reader, words
    import board_reader
    words = Wording(orca_major_version())

    with desktop.Desktop("orca") as session:
        session.start_orca()
        since_start = session.mark()
        session.start_game([args.game])
        os.environ.update(session.env)  # the AT-SPI client below talks to this desktop's bus
        board = board_reader.grid(board_reader.game_application(), 10, 10)
        player = Player(session, board)
        session.wait_for_speech(lambda s: s == START, 60, since=since_start,
                                what="Orca did not read the board's first cell")
        check("the game's start", session.wait_quiet(since=since_start),
              [words.frame("QUORVALE"), said(EMPTY), START])
        # At the edge a key towards the outside moves nothing and spends no try, and says so.
        for key in ("Up", "alt+Left"):
            check(f"{key} at the edge", player.press(key, then=EDGE), [said(EMPTY), EDGE])

        lose(player, player.give_up())
        win(player)
        dialogs_and_buttons(player)
        pick_again(player)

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
