# board_reader.py: the game's board and history read through AT-SPI, as any screen reader can.
"""Finds the running game on the accessibility bus and reads its grids' cells."""

import pyatspi

from desktop import wait_until

APP_NAME = "Quorvale"


def game_application(timeout=30):
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        return next((app for app in desktop if app is not None and app.name == APP_NAME), None)
    return wait_until(find, timeout, f"no application named {APP_NAME} on the accessibility bus")


def grid(app, rows, columns):
    """The grid whose table has rows x columns playing cells (the board: 10 x 10)."""
    def is_grid(obj):
        if obj is None or "Table" not in pyatspi.listInterfaces(obj):
            return False
        table = obj.queryTable()
        return table.nRows == rows and table.nColumns == columns
    found = pyatspi.findDescendant(app, is_grid)
    assert found is not None, f"no {rows} x {columns} grid in the game"
    return found


def cell(grid_object, col, row):
    """The playing cell (col, row), both counted from 1 as the game counts them."""
    return grid_object.queryTable().getAccessibleAt(row - 1, col - 1)


def treasures_shown(board):
    """The cells of the board that read "TT", as (column, row)."""
    return {(col, row) for row in range(1, 11) for col in range(1, 11)
            if cell(board, col, row).name == "TT"}


def centre(cell_object):
    """The cell's centre on the screen, where a click plays it."""
    box = cell_object.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2
