"""Bursts, flashes and beams. Effects are bright and soft-edged: gradients that fade
to nothing, so they sit over the board without hard outlines."""

import math

from palette import CHOCOLATE, COLOURS, DOUGH, GOLD, ORDER, WHITE
from pieces import sparkle
from shapes import poly_d, rounded_d, star_points
from svgwriter import Svg


def _glow(svg, r, colour, strength=0.9, cx=128, cy=128):
    svg.circle(cx, cy, r, fill=svg.radial([(0, WHITE, strength), (0.35, colour, strength * 0.7), (1, colour, 0)]))


def _shard(cx, cy, angle, dist, size, spin):
    a = math.radians(angle)
    x, y = cx + dist * math.cos(a), cy + dist * math.sin(a)
    pts = []
    for k, r in enumerate((1.0, 0.55, 0.9, 0.5)):
        t = math.radians(spin + k * 90)
        pts.append((x + size * r * math.cos(t), y + size * r * math.sin(t)))
    return pts


def cookie_explosion(svg, colour):
    light, base, dark, line = colour
    _glow(svg, 100, light, 0.85)
    svg.circle(128, 128, 86, fill="none", stroke=light, stroke_width=6, opacity=0.5)
    for i in range(10):
        ang = i * 36 + (i % 3) * 7
        dist = 70 + (i % 4) * 10
        size = 16 + (i % 3) * 5
        pts = _shard(128, 128, ang, dist, size, ang * 2)
        fill = DOUGH[1] if i % 3 == 2 else base
        svg.path(rounded_d(pts, 4), fill=fill, stroke=line if fill == base else DOUGH[3], stroke_width=3)
    for i in range(6):
        a = math.radians(i * 60 + 20)
        sparkle(svg, 128 + 50 * math.cos(a), 128 + 50 * math.sin(a), 11, 0.9)
    sparkle(svg, 128, 128, 30, 0.95)


def bomb_explosion(svg, colour):
    light, base, dark, line = colour
    svg.circle(128, 128, 126, fill=svg.radial([(0, WHITE, 0.95), (0.3, light, 0.85), (0.7, base, 0.45), (1, base, 0)]))
    for i in range(16):
        a = math.radians(i * 22.5)
        long = 124 if i % 2 == 0 else 96
        w = 7 if i % 2 == 0 else 5
        tip = (128 + long * math.cos(a), 128 + long * math.sin(a))
        side = (math.cos(a + math.pi / 2) * w, math.sin(a + math.pi / 2) * w)
        base_pt = (128 + 30 * math.cos(a), 128 + 30 * math.sin(a))
        svg.polygon([(base_pt[0] + side[0], base_pt[1] + side[1]), tip, (base_pt[0] - side[0], base_pt[1] - side[1])],
                    fill=WHITE, opacity=0.75)
    svg.circle(128, 128, 92, fill="none", stroke=WHITE, stroke_width=8, opacity=0.55)
    svg.circle(128, 128, 104, fill="none", stroke=light, stroke_width=4, opacity=0.6)
    for i in range(8):
        a = math.radians(i * 45 + 12)
        sparkle(svg, 128 + 74 * math.cos(a), 128 + 74 * math.sin(a), 12, 0.9)
    svg.circle(128, 128, 36, fill=svg.radial([(0, WHITE), (1, WHITE, 0)]))


def striped(svg, colour):
    light, base, dark, line = colour
    _glow(svg, 96, base, 0.8)
    for rot in (0, 90):
        svg.path("M128 4 L140 116 L252 128 L140 140 L128 252 L116 140 L4 128 L116 116Z", fill=light, opacity=0.55,
                 transform="rotate(%d 128 128)" % (rot + 45))
    svg.path("M128 0 L136 120 L256 128 L136 136 L128 256 L120 136 L0 128 L120 120Z", fill=WHITE, opacity=0.9)
    sparkle(svg, 128, 128, 34, 1)


def rainbow(svg):
    _glow(svg, 110, "#FFF3B0", 0.9)
    for i, name in enumerate(ORDER):
        a0 = math.radians(-90 + i * 60 + 4)
        a1 = math.radians(-90 + (i + 1) * 60 - 4)
        r = 96
        svg.path("M%.1f %.1f A%d %d 0 0 1 %.1f %.1f" % (128 + r * math.cos(a0), 128 + r * math.sin(a0), r, r,
                                                      128 + r * math.cos(a1), 128 + r * math.sin(a1)),
                 fill="none", stroke=COLOURS[name][1], stroke_width=12, stroke_linecap="round", opacity=0.9)
        m = math.radians(-60 + i * 60)
        sparkle(svg, 128 + 62 * math.cos(m), 128 + 62 * math.sin(m), 16, 0.95, COLOURS[name][0])
    sparkle(svg, 128, 128, 40, 1)


def marshmallow(svg):
    _glow(svg, 100, "#FFD6E5", 0.7)
    for i in range(9):
        a = math.radians(i * 40 + 10)
        d = 62 + (i % 3) * 12
        r = 26 - (i % 3) * 5
        x, y = 128 + d * math.cos(a), 128 + d * math.sin(a)
        svg.circle(x, y, r, fill=svg.radial([(0, WHITE), (0.7, "#FFE4EE"), (1, "#F6B3CB")], cx=0.4, cy=0.35, r=0.7),
                   stroke="#E28FB0", stroke_width=3)
    svg.circle(128, 128, 34, fill=svg.radial([(0, WHITE), (1, "#FFE4EE", 0)]))
    sparkle(svg, 128, 128, 26, 0.9)


def chocolate(svg):
    _glow(svg, 100, "#FFE2B8", 0.7)
    for i in range(11):
        ang = i * 33
        pts = _shard(128, 128, ang, 58 + (i % 3) * 16, 15 + (i % 4) * 4, ang * 3)
        svg.path(poly_d(pts), fill=CHOCOLATE[1] if i % 2 else CHOCOLATE[2], stroke=CHOCOLATE[3], stroke_width=3,
                 stroke_linejoin="round")
        svg.path(poly_d(pts[:2] + [((pts[0][0] + pts[2][0]) / 2, (pts[0][1] + pts[2][1]) / 2)]), fill=CHOCOLATE[0], opacity=0.8)
    for i in range(5):
        a = math.radians(i * 72 + 30)
        sparkle(svg, 128 + 40 * math.cos(a), 128 + 40 * math.sin(a), 9, 0.8)


def moves_ring(svg):
    svg.circle(128, 128, 104, fill="none", stroke=svg.radial([(0.75, GOLD[0], 0), (0.85, WHITE), (0.93, GOLD[1]), (1, GOLD[1], 0)]),
               stroke_width=30)
    svg.circle(128, 128, 104, fill="none", stroke=WHITE, stroke_width=6, opacity=0.9)
    for i in range(8):
        a = math.radians(i * 45)
        sparkle(svg, 128 + 104 * math.cos(a), 128 + 104 * math.sin(a), 14, 1, "#FFF8D0")


def booster_active(svg):
    svg.rect(10, 10, 236, 236, rx=44, fill="none", stroke=GOLD[1], stroke_width=18, opacity=0.45)
    svg.rect(14, 14, 228, 228, rx=40, fill="none", stroke=svg.linear([(0, "#FFFBE0"), (0.5, GOLD[1]), (1, GOLD[2])]),
             stroke_width=9)
    svg.rect(14, 14, 228, 228, rx=40, fill=svg.radial([(0, WHITE, 0), (0.8, GOLD[0], 0), (1, GOLD[0], 0.5)]))
    for x, y in ((26, 26), (230, 26), (26, 230), (230, 230)):
        sparkle(svg, x, y, 20, 1, "#FFFBE6")


def gold_star(svg, cx=128, cy=132, r=118):
    pts = star_points(cx, cy, r, r * 0.5)
    svg.path(rounded_d(pts, r * 0.1), fill=svg.linear([(0, GOLD[0]), (0.45, GOLD[1]), (1, GOLD[2])]), stroke=GOLD[3],
             stroke_width=r * 0.07, stroke_linejoin="round")
    inner = star_points(cx, cy, r * 0.72, r * 0.36)
    svg.path(rounded_d(inner, r * 0.08), fill="none", stroke="#FFF6C0", stroke_width=r * 0.04, opacity=0.7)
    svg.ellipse(cx - r * 0.22, cy - r * 0.25, r * 0.22, r * 0.12, fill=WHITE, opacity=0.65,
                transform="rotate(-30 %.1f %.1f)" % (cx - r * 0.22, cy - r * 0.25))


def star_explode(svg):
    svg.circle(128, 128, 126, fill=svg.radial([(0, WHITE, 0.9), (0.4, GOLD[0], 0.7), (1, GOLD[1], 0)]))
    for i in range(12):
        a = math.radians(i * 30)
        tip = (128 + 124 * math.cos(a), 128 + 124 * math.sin(a))
        s = (math.cos(a + math.pi / 2) * 6, math.sin(a + math.pi / 2) * 6)
        b = (128 + 40 * math.cos(a), 128 + 40 * math.sin(a))
        svg.polygon([(b[0] + s[0], b[1] + s[1]), tip, (b[0] - s[0], b[1] - s[1])], fill=WHITE, opacity=0.7)
    gold_star(svg, 128, 132, 62)
    for i in range(6):
        a = math.radians(i * 60 + 30)
        x, y = 128 + 96 * math.cos(a), 128 + 96 * math.sin(a)
        svg.path(rounded_d(star_points(x, y, 16, 8), 2), fill=GOLD[1], stroke=GOLD[3], stroke_width=2)


def stripe(colour, big):
    """A beam down a column (rotated for rows): 0.5 x 10 cells, or 1.5 x 10 for the big one."""
    light, base, dark, line = colour
    w = 150 if big else 50
    svg = Svg(w, 1000)
    along = lambda op: [(0, WHITE, 0), (0.08, WHITE, op), (0.92, WHITE, op), (1, WHITE, 0)]
    fade = [(0, base, 0), (0.1, base, 0.55), (0.9, base, 0.55), (1, base, 0)]
    svg.rect(0, 0, w, 1000, rx=w / 2, fill=svg.linear(fade))
    glow = [(0, light, 0), (0.08, light, 0.8), (0.92, light, 0.8), (1, light, 0)]
    cores = (25, 75, 125) if big else (25,)
    for x in cores:
        svg.rect(x - 16, 10, 32, 980, rx=16, fill=svg.linear(glow))
        svg.rect(x - 6, 30, 12, 940, rx=6, fill=svg.linear(along(1)))
    return svg
