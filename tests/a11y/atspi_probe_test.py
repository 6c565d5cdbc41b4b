#!/usr/bin/env python3
# atspi_probe_test.py: the game read through the accessibility bus the way any screen reader
# reads it, without one running: the grids' cells, names, descriptions and table interface, the
# events that keep a client's copy fresh, the counts' captions, and a quiet standard error.
"""Usage: atspi_probe_test.py GAME

Faster than the Orca test and more precise about the bus: it checks what Qt's AT-SPI bridge
publishes, not how one screen reader words it.
"""

import argparse
import importlib.util
import sys
import time

import desktop
from expected_speech import EMPTY, ROW_LETTERS, START, Game, coordinates, counts

failures = []


def check(what, got, expected):
    if got != expected:
        print(f"FAIL {what}: got {got!r}, expected {expected!r}", flush=True)
        failures.append(what)
    else:
        print(f"ok   {what}", flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    args = parser.parse_args()
    missing = [] if importlib.util.find_spec("pyatspi") else [
        "pyatspi: the AT-SPI client library (package python3-pyatspi)"]
    desktop.require_session(missing, screen_reader=False)

    import os
    with desktop.Desktop("atspi") as session:
        # Without an accessibility bus, or with no session bus at all, the game says nothing.
        for what, env in (("no session bus", {k: v for k, v in session.env.items()
                                              if k != "DBUS_SESSION_BUS_ADDRESS"}),
                          ("a session bus, no screen reader", session.env)):
            session.start_game([args.game], env=env)
            session.keys("alt+g", "e")  # Game > Exit
            check(f"the game's exit status with {what}", session.game.wait(30), 0)
            check(f"the game's standard error with {what}", session.game_stderr(), "")
        session.enable_accessibility()
        session.start_game([args.game])
        os.environ.update(session.env)
        probe(session)
        session.keys("alt+g", "e")  # Game > Exit
        status = session.game.wait(30)
        stderr = session.game_stderr()
    check("the game's exit status", status, 0)
    check("the game's standard error", stderr, "")
    if failures:
        print("FAILED: " + "; ".join(failures))
        return 1
    return 0


def probe(session):
    import pyatspi
    from gi.repository import GLib

    import board_reader

    heard = []  # (event type, source role, source name) as a client receives them
    def listen(event):
        heard.append((event.type, event.source))
    for kind in ("object:property-change:accessible-name",
                 "object:property-change:accessible-description",
                 "object:state-changed:focused"):
        pyatspi.Registry.registerEventListener(listen, kind)

    def pump(until, timeout=30):
        deadline = time.monotonic() + timeout
        while not until() and time.monotonic() < deadline:
            GLib.MainContext.default().iteration(False) or time.sleep(0.01)
        return until()

    app = board_reader.game_application()
    board = board_reader.grid(app, 10, 10)
    history = board_reader.grid(app, 15, 6)

    # What the grids are: panels with a table of playing cells, the headers' texts as the rows'
    # and columns' descriptions, no header cells for Orca to speak before each cell, and cells
    # that name no table, which Orca would take for a table whatever its role.
    for name, grid, rows, cols in (("board", board, list(ROW_LETTERS),
                                    [str(c) for c in range(1, 11)]),
                                   ("history", history, [str(r) for r in range(1, 16)],
                                    ["Ligne", "COL", "Nord", "SUD", "EST", "Oues"])):
        table = grid.queryTable()
        check(f"the {name}'s role", grid.getRoleName(), "panel")
        check(f"the {name}'s row descriptions",
              [table.getRowDescription(r) for r in range(table.nRows)], rows)
        check(f"the {name}'s column descriptions",
              [table.getColumnDescription(c) for c in range(table.nColumns)], cols)
        check(f"the {name}'s header cells", (table.getRowHeader(0), table.getColumnHeader(0)),
              (None, None))
        index = table.getIndexAt(2, 3)
        check(f"the {name}'s cell (row 2, column 3) by its index",
              (table.getRowAtIndex(index), table.getColumnAtIndex(index),
               grid.getChildAtIndex(index) == table.getAccessibleAt(2, 3)), (2, 3, True))
        check(f"the table the {name}'s cells name",
              {table_named_by(table.getAccessibleAt(r, c))
               for r in range(table.nRows) for c in range(table.nColumns)}, {None})

    # Each is described by where it is; the first cell, where the board takes the focus,
    # says what the board is as well.
    check("the board's cells before any turn",
          [(c.name, c.description, c.getRoleName()) for c in
           (board_reader.cell(board, col, row) for row in range(1, 11) for col in range(1, 11))],
          [(EMPTY, START if (col, row) == (1, 1) else coordinates((col, row)), "table cell")
           for row in range(1, 11) for col in range(1, 11)])
    check("the history's first line before any turn",
          [(board_reader.cell(history, col, 1).name, board_reader.cell(history, col, 1).description)
           for col in range(1, 7)],
          [(EMPTY, f"1 {header}") for header in ("Ligne", "COL", "Nord", "SUD", "EST", "Oues")])

    # The counts are read with their captions: each is labelled by the label before it.
    for count, caption in (("0", "Trésors trouvés :"), ("5", "Trésors non trouvés :")):
        label = pyatspi.findDescendant(
            app, lambda x: x.getRoleName() == "label" and x.name == count)
        labelled_by = [target.name for relation in label.getRelationSet()
                       if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                       for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
        check(f"the count {count}'s caption", labelled_by, [caption])

    # Giving up through the button's own action, as a client can: the five cells read "TT",
    # and each told its clients its name changed. The button is found by its role rather than
    # the role's name, which is the client library's: "push button" on Debian 12, "button"
    # on Debian 13 (AT-SPI 2.56), for the same role the bridge publishes.
    give_up = pyatspi.findDescendant(
        app, lambda x: x.getRole() == pyatspi.ROLE_PUSH_BUTTON and x.name == "Abandonner")
    heard.clear()
    give_up.queryAction().doAction(0)
    pump(lambda: len(board_reader.treasures_shown(board)) == 5)
    treasures = board_reader.treasures_shown(board)
    pump(lambda: sum(t == "object:property-change:accessible-name" for t, _ in heard) >= 5)
    check("names signalled on giving up",
          sorted(s.name for t, s in heard if t == "object:property-change:accessible-name"),
          ["TT"] * 5)

    # A turn with the keys: read B 1 first, so a client that missed the changes would still
    # hold "vide" or "TT"; after the turn the cell must read the mark and what the turn told.
    # The played cell comes back as a new object, which takes the focus: nothing a client
    # cached of the old one is read again, and it is read even if it had the focus.
    b1 = board_reader.cell(board, 1, 2)
    check("B 1 before the turn", b1.description, "B 1")
    heard.clear()
    board.queryComponent().grabFocus()
    session.keys("Down")  # from A 1, the cell the game starts on, to B 1
    game = Game(treasures)
    mark, told, _ = game.turn((1, 2))

    def focused_b1():
        now = board_reader.cell(board, 1, 2)
        return any(t == "object:state-changed:focused" and s == now for t, s in heard)
    pump(focused_b1)
    now = board_reader.cell(board, 1, 2)
    check("B 1 after the turn", (now.name, now.description), (mark, told))
    check("B 1 a new object, which took the focus", (now != b1, focused_b1()), (True, True))
    check("the history's first line after the turn",
          [board_reader.cell(history, col, 1).name for col in range(1, 7)],
          ["B", "1"] + [str(n) for n in counts(treasures, (1, 2))])


def table_named_by(cell):
    """The table a cell names through its table-cell interface, which Debian 13's Qt offers
    and Debian 12's does not; None when it names none."""
    import pyatspi
    from gi.repository import Atspi
    if "TableCell" not in pyatspi.listInterfaces(cell):
        return None
    return Atspi.TableCell.get_table(cell)


if __name__ == "__main__":
    sys.exit(main())
