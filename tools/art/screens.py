"""Pictures of the screens: the splash and map backdrops, the popup panel, the
title ribbon, buttons in their normal, pressed and disabled looks, and the round
icon buttons (settings, music, sound, close)."""

import math

import pieces
import scenes
from palette import COLOURS, GOLD, ORDER, SHADOW, WHITE
from svgwriter import Svg, place

PLUM = "#5C2150"
CREAM_TOP, CREAM_BOTTOM = "#FFF9EE", "#F9E1C2"
FRAME = "#8A5A30"


def splash_background():
    """The play backdrop with a ring of cookies round the title's place."""
    svg = scenes.play_background()
    svg.circle(360, 500, 320, fill=svg.radial([(0, WHITE, 0.7), (0.6, "#FFF0E0", 0.3), (1, WHITE, 0)]))
    # Small candies round the title: the colours' silhouettes, plain, kept light.
    # Arcs above and below the title, leaving its ribbon and the line under it clear.
    angles = [-140 + k * 20 for k in range(6)] + [40 + k * 20 for k in range(6)]
    for i, (name, deg) in enumerate(zip(ORDER * 2, angles)):
        a = math.radians(deg)
        x, y = 360 + 290 * math.cos(a), 520 + 270 * math.sin(a)
        col, shape = COLOURS[name], pieces.SHAPES[name]
        with svg.group(transform=place(x - 128 * 0.22, y - 128 * 0.22, 0.22)):
            svg.path(shape.d, fill=col[1], stroke=col[3], stroke_width=14)
        pieces.sparkle(svg, x - 8, y - 10, 9, 0.85)
    return svg


def map_background():
    """A candy land: the play backdrop with a winding path of level stones."""
    svg = scenes.play_background()
    d = "M360 1180 C120 1080 600 940 360 840 C120 740 600 600 360 500 C160 420 520 300 360 220"
    svg.path(d, fill="none", stroke="#8A5A30", stroke_width=64, stroke_linecap="round", opacity=0.35)
    svg.path(d, fill="none", stroke="#FFF3DE", stroke_width=48, stroke_linecap="round")
    svg.path(d, fill="none", stroke="#F7C98F", stroke_width=8, stroke_dasharray="18 22", stroke_linecap="round")
    segments = [((360, 1180), (120, 1080), (600, 940), (360, 840)), ((360, 840), (120, 740), (600, 600), (360, 500)),
                ((360, 500), (160, 420), (520, 300), (360, 220))]

    def at(seg, t):
        (a, b, c, e), u = seg, 1 - t
        return tuple(u ** 3 * a[i] + 3 * u * u * t * b[i] + 3 * u * t * t * c[i] + t ** 3 * e[i] for i in (0, 1))
    stones = [at(seg, t) for seg in segments for t in (0.2, 0.75)]
    for k, (x, y) in enumerate(stones):
        col = COLOURS[ORDER[k % 6]]
        svg.circle(x, y + 6, 34, fill=SHADOW, opacity=0.25)
        svg.circle(x, y, 34, fill=svg.radial([(0, col[0]), (1, col[1])], fx=0.35, fy=0.3), stroke=col[3], stroke_width=6)
        pieces.sparkle(svg, x - 12, y - 12, 9, 0.9)
    return svg


def panel():
    """The popup panel: a cream card with a biscuit frame (600 x 720 units)."""
    svg = Svg(600, 720)
    svg.rect(10, 18, 580, 694, rx=56, fill=SHADOW, opacity=0.3)
    svg.rect(6, 6, 588, 692, rx=56, fill=svg.linear([(0, "#E9A95C"), (1, "#C07A38")]), stroke=PLUM, stroke_width=6)
    svg.rect(26, 26, 548, 652, rx=40, fill=svg.linear([(0, CREAM_TOP), (1, CREAM_BOTTOM)]), stroke=FRAME, stroke_width=4)
    svg.rect(44, 44, 512, 120, rx=30, fill=WHITE, opacity=0.45)
    for i in range(14):
        x = 60 + i * 37
        svg.circle(x, 16, 4, fill="#FFF1D6", opacity=0.8)
        svg.circle(x, 688, 4, fill="#FFF1D6", opacity=0.8)
    return svg


def ribbon():
    """The title ribbon laid across the top of a panel (560 x 140 units)."""
    svg = Svg(560, 140)
    red = COLOURS["red"]
    for side in (-1, 1):
        x = 280 + side * 230
        svg.path("M%d 40 L%d 40 L%d 70 L%d 100 L%d 100Z" % (x, x + side * 50, x + side * 30, x + side * 50, x),
                 fill=red[2], stroke=red[3], stroke_width=5, stroke_linejoin="round")
    svg.path("M40 22 Q280 0 520 22 L520 112 Q280 90 40 112Z", fill=svg.linear([(0, red[0]), (0.5, red[1]), (1, red[2])]),
             stroke=red[3], stroke_width=6, stroke_linejoin="round")
    svg.path("M60 34 Q280 14 500 34", fill="none", stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.6)
    return svg


def button(look):
    """A wide candy button (360 x 120 units): "normal" green, "pressed" darker and
    lower, "disabled" grey."""
    svg = Svg(360, 120)
    col = {"normal": COLOURS["green"], "pressed": COLOURS["green"], "disabled": ("#E4E0EA", "#B9B3C4", "#8F889C", "#5E5868")}[look]
    dy = 8 if look == "pressed" else 0
    svg.rect(6, 18, 348, 98, rx=46, fill=col[3])
    top = [(0, col[0]), (0.5, col[1]), (1, col[2])] if look != "pressed" else [(0, col[1]), (1, col[2])]
    svg.rect(6, 6 + dy, 348, 96, rx=46, fill=svg.linear(top), stroke=col[3], stroke_width=5)
    if look != "pressed":
        svg.rect(30, 16 + dy, 300, 30, rx=15, fill=WHITE, opacity=0.4)
    return svg


def _round(svg, colour):
    svg.circle(64, 70, 58, fill=colour[3])
    svg.circle(64, 62, 56, fill=svg.radial([(0, colour[0]), (0.7, colour[1]), (1, colour[2])], fx=0.35, fy=0.3),
               stroke=colour[3], stroke_width=5)
    svg.ellipse(50, 36, 26, 12, fill=WHITE, opacity=0.45)


def _note(svg, on):
    ink = WHITE
    svg.path("M54 88 L54 38 L88 30 L88 80", fill="none", stroke=ink, stroke_width=8, stroke_linejoin="round")
    svg.ellipse(46, 88, 12, 9, fill=ink)
    svg.ellipse(80, 80, 12, 9, fill=ink)
    if not on:
        _slash(svg)


def _speaker(svg, on):
    ink = WHITE
    svg.path("M30 50 L46 50 L66 32 L66 92 L46 74 L30 74Z", fill=ink, stroke=ink, stroke_width=4, stroke_linejoin="round")
    if on:
        svg.path("M78 46 Q90 62 78 78 M88 36 Q106 62 88 88", fill="none", stroke=ink, stroke_width=6, stroke_linecap="round")
    else:
        _slash(svg)


def _slash(svg):
    svg.path("M28 28 L100 96", stroke=COLOURS["red"][3], stroke_width=16, stroke_linecap="round")
    svg.path("M28 28 L100 96", stroke=COLOURS["red"][1], stroke_width=9, stroke_linecap="round")


def _gear(svg):
    d = ""
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 40 if i % 2 == 0 else 30
        d += ("M" if i == 0 else "L") + "%.1f %.1f " % (64 + r * math.cos(a), 62 + r * math.sin(a))
    svg.path(d + "Z", fill=WHITE, stroke=WHITE, stroke_width=6, stroke_linejoin="round")
    svg.circle(64, 62, 13, fill=COLOURS["purple"][2])


def _cross(svg):
    svg.path("M42 40 L86 84 M86 40 L42 84", stroke=WHITE, stroke_width=16, stroke_linecap="round")


def _play(svg):
    svg.path("M50 34 L94 62 L50 90Z", fill=WHITE, stroke=WHITE, stroke_width=8, stroke_linejoin="round")


def icon(kind):
    """A round button (128 x 128 units) with its symbol."""
    svg = Svg(128, 128)
    colour = {"settings": COLOURS["purple"], "close": COLOURS["red"], "next": COLOURS["green"]}.get(kind, COLOURS["blue"])
    _round(svg, colour)
    {"settings": _gear, "close": _cross, "next": _play, "music_on": lambda s: _note(s, True), "music_off": lambda s: _note(s, False),
     "sound_on": lambda s: _speaker(s, True), "sound_off": lambda s: _speaker(s, False)}[kind](svg)
    return svg


def help_hand():
    """The tutorial's hand (128 x 160 units), its fingertip at (40, 12)."""
    svg = Svg(128, 160)
    scenes._hand(svg, 40, 12, 1.0)
    return svg


def help_arrow():
    """A gold arrow pointing down (96 x 128 units)."""
    svg = Svg(96, 128)
    scenes._arrow(svg, 48, 10, 48, 112, 0.0)
    return svg


def help_mask():
    """A plain square the tutorial tints dark round the swap it asks for."""
    svg = Svg(16, 16)
    svg.rect(0, 0, 16, 16, fill=WHITE)
    return svg


def pictures():
    """Path under assets/ (without .svg) -> Svg."""
    base = "Sprites/Screens/"
    out = {base + "splash_background": splash_background(), base + "map_background": map_background(),
           base + "panel": panel(), base + "ribbon": ribbon()}
    for look in ("normal", "pressed", "disabled"):
        out[base + "button_" + look] = button(look)
    for kind in ("settings", "close", "next", "music_on", "music_off", "sound_on", "sound_off"):
        out[base + "icon_" + kind] = icon(kind)
    out[base + "help_hand"] = help_hand()
    out[base + "help_arrow"] = help_arrow()
    out[base + "help_mask"] = help_mask()
    return out
