#!/usr/bin/env python3
"""Writes the templates of the screens under assets/Prefabs: the splash
canvas, the play scene's settings button, the settings popup and the exit
dialog. Layout numbers are canvas units of the 720 x 1280 reference screen.

    python3 tools/screen_templates.py

The pictures they name are made by tools/art/generate_art.py (Sprites/Screens/)."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
S = "Sprites/Screens/"
INK = [0.36, 0.13, 0.30, 1]      # the plum outline of every label
CREAM = [1.0, 0.96, 0.88, 1]
BROWN = [0.42, 0.2, 0.1, 1]

templates = {}


def rect(size, anchor=None, pivot=None, stretch=False):
    r = {"type": "RectTransform"}
    if stretch:
        r["stretch"] = True
    else:
        r["size"] = list(size)
    if anchor:
        r["anchor"] = list(anchor)
    if pivot:
        r["pivot"] = list(pivot)
    return r


def node(name, pos=(0, 0), components=(), children=(), active=True):
    n = {"name": name, "position": [pos[0], pos[1], 0], "components": list(components)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def image(sprite, touch=False, color=None):
    i = {"type": "UIImage", "sprite": sprite, "raycastTarget": touch}
    if color:
        i["color"] = color
    return i


def text(value, size, color=(1, 1, 1, 1), bold=True, outline=INK, wrap=False):
    t = {"type": "UIText", "text": value, "fontSize": size, "bold": bold, "color": list(color)}
    if outline:
        t["outlineColor"] = outline
        t["outlineWidth"] = 3 if size >= 48 else 2
    if wrap:
        t["wrap"] = True
    return t


def press_animation():
    return {"type": "Animator", "states": {"Pressed": {"tracks": [
        {"property": "scale", "keys": [[0, 1, 1], [0.05, 0.9, 0.9], [0.15, 1.04, 1.04], [0.22, 1, 1]]}]}}}


def popup_animation():
    return {"type": "Animator", "default": "Open", "states": {
        "Open": {"tracks": [{"property": "scale", "keys": [[0, 0, 0], [0.2, 1.08, 1.08], [0.3, 1, 1]]}]},
        "Close": {"tracks": [{"property": "scale", "keys": [[0, 1, 1], [0.08, 1.06, 1.06], [0.3, 0, 0]]}]}}}


def button(name, label, pos, size=(360, 120), extra=(), interactable=True):
    b = {"type": "AnimatedButton", "pressedSprite": S + "button_pressed", "disabledSprite": S + "button_disabled"}
    if not interactable:
        b["interactable"] = False
    return node(name, pos, [rect(size), image(S + "button_normal", touch=True), b, press_animation()] + list(extra),
                [node("Label", (0, 6), [rect((size[0] - 40, size[1] - 30)), text(label, 46)])])


def icon_button(name, sprite, pos, size=96, extra=()):
    return node(name, pos, [rect((size, size)), image(sprite, touch=True), {"type": "AnimatedButton"}, press_animation()]
                + list(extra))


def title(label, y):
    return node("Ribbon", (0, y), [rect((560, 140)), image(S + "ribbon")],
                [node("Title", (0, 14), [rect((440, 90)), text(label, 60)])])


def popup(behaviour, size, children, extra=()):
    return {"components": [rect(size), image(S + "panel", touch=True), {"type": "Popup"}, popup_animation(),
                           behaviour] + list(extra),
            "children": children}


# --- the start screen: title, "loading" until ready, then "touch to play"
templates["Prefabs/SplashScene/Splash"] = {
    "components": [{"type": "Canvas"}, {"type": "SplashScene"}],
    "children": [
        node("Background", components=[rect(None, stretch=True), image(S + "splash_background")]),
        node("Ribbon", (0, 170), [rect((620, 156)), image(S + "ribbon")],
             [node("Title", (0, 16), [rect((520, 120)), text("Cookie", 104)])]),
        node("Subtitle", (0, 40), [rect((640, 64)), text("a match-three treat", 46, CREAM)]),
        node("LoadText", (0, -330), [rect((600, 70)), text("Loading...", 48)]),
        node("PlayText", (0, -330), [rect((600, 70)), text("Touch to play", 56),
                                     {"type": "Animator", "default": "Pulse", "states": {"Pulse": {"loop": True, "tracks": [
                                         {"property": "scale", "keys": [[0, 1, 1], [0.6, 1.08, 1.08], [1.2, 1, 1]]}]}}}]),
        node("OutLog", (0, -560), [rect((680, 120)), text("", 44, wrap=True)], active=False),
        # The whole screen takes the touch.
        node("TouchStart", components=[rect(None, stretch=True), {"type": "UIImage", "color": [1, 1, 1, 0]},
                                       {"type": "Button"}]),
    ],
}

# --- the play scene: the settings button in the bottom corner
templates["Prefabs/PlayScene/UI/SettingsButton"] = {
    "components": [rect((104, 104), anchor=(0, 0)), image(S + "icon_settings", touch=True), {"type": "AnimatedButton"},
                   press_animation(), {"type": "PopupOpener", "popupTemplate": "Prefabs/PlayScene/SettingsPopup"},
                   {"type": "UISettings"}],
    "position": [76, 76, 0],
}


def switch(name, on, off, x):
    return node(name, (x, 150), [rect((128, 128)), image(S + on, touch=True), {"type": "AnimatedButton"},
                                 press_animation(), {"type": "SpriteSwapper", "enabledSprite": S + on,
                                                     "disabledSprite": S + off}, {"type": name + "Button"}])


templates["Prefabs/PlayScene/SettingsPopup"] = popup(
    {"type": "UISettingsPopup"}, (600, 720),
    [title("Settings", 330),
     switch("Music", "icon_music_on", "icon_music_off", -100),
     node("MusicLabel", (-100, 56), [rect((190, 56)), text("Music", 44, BROWN, outline=None)]),
     switch("Sound", "icon_sound_on", "icon_sound_off", 100),
     node("SoundLabel", (100, 56), [rect((190, 56)), text("Sound", 44, BROWN, outline=None)]),
     button("Replay", "Replay", (0, -70)),
     button("Map", "Map", (0, -210)),
     icon_button("Close", S + "icon_close", (262, 300))],
    [{"type": "SceneTransition", "scene": "Map", "duration": 1}])

templates["Prefabs/Common/ExitGame"] = popup(
    {"type": "ExitGame"}, (600, 680),
    [title("Leave?", 310),
     node("Message", (0, 160), [rect((500, 130)), text("Do you want to leave the game?", 44, BROWN, outline=None,
                                                        wrap=True)]),
     button("Continue", "Play on", (0, 20)),
     button("Exit", "Exit", (0, -115)),
     node("Rate", (0, -235), [rect((420, 60)), {"type": "UIImage", "color": [1, 1, 1, 0]}, {"type": "AnimatedButton"}],
          [node("Label", (0, 0), [rect((420, 60)), text("Rate the game", 44, BROWN, outline=None)])])])


# --- the play scene: no swap can make a line, and the board is reshuffled behind it
# Nothing to press: the board closes it.
templates["Prefabs/PlayScene/NoMatchesdPopup"] = {
    "components": [rect((600, 600)), image(S + "panel", touch=True), {"type": "Popup"}, popup_animation()],
    "children": [
        node("Ribbon", (0, 270), [rect((560, 140)), image(S + "ribbon")],
             [node("Title", (0, 14), [rect((460, 90)), text("No more moves", 48)])]),
        node("Picture", (0, 40), [rect((320, 240)), image("Sprites/Prefabs/PlayScene/NoMatchesdPopup")]),
        node("Message", (0, -150), [rect((480, 60)), text("Shuffling the cookies...", 36, BROWN, outline=None)]),
    ],
}


def write_templates(trees, what):
    """Writes each template (resource path -> tree) as assets/<path>.json."""
    for path, tree in trees.items():
        file = os.path.join(ROOT, path + ".json")
        os.makedirs(os.path.dirname(file), exist_ok=True)
        with open(file, "w") as f:
            json.dump(tree, f, indent=2)
            f.write("\n")
    print("%d %s" % (len(trees), what))


def main():
    write_templates(templates, "screen templates")


if __name__ == "__main__":
    main()
