#!/usr/bin/env python3
"""Writes every picture of the game as SVG from one palette and one set of shapes,
so the look stays consistent and can be made again:

    python3 tools/art/generate_art.py [--png-tool PATH]

Pictures go under assets/ at the paths the templates name (the main sprite of the
template at resource path P is assets/Sprites/<P>.svg). With --png-tool (the
svg2png program next to this script, built as its header says) the level
editor's tile pictures, which must be PNG, are rendered as well."""

import argparse
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source tree clean

import board  # noqa: E402
import boosters  # noqa: E402
import effects  # noqa: E402
import hud  # noqa: E402
import icon  # noqa: E402
import items  # noqa: E402
import levelend  # noqa: E402
import mapscene  # noqa: E402
import pieces  # noqa: E402
import scenes  # noqa: E402
import screens  # noqa: E402
from palette import CAPITAL, COLOURS, ORDER  # noqa: E402
from svgwriter import Svg  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")


def piece(draw, *args):
    svg = Svg(256, 256)
    draw(svg, *args)
    return svg


def catalogue():
    """Every picture: path under assets/ (without .svg) -> Svg."""
    out = {}
    cookies = "Sprites/Prefabs/Cookies/"
    item = "Sprites/Prefabs/Items/"
    for i, name in enumerate(ORDER, 1):
        col, sh = COLOURS[name], pieces.SHAPES[name]
        out[cookies + name] = piece(pieces.plain_cookie, name)
        out[cookies + name + "_column_breaker"] = piece(pieces.line_breaker, col, sh, True)
        out[cookies + name + "_row_breaker"] = piece(pieces.line_breaker, col, sh, False)
        out[cookies + name + "_bomb_breaker"] = piece(pieces.bomb_breaker, col, sh)
        out[cookies + name + "_x_breaker"] = piece(pieces.x_breaker, col, sh)
        out[item + "gingerbread_%d" % i] = piece(items.gingerbread, col)
        out[item + "rock_candy_%d" % i] = piece(items.rock_candy, col)
    out[cookies + "rainbow"] = piece(pieces.rainbow)
    out[item + "column_row_breaker"] = piece(pieces.neutral, "column_row")
    out[item + "generic_bomb_breaker"] = piece(pieces.neutral, "bomb")
    out[item + "generic_x_breaker"] = piece(pieces.neutral, "x")
    out[item + "gingerbread_generic"] = piece(items.gingerbread, None)
    out[item + "rock_candy_generic"] = piece(items.rock_candy, None)
    out[item + "marshmallow"] = piece(items.marshmallow)
    for n in range(1, 7):
        out[item + "chocolate_%d" % n] = piece(items.chocolate, n)
    for n in range(1, 4):
        out[item + "waffle_%d" % n] = piece(items.waffle, n)
    out[item + "cage_1"] = piece(items.cage)
    for n in range(1, 21):
        out[item + "collectible_%d" % n] = piece(items.collectible, n)
    out[item + "collectible_box"] = items.collectible_box()

    tiles = "Sprites/Prefabs/PlayScene/TileLayer/"
    out[tiles + "LightTile"] = piece(board.tile, False)
    out[tiles + "DarkTile"] = piece(board.tile, True)
    for side, name, svg in board.borders():
        out[tiles + side + "/" + name] = svg

    fx = "Sprites/Effects/"
    for name in ORDER:
        col, cap = COLOURS[name], CAPITAL[name]
        out[fx + "Cookie Explosion (%s)" % cap] = piece(effects.cookie_explosion, col)
        out[fx + "Explosion (%s)" % cap] = piece(effects.bomb_explosion, col)
        out[fx + "Striped (%s)" % cap] = piece(effects.striped, col)
    out[fx + "Rainbow"] = piece(effects.rainbow)
    out[fx + "Marshmallow Explosion"] = piece(effects.marshmallow)
    out[fx + "Chocolate Explosion"] = piece(effects.chocolate)
    out[fx + "Moves Ring"] = piece(effects.moves_ring)
    out[fx + "Booster Active"] = piece(effects.booster_active)
    out[fx + "StarExplode"] = piece(effects.star_explode)
    for i, name in enumerate(ORDER, 1):
        out["Sprites/StripeAnim/StripeAnim%d" % i] = effects.stripe(COLOURS[name], False)
        out["Sprites/StripeAnim/BigStripeAnim%d" % i] = effects.stripe(COLOURS[name], True)

    out["Sprites/Prefabs/PlayScene/UI/StarGold"] = piece(effects.gold_star)
    ui = "Sprites/Prefabs/PlayScene/UI/"
    out[ui + "TopPanel"] = hud.top_panel()
    out[ui + "TargetPanel"] = hud.target_panel()
    out[ui + "SlotFrame"] = hud.slot_frame()
    out[ui + "MovesBadge"] = hud.moves_badge()
    out[ui + "ProgressTrack"] = hud.progress_track()
    out[ui + "ProgressFill"] = hud.progress_fill()
    out[ui + "StarMark"] = piece(hud.star_mark)
    out[ui + "Tick"] = piece(hud.tick)
    out["Sprites/Prefabs/MapScene/Loading Image"] = piece(scenes.loading)
    out["Sprites/Backgrounds/play"] = scenes.play_background()
    out["Sprites/App/icon"] = icon.app_icon()  # the desktop icon (installed into the icon theme)
    for name, svg in scenes.help_cards():
        out["Sprites/Prefabs/PlayScene/Help/" + name] = svg
    out["Sprites/Prefabs/PlayScene/NoMatchesdPopup"] = scenes.no_matches_popup()
    out.update(screens.pictures())
    out.update(boosters.pictures())
    out.update(levelend.pictures())
    out.update(mapscene.pictures())
    for cake in range(1, 4):
        for stage in range(1, 5):
            out["Cakes/cake_%d_%d" % (cake, stage)] = piece(scenes.cake, cake, stage)
    return out


def editor_tiles(pictures):
    """The level editor's tile pictures: name -> Svg (rendered to 64 px PNG)."""
    out = {}
    item = "Sprites/Prefabs/Items/"
    cookies = "Sprites/Prefabs/Cookies/"
    for i, name in enumerate(ORDER, 1):
        for kind in ("", "_bomb_breaker", "_column_breaker", "_row_breaker", "_x_breaker"):
            out[name + kind] = pictures[cookies + name + kind]
        out[name + "_gingerbread"] = pictures[item + "gingerbread_%d" % i]
        out[name + "_rock_candy"] = pictures[item + "rock_candy_%d" % i]
    out["rainbow"] = pictures[cookies + "rainbow"]
    out["generic_gingerbread"] = pictures[item + "gingerbread_generic"]
    out["generic_rock_candy"] = pictures[item + "rock_candy_generic"]
    out["marshmallow"] = pictures[item + "marshmallow"]
    out["cage_1"] = pictures[item + "cage_1"]
    for n in range(1, 7):
        out["chocolate_%d" % n] = pictures[item + "chocolate_%d" % n]
    for n in range(1, 4):
        out["waffle_%d" % n] = pictures[item + "waffle_%d" % n]
    for n in range(1, 21):
        out["collectible_%d" % n] = pictures[item + "collectible_%d" % n]
    out["light_tile"] = pictures["Sprites/Prefabs/PlayScene/TileLayer/LightTile"]
    out["dark_tile"] = pictures["Sprites/Prefabs/PlayScene/TileLayer/DarkTile"]
    out["none_tile"] = piece(board.editor_hole)
    out["pass_through_tile"] = piece(board.editor_pass_through)
    out["random_item"] = piece(board.editor_random)
    return out


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--png-tool", help="svg2png program, to render the editor's PNG tiles")
    ap.add_argument("--out", default=ASSETS, help="assets folder (default: the repository's)")
    args = ap.parse_args()

    pictures = catalogue()
    biggest = 0
    for rel, svg in sorted(pictures.items()):
        text = svg.text()
        biggest = max(biggest, len(text))
        write(os.path.join(args.out, rel + ".svg"), text)
    print("%d pictures written, largest %d bytes" % (len(pictures), biggest))

    if args.png_tool:
        tiles = editor_tiles(pictures)
        with tempfile.TemporaryDirectory() as tmp:
            for name, svg in sorted(tiles.items()):
                src = os.path.join(tmp, name + ".svg")
                write(src, svg.text())
                dst = os.path.join(args.out, "Sprites", "Tiles", name + ".png")
                os.makedirs(os.path.dirname(dst), exist_ok=True)
                subprocess.run([args.png_tool, "64", src, dst], check=True)
        print("%d editor tiles rendered" % len(tiles))


if __name__ == "__main__":
    main()
