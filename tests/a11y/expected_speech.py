# expected_speech.py: what a turn must make a screen reader say, worked out from the rules of
# the game alone: the placement, the turn's cell and the treasures found so far.
"""The rules as the speech tests need them, kept apart from the game's code.

Cells are (column, row), both 1..10; row 1 is "A". A turn's counts are half-plane counts:
treasures with a smaller row lie north, a larger row south, a larger column east, a smaller
column west. The texts are the game's own, as the player hears them.
"""

ROW_LETTERS = "ABCDEFGHIJ"
TREASURES = 5
TRIES = 15
LOSS = "Echec, nombre de coût max atteint"
WIN = "Félicitation, Vous avez gagné!!!!"
EMPTY = "vide"  # what an empty cell is read as


def coordinates(cell):
    col, row = cell
    return f"{ROW_LETTERS[row - 1]} {col}"


def counts(placement, cell):
    col, row = cell
    return (sum(r < row for _, r in placement), sum(r > row for _, r in placement),
            sum(c > col for c, _ in placement), sum(c < col for c, _ in placement))


def turn_summary(placement, cell, found):
    """The played cell's description: its history line, then the two counts with captions."""
    nord, sud, est, ouest = counts(placement, cell)
    return (f"{coordinates(cell)}, Nord {nord}, SUD {sud}, EST {est}, Oues {ouest}. "
            f"Trésors trouvés : {found}, Trésors non trouvés : {TREASURES - found}")


class Game:
    """One game as the rules play it: which turns hit, how many treasures are found, and
    whether the turn ends the game (lost on the fifteenth try, won on the fifth treasure)."""

    def __init__(self, placement):
        assert len(set(placement)) == TREASURES
        self.placement = set(placement)
        self.found = set()
        self.tries = 0

    def turn(self, cell):
        """Plays cell; returns (mark, description or None when lost, box text or None)."""
        self.tries += 1
        hit = cell in self.placement
        if hit:
            self.found.add(cell)
        mark = "TT" if hit else "0"
        if self.tries == TRIES and len(self.found) < TREASURES:
            return mark, None, LOSS
        description = turn_summary(self.placement, cell, len(self.found))
        return mark, description, WIN if len(self.found) == TREASURES else None
