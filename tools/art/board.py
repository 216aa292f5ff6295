"""Floor tiles and the frame pieces that outline a board of any shape.

A border piece is drawn in a box 1.12 x 0.16 cells (world units) whose centre lies
0.55 from its tile's centre, as the border templates place them. In a piece's own
frame u runs along the tile side (-0.56 .. 0.56, the first end of its name at
u < 0) and v is the distance from the tile's centre (0.47 .. 0.63, outwards).
  straight end ("top", "left", ...): the band runs on into the neighbour's band;
  corner end: the outline turns round the tile's corner in a rounded cap;
  bevel end: the outline turns inwards round a diagonal neighbour, cut at 45
  degrees so it meets that neighbour's piece in a mitre.
Both pieces that meet at a corner draw the same cap in the same place, so the
seam never shows."""

import math

from palette import COLOURS, ORDER, WHITE
from shapes import rect_pts, rounded_d
from svgwriter import Svg, num

UNIT = 200          # box units per world unit
HALF = 0.56         # half the box length
V_IN, V_OUT = 0.47, 0.63
CAP_C = 0.39        # the cap's centre, (-CAP_C, CAP_C) in a piece's frame
CAP_R = 0.24
EPS = 0.006         # overlap that hides anti-aliased seams

# Band colours by distance from the cap centre line (offsets of 0 .. CAP_R).
BAND = [(0.333, "#FFFFFF"), (0.64, "#FFF3DA"), (0.77, "#F6D2A0"), (0.85, "#BC7B43"), (0.93, "#8A4E26"), (1, "#6B3A1E")]

FRAMES = {
    # side: (a, b, c, d, e, f) with X = a*u + c*v + e, Y = b*u + d*v + f
    "Top": (UNIT, 0, 0, -UNIT, HALF * UNIT, V_OUT * UNIT),
    "Bottom": (UNIT, 0, 0, UNIT, HALF * UNIT, -V_IN * UNIT),
    "Left": (0, UNIT, -UNIT, 0, V_OUT * UNIT, HALF * UNIT),
    "Right": (0, UNIT, UNIT, 0, -V_IN * UNIT, HALF * UNIT),
}
# The words of the border names (see board construction): first, left/top end, right/bottom end.
WORDS = {
    "Top": ("top_", {"bevel": "left_bevel_", "straight": "top_", "corner": "left_corner_"},
            {"bevel": "right_bevel", "straight": "top", "corner": "right_corner"}),
    "Bottom": ("bottom_", {"bevel": "left_bevel_", "straight": "bottom_", "corner": "left_corner_"},
               {"bevel": "right_bevel", "straight": "bottom", "corner": "right_corner"}),
    "Left": ("left_", {"bevel": "top_bevel_", "straight": "left_", "corner": "top_corner_"},
             {"bevel": "bottom_bevel", "straight": "left", "corner": "bottom_corner"}),
    "Right": ("right_", {"bevel": "top_bevel_", "straight": "right_", "corner": "top_corner_"},
              {"bevel": "bottom_bevel", "straight": "right", "corner": "bottom_corner"}),
}


def _map(frame, u, v):
    a, b, c, d, e, f = frame
    return (a * u + c * v + e, b * u + d * v + f)


def _path(frame, points):
    mapped = [_map(frame, u, v) for u, v in points]
    return "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in mapped) + "Z"


def _end(kind, sign):
    """(inner point, outer point) of the band's end at the u < 0 (sign -1) or u > 0 (sign 1) end."""
    if kind == "straight":
        u_in = u_out = HALF + 0.02
    elif kind == "bevel":
        u_in, u_out = 0.96 - V_IN + EPS, 0.96 - V_OUT + EPS
    else:
        u_in = u_out = CAP_C + EPS
    return (sign * u_in, V_IN), (sign * u_out, V_OUT)


def _cap_points(sign):
    """The rounded corner cap at one end, in the piece's frame."""
    pts = [(sign * (CAP_C - EPS), V_OUT)]
    for k in range(13):
        a = math.radians(90 + 90 * k / 12)
        pts.append((sign * (CAP_C - CAP_R * math.cos(a)), CAP_C + CAP_R * math.sin(a)))
    pts += [(sign * (CAP_C + CAP_R), CAP_C - EPS), (sign * 0.47, CAP_C - EPS), (sign * 0.47, V_IN),
            (sign * (CAP_C - EPS), V_IN)]
    return pts


def border(side, first, second):
    frame = FRAMES[side]
    w, h = (1.12 * UNIT, 0.16 * UNIT) if side in ("Top", "Bottom") else (0.16 * UNIT, 1.12 * UNIT)
    svg = Svg(w, h)
    g0 = _map(frame, 0, CAP_C)
    g1 = _map(frame, 0, CAP_C + CAP_R)
    band = svg.linear(BAND, g0[0], g0[1], g1[0], g1[1], user=True)
    a_in, a_out = _end(first, -1)
    b_in, b_out = _end(second, 1)
    svg.path(_path(frame, [a_in, a_out, b_out, b_in]), fill=band)
    for kind, sign in ((first, -1), (second, 1)):
        if kind != "corner":
            continue
        c = _map(frame, sign * CAP_C, CAP_C)
        cap = svg.radial(BAND, c[0], c[1], CAP_R * UNIT, user=True)
        svg.path(_path(frame, _cap_points(sign)), fill=cap)
    return svg


def borders():
    for side, (word, firsts, seconds) in WORDS.items():
        for a, fa in firsts.items():
            for b, sb in seconds.items():
                yield side, word + fa + sb, border(side, a, b)


def tile(svg, dark):
    if dark:
        base, inner, edge = "#EBCFA8", ("#F6E2C4", "#E7C79C"), "#D9B484"
    else:
        base, inner, edge = "#FFF1DC", ("#FFFFFF", "#FFF0D8"), "#F3DDBB"
    svg.rect(0, 0, 256, 256, fill=base, opacity=0.93)
    svg.rect(7, 7, 242, 242, rx=34, fill=svg.radial([(0, inner[0]), (1, inner[1])], cx=0.4, cy=0.35, r=0.75), opacity=0.95)
    svg.rect(7, 7, 242, 242, rx=34, fill="none", stroke=edge, stroke_width=3, opacity=0.7)


# --- pictures only the level editor shows

def editor_hole(svg):
    svg.rect(4, 4, 248, 248, rx=20, fill="#3A3048", stroke="#1E1828", stroke_width=8)
    for k in range(-4, 6):
        svg.path("M%d 10 L%d 246" % (k * 48, k * 48 + 236), stroke="#554866", stroke_width=14, opacity=0.8)
    svg.rect(4, 4, 248, 248, rx=20, fill="none", stroke="#1E1828", stroke_width=8)


def editor_pass_through(svg):
    svg.rect(8, 8, 240, 240, rx=24, fill="#FFF6EA", opacity=0.5, stroke="#B89A7A", stroke_width=8, stroke_dasharray="24 14")
    for y in (60, 140):
        svg.path("M128 %d L128 %d M96 %d L128 %d L160 %d" % (y - 24, y + 40, y + 14, y + 46, y + 14), fill="none",
                 stroke="#8A6A4A", stroke_width=16, stroke_linecap="round", stroke_linejoin="round")


def editor_random(svg):
    svg.rect(8, 8, 240, 240, rx=40, fill="#FFF6EA", stroke="#B89A7A", stroke_width=8)
    for (x, y), name in zip(((80, 80), (176, 80), (80, 176), (176, 176)), ORDER[::2] + ORDER[3:4]):
        light, base, dark, line = COLOURS[name]
        svg.circle(x, y, 40, fill=svg.linear([(0, light), (0.5, base), (1, dark)]), stroke=line, stroke_width=6)
    svg.circle(128, 128, 34, fill=WHITE, stroke="#6B3A1E", stroke_width=8)
    svg.path("M114 118 Q114 102 128 102 Q142 102 142 116 Q142 126 128 130 L128 138", fill="none", stroke="#6B3A1E",
             stroke_width=9, stroke_linecap="round")
    svg.circle(128, 152, 5.5, fill="#6B3A1E")


__all__ = ["borders", "tile", "editor_hole", "editor_pass_through", "editor_random", "rect_pts", "rounded_d"]
