#!/usr/bin/env python3
"""Writes the shared tile set of the level files, assets/Levels/Tiles/cookies.json,
in the level editor's JSON tile-set form: one tile per floor, waffle, cage and
piece, named by its picture. The order is LevelTiles::SharedTileNames() (a test
checks it); never reorder tiles of a shipped set, only append.
"""
import json
import os

COLORS = ["blue", "green", "orange", "purple", "red", "yellow"]


def _names():
    n = ["none_tile", "pass_through_tile", "light_tile", "dark_tile", "waffle_1", "waffle_2", "waffle_3", "cage_1"]
    items = [None] * 74
    items[1], items[2], items[27], items[28], items[41] = (
        "random_item", "rainbow", "marshmallow", "generic_gingerbread", "generic_rock_candy")
    for c, name in enumerate(COLORS, 1):
        for v, suffix in enumerate(["", "_column_breaker", "_row_breaker", "_bomb_breaker"]):
            items[3 + 4 * (c - 1) + v] = name + suffix
        items[28 + c] = name + "_gingerbread"
        items[34 + c] = "chocolate_%d" % c
        items[41 + c] = name + "_rock_candy"
        items[47 + c] = name + "_x_breaker"
    for k in range(1, 21):
        items[53 + k] = "collectible_%d" % k
    return n + items[1:]


TILE_NAMES = _names()
TILE_SIZE = 64


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Levels", "Tiles")
    os.makedirs(root, exist_ok=True)
    tileset = {
        "type": "tileset", "version": "1.8", "tiledversion": "1.8.2", "name": "cookies",
        "tilewidth": TILE_SIZE, "tileheight": TILE_SIZE, "tilecount": len(TILE_NAMES), "columns": 0,
        "margin": 0, "spacing": 0, "grid": {"orientation": "orthogonal", "width": 1, "height": 1},
        "tiles": [{"id": i, "image": "../../Sprites/Tiles/%s.png" % name, "imagewidth": TILE_SIZE,
                   "imageheight": TILE_SIZE} for i, name in enumerate(TILE_NAMES)],
    }
    with open(os.path.join(root, "cookies.json"), "w") as f:
        json.dump(tileset, f, indent=1)
        f.write("\n")
    print("%d tiles" % len(TILE_NAMES))


if __name__ == "__main__":
    main()
