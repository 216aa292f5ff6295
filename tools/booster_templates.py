#!/usr/bin/env python3
"""Writes the play scene's booster bar template, assets/Prefabs/PlayScene/UI/BoosterBar.json:
a strip along the bottom edge, right of the settings button, with the five booster
buttons in the order their levels open them. Layout numbers are canvas units of
the 720 x 1280 reference screen.

    python3 tools/booster_templates.py

The pictures it names are made by tools/art/generate_art.py (tools/art/boosters.py)."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
UI = "Sprites/Prefabs/PlayScene/UI/"
INK = [0.36, 0.13, 0.30, 1]

BAR_W, BAR_H = 560, 132
BAR_X, BAR_Y = 146 + BAR_W / 2, 76      # left edge clear of the settings button (x 24..128)
BUTTON, SPACING = 96, 108

# Button name, picture, the purchase popup the shop will bring.
KINDS = [("SingleBooster", "Single", "SingleBoosterPopup"),
         ("RowBooster", "Row", "RowBoosterPopup"),
         ("ColumnBooster", "Column", "ColumnBoosterPopup"),
         ("RainbowBooster", "Rainbow", "RainbowBoosterPopup"),
         ("OvenBooster", "Oven", "OvenBoosterPopup")]


def rect(size, anchor=None):
    r = {"type": "RectTransform", "size": list(size)}
    if anchor:
        r["anchor"] = list(anchor)
    return r


def node(name, pos=(0, 0), components=(), children=(), active=True):
    n = {"name": name, "position": [pos[0], pos[1], 0], "components": list(components)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def image(sprite, touch=False):
    return {"type": "UIImage", "sprite": sprite, "raycastTarget": touch}


def press_animation():
    return {"type": "Animator", "states": {"Pressed": {"tracks": [
        {"property": "scale", "keys": [[0, 1, 1], [0.05, 0.9, 0.9], [0.15, 1.04, 1.04], [0.22, 1, 1]]}]}}}


def booster_button(k, name, picture, popup):
    x = (k - 2) * SPACING
    return node(name, (x, 2), [rect((BUTTON, BUTTON)), image(UI + "Boosters/" + picture, touch=True),
                               {"type": "AnimatedButton"}, press_animation(),
                               {"type": "PopupOpener", "popupTemplate": "Prefabs/PlayScene/" + popup}],
                [node("Active", (0, 0), [rect((BUTTON + 22, BUTTON + 22)), image(UI + "Boosters/Armed")], active=False),
                 node("Badge", (34, 32), [rect((44, 44)), image(UI + "Boosters/Badge")],
                      [node("Amount", (0, 1), [rect((44, 40)), {"type": "UIText", "text": "0", "fontSize": 26,
                                                                "bold": True, "color": [1, 1, 1, 1],
                                                                "outlineColor": INK, "outlineWidth": 2}])])])


template = {
    "components": [rect((BAR_W, BAR_H), anchor=(0, 0)), {"type": "Booster"}],
    "position": [BAR_X, BAR_Y, 0],
    "children": [node("Panel", (0, 0), [rect((BAR_W, BAR_H)), image(UI + "BoosterPanel")])]
    + [booster_button(k, *kind) for k, kind in enumerate(KINDS)],
}


def main():
    file = os.path.join(ROOT, "Prefabs/PlayScene/UI/BoosterBar.json")
    os.makedirs(os.path.dirname(file), exist_ok=True)
    with open(file, "w") as f:
        json.dump(template, f, indent=2)
        f.write("\n")
    print("booster bar template written")


if __name__ == "__main__":
    main()
