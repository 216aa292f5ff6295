#!/usr/bin/env python3
"""Writes the templates of the popups that frame a level under assets/Prefabs/PlayScene:
the target popup, the completed, win, lose and plus-five-moves popups, and the
three encouraging popups. Layout numbers are canvas units of the 720 x 1280
reference screen; the building blocks are the screens' own.

    python3 tools/levelend_templates.py

The pictures they name are made by tools/art/generate_art.py."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
from screen_templates import (BROWN, S, button, image, node, popup, popup_animation, rect, text, title,  # noqa: E402
                              write_templates)

UI = "Sprites/Prefabs/PlayScene/UI/"
templates = {}


def star(name, pos, size):
    """A star still to earn, with the gold star that shows when it is earned."""
    show = {"type": "Animator", "states": {"Show": {"tracks": [
        {"property": "scale", "keys": [[0, 2.2, 2.2], [0.25, 0.9, 0.9], [0.4, 1, 1]]},
        {"property": "alpha", "keys": [[0, 0], [0.15, 1]]}]}}}
    glow = {"type": "Animator", "states": {"Show": {"tracks": [
        {"property": "scale", "keys": [[0, 0.4, 0.4], [0.6, 1.6, 1.6]]},
        {"property": "alpha", "keys": [[0, 1], [0.6, 0]]}]}}}
    return node(name + "Slot", pos, [rect((size, size)), image(UI + "StarMark")], [
        node(name, (0, 0), [rect((size, size)), image(UI + "StarGold"), show], [
            node("Effect", (0, 0), [rect((size * 1.6, size * 1.6)), image(S + "star_glow"), glow], active=False)],
            active=False)])


def coin_row(name, value, pos, size=40, colour=BROWN):
    return node(name + "Row", pos, [rect((220, 64))], [
        node("Coin", (-52, 0), [rect((56, 56)), image(S + "coin")]),
        node(name, (30, 0), [rect((120, 60)), text(value, size, colour, outline=None)])])


def priced_button(name, label, cost_name, pos):
    b = button(name, label, pos, size=(440, 120))
    b["children"][0]["position"] = [-75, 6, 0]
    b["children"][0]["components"][0]["size"] = [250, 90]
    b["children"][0]["components"][1]["fontSize"] = 40
    b["children"] += [node("Coin", (98, 4), [rect((48, 48)), image(S + "coin")]),
                      node(cost_name, (160, 6), [rect((80, 60)), text("0", 34)])]
    return b


templates["Prefabs/PlayScene/TargetPopup"] = popup(
    {"type": "UITargetPopup"}, (600, 560),
    [title("Level 1", 250),
     node("Message", (0, 120), [rect((520, 80)), text("Reach the targets", 40, BROWN, outline=None, wrap=True)]),
     node("Targets", (0, -40), [rect((540, 200))]),
     node("Moves", (0, -190), [rect((520, 60)), text("in 20 moves", 38, BROWN, outline=None)])])

def plain_popup(size, children):
    """A popup that only shows itself for a moment."""
    return {"components": [rect(size), image(S + "panel", touch=True), {"type": "Popup"}, popup_animation()],
            "children": children}


templates["Prefabs/PlayScene/CompletedPopup"] = plain_popup((600, 380), [
    title("Complete!", 160),
    node("Message", (0, 10), [rect((520, 80)), text("Every target reached", 40, BROWN, outline=None)]),
    node("Bonus", (0, -90), [rect((520, 70)), text("Bonus moves!", 44)])])

templates["Prefabs/PlayScene/Plus5MovesPopup"] = plain_popup((560, 320), [
    title("+5 Moves", 130),
    node("Message", (0, -20), [rect((480, 120)), text("Five more moves to play", 40, BROWN, outline=None, wrap=True)])])

templates["Prefabs/PlayScene/WinPopup"] = popup(
    {"type": "UIWinPopup"}, (600, 760),
    [title("Level 1", 350),
     star("Star1", (-175, 205), 130), star("Star3", (175, 205), 130), star("Star2", (0, 235), 160),
     node("Cake", (0, 50), [rect((180, 180)), image("Cakes/cake_1_4")]),
     node("ScoreText", (0, -85), [rect((500, 64)), text("Score: 0", 46, BROWN, outline=None)]),
     coin_row("BonusText", "0", (0, -160), 44),
     button("Next", "Next", (0, -282), extra=[{"type": "SceneTransition", "scene": "Map", "duration": 1}])],
    [{"type": "SceneTransition", "scene": "Map", "duration": 1}])
# The button's label is the popup's buttonText.
templates["Prefabs/PlayScene/WinPopup"]["children"][-1]["children"][0]["name"] = "ButtonText"

templates["Prefabs/PlayScene/LosePopup"] = popup(
    {"type": "UILosePopup"}, (600, 760),
    [title("Out of moves", 350),
     coin_row("CoinText", "0", (0, 250), 44),
     node("Message", (0, 165), [rect((520, 90)), text("Targets are still left. Play on?", 38, BROWN, outline=None,
                                                      wrap=True)]),
     priced_button("Keep", "+5 Moves", "KeepCost", (0, 45)),
     priced_button("Skip", "Skip level", "SkipCost", (0, -95)),
     button("Replay", "Replay", (-130, -240), size=(240, 110)),
     button("Exit", "Map", (130, -240), size=(240, 110))],
    [{"type": "SceneTransition", "scene": "Map", "duration": 1},
     {"type": "PopupOpener", "popupTemplate": "Prefabs/PlayScene/ShopPopupPlay"}])


def encouraging(word):
    """A word on a ribbon, over a light dimming, for a moment."""
    return {"components": [rect((600, 160)), image(S + "ribbon"),
                           {"type": "Popup", "backgroundColor": [0.04, 0.04, 0.04, 0.25]}, popup_animation()],
            "children": [node("Word", (0, 14), [rect((480, 110)), text(word, 72)])]}


templates["Prefabs/PlayScene/AmazingPopup"] = encouraging("Amazing!")
templates["Prefabs/PlayScene/ExcellentPopup"] = encouraging("Excellent!")
templates["Prefabs/PlayScene/GreatPopup"] = encouraging("Great!")


def main():
    write_templates(templates, "level-end templates")


if __name__ == "__main__":
    main()
