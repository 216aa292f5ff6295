#!/usr/bin/env python3
"""Writes the play scene's booster bar template, assets/Prefabs/PlayScene/UI/BoosterBar.json:
a strip along the bottom edge, right of the settings button, with the five booster
buttons in the order their levels open them. Layout numbers are canvas units of
the 720 x 1280 reference screen.

    python3 tools/booster_templates.py

The pictures it names are made by tools/art/generate_art.py (tools/art/boosters.py)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
from screen_templates import INK, image, node, press_animation, rect, write_templates  # noqa: E402

UI = "Sprites/Prefabs/PlayScene/UI/"

BAR_W, BAR_H = 560, 132
BAR_X, BAR_Y = 146 + BAR_W / 2, 76      # left edge clear of the settings button (x 24..128)
BUTTON, SPACING = 96, 108

# Button name, picture, the purchase popup the shop will bring.
KINDS = [("SingleBooster", "Single", "SingleBoosterPopup"),
         ("RowBooster", "Row", "RowBoosterPopup"),
         ("ColumnBooster", "Column", "ColumnBoosterPopup"),
         ("RainbowBooster", "Rainbow", "RainbowBoosterPopup"),
         ("OvenBooster", "Oven", "OvenBoosterPopup")]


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
    write_templates({"Prefabs/PlayScene/UI/BoosterBar": template}, "booster bar template")


if __name__ == "__main__":
    main()
