#!/usr/bin/env python3
"""Writes the templates of the board's resource catalogue under assets/ and the
list of them, assets/catalogue.txt, that the art is drawn from.

Every template at resource path P draws the sprite "Sprites/" + P. Run it again
after adding a path; it rewrites only the files it owns (never assets/Sprites).
The game's own list of paths is Configure::Catalogue(); a test checks that the
two agree and that every path exists.
"""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
COLORS = ["blue", "green", "orange", "purple", "red", "yellow"]
EFFECT_COLORS = ["Blue", "Green", "Orange", "Purple", "Red", "Yellow"]
# The level numbers' cake pictures shipped so far, each in four stages.
CAKES = [1, 2, 3]

PIECE_SIZE = [0.84, 0.84]
CELL = [0.96, 0.96]

templates = {}   # path -> tree
pictures = []    # sprite paths loaded directly, not through a template


def sprite(path, layer="Default", order=0, size=(1, 1)):
    return {"type": "SpriteRenderer", "sprite": "Sprites/" + path, "sortingLayer": layer, "order": order,
            "size": list(size)}


def piece(path):
    templates[path] = {"components": [sprite(path, size=PIECE_SIZE),
                                      {"type": "BoxCollider2D", "size": CELL},
                                      {"type": "Item"}]}


def picture(path, layer="Default", order=0, size=(1, 1), extra=()):
    templates[path] = {"components": [sprite(path, layer, order, size)] + list(extra)}


def ui_picture(path, size, extra=()):
    """A picture on a canvas: sized in canvas units, catching no touches."""
    templates[path] = {"components": [{"type": "RectTransform", "size": list(size)},
                                      {"type": "UIImage", "sprite": "Sprites/" + path, "raycastTarget": False}]
                       + list(extra)}


def bare(path, components=()):
    templates[path] = {"components": list(components)} if components else {}


# --- cells and floors
bare("Prefabs/PlayScene/Node", [{"type": "Node"}])
picture("Prefabs/PlayScene/TileLayer/LightTile", order=-30, size=CELL, extra=[{"type": "Tile"}])
picture("Prefabs/PlayScene/TileLayer/DarkTile", order=-30, size=CELL, extra=[{"type": "Tile"}])
bare("Prefabs/PlayScene/TileLayer/NoneTile", [{"type": "Tile"}])
# Pieces show only over the cells that hold them (drop-ins, holes, pass-through cells).
bare("Prefabs/PlayScene/Mask", [{"type": "SpriteMask", "size": CELL, "backOrder": 0, "frontOrder": 1}])

# --- borders: nine names per side (see Tile::AllBorderNames)
SIDES = {
    "Top": ("top_", ["left_bevel_", "top_", "left_corner_"], ["right_bevel", "top", "right_corner"]),
    "Bottom": ("bottom_", ["left_bevel_", "bottom_", "left_corner_"], ["right_bevel", "bottom", "right_corner"]),
    "Left": ("left_", ["top_bevel_", "left_", "top_corner_"], ["bottom_bevel", "left", "bottom_corner"]),
    "Right": ("right_", ["top_bevel_", "right_", "top_corner_"], ["bottom_bevel", "right", "bottom_corner"]),
}
for folder, (first, starts, ends) in SIDES.items():
    size = (1.12, 0.16) if folder in ("Top", "Bottom") else (0.16, 1.12)
    for a in starts:
        for b in ends:
            picture("Prefabs/PlayScene/TileLayer/%s/%s%s%s" % (folder, first, a, b), order=-20, size=size)

# --- pieces
for c in COLORS:
    for suffix in ["", "_column_breaker", "_row_breaker", "_bomb_breaker", "_x_breaker"]:
        piece("Prefabs/Cookies/" + c + suffix)
piece("Prefabs/Cookies/rainbow")
piece("Prefabs/Items/marshmallow")
for n in range(1, 7):
    piece("Prefabs/Items/gingerbread_%d" % n)
    piece("Prefabs/Items/chocolate_%d" % n)
    piece("Prefabs/Items/rock_candy_%d" % n)
for k in range(1, 21):
    piece("Prefabs/Items/collectible_%d" % k)

# --- icons without a piece behind them (target icons, flying pieces, the collect box)
for p in ["gingerbread_generic", "rock_candy_generic", "column_row_breaker", "generic_bomb_breaker",
          "generic_x_breaker"]:
    picture("Prefabs/Items/" + p, size=PIECE_SIZE)
picture("Prefabs/Items/collectible_box", order=5, size=(0.96, 0.56))

# --- waffles under the piece, cages over it
for n in range(1, 4):
    picture("Prefabs/Items/waffle_%d" % n, order=-10, size=CELL, extra=[{"type": "Waffle"}])
picture("Prefabs/Items/cage_1", order=10, size=CELL, extra=[{"type": "Cage"}])

# --- effects: no particle system, so each picture bursts (EffectBurst grows and
# fades it); the effect pool puts a copy away when its burst is over. The stripe
# animations sweep along their line and fade before the refilled pieces land; the
# game fits them to the line and removes them when the sweep is over.
def burst(duration, grow=(0.5, 1.3), spin=0.0):
    b = {"type": "EffectBurst", "duration": duration, "fromScale": [grow[0], grow[0]],
         "toScale": [grow[1], grow[1]], "fromAlpha": 1.0, "toAlpha": 0.0}
    if spin:
        b["spin"] = spin
    return b


def sweep():
    return {"type": "EffectBurst", "duration": 0.35, "fromScale": [1.0, 0.1], "toScale": [1.0, 1.0],
            "fromAlpha": 1.0, "toAlpha": 0.0}


for c in EFFECT_COLORS:
    picture("Effects/Cookie Explosion (%s)" % c, layer="Effect", size=(1.2, 1.2), extra=[burst(0.5)])
    picture("Effects/Explosion (%s)" % c, layer="Effect", size=(2.9, 2.9), extra=[burst(0.6, (0.3, 1.1))])
    picture("Effects/Striped (%s)" % c, layer="Effect", size=(1.2, 1.2), extra=[burst(0.5, (0.6, 1.6))])
for name, size, extra in [("Rainbow", (1.6, 1.6), [burst(0.6, (0.4, 1.2), spin=180)]),
                          ("Moves Ring", (1.4, 1.4), [burst(0.6, (0.4, 1.4))]),
                          ("Marshmallow Explosion", (1.2, 1.2), [burst(0.5)]),
                          ("Chocolate Explosion", (1.2, 1.2), [burst(0.5)]),
                          ("Booster Active", (1.0, 1.0), []),
                          ("StarExplode", (1.4, 1.4), [burst(0.6, (0.4, 1.4), spin=90)])]:
    picture("Effects/" + name, layer="Effect", size=size, extra=extra)
for n in range(1, 7):
    picture("StripeAnim/StripeAnim%d" % n, layer="Effect", size=(0.5, 10), extra=[sweep()])
    picture("StripeAnim/BigStripeAnim%d" % n, layer="Effect", size=(1.5, 10), extra=[sweep()])

# --- interface pictures
picture("Prefabs/PlayScene/UI/StarGold", layer="On Top UI", size=(0.8, 0.8))
# The scene change's loading picture turns slowly on the transition's overlay.
ui_picture("Prefabs/MapScene/Loading Image", (240, 240), [
    {"type": "Animator", "default": "Spin", "states": {
        "Spin": {"loop": True, "tracks": [{"property": "rotation", "keys": [[0, 0], [2, -360]]}]}}}])
STEPS = ("Level1Step1 Level1Step2 Level1Step3 Level2Step1 Level2Step2 Level2Step3 Level3Step1 Level3Step2 "
         "Level3Step3 Level3Step4 Level3Step5 Level4Step1 Level4Step2 Level4Step3 Level5Step1 Level5Step2 "
         "Level6Step1 Level7Step1 Level7Step2 Level9Step1 Level10BeginStep1 Level12Step1 Level12Step2 "
         "Level13Step1 Level13Step2 Level15Step1 Level15Step2 Level16Step1 Level18Step1 Level18Step2 "
         "Level20BeginStep1 Level23BeginStep1 Level25Step1 Level25Step2 Level31Step1 Level61Step1 "
         "Level76Step1").split()
for s in STEPS:
    picture("Prefabs/PlayScene/Help/" + s, layer="UI", size=(6, 3))

# The hint panels of the shipped levels: the card below the board, a Skip button
# (and Next where the step has one), and for the steps that allow one swap only
# a dark mask round its two cells, a hand making the swap and an arrow on it.
# Cells are numbered row by row from the top left, as the swap rule counts them.
HELP_SWAPS = {(1, 2): (5, 14), (2, 1): (10, 17), (2, 2): (19, 26), (3, 1): (14, 22), (3, 2): (38, 46),
              (3, 3): (18, 26), (3, 4): (26, 34), (4, 1): (36, 37), (4, 2): (52, 53), (5, 1): (42, 43),
              (6, 1): (45, 46)}
HELP_STEPS = {1: 3, 2: 3, 3: 5, 4: 3, 5: 2, 6: 1, 7: 2, 9: 1, 12: 2, 13: 2, 15: 2, 16: 1, 18: 2, 25: 2}
HELP_NEXT = {(1, 1), (13, 1)}
# The first step of a booster's level points at its button on the booster bar (the
# bar's slot, tools/booster_templates.py). The bar lives on the canvas: these are its
# buttons' places in world units on the reference 720 x 1280 screen, 75 pixels a unit
# with the board's centre at the screen's (360, 640).
BOOSTER_STEP = {(7, 1): 0, (12, 1): 1, (15, 1): 2, (18, 1): 3, (25, 1): 4}


def booster_button_world(slot):
    x = 146 + 560 / 2 + (slot - 2) * 108
    return ((x - 360) / 75.0, (640 - (1280 - 76 - 2)) / 75.0)
MASK_COLOUR = [0.16, 0.06, 0.2, 0.6]
SCREENS = "Sprites/Screens/"


def level_size(n):
    with open(os.path.join(ROOT, "Levels", "%d.json" % n)) as f:
        d = json.load(f)
    return d["width"], d["height"]


def help_panel(level, step):
    columns, rows = level_size(level)

    def cell(o):
        i, j = divmod(o, columns)
        return (-(columns - 1) * 0.48 + 0.96 * j, (rows - 1) * 0.48 - 0.96 * i)

    card_y = -(rows * 0.48 + 0.3 + 1.6)

    def local(p):
        return [round(p[0], 3), round(p[1] - card_y, 3), 0]

    def part(name, sprite_path, pos, size, order, extra=(), color=None):
        r = {"type": "SpriteRenderer", "sprite": sprite_path, "sortingLayer": "UI", "order": order, "size": list(size)}
        if color:
            r["color"] = color
        return {"name": name, "position": local(pos), "components": [r] + list(extra)}

    children = []
    swap = HELP_SWAPS.get((level, step))
    if swap:
        a, b = cell(swap[0]), cell(swap[1])
        left, right = min(a[0], b[0]) - 0.48, max(a[0], b[0]) + 0.48
        bottom, top = min(a[1], b[1]) - 0.48, max(a[1], b[1]) + 0.48
        L, R = -columns * 0.48 - 0.3, columns * 0.48 + 0.3
        B, T = -rows * 0.48 - 0.3, rows * 0.48 + 0.3
        for k, (x0, y0, x1, y1) in enumerate([(L, top, R, T), (L, B, R, bottom), (L, bottom, left, top),
                                              (right, bottom, R, top)]):
            w, h = round(x1 - x0, 3), round(y1 - y0, 3)
            if w <= 0.01 or h <= 0.01:
                continue
            children.append(part("Mask%d" % (k + 1), SCREENS + "help_mask", ((x0 + x1) / 2, (y0 + y1) / 2), (w, h), -5,
                                 [{"type": "BoxCollider2D", "size": [w, h]}, {"type": "HelpControl", "kind": "mask"}],
                                 MASK_COLOUR))
        upper, lower = (a, b) if a[1] > b[1] else (b, a)
        children.append(part("Arrow", SCREENS + "help_arrow", (upper[0], upper[1] + 1.3), (0.6, 0.8), 51))
        # The fingertip (a little left of the picture's top) travels from one cell to the other.
        tip = (0.19, -0.53)
        start, end = local((upper[0] + tip[0], upper[1] + tip[1])), local((lower[0] + tip[0], lower[1] + tip[1]))
        hand = part("Hand", SCREENS + "help_hand", (upper[0] + tip[0], upper[1] + tip[1]), (1.0, 1.25), 52,
                    [{"type": "Animator", "default": "Swap", "states": {"Swap": {"loop": True, "length": 1.6, "tracks": [
                        {"property": "position", "keys": [[0, start[0], start[1]], [0.3, start[0], start[1]],
                                                          [1.0, end[0], end[1]], [1.6, end[0], end[1]]]}]}}}])
        children.append(hand)
    if (level, step) in BOOSTER_STEP:
        bx, by = booster_button_world(BOOSTER_STEP[(level, step)])
        children.append(part("Arrow", SCREENS + "help_arrow", (bx, by + 1.6), (0.7, 0.95), 51))
    if (level, step) in HELP_NEXT:
        # A step read before playing: the whole board waits under the mask for Next.
        w, h = round(columns * 0.96 + 0.6, 3), round(rows * 0.96 + 0.6, 3)
        children.append(part("Mask", SCREENS + "help_mask", (0, 0), (w, h), -5,
                             [{"type": "BoxCollider2D", "size": [w, h]}, {"type": "HelpControl", "kind": "mask"}],
                             MASK_COLOUR))
    children.append(part("Skip", SCREENS + "icon_close", (2.75, card_y + 1.25), (0.7, 0.7), 53,
                         [{"type": "CircleCollider2D", "radius": 0.35}, {"type": "HelpControl", "kind": "skip"}]))
    if (level, step) in HELP_NEXT:
        children.append(part("Next", SCREENS + "icon_next", (2.55, card_y - 1.2), (0.9, 0.9), 53,
                             [{"type": "CircleCollider2D", "radius": 0.45}, {"type": "HelpControl", "kind": "next"}]))
    path = "Prefabs/PlayScene/Help/Level%dStep%d" % (level, step)
    templates[path] = {"position": [0, round(card_y, 3), 0],
                       "components": [sprite(path, "UI", 50, (6, 3)),
                                      {"type": "HelpPopup"}],
                       "children": children}


for lv, steps in HELP_STEPS.items():
    for st in range(1, steps + 1):
        help_panel(lv, st)

# The begin-booster hints of the map: a card over the level popup's stars and target
# (as wide as the popup, so it stays on the screen), and an arrow over the slot of the
# booster the hint is about: level 10 unlocks the rainbow; 20 and 23 recall the five
# moves and the bomb. Units are the map camera's, 128 pixels a unit on the reference
# 720 x 1280 screen; the popup's slots (tools/map_templates.py) sit 175 canvas units
# apart, 90 below its centre, 150 square. The map raises the card 1.55 units; it comes
# down a little more to cover the target's text down to "Pick your boosters".
BEGIN_SLOT = {10: 2, 20: 1, 23: 3}
BEGIN_CARD_RAISE = 1.55
BEGIN_CARD_SHIFT = -0.2
MAP_PPU = 128.0
BEGIN_CARD = (4.84, 2.42)
BEGIN_ARROW = (0.55, 0.75)


def begin_help_panel(level):
    path = "Prefabs/PlayScene/Help/Level%dBeginStep1" % level
    slot = BEGIN_SLOT[level]
    x, top = (slot - 2) * 175 / MAP_PPU, (-90 + 75) / MAP_PPU
    # The arrow bobs a unit down (HelpPopup); at the bottom its point is just inside the slot.
    lowest = top - 30 / MAP_PPU + BEGIN_ARROW[1] / 2
    arrow = {"name": "Arrow", "position": [round(x, 3), round(lowest + 1 - BEGIN_CARD_RAISE - BEGIN_CARD_SHIFT, 3), 0],
             "components": [{"type": "SpriteRenderer", "sprite": SCREENS + "help_arrow", "sortingLayer": "UI",
                             "order": 51, "size": list(BEGIN_ARROW)}]}
    templates[path] = {"position": [0, BEGIN_CARD_SHIFT, 0],
                       "components": [sprite(path, "UI", 50, BEGIN_CARD), {"type": "HelpPopup"}],
                       "children": [arrow]}


for lv in BEGIN_SLOT:
    begin_help_panel(lv)

# --- pictures loaded by path: the cakes, and the level editor's tile pictures (PNG)
for n in CAKES:
    for stage in range(1, 5):
        pictures.append("Cakes/cake_%d_%d" % (n, stage))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level_tileset import TILE_NAMES  # noqa: E402
for name in TILE_NAMES:
    pictures.append("Sprites/Tiles/" + name)


def main():
    for path, tree in templates.items():
        file = os.path.join(ROOT, path + ".json")
        os.makedirs(os.path.dirname(file), exist_ok=True)
        with open(file, "w") as f:
            json.dump(tree, f, indent=2)
            f.write("\n")
    lines = []
    for path, tree in templates.items():
        sprites = [c["sprite"] for c in tree.get("components", []) if c["type"] in ("SpriteRenderer", "UIImage")]
        lines.append("%s\t%s" % (path, sprites[0] if sprites else "-"))
    lines += ["-\t" + p for p in pictures]
    with open(os.path.join(ROOT, "catalogue.txt"), "w") as f:
        f.write("# Every resource of the board's catalogue: template<TAB>sprite, sorted.\n"
                "# \"-\" as the sprite: the template draws nothing. \"-\" as the template: a picture\n"
                "# loaded by its path (cakes; Sprites/Tiles/* are the level editor's tile pictures\n"
                "# and must be PNG, which the editor reads).\n")
        for line in sorted(lines):
            f.write(line + "\n")
    print("%d templates, %d pictures" % (len(templates), len(pictures)))


if __name__ == "__main__":
    main()
