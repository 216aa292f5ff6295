"""Obstacles, spawned pieces and collectibles, in the 256-unit piece square."""

import math

from palette import CHOCOLATE, COLOURS, GOLD, OUTLINE, SHADOW, WHITE
from pieces import sparkle
from shapes import circle_d, clip_convex, heart_d, poly_d, rect_pts, regular, rotate_pts, rounded_d, star_points
from svgwriter import Svg, scale_about

GINGER = ("#E7A063", "#C9793A", "#9C5424")
ICING_WHITE = ("#FFFFFF", "#FFFFFF", "#E8E0F0", "#9A8FB0")


# --- gingerbread

def gingerbread(svg, colour):
    icing = colour or ICING_WHITE
    parts_lines = [((86, 128), (44, 150), 40), ((170, 128), (212, 150), 40),
                   ((108, 192), (84, 230), 44), ((148, 192), (172, 230), 44)]
    # Shadow, outline, then the dough, so the parts merge into one figure.
    with svg.group(transform="translate(0 8)", opacity=0.22):
        for a, b, w in parts_lines:
            svg.path("M%d %dL%d %d" % (a + b), stroke=SHADOW, stroke_width=w + 12, stroke_linecap="round")
        svg.circle(128, 66, 50, fill=SHADOW)
        svg.ellipse(128, 150, 56, 64, fill=SHADOW)
    for a, b, w in parts_lines:
        svg.path("M%d %dL%d %d" % (a + b), stroke=OUTLINE, stroke_width=w + 12, stroke_linecap="round")
    svg.circle(128, 66, 50, fill=OUTLINE)
    svg.ellipse(128, 150, 56, 64, fill=OUTLINE)
    for a, b, w in parts_lines:
        svg.path("M%d %dL%d %d" % (a + b), stroke=GINGER[1], stroke_width=w, stroke_linecap="round")
    body = svg.linear([(0, GINGER[0]), (1, GINGER[2])])
    svg.ellipse(128, 150, 50, 58, fill=body)
    svg.circle(128, 66, 44, fill=svg.radial([(0, GINGER[0]), (1, GINGER[1])], cx=0.4, cy=0.35, r=0.7))
    # Icing: cuffs, a smile, buttons and a bow tie in the piece's colour.
    cuff = dict(fill="none", stroke=icing[0] if colour else WHITE, stroke_width=6, stroke_linecap="round")
    for x, y, rot in ((48, 148, 115), (208, 148, 65), (88, 222, 150), (168, 222, 30)):
        svg.path("M-12 -6 Q-6 6 0 -6 Q6 6 12 -6", transform="translate(%d %d) rotate(%d)" % (x, y, rot - 90), **cuff)
    svg.circle(111, 58, 8, fill="#3A1A0C")
    svg.circle(145, 58, 8, fill="#3A1A0C")
    svg.circle(113, 55, 2.5, fill=WHITE)
    svg.circle(147, 55, 2.5, fill=WHITE)
    svg.path("M108 80 Q128 98 148 80", fill="none", stroke=WHITE, stroke_width=6, stroke_linecap="round")
    bow = icing[1] if colour else WHITE
    svg.path("M128 112 L100 98 L100 126 Z M128 112 L156 98 L156 126 Z", fill=bow, stroke=icing[3], stroke_width=4,
             stroke_linejoin="round")
    svg.circle(128, 112, 8, fill=icing[0] if colour else WHITE, stroke=icing[3], stroke_width=4)
    for y in (142, 168, 194):
        svg.circle(128, y, 10, fill=svg.radial([(0, icing[0]), (1, icing[1] if colour else "#E6DEEE")], cx=0.35, cy=0.3, r=0.8),
                   stroke=icing[3], stroke_width=4)
    svg.ellipse(110, 40, 16, 9, fill=WHITE, opacity=0.35, transform="rotate(-30 110 40)")


# --- rock candy

def crystal(svg, bx, by, length, width, angle, c, alpha=1.0):
    light, base, dark, line = c
    w = width / 2
    outline = [(bx, by), (bx - w, by - width * 0.3), (bx - w, by - length + width * 0.45), (bx, by - length),
               (bx + w, by - length + width * 0.45), (bx + w, by - width * 0.3)]
    mid_l = [(bx - w * 0.3, by - width * 0.12), (bx - w * 0.3, by - length + width * 0.2)]
    mid_r = [(bx + w * 0.3, by - width * 0.12), (bx + w * 0.3, by - length + width * 0.2)]
    rot = lambda p: rotate_pts(p, bx, by, angle)
    left = rot([outline[0], outline[1], outline[2], outline[3], mid_l[1], mid_l[0]])
    middle = rot([outline[0], mid_l[0], mid_l[1], outline[3], mid_r[1], mid_r[0]])
    right = rot([outline[0], mid_r[0], mid_r[1], outline[3], outline[4], outline[5]])
    svg.path(poly_d(rot(outline)), fill=line, stroke=line, stroke_width=8, stroke_linejoin="round", opacity=alpha)
    svg.path(poly_d(left), fill=light, opacity=alpha)
    svg.path(poly_d(middle), fill=base, opacity=alpha)
    svg.path(poly_d(right), fill=dark, opacity=alpha)
    tip = rot([(bx - w * 0.2, by - length * 0.75), (bx - w * 0.05, by - length * 0.35)])
    svg.path("M%.1f %.1fL%.1f %.1f" % (tip[0] + tip[1]), stroke=WHITE, stroke_width=4, stroke_linecap="round", opacity=0.7)


def rock_candy(svg, colour):
    c = colour or ("#FFFFFF", "#E4F3FF", "#A9CBE6", "#4F6F8E")
    svg.ellipse(128, 226, 84, 16, fill=SHADOW, opacity=0.22)
    bx, by = 128, 214
    for length, width, angle in ((130, 50, -52), (132, 50, 52), (172, 56, -24), (172, 56, 24), (200, 62, 0)):
        crystal(svg, bx, by, length, width, angle, c)
    svg.ellipse(128, 214, 46, 16, fill=c[3])
    svg.ellipse(128, 211, 40, 11, fill=c[1])
    sparkle(svg, 98, 70, 14, 0.95)
    sparkle(svg, 170, 104, 9, 0.8)


# --- marshmallow

def marshmallow(svg):
    line = "#C65A84"
    svg.ellipse(128, 214, 90, 22, fill=SHADOW, opacity=0.2)
    side = "M38 96 L38 186 A90 34 0 0 0 218 186 L218 96 Z"
    svg.path(side, fill=svg.linear([(0, "#F6B2CB"), (0.3, "#FFE3EE"), (0.75, "#F9C4D8"), (1, "#E98FB1")], x2=1, y2=0),
             stroke=line, stroke_width=7, stroke_linejoin="round")
    svg.ellipse(128, 96, 90, 36, fill=svg.radial([(0, WHITE), (0.7, "#FFF1F6"), (1, "#FFD6E5")], cx=0.45, cy=0.4, r=0.6),
                stroke=line, stroke_width=7)
    svg.ellipse(104, 88, 38, 12, fill=WHITE, opacity=0.8)
    svg.path("M52 120 Q56 170 70 190", fill="none", stroke=WHITE, stroke_width=8, stroke_linecap="round", opacity=0.6)
    for x, y in ((150, 86), (166, 104), (88, 108), (130, 110)):
        svg.circle(x, y, 3.5, fill="#F7B9CF")


# --- chocolate: one tier per layer, so the count can be read off the piece

def chocolate(svg, layers):
    svg.rect(20, 28, 216, 216, rx=22, fill=SHADOW, opacity=0.25)
    shades = ["#4E2715", "#6A3920", "#84482A", "#9B5A35", "#B06C42", "#C47F51"]
    step = 15
    for i in range(layers):
        inset = 18 + i * step
        size = 220 - 2 * i * step
        top = shades[min(5, i + (6 - layers))]
        svg.rect(inset, inset - 4, size, size, rx=max(8, 22 - i * 2), fill=svg.linear([(0, top), (1, CHOCOLATE[2])]),
                 stroke=CHOCOLATE[3], stroke_width=5)
        # A lit bevel along the top and left edges of each tier.
        r = max(8, 22 - i * 2)
        svg.path("M%d %d L%d %d Q%d %d %d %d L%d %d" % (inset + 6, inset + size - 14, inset + 6, inset - 4 + r,
                                                       inset + 6, inset + 2, inset + r, inset + 2, inset + size - 14, inset + 2),
                 fill="none", stroke="#D9A27A", stroke_width=4, stroke_linecap="round", opacity=0.6)
    inner = 18 + (layers - 1) * step
    size = 220 - 2 * (layers - 1) * step
    if layers == 1:
        # A single slab shows the scored squares of a bar.
        for k in (1, 2):
            x = inner + size * k / 3
            svg.path("M%.1f %dL%.1f %d" % (x, inner + 6, x, inner + size - 14), stroke=CHOCOLATE[3], stroke_width=5, opacity=0.7)
            y = inner - 4 + size * k / 3
            svg.path("M%d %.1fL%d %.1f" % (inner + 6, y, inner + size - 6, y), stroke=CHOCOLATE[3], stroke_width=5, opacity=0.7)
    svg.ellipse(inner + size * 0.32, inner + size * 0.22, size * 0.2, size * 0.09, fill=WHITE, opacity=0.25,
                transform="rotate(-20 %.1f %.1f)" % (inner + size * 0.32, inner + size * 0.22))


# --- waffles: the layers show as a stack under the grid, darker as they thicken

WAFFLE = [("#FBE2A4", "#F2C46E", "#D9A04A"), ("#F3C477", "#E0A04E", "#B87530"), ("#DDA05A", "#BF7434", "#8E4E1E")]


def waffle(svg, layers):
    light, base, dark = WAFFLE[layers - 1]
    edge = "#7A4318"
    for k in range(layers - 1, -1, -1):
        off = k * 6
        svg.rect(8, 8 + off, 240, 240 - 6 * (layers - 1), rx=30, fill=dark if k else base, stroke=edge, stroke_width=5)
    h = 240 - 6 * (layers - 1)
    svg.rect(8, 8, 240, h, rx=30, fill=svg.linear([(0, light), (1, base)]), stroke=edge, stroke_width=5)
    pocket = (h - 40) / 4
    for r in range(4):
        for c in range(4):
            x = 28 + c * 52
            y = 28 + r * (pocket + 1.5)
            svg.rect(x, y, 44, pocket - 8, rx=8, fill=dark, opacity=0.8)
            svg.rect(x + 4, y + 4, 36, pocket - 16, rx=6, fill=base, opacity=0.7)
    if layers >= 2:
        svg.path("M40 40 Q90 70 70 120 Q58 150 86 170", fill="none", stroke="#FFF3D6", stroke_width=9, stroke_linecap="round", opacity=0.55)
    if layers == 3:
        svg.rect(150, 150, 56, 40, rx=8, fill="#FFF2B0", stroke="#D8B45A", stroke_width=4)
        svg.rect(156, 154, 30, 10, rx=4, fill=WHITE, opacity=0.7)


# --- cage: candy-cane bars over the piece

def bar(svg, x, y, w, h):
    svg.rect(x - 2, y - 2, w + 4, h + 4, rx=min(w, h) / 2 + 2, fill="#6B1020")
    svg.rect(x, y, w, h, rx=min(w, h) / 2, fill=svg.linear([(0, "#FFFFFF"), (1, "#E8DCE4")], x2=1 if h > w else 0, y2=0 if h > w else 1))
    box = rect_pts(x + 1, y + 1, w - 2, h - 2)
    long = max(w, h)
    for k in range(-2, int(long / 18) + 2):
        if h > w:
            stripe = [(x - 4, y + k * 18), (x + w + 4, y + k * 18 - 10), (x + w + 4, y + k * 18 - 2), (x - 4, y + k * 18 + 8)]
        else:
            stripe = [(x + k * 18, y + h + 4), (x + k * 18 + 10, y - 4), (x + k * 18 + 18, y - 4), (x + k * 18 + 8, y + h + 4)]
        piece = clip_convex(stripe, box)
        if len(piece) >= 3:
            svg.polygon(piece, fill="#E0243A")


def cage(svg):
    for x in (84, 158):
        bar(svg, x, 10, 14, 236)
    for y in (84, 158):
        bar(svg, 10, y, 236, 14)
    svg.rect(9, 9, 238, 238, rx=30, fill="none", stroke="#6B1020", stroke_width=16)
    svg.rect(9, 9, 238, 238, rx=30, fill="none", stroke="#F23A52", stroke_width=10)
    svg.rect(9, 9, 238, 238, rx=30, fill="none", stroke="#FF9AA8", stroke_width=3, opacity=0.9)
    for x in (91, 165):
        for y in (91, 165):
            svg.circle(x, y, 11, fill=svg.radial([(0, GOLD[0]), (0.6, GOLD[1]), (1, GOLD[2])], cx=0.35, cy=0.3, r=0.8),
                       stroke=GOLD[3], stroke_width=3)


# --- collectibles

def _shadow(svg, w=80, y=228):
    svg.ellipse(128, y, w, 14, fill=SHADOW, opacity=0.22)


def _grad(svg, light, base, dark):
    return svg.linear([(0, light), (0.5, base), (1, dark)])


def _rad(svg, light, base, dark):
    return svg.radial([(0, light), (0.55, base), (1, dark)], cx=0.35, cy=0.3, r=0.8)


def c_cherry(svg):
    _shadow(svg, 90)
    svg.path("M92 164 Q100 90 150 44 M168 170 Q160 100 150 44", fill="none", stroke="#2F5A17", stroke_width=12, stroke_linecap="round")
    svg.path("M92 164 Q100 90 150 44 M168 170 Q160 100 150 44", fill="none", stroke="#6DB33F", stroke_width=6, stroke_linecap="round")
    svg.path("M150 46 Q190 20 222 46 Q186 72 150 46Z", fill=_grad(svg, "#9BE36A", "#4FA52E", "#2F6E1A"), stroke="#244E12", stroke_width=5)
    for x, y in ((88, 172), (168, 178)):
        svg.circle(x, y, 46, fill=_rad(svg, "#FF8A8A", "#E0182E", "#8A0A18"), stroke="#5C0610", stroke_width=6)
        svg.ellipse(x - 16, y - 18, 12, 8, fill=WHITE, opacity=0.8, transform="rotate(-35 %d %d)" % (x - 16, y - 18))


def c_strawberry(svg):
    _shadow(svg)
    body = "M128 234 C70 214 34 150 44 104 C52 72 92 66 128 76 C164 66 204 72 212 104 C222 150 186 214 128 234Z"
    svg.path(body, fill=_rad(svg, "#FF8F8F", "#EE2A3C", "#9E0F22"), stroke="#650815", stroke_width=7)
    for i, (x, y) in enumerate(((90, 120), (128, 112), (166, 120), (76, 156), (112, 150), (148, 152), (182, 156), (100, 188), (136, 190), (160, 184), (124, 216))):
        svg.ellipse(x, y, 4, 6.5, fill="#FFE27A", transform="rotate(%d %d %d)" % ((i * 23) % 40 - 20, x, y))
    leaf = star_points(128, 78, 58, 20, 6, -90)
    svg.path(rounded_d(leaf, 6), fill=_grad(svg, "#8EE05A", "#4BAA2C", "#2C6A16"), stroke="#1F4A0E", stroke_width=5)
    svg.path("M128 70 L128 30", stroke="#2F6E1A", stroke_width=10, stroke_linecap="round")
    svg.ellipse(84, 112, 14, 24, fill=WHITE, opacity=0.35, transform="rotate(25 84 112)")


def c_acorn(svg):
    _shadow(svg, 70)
    svg.path("M70 118 C70 190 104 230 128 236 C152 230 186 190 186 118Z", fill=_grad(svg, "#E8B06A", "#C07A36", "#87501E"),
             stroke="#4E2A0E", stroke_width=7)
    svg.path("M52 124 C52 74 86 52 128 52 C170 52 204 74 204 124 C170 136 86 136 52 124Z", fill=_grad(svg, "#A8703E", "#7A4A24", "#4E2A12"),
             stroke="#3A1E0A", stroke_width=7)
    for x in (80, 104, 128, 152, 176):
        svg.path("M%d 62 L%d 128" % (x, x - 14), stroke="#3A1E0A", stroke_width=3, opacity=0.5)
    svg.path("M128 54 Q126 28 146 16", fill="none", stroke="#4E2A0E", stroke_width=11, stroke_linecap="round")
    svg.ellipse(100, 168, 10, 28, fill=WHITE, opacity=0.3)


def c_apple(svg):
    _shadow(svg)
    body = "M128 76 C96 52 40 64 40 132 C40 196 88 234 112 228 C122 226 134 226 144 228 C168 234 216 196 216 132 C216 64 160 52 128 76Z"
    svg.path(body, fill=_rad(svg, "#D8FF8A", "#7CCB2E", "#3D7A12"), stroke="#2A5208", stroke_width=7)
    svg.path("M128 80 Q124 50 136 28", fill="none", stroke="#5A3414", stroke_width=10, stroke_linecap="round")
    svg.path("M136 52 Q170 22 204 42 Q172 74 136 52Z", fill=_grad(svg, "#9BE36A", "#4FA52E", "#2F6E1A"), stroke="#244E12", stroke_width=5)
    svg.ellipse(82, 116, 14, 26, fill=WHITE, opacity=0.5, transform="rotate(20 82 116)")


def c_lemon(svg):
    _shadow(svg, 92)
    svg.circle(128, 128, 100, fill="#F2B705", stroke="#8C6400", stroke_width=7)
    svg.circle(128, 128, 88, fill="#FFF6C8")
    for i in range(8):
        a0, a1 = math.radians(i * 45 + 4), math.radians(i * 45 + 41)
        p = [(128 + 12 * math.cos((a0 + a1) / 2), 128 + 12 * math.sin((a0 + a1) / 2)),
             (128 + 78 * math.cos(a0), 128 + 78 * math.sin(a0)), (128 + 80 * math.cos((a0 + a1) / 2), 128 + 80 * math.sin((a0 + a1) / 2)),
             (128 + 78 * math.cos(a1), 128 + 78 * math.sin(a1))]
        svg.path(rounded_d(p, 8), fill=svg.radial([(0, "#FFF3A0"), (1, "#FFD83A")], cx=0.5, cy=0.5, r=0.6))
    svg.circle(128, 128, 10, fill="#FFF6C8")
    svg.path("M62 72 A90 90 0 0 1 120 40", fill="none", stroke=WHITE, stroke_width=8, stroke_linecap="round", opacity=0.7)


def c_grapes(svg):
    _shadow(svg, 70)
    spots = [(92, 84), (128, 80), (164, 84), (74, 118), (110, 116), (146, 116), (182, 118), (92, 152), (128, 150),
             (164, 152), (110, 186), (146, 186), (128, 218)]
    for x, y in spots:
        svg.circle(x, y, 25, fill="#3C1460")
    for x, y in spots:
        svg.circle(x, y, 20, fill=_rad(svg, "#D6A4FF", "#8A3AD6", "#4E1686"))
        svg.circle(x - 7, y - 7, 5, fill=WHITE, opacity=0.7)
    svg.path("M128 60 Q130 36 150 22", fill="none", stroke="#5A3414", stroke_width=10, stroke_linecap="round")
    svg.path("M132 46 Q80 20 56 50 Q92 80 132 46Z", fill=_grad(svg, "#9BE36A", "#4FA52E", "#2F6E1A"), stroke="#244E12", stroke_width=5)


def c_mushroom(svg):
    _shadow(svg, 76)
    svg.path("M96 128 L88 214 Q128 234 168 214 L160 128Z", fill=_grad(svg, "#FFFBEE", "#F2E2C4", "#CDB58E"), stroke="#6E5230", stroke_width=7)
    svg.path("M24 136 C24 60 76 26 128 26 C180 26 232 60 232 136 C180 152 76 152 24 136Z", fill=_rad(svg, "#FF8A7A", "#E2302A", "#8E1010"),
             stroke="#5A0808", stroke_width=7)
    for x, y, r in ((80, 80, 16), (130, 56, 13), (176, 86, 17), (122, 110, 12), (62, 124, 8), (194, 124, 9)):
        svg.circle(x, y, r, fill="#FFF6EA")
    svg.ellipse(84, 56, 22, 10, fill=WHITE, opacity=0.35, transform="rotate(-25 84 56)")


def c_ice_cream(svg):
    _shadow(svg, 40, 236)
    cone = [(74, 124), (182, 124), (128, 238)]
    svg.path(rounded_d(cone, 10), fill=_grad(svg, "#F9CC86", "#E0A052", "#B87432"), stroke="#6E4216", stroke_width=7)
    for k in range(-3, 6):
        for sign in (1, -1):
            x0 = 74 + k * 24
            line = [(x0, 124), (x0 + 5, 124), (x0 + 5 + sign * 120, 244), (x0 + sign * 120, 244)]
            seg = clip_convex(line, cone)
            if len(seg) >= 3:
                svg.polygon(seg, fill="#A8682A", opacity=0.6)
    svg.path("M58 128 C50 90 80 52 128 52 C176 52 206 90 198 128 C190 142 176 126 164 142 C150 124 138 146 128 132 C116 148 100 124 90 142 C80 128 66 140 58 128Z",
             fill=_rad(svg, "#FFE0EE", "#FF9EC4", "#D85A8E"), stroke="#8E2452", stroke_width=7)
    svg.circle(128, 44, 18, fill=_rad(svg, "#FF8A8A", "#E0182E", "#8A0A18"), stroke="#5C0610", stroke_width=5)
    svg.ellipse(96, 82, 18, 10, fill=WHITE, opacity=0.6, transform="rotate(-30 96 82)")


def c_cupcake(svg):
    _shadow(svg, 70)
    wrap = [(62, 134), (194, 134), (176, 230), (80, 230)]
    svg.path(rounded_d(wrap, 8), fill=_grad(svg, "#9AD8FF", "#4AA6F0", "#2A6EB8"), stroke="#16407A", stroke_width=7)
    for k in range(1, 7):
        x = 62 + k * 132 / 7
        svg.path("M%.1f 140 L%.1f 224" % (x, 80 + k * 96 / 7), stroke="#D8F0FF", stroke_width=5, opacity=0.7)
    svg.path("M48 138 C36 110 62 92 80 96 C80 66 110 56 128 66 C146 56 176 66 176 96 C194 92 220 110 208 138 C170 150 86 150 48 138Z",
             fill=_rad(svg, "#FFFFFF", "#FFF0DA", "#E8C7A0"), stroke="#8A6036", stroke_width=7)
    svg.path("M80 110 Q128 130 176 110", fill="none", stroke="#E8C7A0", stroke_width=5, stroke_linecap="round")
    for i, (x, y) in enumerate(((92, 96), (118, 84), (150, 92), (170, 118), (104, 124), (140, 120))):
        col = ["#FF5A7A", "#5AC8FF", "#FFD23A", "#7CDB4A", "#B96CFF", "#FF9A2A"][i]
        svg.rect(x - 7, y - 3, 14, 6, rx=3, fill=col, transform="rotate(%d %d %d)" % (i * 50, x, y))
    svg.circle(128, 52, 18, fill=_rad(svg, "#FF8A8A", "#E0182E", "#8A0A18"), stroke="#5C0610", stroke_width=5)


def c_lollipop(svg):
    svg.rect(120, 150, 16, 92, rx=8, fill="#FFFFFF", stroke="#8A7A90", stroke_width=5)
    svg.circle(128, 100, 86, fill="#6E1A5A")
    svg.circle(128, 100, 80, fill=_rad(svg, "#FFB0E0", "#FF5AAE", "#C0207A"))
    d = "M128 100"
    for k in range(1, 40):
        a = k * 0.42
        r = k * 1.9
        d += " L%.1f %.1f" % (128 + r * math.cos(a), 100 + r * math.sin(a))
    svg.path(d, fill="none", stroke=WHITE, stroke_width=9, stroke_linecap="round", opacity=0.9)
    svg.ellipse(96, 62, 22, 12, fill=WHITE, opacity=0.5, transform="rotate(-35 96 62)")


def c_donut(svg):
    _shadow(svg, 96, 216)
    ring = circle_d(128, 130, 104) + " " + circle_d(128, 130, 34)
    svg.path(ring, fill=_grad(svg, "#F6C886", "#D99A52", "#A86A2E"), fill_rule="evenodd", stroke="#6E4216", stroke_width=7)
    wavy = ""
    n = 14
    for i in range(n + 1):
        a = i * 2 * math.pi / n
        r = 88 + (8 if i % 2 else -4)
        x, y = 128 + r * math.cos(a), 126 + r * math.sin(a)
        wavy += ("M" if i == 0 else " L") + "%.1f %.1f" % (x, y)
    icing = rounded_d([(128 + (88 + (8 if i % 2 else -4)) * math.cos(i * 2 * math.pi / n),
                        126 + (88 + (8 if i % 2 else -4)) * math.sin(i * 2 * math.pi / n)) for i in range(n)], 14)
    svg.path(icing + " " + circle_d(128, 128, 42), fill=_rad(svg, "#FFD0E6", "#FF82B8", "#E0508E"), fill_rule="evenodd",
             stroke="#9A2A5A", stroke_width=5)
    for i in range(14):
        a = i * 2 * math.pi / 14 + 0.2
        r = 66 if i % 2 else 58
        x, y = 128 + r * math.cos(a), 128 + r * math.sin(a)
        col = ["#FFFFFF", "#5AC8FF", "#FFE03A", "#7CDB4A", "#B96CFF"][i % 5]
        svg.rect(x - 8, y - 3, 16, 6, rx=3, fill=col, transform="rotate(%d %.1f %.1f)" % (i * 37, x, y))


def c_present(svg):
    _shadow(svg, 96)
    svg.rect(36, 96, 184, 132, rx=14, fill=_grad(svg, "#7FE0FF", "#2AA8E8", "#1670B0"), stroke="#0E3E6A", stroke_width=7)
    svg.rect(26, 74, 204, 40, rx=12, fill=_grad(svg, "#9AEAFF", "#3ABAF0", "#1C80C0"), stroke="#0E3E6A", stroke_width=7)
    svg.rect(112, 74, 32, 154, fill=_grad(svg, "#FFE58A", "#FFC22A", "#E08E00"), stroke="#8A5200", stroke_width=5)
    for flip in (1, -1):
        svg.path("M128 74 C%d 20 %d 40 %d 70Z" % (128 - 70 * flip, 128 - 90 * flip, 128 - 20 * flip),
                 fill=_grad(svg, "#FFE58A", "#FFC22A", "#E08E00"), stroke="#8A5200", stroke_width=6, stroke_linejoin="round")
    svg.circle(128, 72, 14, fill="#FFD43A", stroke="#8A5200", stroke_width=5)
    svg.rect(48, 120, 14, 60, rx=7, fill=WHITE, opacity=0.35)


def c_crown(svg):
    _shadow(svg, 96)
    pts = [(30, 200), (38, 78), (82, 130), (128, 52), (174, 130), (218, 78), (226, 200)]
    svg.path(rounded_d(pts, 10), fill=_grad(svg, GOLD[0], GOLD[1], GOLD[2]), stroke=GOLD[3], stroke_width=7)
    svg.rect(30, 184, 196, 36, rx=10, fill=_grad(svg, GOLD[1], GOLD[2], "#B86E00"), stroke=GOLD[3], stroke_width=7)
    for x, col in ((78, "#2E8BFF"), (128, "#F2334C"), (178, "#3DC24B")):
        svg.circle(x, 202, 11, fill=col, stroke=GOLD[3], stroke_width=3)
    for x, y in ((38, 74), (128, 46), (218, 74)):
        svg.circle(x, y, 12, fill="#FFF4C0", stroke=GOLD[3], stroke_width=4)
    sparkle(svg, 96, 120, 14, 0.9)


def c_bell(svg):
    _shadow(svg, 90)
    body = "M128 50 C78 50 66 96 64 140 C62 172 46 186 34 198 L222 198 C210 186 194 172 192 140 C190 96 178 50 128 50Z"
    svg.circle(128, 206, 22, fill=_rad(svg, GOLD[0], GOLD[1], GOLD[2]), stroke=GOLD[3], stroke_width=6)
    svg.path(body, fill=_grad(svg, GOLD[0], GOLD[1], GOLD[2]), stroke=GOLD[3], stroke_width=7, stroke_linejoin="round")
    svg.path("M46 190 L210 190", stroke=GOLD[3], stroke_width=5, opacity=0.5)
    svg.path("M128 52 C108 26 72 30 84 52 Z M128 52 C148 26 184 30 172 52 Z", fill="#E0243A", stroke="#6B0A16", stroke_width=5)
    svg.circle(128, 50, 11, fill="#F23A52", stroke="#6B0A16", stroke_width=4)
    svg.path("M92 96 Q84 130 86 160", fill="none", stroke=WHITE, stroke_width=10, stroke_linecap="round", opacity=0.55)


def c_key(svg):
    _shadow(svg, 90)
    with svg.group(transform="rotate(-35 128 128)"):
        ring = circle_d(128, 66, 46) + " " + circle_d(128, 66, 22)
        svg.path(ring, fill=_grad(svg, GOLD[0], GOLD[1], GOLD[2]), fill_rule="evenodd", stroke=GOLD[3], stroke_width=7)
        svg.rect(116, 106, 24, 128, rx=8, fill=_grad(svg, GOLD[0], GOLD[1], GOLD[2]), stroke=GOLD[3], stroke_width=7)
        svg.rect(136, 186, 34, 18, rx=5, fill=GOLD[1], stroke=GOLD[3], stroke_width=6)
        svg.rect(136, 212, 24, 18, rx=5, fill=GOLD[1], stroke=GOLD[3], stroke_width=6)
        svg.path("M110 46 Q116 30 134 26", fill="none", stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.7)


def c_gem(svg):
    _shadow(svg, 90)
    outline = [(64, 64), (192, 64), (236, 110), (128, 232), (20, 110)]
    svg.path(poly_d(outline), fill="#0E4F7A", stroke="#0A3556", stroke_width=10, stroke_linejoin="round")
    facets = [([(64, 64), (192, 64), (166, 110), (90, 110)], "#8FF0FF"),
              ([(64, 64), (90, 110), (20, 110)], "#4CCBF2"),
              ([(192, 64), (236, 110), (166, 110)], "#2AA4DA"),
              ([(20, 110), (90, 110), (128, 232)], "#36B6E8"),
              ([(90, 110), (166, 110), (128, 232)], "#6ADCF8"),
              ([(166, 110), (236, 110), (128, 232)], "#1A82C0")]
    for p, col in facets:
        svg.polygon(p, fill=col, stroke="#0A3556", stroke_width=3, stroke_linejoin="round")
    svg.path("M84 76 L116 76", stroke=WHITE, stroke_width=8, stroke_linecap="round", opacity=0.8)
    sparkle(svg, 190, 92, 16, 0.95)


def c_pear(svg):
    _shadow(svg, 76)
    body = "M128 48 C150 48 156 80 164 104 C178 128 206 150 200 188 C194 226 158 236 128 236 C98 236 62 226 56 188 C50 150 78 128 92 104 C100 80 106 48 128 48Z"
    svg.path(body, fill=_rad(svg, "#F8FF9A", "#C8DA3A", "#7A9410"), stroke="#4A5A06", stroke_width=7)
    svg.path("M128 52 Q124 30 138 16", fill="none", stroke="#5A3414", stroke_width=10, stroke_linecap="round")
    svg.path("M134 36 Q164 8 196 26 Q166 58 134 36Z", fill=_grad(svg, "#9BE36A", "#4FA52E", "#2F6E1A"), stroke="#244E12", stroke_width=5)
    svg.ellipse(96, 168, 12, 28, fill=WHITE, opacity=0.45, transform="rotate(15 96 168)")


def c_carrot(svg):
    _shadow(svg, 50, 236)
    for rot in (-30, 0, 30):
        svg.path("M128 70 C110 40 112 20 128 10 C144 20 146 40 128 70Z", fill=_grad(svg, "#9BE36A", "#4FA52E", "#2F6E1A"),
                 stroke="#244E12", stroke_width=5, transform="rotate(%d 128 70)" % rot)
    body = "M84 78 C100 64 156 64 172 78 C180 100 150 180 132 234 C130 240 126 240 124 234 C106 180 76 100 84 78Z"
    svg.path(body, fill=_grad(svg, "#FFC27A", "#FF8A1C", "#D05A08"), stroke="#7A3204", stroke_width=7)
    for y, w in ((106, 30), (142, 22), (176, 16)):
        svg.path("M%d %d L%d %d" % (128 - w, y, 128 - w + 22, y + 4), stroke="#B04A06", stroke_width=5, stroke_linecap="round")
    svg.path("M100 90 Q108 130 120 170", fill="none", stroke=WHITE, stroke_width=7, stroke_linecap="round", opacity=0.5)


def c_watermelon(svg):
    _shadow(svg, 100, 214)
    svg.path("M18 96 A110 110 0 0 0 238 96 Z", fill="#2E7A1C", stroke="#1C4A10", stroke_width=7, stroke_linejoin="round")
    svg.path("M32 98 A96 96 0 0 0 224 98 Z", fill="#F2FFE0")
    svg.path("M42 98 A86 86 0 0 0 214 98 Z", fill=svg.radial([(0, "#FF8A9A"), (1, "#F03A54")], cx=0.5, cy=0, r=1))
    for x, y in ((84, 122), (116, 138), (148, 136), (178, 120), (130, 164), (100, 110), (160, 108)):
        svg.ellipse(x, y, 5, 8, fill="#2A0E10", transform="rotate(%d %d %d)" % ((x - 128) // 3, x, y))
    svg.path("M18 96 L238 96", stroke="#1C4A10", stroke_width=7, stroke_linecap="round")


def c_pumpkin(svg):
    _shadow(svg, 100)
    for cx, rx, col in ((84, 54, "#E06A10"), (172, 54, "#E06A10"), (128, 58, "#FF8A1C")):
        svg.ellipse(cx, 148, rx, 78, fill=_rad(svg, "#FFC27A", col, "#A84804"), stroke="#6E2E04", stroke_width=7)
    svg.path("M128 76 Q124 48 142 30", fill="none", stroke="#3A6E1A", stroke_width=14, stroke_linecap="round")
    svg.path("M136 58 Q176 30 206 56 Q168 84 136 58Z", fill=_grad(svg, "#9BE36A", "#4FA52E", "#2F6E1A"), stroke="#244E12", stroke_width=5)
    svg.ellipse(110, 120, 10, 26, fill=WHITE, opacity=0.4)


COLLECTIBLES = [c_cherry, c_strawberry, c_acorn, c_apple, c_lemon, c_grapes, c_mushroom, c_ice_cream, c_cupcake, c_lollipop,
                c_donut, c_present, c_crown, c_bell, c_key, c_gem, c_pear, c_carrot, c_watermelon, c_pumpkin]


def collectible(svg, n):
    # A soft halo marks collectibles apart from ordinary pieces.
    svg.circle(128, 132, 120, fill=svg.radial([(0, "#FFF7D6", 0.9), (0.7, "#FFE9A8", 0.45), (1, "#FFE9A8", 0)]))
    COLLECTIBLES[n - 1](svg)


def collectible_box():
    """The basket under a collecting column (0.96 x 0.56 cells)."""
    svg = Svg(240, 140)
    basket(svg)
    return svg


def basket(svg):
    svg.ellipse(120, 128, 100, 10, fill=SHADOW, opacity=0.25)
    body = [(14, 30), (226, 30), (204, 130), (36, 130)]
    svg.path(rounded_d(body, 10), fill=svg.linear([(0, "#E9B06A"), (1, "#A9692C")]), stroke="#5A2E10", stroke_width=6)
    for k in range(4):
        y = 48 + k * 21
        band = clip_convex(rect_pts(0, y, 240, 10), body)
        if len(band) >= 3:
            svg.polygon(band, fill="#8A5220", opacity=0.55)
    for k in range(1, 8):
        x = 14 + k * 212 / 8
        svg.path("M%.1f 34 L%.1f 126" % (x, 36 + (x - 14) * (168 / 212)), stroke="#F6CD8E", stroke_width=3, opacity=0.5)
    svg.rect(6, 16, 228, 24, rx=12, fill=svg.linear([(0, "#F8CC88"), (1, "#C07A38")]), stroke="#5A2E10", stroke_width=6)
    # A glowing arrow says "bring them here".
    svg.path("M96 -2 L144 -2 L144 10 L162 10 L120 34 L78 10 L96 10Z", fill=svg.linear([(0, "#FFF6B0"), (1, "#FFC933")]),
             stroke="#8A5200", stroke_width=4, stroke_linejoin="round")
