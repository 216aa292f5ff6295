"""Cookies and the special pieces. All drawn in a 256-unit square, centre (128, 128)."""

import math

from palette import COLOURS, DOUGH, NEUTRAL, OUTLINE, ORDER, SHADOW, WHITE
from shapes import circle_d, heart_d, lobed_d, rect_pts, regular, rotate_pts, rounded_d, star_points
from svgwriter import scale_about


class Shape:
    def __init__(self, d, centre, gloss=0.0):
        self.d = d
        self.cx, self.cy = centre
        self.gloss = gloss  # extra lift of the gloss for shapes whose top is narrow


# One silhouette per colour, so colour is never the only cue.
SHAPES = {
    "blue": Shape(circle_d(128, 126, 108), (128, 126)),
    "green": Shape(rounded_d(rect_pts(28, 26, 200, 200), 50), (128, 126)),
    "orange": Shape(rounded_d([(128, 2), (252, 226), (4, 226)], 40), (128, 156), 8),
    "purple": Shape(lobed_d(128, 126, 4, 50, 63), (128, 126)),
    "red": Shape(heart_d(128, 130, 114), (128, 138), -6),
    "yellow": Shape(rounded_d(star_points(128, 136, 128, 72), 18), (128, 138), 6),
}
NEUTRAL_SHAPE = SHAPES["blue"]


def sparkle(svg, x, y, r, opacity=1.0, color=WHITE):
    """A four-pointed glint."""
    k = r * 0.28
    svg.path("M%g %gL%g %gL%g %gL%g %gL%g %gL%g %gL%g %gL%g %gZ" % (
        x, y - r, x + k, y - k, x + r, y, x + k, y + k, x, y + r, x - k, y + k, x - r, y, x - k, y - k),
        fill=color, opacity=opacity)


def sprinkles(svg, cx, cy, colours, spots):
    for (dx, dy, rot), col in zip(spots, colours):
        svg.rect(cx + dx - 10, cy + dy - 3.5, 20, 7, rx=3.5, fill=col, transform="rotate(%d %g %g)" % (rot, cx + dx, cy + dy))


SPRINKLE_SPOTS = [(-30, 6, 35), (22, -22, -20), (30, 20, 70), (-6, 34, -50), (-20, -28, 80)]


def cookie(svg, colour, shape=None, plain=True, lean=False):
    """A sugar cookie of the given silhouette topped with icing of `colour`
    (a (light, base, dark, outline) tuple). `lean` leaves out details too fine
    for small copies."""
    light, base, dark, line = colour
    sh = shape or SHAPES["blue"]
    svg.path(sh.d, fill=SHADOW, opacity=0.22, transform="translate(0 8)")
    svg.path(sh.d, fill=svg.linear([(0, DOUGH[0]), (0.55, DOUGH[1]), (1, DOUGH[2])]),
             stroke=OUTLINE, stroke_width=7, stroke_linejoin="round")
    if not lean:
        svg.path(sh.d, fill="none", stroke="#FFE9BE", stroke_width=5, opacity=0.55,
                 transform=scale_about(sh.cx, sh.cy, 0.92))
    with svg.group(transform=scale_about(sh.cx, sh.cy, 0.78)):
        svg.path(sh.d, fill=svg.linear([(0, light), (0.42, base), (1, dark)]),
                 stroke=line, stroke_width=6, stroke_linejoin="round")
    with svg.group(transform=scale_about(sh.cx, sh.cy - 36 - sh.gloss, 0.56, 0.4)):
        svg.path(sh.d, fill=svg.linear([(0, WHITE, 0.85), (1, WHITE, 0.05)]))
    if plain and not lean:
        sprinkles(svg, sh.cx, sh.cy + 8, [WHITE, light, WHITE, light, WHITE], SPRINKLE_SPOTS)
    if not lean:
        sparkle(svg, sh.cx - 44, sh.cy - 44, 13, 0.9)


def double_arrow_pts(cx, cy, length, width, rot):
    h = length / 2
    w = width / 2
    head_w = width * 1.15
    head_l = width * 1.25
    p = [(cx, cy - h), (cx + head_w, cy - h + head_l), (cx + w, cy - h + head_l),
         (cx + w, cy + h - head_l), (cx + head_w, cy + h - head_l), (cx, cy + h),
         (cx - head_w, cy + h - head_l), (cx - w, cy + h - head_l),
         (cx - w, cy - h + head_l), (cx - head_w, cy - h + head_l)]
    return rotate_pts(p, cx, cy, rot)


def double_arrow(svg, cx, cy, length, width, rot, line):
    p = double_arrow_pts(cx, cy, length, width, rot)
    d = rounded_d(p, 4)
    svg.path(d, fill="none", stroke=WHITE, stroke_width=18, stroke_linejoin="round", opacity=0.35)
    svg.path(d, fill=svg.linear([(0, WHITE), (1, "#FFF0C8")]), stroke=line, stroke_width=6, stroke_linejoin="round")


def line_breaker(svg, colour, shape, vertical):
    cookie(svg, colour, shape, plain=False)
    double_arrow(svg, shape.cx, shape.cy, 206, 30, 0 if vertical else 90, colour[3])


def cross_breaker(svg, colour, shape):
    cookie(svg, colour, shape, plain=False)
    double_arrow(svg, shape.cx, shape.cy, 206, 26, 0, colour[3])
    double_arrow(svg, shape.cx, shape.cy, 206, 26, 90, colour[3])


def x_breaker(svg, colour, shape):
    cookie(svg, colour, shape, plain=False)
    double_arrow(svg, shape.cx, shape.cy, 200, 25, 45, colour[3])
    double_arrow(svg, shape.cx, shape.cy, 200, 25, -45, colour[3])


def bomb_badge(svg, cx, cy, r, ring):
    svg.circle(cx, cy, r + 10, fill=WHITE, opacity=0.4)
    svg.path("M%g %g Q%g %g %g %g" % (cx + r * 0.55, cy - r * 0.7, cx + r * 0.85, cy - r * 1.25, cx + r * 1.2, cy - r * 1.2),
             fill="none", stroke="#3A2412", stroke_width=12, stroke_linecap="round")
    svg.path("M%g %g Q%g %g %g %g" % (cx + r * 0.55, cy - r * 0.7, cx + r * 0.85, cy - r * 1.25, cx + r * 1.2, cy - r * 1.2),
             fill="none", stroke="#C99A5B", stroke_width=6, stroke_linecap="round")
    svg.circle(cx, cy, r, fill=svg.radial([(0, "#6E7596"), (0.6, "#2C3050"), (1, "#161829")], cx=0.38, cy=0.35, r=0.7),
               stroke="#0E0F1C", stroke_width=5)
    svg.circle(cx, cy, r * 0.72, fill="none", stroke=ring, stroke_width=5, opacity=0.85)
    svg.ellipse(cx - r * 0.32, cy - r * 0.4, r * 0.32, r * 0.2, fill=WHITE, opacity=0.55,
                transform="rotate(-35 %g %g)" % (cx - r * 0.32, cy - r * 0.4))
    fx, fy = cx + r * 1.22, cy - r * 1.22
    svg.circle(fx, fy, 18, fill=svg.radial([(0, "#FFFFFF"), (0.4, "#FFE46B"), (1, "#FF9A1F", 0)]))
    sparkle(svg, fx, fy, 20, 1, "#FFFBE0")


def bomb_breaker(svg, colour, shape):
    cookie(svg, colour, shape, plain=False)
    bomb_badge(svg, shape.cx, shape.cy + 6, 44, colour[0])


def rainbow(svg):
    cx, cy, r = 128, 128, 106
    svg.circle(cx, cy + 8, r, fill=SHADOW, opacity=0.25)
    svg.circle(cx, cy, r, fill=svg.radial([(0, "#9A6240"), (0.55, "#5A2D17"), (1, "#2E140A")], cx=0.4, cy=0.36, r=0.72))
    # A rim of the six colours.
    for i, name in enumerate(ORDER):
        a0 = math.radians(-90 + i * 60 - 1)
        a1 = math.radians(-90 + (i + 1) * 60 + 1)
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        svg.path("M%.1f %.1f A%d %d 0 0 1 %.1f %.1f" % (x0, y0, r, r, x1, y1), fill="none",
                 stroke=COLOURS[name][1], stroke_width=12)
    svg.circle(cx, cy, r + 6, fill="none", stroke="#2A120A", stroke_width=3)
    # Sprinkles of every colour, placed on a sunflower spiral so they never clump.
    golden = math.pi * (3 - math.sqrt(5))
    for i in range(24):
        rr = 80 * math.sqrt((i + 0.6) / 24)
        a = i * golden
        x, y = cx + rr * math.cos(a), cy + rr * math.sin(a)
        col = COLOURS[ORDER[i % 6]][1 if i % 2 else 0]
        svg.rect(x - 9, y - 3.5, 18, 7, rx=3.5, fill=col, transform="rotate(%d %.1f %.1f)" % ((i * 47) % 180, x, y))
    svg.ellipse(cx - 34, cy - 44, 40, 24, fill=svg.linear([(0, WHITE, 0.75), (1, WHITE, 0)]),
                transform="rotate(-30 %d %d)" % (cx - 34, cy - 44))
    sparkle(svg, cx - 52, cy - 52, 14, 0.95)
    sparkle(svg, cx + 58, cy + 40, 9, 0.7)


def plain_cookie(svg, name):
    cookie(svg, COLOURS[name], SHAPES[name])


def neutral(svg, kind):
    sh = NEUTRAL_SHAPE
    if kind == "column_row":
        cross_breaker(svg, NEUTRAL, sh)
    elif kind == "bomb":
        bomb_breaker(svg, NEUTRAL, sh)
    else:
        x_breaker(svg, NEUTRAL, sh)


__all__ = ["SHAPES", "cookie", "line_breaker", "x_breaker", "bomb_breaker", "rainbow", "plain_cookie", "neutral",
           "sparkle", "regular"]
