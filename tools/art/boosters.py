"""The booster bar: its panel, the five booster buttons (a biscuit disc with the
booster's tool on it), the gold ring of an armed booster and the stock badge.
Drawn in the level display's cream and brown, with the pieces' own colours."""

import math

import pieces
from hud import EDGE_DARK, PLUM, _panel
from palette import COLOURS, GOLD, SHADOW, WHITE
from svgwriter import Svg, place


def bar_panel():
    return _panel(560, 132, 36, 3)


def _disc(svg):
    """The button's face, 256 units across."""
    svg.circle(128, 136, 120, fill=PLUM, opacity=0.25)
    svg.circle(128, 128, 120, fill=svg.linear([(0, "#B06A36"), (1, EDGE_DARK)]))
    svg.circle(128, 126, 106, fill=svg.radial([(0, "#FFFDF8"), (0.7, "#FFE9CC"), (1, "#F3CB96")], cx=0.45, cy=0.35))
    svg.circle(128, 126, 106, fill="none", stroke="#F0C994", stroke_width=4)


def _gloss(svg):
    svg.ellipse(92, 64, 44, 18, fill=WHITE, opacity=0.55, transform="rotate(-28 92 64)")


def _arrow(svg, x, y, deg, colour):
    """A fat arrow head pointing along `deg` (0 = right), tip at (x, y)."""
    a = math.radians(deg)
    back, side = 34, 26
    bx, by = x - back * math.cos(a), y - back * math.sin(a)
    px, py = -math.sin(a) * side, math.cos(a) * side
    d = "M%.1f %.1fL%.1f %.1fL%.1f %.1fZ" % (x, y, bx + px, by + py, bx - px, by - py)
    svg.path(d, fill=colour[1], stroke=colour[3], stroke_width=6, stroke_linejoin="round")


def _line_candy(svg, vertical):
    """A striped candy stick with arrows at both ends: a whole row (or column) goes."""
    col = COLOURS["blue"]
    with svg.group(transform="rotate(%d 128 128)" % (90 if vertical else 0)):
        svg.rect(52, 106, 152, 44, rx=22, fill=svg.linear([(0, col[0]), (1, col[2])]), stroke=col[3], stroke_width=6)
        for k in range(5):
            x = 70 + k * 28
            svg.path("M%d 109 L%d 109 L%d 147 L%d 147Z" % (x, x + 12, x + 2, x - 10), fill=WHITE, opacity=0.75)
        svg.rect(62, 112, 132, 10, rx=5, fill=WHITE, opacity=0.45)
        _arrow(svg, 234, 128, 0, COLOURS["yellow"])
        _arrow(svg, 22, 128, 180, COLOURS["yellow"])


def single(svg):
    """A candy hammer: one piece goes."""
    _disc(svg)
    with svg.group(transform="rotate(-35 128 128)"):
        svg.rect(116, 112, 24, 112, rx=12, fill=svg.linear([(0, "#E9A95C"), (1, "#A0602C")], x2=1, y2=0),
                 stroke="#5A2E16", stroke_width=6)
        red = COLOURS["red"]
        svg.rect(62, 46, 132, 72, rx=30, fill=svg.linear([(0, red[0]), (0.5, red[1]), (1, red[2])]), stroke=red[3],
                 stroke_width=7)
        for x in (92, 128, 164):
            svg.rect(x - 5, 50, 10, 64, rx=5, fill=WHITE, opacity=0.6)
        svg.rect(74, 56, 108, 14, rx=7, fill=WHITE, opacity=0.5)
    pieces.sparkle(svg, 196, 176, 18, 0.95)
    pieces.sparkle(svg, 60, 190, 11, 0.8)
    _gloss(svg)


def row(svg):
    _disc(svg)
    _line_candy(svg, False)
    _gloss(svg)


def column(svg):
    _disc(svg)
    _line_candy(svg, True)
    _gloss(svg)


def rainbow(svg):
    """The rainbow piece itself: every piece of one colour goes."""
    _disc(svg)
    with svg.group(transform=place(128, 126, 0.66)):
        pieces.rainbow(svg)
    _gloss(svg)


def oven(svg):
    """A little oven with two cookies and the loop of their exchange."""
    _disc(svg)
    svg.rect(54, 62, 148, 132, rx=22, fill=svg.linear([(0, "#C98A5A"), (1, "#7A4426")]), stroke="#3B1A0A",
             stroke_width=7)
    for x in (84, 128, 172):
        svg.circle(x, 80, 7, fill=GOLD[1], stroke=GOLD[3], stroke_width=3)
    svg.rect(70, 98, 116, 80, rx=14, fill=svg.linear([(0, "#FFCF7A"), (1, "#F08A2A")]), stroke="#3B1A0A",
             stroke_width=5)
    for cx, name in ((104, "green"), (152, "purple")):
        col = COLOURS[name]
        svg.circle(cx, 142, 20, fill=col[1], stroke=col[3], stroke_width=5)
        svg.circle(cx - 6, 135, 6, fill=WHITE, opacity=0.6)
    # The exchange: an arrow over and an arrow under the two cookies.
    svg.path("M96 116 Q128 100 160 116", fill="none", stroke=WHITE, stroke_width=7, stroke_linecap="round")
    svg.path("M160 168 Q128 184 96 168", fill="none", stroke=WHITE, stroke_width=7, stroke_linecap="round")
    svg.path("M152 108 L166 118 L150 124Z", fill=WHITE)
    svg.path("M104 176 L90 166 L106 160Z", fill=WHITE)
    svg.rect(62, 196, 30, 14, rx=6, fill="#3B1A0A")
    svg.rect(164, 196, 30, 14, rx=6, fill="#3B1A0A")
    _gloss(svg)


def armed(svg):
    """The ring round an armed booster's button."""
    svg.circle(128, 128, 118, fill="none", stroke=GOLD[1], stroke_width=16, opacity=0.45)
    svg.circle(128, 128, 112, fill="none", stroke=svg.linear([(0, "#FFFBE0"), (0.5, GOLD[1]), (1, GOLD[2])]),
               stroke_width=10)
    for k in range(4):
        a = math.radians(-45 + k * 90)
        pieces.sparkle(svg, 128 + 112 * math.cos(a), 128 + 112 * math.sin(a), 20, 1, "#FFFBE6")


def badge(svg):
    """The stock count's round badge."""
    svg.circle(128, 136, 112, fill=SHADOW, opacity=0.25)
    svg.circle(128, 128, 112, fill=WHITE)
    svg.circle(128, 128, 96, fill=svg.linear([(0, "#FF8FB8"), (1, "#C2306E")]))
    svg.ellipse(100, 84, 44, 18, fill=WHITE, opacity=0.45, transform="rotate(-25 100 84)")


def pictures():
    out = {}
    ui = "Sprites/Prefabs/PlayScene/UI/"
    out[ui + "BoosterPanel"] = bar_panel()
    for name, draw in (("Single", single), ("Row", row), ("Column", column), ("Rainbow", rainbow), ("Oven", oven),
                       ("Armed", armed), ("Badge", badge)):
        svg = Svg(256, 256)
        draw(svg)
        out[ui + "Boosters/" + name] = svg
    return out
