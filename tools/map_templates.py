#!/usr/bin/env python3
"""Writes the templates of the map under assets/Prefabs/MapScene: the map canvas
(scrolling strip, counters, lives widget, side buttons), one level button, the
level popup and the lives popup. Layout numbers are canvas units of the 720 x 1280
reference screen; the building blocks are the screens' own. The level buttons and
the scenery pictures are placed by the map's code (meta/map/MapLayout.h).

    python3 tools/map_templates.py

The pictures they name are made by tools/art/generate_art.py (Sprites/Prefabs/MapScene/)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
from screen_templates import (BROWN, CREAM, S, button, icon_button, image, node, popup, press_animation,  # noqa: E402
                              rect, text, write_templates)

M = "Sprites/Prefabs/MapScene/"
UI = "Sprites/Prefabs/PlayScene/UI/"
templates = {}


def counter(name, pos, icon, label_name, label, extra_children=(), extra=()):
    """A cream pill with an icon overlapping its left end and a number."""
    return node(name, pos, [rect((190, 72)), image(M + "CounterPill", touch=bool(extra))] + list(extra),
                [node("Icon", (-92, 2), [rect((86, 86)), image(icon)]),
                 node(label_name, (10, 2), [rect((120, 60)), text(label, 38, BROWN, outline=None)])]
                + list(extra_children))


def side_button(name, sprite, label, pos):
    return node(name, pos, [rect((104, 104)), image(sprite, touch=True), {"type": "AnimatedButton"}, press_animation()],
                [node("Label", (0, -58), [rect((144, 40)), text(label, 27)])])


templates["Prefabs/MapScene/MapScene"] = {
    "components": [{"type": "Canvas"}, {"type": "MapScene"}],
    "children": [
        node("Viewport", components=[rect(None, stretch=True), {"type": "UIImage", "color": [1, 1, 1, 0],
                                                                 "raycastTarget": True}, {"type": "ScrollView"}],
             children=[node("Content", components=[rect((720, 1280))], children=[
                 node("Scenery", components=[rect(None, stretch=True)]),
                 node("Levels", components=[rect(None, stretch=True)]),
                 node("Person", components=[rect((84, 104), anchor=(0.5, 0)), image(M + "Person")]),
             ])]),
        node("TopBar", (0, 575), [rect((720, 130)), image(M + "TopBar")], [
            node("LifeBar", (-236, 0), [rect((190, 72)), image(M + "CounterPill", touch=True), {"type": "Life"},
                                        {"type": "AnimatedButton"}, press_animation()],
                 [node("Heart", (-80, 2), [rect((84, 80)), image(M + "Heart")],
                       [node("LifeText", (0, 4), [rect((70, 50)), text("5", 40)])]),
                  node("TimerText", (16, 2), [rect((130, 60)), text("5/5", 36, BROWN, outline=None)])]),
            counter("CoinBar", (-5, 0), S + "coin", "CoinText", "0",
                    [node("CoinAdd", (84, 0), [rect((56, 56)), image(M + "PlusBadge", touch=True),
                                               {"type": "AnimatedButton"}, press_animation()])]),
            counter("StarBar", (252, 0), UI + "StarGold", "StarText", "0/3"),
        ]),
        side_button("DailyRewards", M + "IconGift", "Rewards", (-286, 400)),
        side_button("Calendar", M + "IconCalendar", "Sign in", (-286, 262)),
        side_button("LuckySpin", M + "IconWheel", "Spin", (286, 400)),
        side_button("Package", M + "IconPackage", "Boosters", (286, 262)),
        node("FoundTarget", (292, -548), [rect((108, 108)), image(M + "IconFind", touch=True),
                                          {"type": "AnimatedButton"}, press_animation()], active=False),
        node("DailySignFace", (0, 0), [rect((600, 700))], active=False),
    ],
}

# The button's own object is the clickable face, so that "Level N" is the name to press.
templates["Prefabs/MapScene/LevelButton"] = {
    "components": [rect((112, 112)), image(M + "LevelLocked", touch=True), {"type": "AnimatedButton"},
                   press_animation(), {"type": "UILevel"}],
    "children": [
        node("Number", (0, 2), [rect((96, 64)), text("1", 44)]),
        node("Star1", (-38, -54), [rect((40, 40)), image(M + "StarGrey")]),
        node("Star2", (0, -64), [rect((44, 44)), image(M + "StarGrey")]),
        node("Star3", (38, -54), [rect((40, 40)), image(M + "StarGrey")]),
    ],
}


def booster_slot(k, x, icon):
    return node("Booster%d" % k, (x, -90), [rect((150, 150)), image(M + "BoosterSlot", touch=True),
                                            {"type": "AnimatedButton"}, press_animation()], [
        node("Icon", (0, 4), [rect((108, 108)), image(M + icon)]),
        node("Count", (48, -48), [rect((56, 56)), image(M + "CountBadge")],
             [node("Number", (0, 2), [rect((50, 40)), text("0", 30)])]),
        node("Add", (48, -48), [rect((56, 56)), image(M + "PlusBadge")]),
        node("Tick", (48, -48), [rect((60, 60)), image(UI + "Tick")], active=False),
        node("Locked", (0, 0), [rect((150, 150)), image(M + "SlotLocked")], [
            node("Lock", (0, 22), [rect((64, 72)), image(M + "Lock")]),
            node("LockedText", (0, -38), [rect((140, 64)), text("Require\nLevel 1", 24, CREAM, wrap=True)])],
             active=False),
    ])


templates["Prefabs/MapScene/LevelPopup"] = popup({"type": "UILevelPopup"}, (620, 920), [
    node("Ribbon", (0, 420), [rect((560, 140)), image(S + "ribbon")],
         [node("LevelText", (0, 14), [rect((440, 90)), text("Level 1", 60)])]),
    node("StarBack1", (-120, 268), [rect((92, 92)), image(M + "StarGrey")]),
    node("StarBack2", (0, 296), [rect((112, 112)), image(M + "StarGrey")]),
    node("StarBack3", (120, 268), [rect((92, 92)), image(M + "StarGrey")]),
    node("Star1", (-120, 268), [rect((92, 92)), image(UI + "StarGold")]),
    node("Star2", (0, 296), [rect((112, 112)), image(UI + "StarGold")]),
    node("Star3", (120, 268), [rect((92, 92)), image(UI + "StarGold")]),
    node("TargetPanel", (0, 110), [rect((540, 190)), image(M + "TargetPanel")], [
        node("Cake", (-170, 0), [rect((150, 150)), image("Cakes/cake_1_4")]),
        node("TargetText", (70, 0), [rect((320, 160)), text("", 32, BROWN, outline=None, wrap=True)])]),
    node("BoostersLabel", (0, 14), [rect((500, 44)), text("Pick your boosters", 34, BROWN, outline=None)]),
    booster_slot(1, -175, "BoosterFiveMoves"),
    booster_slot(2, 0, "BoosterRainbow"),
    booster_slot(3, 175, "BoosterBomb"),
    node("Bonus", (0, -212), [rect((500, 50))], [
        node("BonusLabel", (-40, 0), [rect((300, 44)), text("Coins per star:", 32, BROWN, outline=None)]),
        node("CoinIcon", (128, 0), [rect((48, 48)), image(S + "coin")]),
        node("BonusCoin", (186, 0), [rect((70, 44)), text("10", 34, BROWN, outline=None)])]),
    node("FBLeaderboard", (0, -212), [rect((10, 10))], active=False),
    node("ScorePass", (0, -212), [rect((10, 10)), text("", 20, BROWN, outline=None)], active=False),
    button("Play", "Play", (0, -334)),
    icon_button("Close", S + "icon_close", (272, 400)),
])

templates["Prefabs/MapScene/LifePopup"] = popup({"type": "LifePopup"}, (600, 640), [
    node("Ribbon", (0, 280), [rect((560, 140)), image(S + "ribbon")],
         [node("Title", (0, 14), [rect((440, 90)), text("Lives", 60)])]),
    node("BigHeart", (0, 110), [rect((170, 160)), image(M + "Heart")]),
    node("LifeRemain", (0, -20), [rect((480, 60)), text("Life: 5/5", 44, BROWN, outline=None)]),
    node("Hint", (0, -78), [rect((500, 44)), text("New lives bake while you wait", 28, BROWN, outline=None)]),
    button("Recovery", "+1 Life", (0, -190)),
    icon_button("Close", S + "icon_close", (262, 262)),
])


def main():
    write_templates(templates, "map templates")


if __name__ == "__main__":
    main()
