#!/usr/bin/env python3
"""Writes levels 4 to 30 (and mends 2 and 3) as Tiled maps over the shared tile set,
assets/Levels/N.json. Each level is a board drawing and its rules; moves and star
scores were tuned with the level bot (build/cookie_bot --levels 1-30).

Board cells, one token a cell separated by blanks:
  .   a random cookie          #   no cell          :   pass-through cell
  b g o p r y   a cookie of that colour
  M marshmallow   R rock candy   G gingerbread   C1..C6 chocolate   K1 collectible 1
  E an empty cell (filled by the first refill)
A token may end in ~1, ~2 or ~3 (a waffle of that many layers) and/or ^ (a cage).
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level_tileset import TILE_NAMES  # noqa: E402

GID = {name: i + 1 for i, name in enumerate(TILE_NAMES)}
COLOUR = {"b": "blue", "g": "green", "o": "orange", "p": "purple", "r": "red", "y": "yellow"}
T_COOKIE, T_MARSH, T_WAFFLE, T_COLLECT, T_COLROW, T_BOMB, T_CAGE, T_RAINBOW, T_GINGER, T_CHOC, T_ROCK = (
    2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13)


def full(rows, cols):
    return [" ".join(["."] * cols) for _ in range(rows)]


def cell(token):
    cage = token.endswith("^")
    token = token.rstrip("^")
    waffle = 0
    if "~" in token:
        token, w = token.split("~")
        waffle = int(w)
    tile = "light"
    item = None
    if token == "#":
        tile = "none"
    elif token == ":":
        tile = "pass"
    elif token == ".":
        item = "random_item"
    elif token == "E":
        item = None
    elif token in COLOUR:
        item = COLOUR[token]
    elif token == "M":
        item = "marshmallow"
    elif token == "R":
        item = "generic_rock_candy"
    elif token == "G":
        item = "generic_gingerbread"
    elif token[0] == "C":
        item = "chocolate_" + token[1:]
    elif token[0] == "K":
        item = "collectible_" + token[1:]
    else:
        raise ValueError("unknown cell " + token)
    return tile, item, waffle, cage


def level(number, board, moves, targets, text, colours=5, stars=(1000, 2000, 3000), cake=None, **extra):
    rows = [r.split() for r in board]
    height, width = len(rows), len(rows[0])
    assert all(len(r) == width for r in rows), "level %d: rows of different lengths" % number
    tiles, waffles, items, cages = [], [], [], []
    for i, r in enumerate(rows):
        for j, tok in enumerate(r):
            tile, item, waffle, cage = cell(tok)
            if tile == "light":
                tiles.append(GID["light_tile" if (i + j) % 2 == 0 else "dark_tile"])
            elif tile == "pass":
                tiles.append(GID["pass_through_tile"])
            else:
                tiles.append(GID["none_tile"])
            items.append(GID[item] if item else 0)
            waffles.append(GID["waffle_%d" % waffle] if waffle else 0)
            cages.append(GID["cage_1"] if cage else 0)
    flags = ",".join("1" if c < colours else "0" for c in range(6))
    props = {
        "cake": (cake or (number - 1) % 3 + 1, "int"),
        "collectible_collect_marker": (extra.get("collect_columns", ""), "string"),
        "collectible_collect_node_marker": ("", "string"),
        "collectible_generate_marker": (extra.get("collectible_columns", ""), "string"),
        "collectible_max_on_board": (extra.get("collectible_max", 0), "int"),
        "cookies": (flags, "string"),
        "cookies_weight": (flags, "string"),
        "gingerbread": (extra.get("gingerbread", ""), "string"),
        "gingerbread_generate_marker": (extra.get("gingerbread_columns", ""), "string"),
        "gingerbread_max_on_board": (extra.get("gingerbread_max", 0), "int"),
        "gingerbread_weight": (extra.get("gingerbread", ""), "string"),
        "marshmallow_more_than_target": (extra.get("marshmallow_more", 0), "int"),
        "moves": (moves, "int"),
        "score_1_star": (stars[0], "int"),
        "score_2_star": (stars[1], "int"),
        "score_3_star": (stars[2], "int"),
        "target_text": (text, "string"),
    }
    for n in range(4):
        t = targets[n] if n < len(targets) else (0, 0)
        props["target_%d" % (n + 1)] = (",".join(str(v) for v in t), "string")

    def layer(lid, name, data):
        return {"data": data, "height": height, "id": lid, "name": name, "opacity": 1, "type": "tilelayer",
                "visible": True, "width": width, "x": 0, "y": 0}

    doc = {
        "compressionlevel": -1, "height": height, "infinite": False,
        "layers": [layer(1, "tile_layer", tiles), layer(2, "waffle_layer", waffles), layer(3, "item_layer", items),
                   layer(4, "cage_layer", cages)],
        "nextlayerid": 5, "nextobjectid": 1, "orientation": "orthogonal",
        "properties": [{"name": k, "type": v[1], "value": v[0]} for k, v in sorted(props.items())],
        "renderorder": "right-down", "tiledversion": "1.8.2", "tileheight": 64,
        "tilesets": [{"firstgid": 1, "source": "Tiles/cookies.json"}], "tilewidth": 64, "type": "map",
        "version": "1.8", "width": width,
    }
    return doc


def write(doc, path):
    # The editor's own layout: each layer's cells one grid row a line.
    text = json.dumps(doc, indent=1)
    width = doc["width"]
    for lay in doc["layers"]:
        data = lay["data"]
        flat = json.dumps(data, indent=1).replace("\n", "\n   ")
        rows = [", ".join(str(v) for v in data[k:k + width]) for k in range(0, len(data), width)]
        text = text.replace(flat, "[" + ",\n    ".join(rows) + "]", 1)
    with open(path, "w") as f:
        f.write(text + "\n")


def board(rows):
    return [r.strip() for r in rows.strip("\n").split("\n")]


LEVELS = {}


def add(number, rows, moves, targets, text, **kw):
    LEVELS[number] = (board(rows), moves, targets, text, kw)


# 4: the line of four leaves a breaker (steps: (4,0) right makes four reds in column 1,
# then (5,7) right makes three purples in column 8).
add(4, """
. . . . . . . . .
. b . . . . . . .
. r . . . . . . b
o r . . . . . . p
r g . . . . . . p
o r . . . . . p o
. b . . . . . . b
. . . . . . . . .
. . . . . . . . .
""", 20, [(T_COOKIE, 20, 5)], "Collect 20 red cookies")
# 5: the line of five leaves a rainbow ((4,6) right makes five greens in column 7).
add(5, """
. . . . . . . . .
. . . . . . . o .
. . . . . . . g .
. . . . . . r g .
. . . . . . g b .
. . . . . . r g .
. . . . . . . g .
. . . . . . . o .
. . . . . . . . .
""", 20, [(T_COOKIE, 22, 2), (T_COOKIE, 12, 1)], "Collect 22 green and 12 blue cookies")
# 6: crossing lines leave a bomb ((5,0) right lines up oranges across and down).
add(6, """
. . . . . . . . .
. . . . . . . . .
. b . . . . . . .
. o . . . . . . .
. o . . . . . . .
o p o o b . . . .
. b . . . . . . .
. . . . . . . . .
. . . . . . . . .
""", 20, [(T_COOKIE, 25, 3)], "Collect 25 orange cookies")
# 7: cages (and the single breaker booster's tutorial).
add(7, """
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. .^ . . .^ . . .^ .
. . . . . . . . .
. .^ . . .^ . . .^ .
. . . . . . . . .
. . . . . . . . .
""", 20, [(T_CAGE, 6)], "Open 6 cages")
add(8, """
. . . . . . . . .
. . . . . . . . .
.^ . .^ . . . .^ . .^
. . . . . . . . .
. . .^ .^ . .^ .^ . .
. . . . . . . . .
.^ . . . .^ . . . .^
. . . . . . . . .
""", 22, [(T_CAGE, 11), (T_COOKIE, 15, 1)], "Open 11 cages and collect 15 blue cookies")
# 9: chocolate.
add(9, """
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. C1 C1 . . . C1 C1 .
. C1 C1 . . . C1 C1 .
. . . . . . . . .
. . . C1 C1 C1 . . .
. . . C1 C1 C1 . . .
""", 20, [(T_CHOC, 14), (T_COOKIE, 20, 1)], "Clear 14 chocolates and collect 20 blue cookies")
add(10, """
. . . . . . . . .
. . . . . . . . .
. . .~1 .~1 .~1 .~1 .~1 . .
. . .~1 .~1 .~1 .~1 .~1 . .
C1 C1 . . . . . C1 C1
C1 C1 .~1 .~1 .~1 .~1 .~1 C1 C1
. . . . . . . . .
. . . . . . . . .
""", 25, [(T_WAFFLE, 15), (T_CHOC, 8), (T_COOKIE, 20, 3)],
    "Clear 15 waffles and 8 chocolates and collect 20 orange cookies")
# 11: a shaped board.
add(11, """
# # . . . . . # #
# . . . . . . . #
. . . . . . . . .
. . . . . . . . .
. . . . # . . . .
. . . . . . . . .
. . . . . . . . .
# . . . . . . . #
# # . . . . . # #
""", 22, [(T_COOKIE, 30, 4), (T_COOKIE, 30, 5)], "Collect 30 purple and 30 red cookies")
add(12, """
# . . . . . . . #
. . . . . . . . .
. .~2 .~2 . . . .~2 .~2 .
. .~2 .~2 . # . .~2 .~2 .
. . . # # # . . .
. .~1 .~1 . # . .~1 .~1 .
. .~1 .~1 . . . .~1 .~1 .
. . . . . . . . .
# . . . . . . . #
""", 24, [(T_WAFFLE, 24)], "Clear 24 waffle layers")
# 13: rock candy.
add(13, """
. . . . . . . . .
. . . . . . . . .
. . R . . . R . .
. . . . . . . . .
. R . . R . . R .
. . . . . . . . .
. . R . . . R . .
. . . . . . . . .
""", 20, [(T_ROCK, 7)], "Break 7 rock candies")
add(14, """
. . . . . . . . .
. . . . . . . . .
. R .^ . R . .^ R .
. . . . . . . . .
. .^ . R . R . .^ .
. . . . . . . . .
. R .^ . . . .^ R .
. . . . . . . . .
""", 24, [(T_ROCK, 7), (T_CAGE, 6)], "Break 7 rock candies and open 6 cages")
# 15: marshmallow (and the column breaker booster's tutorial).
add(15, """
. . . . . . . . .
. . . . . . . . .
. . M . . . M . .
. . M M . M M . .
. . . . . . . . .
. . . . M . . . .
. . . . . . . . .
. . . . . . . . .
""", 22, [(T_MARSH, 30)], "Clear 30 marshmallows", marshmallow_more=2)
# 16: collectibles, brought to the bottom row.
add(16, """
. K1 . . . . . K1 .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
""", 20, [(T_COLLECT, 3, 1)], "Bring down 3 acorns",
    collect_columns="0,1,2,3,4,5,6,7,8", collectible_max=2)
add(17, """
# # . K1 . K1 . # #
# . . . . . . . #
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
# . . . . . . . #
# # . . . . . # #
""", 24, [(T_COLLECT, 4, 1), (T_COOKIE, 15, 2)], "Bring down 4 acorns and collect 15 green cookies",
    collect_columns="0,1,2,3,4,5,6,7,8", collectible_max=2)
# 18: special pieces as targets (and the rainbow booster's tutorial).
add(18, """
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
""", 22, [(T_COLROW, 6)], "Fire 6 line breakers")
# 19: pass-through cells.
add(19, """
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
: : : . . . : : :
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
""", 22, [(T_COOKIE, 32, 1), (T_COOKIE, 32, 3)], "Collect 32 blue and 32 orange cookies")
add(20, """
. . . . . . . . .
. . . . . . . . .
.~1 .~1 .~1 : : : .~1 .~1 .~1
.~1 C1 .~1 . . . .~1 C1 .~1
.~1 C1 .~1 . . . .~1 C1 .~1
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
""", 26, [(T_WAFFLE, 14), (T_CHOC, 4)], "Clear 14 waffles and 4 chocolates", colours=6)
# 21: gingerbread, climbing to the top.
add(21, """
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . G . . . G . .
""", 24, [(T_GINGER, 6)], "Free 6 gingerbread men",
    gingerbread="1,1,1,1,1,0", gingerbread_columns="2,4,6", gingerbread_max=2)
add(22, """
. . . . . . . . .
. . . . . . . . .
. . .~1 .~1 .~1 .~1 .~1 . .
. . .~1 .~1 .~1 .~1 .~1 . .
. . .~1 .~1 .~1 .~1 .~1 . .
. . . . . . . . .
. . . . . . . . .
. G . . . . . G .
""", 26, [(T_GINGER, 5), (T_WAFFLE, 15)], "Free 5 gingerbread men and clear 15 waffles",
    gingerbread="1,1,1,1,1,0", gingerbread_columns="1,4,7", gingerbread_max=2)
# 23: bombs as targets.
add(23, """
. . . . . . . . .
. . . . . . . . .
. .^ . . . . . .^ .
. . . . . . . . .
. . . .^ . .^ . . .
. . . . . . . . .
. .^ . . . . . .^ .
. . . . . . . . .
""", 24, [(T_BOMB, 2), (T_CAGE, 6)], "Fire 2 bombs and open 6 cages")
add(24, """
. K1 . . . . . K1 .
. . . . . . . . .
. . . . . . . . .
: : . . . . . : :
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
""", 22, [(T_COLLECT, 4, 1)], "Bring down 4 acorns",
    collect_columns="0,1,2,3,4,5,6,7,8", collectible_max=2)
# 25: a rainbow as target (and the oven booster's tutorial).
add(25, """
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
""", 25, [(T_RAINBOW, 1), (T_COOKIE, 25, 4)], "Make a rainbow and collect 25 purple cookies")
add(26, """
. . . . . . . . .
. . . . . . . . .
.~1 R .~1 . . . .~1 R .~1
.~1 .~1 .~1 C1 . C1 .~1 .~1 .~1
. . . C1 . C1 . . .
. R . . . . . R .
. . . . . . . . .
. . . . . . . . .
""", 26, [(T_WAFFLE, 10), (T_ROCK, 4), (T_CHOC, 4)], "Clear 10 waffles, 4 rock candies and 4 chocolates")
add(27, """
# . . . . . . . #
. . . . . . . . .
. . M .^ M .^ M . .
. . M . # . M . .
. . M .^ M .^ M . .
. . . . . . . . .
# . . . . . . . #
""", 24, [(T_MARSH, 20), (T_CAGE, 4)], "Clear 20 marshmallows and open 4 cages", marshmallow_more=2)
add(28, """
. K1 . . . . . K1 .
. . . . . . . . .
. . . . . . . . .
. . C1 . . . C1 . .
. . C1 . . . C1 . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
""", 24, [(T_COLLECT, 3, 1), (T_CHOC, 4)], "Bring down 3 acorns and clear 4 chocolates",
    collect_columns="0,1,2,3,4,5,6,7,8", collectible_max=2)
add(29, """
. . . . . . . . .
. . . . . . . . .
. . R . . . R . .
. . . . . . . . .
. R . . R . . R .
. . . . . . . . .
. . R . . . R . .
. . . G . G . . .
""", 26, [(T_GINGER, 4), (T_ROCK, 7)], "Free 4 gingerbread men and break 7 rock candies",
    gingerbread="1,1,1,1,1,0", gingerbread_columns="3,5", gingerbread_max=2)
add(30, """
# # . . . . . # #
# . .~1 .~1 .~1 .~1 .~1 . #
. .~1 .~2 .~2^ .~3 .~2^ .~2 .~1 .
. .~1 .~2 .~2 .~3 .~2 .~2 .~1 .
. . . . # . . . .
# . .~1 .~1 .~1 .~1 .~1 . #
# # . . . . . # #
""", 28, [(T_WAFFLE, 36), (T_CAGE, 2)], "Clear 36 waffle layers and open 2 cages", colours=6)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Levels")
    tuning = {}
    tuned = os.path.join(os.path.dirname(os.path.abspath(__file__)), "levels_1_30_tuning.json")
    if os.path.exists(tuned):
        with open(tuned) as f:
            tuning = json.load(f)
    only = [int(a) for a in sys.argv[1:]]
    for number, (rows, moves, targets, text, kw) in sorted(LEVELS.items()):
        if only and number not in only:
            continue
        t = tuning.get(str(number), {})
        kw = dict(kw)
        if "stars" in t:
            kw["stars"] = tuple(t["stars"])
        doc = level(number, rows, t.get("moves", moves), targets, text, **kw)
        write(doc, os.path.join(root, "%d.json" % number))
    # Level 1 keeps its board and rules but for the star scores. Level 2 had only a score target, which nothing counts down; level 3 a yellow
    # cookie in a level without yellow. Both keep their tutorial layouts.
    for number, mend in ((1, stars_and_moves), (2, mend_2), (3, mend_3)):
        path = os.path.join(root, "%d.json" % number)
        with open(path) as f:
            doc = json.load(f)
        mend(doc, tuning.get(str(number), {}))
        write(doc, path)
    print("%d levels" % (len(LEVELS) + 2))


def set_prop(doc, name, value):
    for p in doc["properties"]:
        if p["name"] == name:
            p["value"] = value
            return
    raise KeyError(name)


def stars_and_moves(doc, t):
    if "stars" in t:
        for k, v in zip(("score_1_star", "score_2_star", "score_3_star"), t["stars"]):
            set_prop(doc, k, v)
    if "moves" in t:
        set_prop(doc, "moves", t["moves"])


def place(doc, cells):
    items = next(lay for lay in doc["layers"] if lay["name"] == "item_layer")
    for (i, j), token in cells.items():
        items["data"][i * doc["width"] + j] = GID[COLOUR[token]]


def mend_2(doc, t):
    # Step 2 lines up the breaker step 1 leaves at (2, 3) with the red falling from
    # (1, 4) and the red (3, 5) brings up.
    place(doc, {(1, 4): "r", (3, 5): "r", (2, 5): "b"})
    set_prop(doc, "target_1", "2,14,5")
    set_prop(doc, "target_text", "Collect 14 red cookies")
    stars_and_moves(doc, t)


def mend_3(doc, t):
    items = next(lay for lay in doc["layers"] if lay["name"] == "item_layer")
    items["data"] = [GID["random_item"] if v == GID["yellow"] else v for v in items["data"]]
    # Steps 2 to 4 each make a line of three away from the cells the steps before emptied:
    # (5, 6) up in row 4, (3, 2) up in row 2, then (4, 2) up in row 3.
    place(doc, {(4, 4): "b", (4, 5): "b", (5, 6): "b", (4, 6): "o", (2, 0): "p", (2, 1): "p", (3, 2): "p",
                (2, 2): "r", (3, 0): "o", (3, 1): "o", (4, 2): "o"})
    stars_and_moves(doc, t)


if __name__ == "__main__":
    main()
