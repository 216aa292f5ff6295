"""The level display: the top panel with its moves badge and progress bar, the
target panel with its slot frames, the tick and the star marks. Drawn in the
board frame's cream and brown, so the display reads as part of the same candy box."""

import math

from palette import GOLD, WHITE
from shapes import rounded_d, star_points
from svgwriter import Svg

EDGE = "#8A4E26"       # the frame band's brown
EDGE_DARK = "#6B3A1E"
CREAM = ("#FFFDF8", "#FFF3DA", "#F6D9B0")
PLUM = "#5C214D"       # the shadow under panels, as under the labels


def _panel(w, h, r, inset=0.0):
    svg = Svg(w, h)
    # A soft plum shadow, the brown rim, then the cream face with a highlight along the top.
    svg.rect(6, 10, w - 12, h - 12, rx=r, fill=PLUM, opacity=0.28)
    svg.rect(4, 4, w - 8, h - 12, rx=r, fill=svg.linear([(0, "#B06A36"), (1, EDGE_DARK)]))
    svg.rect(12, 11, w - 24, h - 27, rx=r - 8,
             fill=svg.linear([(0, CREAM[0]), (0.55, CREAM[1]), (1, CREAM[2])]))
    svg.rect(24, 17, w - 48, (h - 27) * 0.28, rx=(h - 27) * 0.14, fill=WHITE, opacity=0.55)
    if inset:
        svg.rect(12, 11, w - 24, h - 27, rx=r - 8, fill="none", stroke="#F0C994", stroke_width=inset)
    return svg


def top_panel():
    return _panel(700, 152, 40, 3)


def target_panel():
    return _panel(640, 118, 34, 3)


def slot_frame():
    svg = Svg(140, 100)
    svg.rect(3, 5, 134, 92, rx=26, fill=PLUM, opacity=0.12)
    svg.rect(3, 3, 134, 90, rx=26, fill=svg.linear([(0, "#FBE3C2"), (1, "#F2CF9E")]), stroke="#D9A468",
             stroke_width=3)
    svg.rect(12, 8, 116, 22, rx=11, fill=WHITE, opacity=0.45)
    return svg


def moves_badge():
    svg = Svg(200, 200)
    svg.circle(100, 106, 92, fill=PLUM, opacity=0.25)
    svg.circle(100, 100, 92, fill=svg.linear([(0, "#FF8FB8"), (1, "#C2306E")]))
    svg.circle(100, 100, 80, fill=svg.radial([(0, "#FF9EC4"), (0.7, "#F2508C"), (1, "#D63A78")], cx=0.4, cy=0.35))
    svg.circle(100, 100, 80, fill="none", stroke="#FFD1E3", stroke_width=4, opacity=0.8)
    svg.ellipse(72, 52, 36, 16, fill=WHITE, opacity=0.5, transform="rotate(-25 72 52)")
    return svg


def progress_track():
    svg = Svg(400, 40)
    svg.rect(2, 3, 396, 36, rx=18, fill=PLUM, opacity=0.22)
    svg.rect(2, 2, 396, 34, rx=17, fill=EDGE_DARK)
    svg.rect(6, 6, 388, 26, rx=13, fill=svg.linear([(0, "#C79A78"), (1, "#E8CBB0")]))
    return svg


def progress_fill():
    svg = Svg(400, 40)
    svg.rect(6, 6, 388, 26, rx=13, fill=svg.linear([(0, "#FFB8DC"), (0.5, "#F2508C"), (1, "#C2306E")]))
    svg.rect(14, 9, 372, 8, rx=4, fill=WHITE, opacity=0.6)
    # Sugar stripes along the bar.
    for k in range(13):
        x = 20 + k * 29
        svg.path("M%d 30 L%d 8 L%d 8 L%d 30Z" % (x, x + 10, x + 16, x + 6), fill=WHITE, opacity=0.18)
    return svg


def star_mark(svg, cx=128, cy=132, r=118):
    """A star still to be earned: the gold star's shape in toffee brown."""
    pts = star_points(cx, cy, r, r * 0.5)
    svg.path(rounded_d(pts, r * 0.1), fill=svg.linear([(0, "#E9CDB0"), (1, "#B98A62")]), stroke=EDGE_DARK,
             stroke_width=r * 0.07, stroke_linejoin="round")
    inner = star_points(cx, cy, r * 0.72, r * 0.36)
    svg.path(rounded_d(inner, r * 0.08), fill="none", stroke="#F6E6D2", stroke_width=r * 0.04, opacity=0.7)


def tick(svg):
    """A slot that is done: a green check on a round sweet."""
    svg.circle(128, 136, 110, fill=PLUM, opacity=0.22)
    svg.circle(128, 128, 110, fill=svg.linear([(0, "#8EE86A"), (1, "#1F8C33")]), stroke="#125A20", stroke_width=8)
    svg.ellipse(98, 78, 46, 20, fill=WHITE, opacity=0.45, transform="rotate(-25 98 78)")
    d = "M70 132 L112 172 L190 86"
    svg.path(d, fill="none", stroke="#125A20", stroke_width=38, stroke_linecap="round", stroke_linejoin="round")
    svg.path(d, fill="none", stroke=WHITE, stroke_width=24, stroke_linecap="round", stroke_linejoin="round")


__all__ = ["top_panel", "target_panel", "slot_frame", "moves_badge", "progress_track", "progress_fill", "star_mark",
           "tick", "GOLD", "math"]
