#!/usr/bin/env python3
"""make_seeds.py: writes the engine fuzzer's seed corpus (corpus/), one small game per file.

The byte format is the one fuzz_engine.cpp reads: operations from the front, dice from the
back. Each seed lists its placements in the order the game draws them (first set-up, then
each new game or lost game), so the dice run out exactly as the operations do.
"""
import pathlib

# Operation bytes, as nextOperation in fuzz_engine.cpp reads them.
TREASURE_TURN, FAR_TURN, NEW_GAME, GIVE_UP = 144, 192, 224, 240
# Far-turn coordinate bytes 0xE0.. stand for values the board never gives (kBeyond).
BEYOND = {-1: 0xE0, -5: 0xE2, 12: 0xE5, 255: 0xE9, 256: 0xEA, 261: 0xED, 266: 0xEE, 300: 0xF0,
          -256: 0xF6, "INT_MIN": 0xF8, "INT_MAX": 0xFA}


def near(value):
    return isinstance(value, int) and 0 <= value <= 11


def turn(col, row):
    if near(col) and near(row):
        return [row * 12 + col]
    return [FAR_TURN] + [value if near(value) else BEYOND[value] for value in (col, row)]


def treasure(slot):
    return [TREASURE_TURN + slot - 1]


def seed(operations, placements):
    ops = [byte for operation in operations for byte in operation]
    draws = [value for placement in placements for pair in placement for value in pair]
    return bytes(ops + draws[::-1])


WORKED = [(5, 2), (8, 8), (1, 5), (10, 1), (5, 5)]
DIAGONAL = [(1, 1), (2, 2), (3, 3), (4, 4), (5, 5)]
MISS = turn(7, 3)  # no treasure of WORKED there

SEEDS = {
    "first_turns": seed(
        [turn(3, 7), turn(5, 5), turn(5, 5), turn(10, 1), [GIVE_UP], turn(8, 8)], [WORKED]),
    "lost_then_next_game": seed([MISS] * 15 + [turn(1, 1), turn(2, 2)], [WORKED, DIAGONAL]),
    "won_on_fifteenth_try": seed([MISS] * 10 + [treasure(k) for k in range(1, 6)], [WORKED]),
    "won_then_past_line_fifteen": seed(
        [treasure(k) for k in range(1, 6)] + [treasure(2)] + [MISS] * 9
        + [turn(-5, 3), turn(1, 300), [GIVE_UP], turn(5, 5)],
        [WORKED]),
    "thrown_away_draws": seed(
        [turn(3, 3), [NEW_GAME], turn(6, 7), [GIVE_UP]],
        [[(0, 4), (6, 0), (3, 3), (0, 0), (3, 3), (1, 2), (1, 2), (4, 5), (6, 7), (8, 9)],
         [(6, 7), (6, 7), (10, 0), (0, 10), (10, 10), (6, 7), (1, 10), (10, 1), (5, 5)]]),
    "off_board_turns": seed(
        [turn(0, 0), turn(0, 5), turn(11, 3), turn(4, 11), turn(-1, 2), turn(261, 261),
         turn(266, 1), turn(256, 256), turn(300, -256), turn("INT_MIN", "INT_MAX"),
         turn(12, 255), [GIVE_UP], turn(5, 5)],
        [WORKED]),
    "new_game_mid_game": seed(
        [turn(5, 2), turn(1, 1), treasure(3), [NEW_GAME], turn(5, 2), treasure(1), treasure(1),
         [GIVE_UP], [NEW_GAME]],
        [WORKED, DIAGONAL, WORKED]),
}

corpus = pathlib.Path(__file__).resolve().parent / "corpus"
corpus.mkdir(exist_ok=True)
for name, data in SEEDS.items():
    (corpus / name).write_bytes(data)
