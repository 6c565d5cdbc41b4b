# expected_speech.py: what the game must make a screen reader say, worked out from the rules of
# the game alone: the placement, the turns' cells and the treasures found so far.
"""The rules and the game's spoken words as the speech tests need them, kept apart from the
game's code.

Cells are (column, row), both 1..10; row 1 is "A". A turn's counts are half-plane counts:
treasures with a smaller row lie north, a larger row south, a larger column east, a smaller
column west. The directions are spoken in the rules' words, spelt as a voice says them right
("à lest" for "à l'est", which voices read as the verb or with "l'" spelt out).
"""

ROW_LETTERS = "ABCDEFGHIJ"
TREASURES = 5
TRIES = 15
LOSS = "Echec, nombre de coût max atteint"
WIN = "Félicitation, Vous avez gagné!!!!"
EMPTY = "vide"  # what an empty cell is read as
# What the board's first focus says of it, on its first cell.
START = f"Plateau 10 sur 10, {TRIES} essais, {TREASURES} trésors. A 1."
EDGE = "Bord."  # what a key towards the outside at a grid's edge says, moving nothing
DIRECTIONS = ("au nord", "au sud", "à lest", "à louest")
# The words a history value is read with, by the history's column (1: the row letter).
COLUMN_WORDS = ("ligne", "colonne") + DIRECTIONS


def coordinates(cell):
    col, row = cell
    return f"{ROW_LETTERS[row - 1]} {col}"


def counts(placement, cell):
    col, row = cell
    return (sum(r < row for _, r in placement), sum(r > row for _, r in placement),
            sum(c > col for c, _ in placement), sum(c < col for c, _ in placement))


def spoken_counts(placement, cell, north_south=True, east_west=True):
    """The counts with their words; only the pairs asked for (north and south depend on the row
    alone, east and west on the column alone)."""
    said = zip(counts(placement, cell), DIRECTIONS, (north_south,) * 2 + (east_west,) * 2)
    return ", ".join(f"{n} {word}" for n, word, wanted in said if wanted)


def tries_left(tries):
    left = TRIES - tries
    return "Plus d'essai." if left == 0 else f"Reste {left} essai{'s' if left > 1 else ''}."


def turn_words(placement, cell, tries, found, new_find, previous):
    """What a turn tells: where, the counts its move from the game's previous turn (None: the
    first) can change, a new find, the tries left."""
    changed = spoken_counts(placement, cell, previous is None or previous[1] != cell[1],
                            previous is None or previous[0] != cell[0])
    find = f"Trésor {found} sur {TREASURES}. " if new_find else ""
    where = f"{coordinates(cell)} : {changed}" if changed else coordinates(cell)
    return f"{where}. {find}{tries_left(tries)}"


def played_cell_words(placement, cell, tries):
    """A played cell's description, read later: where, the four counts, which try it was."""
    return f"{coordinates(cell)} : {spoken_counts(placement, cell)}. Essai {tries}."


def history_line(line, placement, cell):
    """A history line read whole."""
    return f"Essai {line} : {coordinates(cell)}, {spoken_counts(placement, cell)}."


def unplayed_line(line):
    return f"Essai {line} : pas joué."


def history_values(placement, cell):
    """A history line's six values, as its cells read: row letter, column, the four counts."""
    col, row = cell
    return [ROW_LETTERS[row - 1], str(col)] + [str(n) for n in counts(placement, cell)]


def board_row(row, tried):
    """A board row's tried cells with their marks; tried maps a column to its last mark."""
    start = f"Ligne {ROW_LETTERS[row - 1]}"
    if not tried:
        return start + " : aucun essai."
    return start + " : " + ", ".join(f"{tried[c]} en {c}" for c in sorted(tried)) + "."


def give_up_words(treasures):
    in_order = sorted(treasures, key=lambda cell: (cell[1], cell[0]))
    return "Abandon. Trésors en " + ", ".join(map(coordinates, in_order)) + "."


def new_game_words(cell):
    return f"Nouvelle partie, {TRIES} essais. {coordinates(cell)}."


class Game:
    """One game as the rules play it: which turns hit, how many treasures are found, and
    whether the turn ends the game (lost on the fifteenth try, won on the fifth treasure)."""

    def __init__(self, placement):
        assert len(set(placement)) == TREASURES
        self.placement = set(placement)
        self.found = set()
        self.tries = 0
        self.lines = []   # the cells played, in order: the history's lines
        self.marks = {}   # the board's marks the turns wrote, by cell
        self.words = {}   # each played cell's own description, from its last turn

    def turn(self, cell):
        """Plays cell; returns (mark, what the turn tells, box text or None)."""
        self.tries += 1
        hit = cell in self.placement
        new_find = hit and cell not in self.found
        if hit:
            self.found.add(cell)
        mark = "TT" if hit else "0"
        previous = self.lines[-1] if self.lines else None
        words = turn_words(self.placement, cell, self.tries, len(self.found), new_find, previous)
        self.lines.append(cell)
        self.marks[cell] = mark
        self.words[cell] = played_cell_words(self.placement, cell, self.tries)
        if self.tries == TRIES and len(self.found) < TREASURES:
            return mark, words, LOSS
        return mark, words, WIN if len(self.found) == TREASURES else None

    def row_tried(self, row):
        return {c: m for (c, r), m in self.marks.items() if r == row}
