"""Scene-sized pictures: the play background, the loading picture, the tutorial
cards and the cakes of the level display."""

import math

import board
import effects
import items
import pieces
from palette import CHOCOLATE, COLOURS, GOLD, ORDER, SHADOW, WHITE
from shapes import rounded_d, star_points
from svgwriter import Svg, place


def _rng(seed):
    state = [seed]

    def nxt():
        state[0] = (state[0] * 1103515245 + 12345) & 0x7FFFFFFF
        return state[0] / 0x7FFFFFFF
    return nxt


# --- the play scene's background (720 x 1280 reference screen)

def _lollipop(svg, x, y, r, stick, colour):
    svg.rect(x - 5, y, 10, stick, rx=5, fill="#FFF6F0", opacity=0.9)
    svg.circle(x, y, r, fill=colour, opacity=0.9)
    d = "M%.1f %.1f" % (x, y)
    for k in range(1, 34):
        a = k * 0.45
        rr = r * k / 34
        d += " L%.1f %.1f" % (x + rr * math.cos(a), y + rr * math.sin(a))
    svg.path(d, fill="none", stroke=WHITE, stroke_width=r * 0.14, stroke_linecap="round", opacity=0.75)


def _cloud(svg, x, y, s, opacity):
    with svg.group(opacity=opacity):
        for dx, dy, r in ((-50, 10, 34), (-14, -10, 46), (30, 0, 40), (62, 16, 26), (0, 22, 36)):
            svg.circle(x + dx * s, y + dy * s, r * s, fill=WHITE)


def play_background():
    svg = Svg(720, 1280)
    svg.rect(0, 0, 720, 1280, fill=svg.linear([(0, "#FFC98E"), (0.35, "#FFA9B4"), (0.75, "#E69AD0"), (1, "#B98AE0")]))
    svg.circle(360, 600, 620, fill=svg.radial([(0, WHITE, 0.45), (0.5, "#FFF0E0", 0.15), (1, WHITE, 0)]))
    rnd = _rng(7)
    for _ in range(18):
        x, y, r = rnd() * 720, rnd() * 1100, 20 + rnd() * 70
        svg.circle(x, y, r, fill=WHITE, opacity=0.05 + rnd() * 0.08)
    for _ in range(26):
        x, y = rnd() * 720, rnd() * 1000
        pieces.sparkle(svg, x, y, 5 + rnd() * 8, 0.35 + rnd() * 0.4)
    _cloud(svg, 120, 150, 1.2, 0.75)
    _cloud(svg, 600, 90, 0.9, 0.6)
    _cloud(svg, 560, 300, 0.7, 0.45)
    # Candy hills along the bottom, back to front.
    svg.path("M0 1040 C120 960 240 990 330 1030 C430 970 560 950 720 1010 L720 1280 L0 1280Z", fill="#F5A3CF", opacity=0.8)
    _lollipop(svg, 80, 930, 54, 170, "#FF6FA8")
    _lollipop(svg, 650, 900, 44, 170, "#7FD6FF")
    svg.path("M0 1110 C140 1060 260 1090 380 1120 C500 1070 610 1060 720 1100 L720 1280 L0 1280Z", fill="#9FE0C8")
    drip = "M0 1180 C60 1160 120 1150 180 1165"
    for k in range(6):
        x0 = 180 + k * 90
        drip += " C%d 1200 %d 1210 %d 1180 C%d 1160 %d 1160 %d 1172" % (x0 + 10, x0 + 30, x0 + 40, x0 + 55, x0 + 75, x0 + 90)
    drip += " L720 1280 L0 1280Z"
    svg.path(drip, fill=svg.linear([(0, "#FFF6EC"), (1, "#FBE0C4")]))
    for k in range(12):
        x = 30 + k * 58
        svg.rect(x, 1224 + (k % 3) * 12, 18, 7, rx=3.5, fill=COLOURS[ORDER[k % 6]][1], opacity=0.9,
                 transform="rotate(%d %d %d)" % ((k * 41) % 180, x + 9, 1228 + (k % 3) * 12))
    return svg


# --- loading picture: a cookie inside a spinner ring

def loading(svg):
    svg.circle(128, 128, 120, fill=svg.radial([(0, "#FFF6E6", 0.9), (1, "#FFE2C0", 0)]))
    for i in range(12):
        a = math.radians(-90 + i * 30)
        svg.circle(128 + 104 * math.cos(a), 128 + 104 * math.sin(a), 11, fill=GOLD[1], stroke=GOLD[3], stroke_width=3,
                   opacity=0.25 + 0.75 * i / 11)
    with svg.group(transform=place(128, 128, 0.6)):
        pieces.plain_cookie(svg, "red")


# --- tutorial cards (6 x 3 cells, 600 x 300 units)

def _hand(svg, x, y, s=1.0):
    """A pointing hand whose fingertip is at (x, y)."""
    with svg.group(transform="translate(%.1f %.1f) scale(%.2f) rotate(-20)" % (x, y, s)):
        svg.rect(-13, -4, 26, 70, rx=13, fill=WHITE, stroke="#6B3A1E", stroke_width=6)
        svg.path("M-16 44 C-40 44 -46 70 -40 96 C-34 120 -12 130 14 130 C40 130 52 112 52 88 L52 60 C52 48 38 44 30 52 "
                 "C28 40 14 38 8 48 L8 44Z", fill=WHITE, stroke="#6B3A1E", stroke_width=6, stroke_linejoin="round")
        svg.path("M30 52 L30 74 M8 48 L8 72", stroke="#6B3A1E", stroke_width=5, stroke_linecap="round")


def _arrow(svg, x0, y0, x1, y1, bend=0.0, colour=GOLD[1]):
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    nx, ny = -(y1 - y0), (x1 - x0)
    cx, cy = mx + nx * bend, my + ny * bend
    ang = math.atan2(y1 - cy, x1 - cx)
    hx, hy = x1 - 20 * math.cos(ang), y1 - 20 * math.sin(ang)
    d = "M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (x0, y0, cx, cy, hx, hy)
    svg.path(d, fill="none", stroke="#8A5200", stroke_width=18, stroke_linecap="round")
    svg.path(d, fill="none", stroke=colour, stroke_width=10, stroke_linecap="round")
    left = (hx + 18 * math.cos(ang + 2.2), hy + 18 * math.sin(ang + 2.2))
    right = (hx + 18 * math.cos(ang - 2.2), hy + 18 * math.sin(ang - 2.2))
    tip = (x1 + 6 * math.cos(ang), y1 + 6 * math.sin(ang))
    svg.path(rounded_d([tip, left, right], 3), fill=colour, stroke="#8A5200", stroke_width=5, stroke_linejoin="round")


def _burst(svg, x, y, r, colour=GOLD[0]):
    svg.circle(x, y, r, fill=svg.radial([(0, WHITE, 0.95), (0.45, colour, 0.6), (1, colour, 0)]))
    for i in range(8):
        a = math.radians(i * 45 + 22)
        pieces.sparkle(svg, x + r * 0.7 * math.cos(a), y + r * 0.7 * math.sin(a), r * 0.14, 0.9)


def _mini(svg, draw, x, y, s, *args):
    with svg.group(transform=place(x, y, s)):
        draw(svg, *args)


def _cookie(svg, name, x, y, s=0.34):
    # Small copies leave out the sprinkles: too fine to see, and they keep the card light.
    _mini(svg, pieces.cookie, x, y, s, COLOURS[name], pieces.SHAPES[name], False, True)


def _plus(svg, x, y, r=18):
    svg.path("M%.1f %.1f L%.1f %.1f M%.1f %.1f L%.1f %.1f" % (x - r, y, x + r, y, x, y - r, x, y + r), stroke="#8A5200",
             stroke_width=14, stroke_linecap="round")
    svg.path("M%.1f %.1f L%.1f %.1f M%.1f %.1f L%.1f %.1f" % (x - r, y, x + r, y, x, y - r, x, y + r), stroke=GOLD[1],
             stroke_width=7, stroke_linecap="round")


def _card(svg):
    svg.rect(10, 14, 580, 280, rx=40, fill=SHADOW, opacity=0.25)
    svg.rect(8, 8, 584, 276, rx=40, fill=svg.linear([(0, "#FFF9EE"), (1, "#F9E1C2")]), stroke="#8A5A30", stroke_width=8)
    svg.rect(26, 26, 548, 240, rx=28, fill=WHITE, opacity=0.45)


def _row(svg, names, y=146, x0=None, gap=86, s=0.34):
    x0 = x0 if x0 is not None else 300 - gap * (len(names) - 1) / 2
    for k, n in enumerate(names):
        _cookie(svg, n, x0 + k * gap, y, s)


def _special(svg, kind, name, x, y, s=0.38):
    if kind == "rainbow":
        _mini(svg, pieces.rainbow, x, y, s)
        return
    col, sh = COLOURS[name], pieces.SHAPES[name]
    if kind == "row":
        _mini(svg, pieces.line_breaker, x, y, s, col, sh, False)
    elif kind == "column":
        _mini(svg, pieces.line_breaker, x, y, s, col, sh, True)
    elif kind == "bomb":
        _mini(svg, pieces.bomb_breaker, x, y, s, col, sh)
    elif kind == "x":
        _mini(svg, pieces.x_breaker, x, y, s, col, sh)


def _beam(svg, x0, y0, x1, y1, colour):
    svg.path("M%.1f %.1f L%.1f %.1f" % (x0, y0, x1, y1), stroke=colour, stroke_width=34, stroke_linecap="round", opacity=0.35)
    svg.path("M%.1f %.1f L%.1f %.1f" % (x0, y0, x1, y1), stroke=WHITE, stroke_width=12, stroke_linecap="round", opacity=0.9)


def _booster_icon(svg, kind, x, y):
    svg.circle(x, y + 4, 58, fill=SHADOW, opacity=0.2)
    svg.circle(x, y, 58, fill=svg.linear([(0, "#8FE3FF"), (1, "#2A8BD8")]), stroke="#123E7A", stroke_width=7)
    if kind == "hammer":
        with svg.group(transform="rotate(-35 %d %d)" % (x, y)):
            svg.rect(x - 7, y - 20, 14, 64, rx=7, fill="#C98A4A", stroke="#5A2E10", stroke_width=5)
            svg.rect(x - 34, y - 42, 68, 30, rx=8, fill="#C9CED8", stroke="#3A4050", stroke_width=6)
    elif kind in ("row", "column"):
        pieces.double_arrow(svg, x, y, 90, 18, 90 if kind == "row" else 0, "#123E7A")
    elif kind == "rainbow":
        _mini(svg, pieces.rainbow, x, y, 0.36)
    elif kind == "oven":
        svg.rect(x - 34, y - 30, 68, 60, rx=10, fill="#E8E4EE", stroke="#3A4050", stroke_width=6)
        svg.rect(x - 24, y - 14, 48, 34, rx=6, fill="#FF9A3A", stroke="#3A4050", stroke_width=4)
        svg.path("M%d %d Q%d %d %d %d" % (x - 12, y + 12, x, y - 8, x + 12, y + 12), fill="none", stroke="#FFE36A", stroke_width=6,
                 stroke_linecap="round")
    elif kind == "moves":
        _plus(svg, x - 16, y, 16)
        for k in range(5):
            svg.circle(x + 14 + (k % 2) * 16, y - 24 + k * 12, 6, fill=WHITE, stroke="#123E7A", stroke_width=3)
    elif kind == "bomb":
        pieces.bomb_badge(svg, x, y + 6, 28, "#8FE3FF")


def _motif(svg, kind):
    if kind == "swap":
        _cookie(svg, "blue", 240, 150, 0.42)
        _cookie(svg, "red", 360, 150, 0.42)
        _arrow(svg, 232, 80, 368, 80, 0.25)
        _arrow(svg, 368, 222, 232, 222, 0.25)
        _hand(svg, 250, 168)
    elif kind == "match3_row":
        svg.rect(110, 96, 380, 100, rx=50, fill=GOLD[0], opacity=0.7)
        _row(svg, ["green"] * 3, gap=124, s=0.44)
        _burst(svg, 480, 80, 50)
    elif kind == "match3_column":
        svg.rect(252, 28, 96, 236, rx=48, fill=GOLD[0], opacity=0.7)
        for y in (70, 146, 222):
            _cookie(svg, "purple", 300, y, 0.3)
        _burst(svg, 380, 50, 44)
    elif kind in ("match4_row", "match4_column", "five_rainbow", "L_bomb"):
        name = {"match4_row": "red", "match4_column": "blue", "five_rainbow": "yellow", "L_bomb": "orange"}[kind]
        if kind == "L_bomb":
            for x, y in ((80, 74), (80, 146), (80, 218), (152, 218), (224, 218)):
                _cookie(svg, name, x, y, 0.28)
        else:
            n = 5 if kind == "five_rainbow" else 4
            gap = 62 if n == 5 else 76
            for k in range(n):
                _cookie(svg, name, 66 + k * gap, 146, 0.29)
        _arrow(svg, 330 if kind != "L_bomb" else 290, 146, 410, 146)
        result = {"match4_row": "row", "match4_column": "column", "five_rainbow": "rainbow", "L_bomb": "bomb"}[kind]
        _burst(svg, 496, 146, 96)
        _special(svg, result, name, 496, 146, 0.56)
    elif kind == "row_fire":
        _beam(svg, 60, 146, 540, 146, COLOURS["red"][1])
        for k, n in enumerate(["green", "blue", "yellow", "purple"]):
            if k == 1:
                _special(svg, "row", "red", 120 + k * 120, 146, 0.46)
            else:
                _cookie(svg, n, 120 + k * 120, 146, 0.38)
    elif kind == "column_fire":
        _beam(svg, 300, 40, 300, 252, COLOURS["blue"][1])
        _cookie(svg, "red", 300, 62, 0.3)
        _cookie(svg, "green", 300, 230, 0.3)
        _special(svg, "column", "blue", 300, 146, 0.46)
        _burst(svg, 300, 62, 50)
        _burst(svg, 300, 230, 50)
    elif kind == "x_fire":
        _beam(svg, 200, 46, 400, 246, COLOURS["green"][1])
        _beam(svg, 400, 46, 200, 246, COLOURS["green"][1])
        _special(svg, "x", "green", 300, 146, 0.52)
    elif kind == "bomb_blast":
        _mini(svg, effects.bomb_explosion, 300, 146, 1.0, COLOURS["purple"])
        _special(svg, "bomb", "purple", 300, 146, 0.52)
    elif kind in ("rainbow_swap", "combo", "big_combo"):
        left = ("rainbow", "blue") if kind == "rainbow_swap" else ("row", "yellow") if kind == "combo" else ("rainbow", "red")
        right = (None, "blue") if kind == "rainbow_swap" else ("bomb", "red") if kind == "combo" else ("rainbow", "red")
        _burst(svg, 300, 146, 120, GOLD[0] if kind != "rainbow_swap" else "#BFE6FF")
        _special(svg, left[0], left[1], 226, 150, 0.52)
        if right[0]:
            _special(svg, right[0], right[1], 374, 150, 0.52)
        else:
            _cookie(svg, right[1], 374, 150, 0.5)
        _arrow(svg, 236, 56, 364, 56, 0.22)
        _hand(svg, 240, 176, 0.9)
    elif kind in ("waffle", "waffle_layers"):
        if kind == "waffle":
            _mini(svg, items.waffle, 150, 146, 0.8, 1)
            _cookie(svg, "green", 150, 146, 0.62)
            _arrow(svg, 260, 146, 340, 146)
            _mini(svg, items.waffle, 450, 146, 0.8, 1)
            _burst(svg, 450, 146, 80)
        else:
            for k, n in enumerate((3, 2, 1)):
                _mini(svg, items.waffle, 110 + k * 190, 146, 0.68, n)
                if k < 2:
                    _arrow(svg, 192 + k * 190, 146, 222 + k * 190, 146)
    elif kind == "cage":
        _cookie(svg, "red", 160, 146, 0.62)
        _mini(svg, items.cage, 160, 146, 0.8)
        _arrow(svg, 262, 146, 338, 146)
        _burst(svg, 440, 146, 96)
        _cookie(svg, "red", 440, 146, 0.62)
    elif kind == "collect":
        _mini(svg, items.collectible, 300, 84, 0.5, 1)
        _arrow(svg, 300, 142, 300, 184)
        with svg.group(transform="translate(216 196) scale(0.7)"):
            items.basket(svg)
        _mini(svg, items.collectible, 110, 150, 0.42, 13)
        _mini(svg, items.collectible, 490, 150, 0.42, 16)
    elif kind == "marshmallow":
        _mini(svg, items.marshmallow, 150, 120, 0.62)
        _row(svg, ["blue"] * 3, y=226, x0=80, gap=70, s=0.24)
        _arrow(svg, 280, 146, 360, 146)
        _mini(svg, effects.marshmallow, 460, 146, 0.85)
    elif kind in ("chocolate", "chocolate_layers"):
        if kind == "chocolate":
            _mini(svg, items.chocolate, 170, 146, 0.7, 1)
            _row(svg, ["orange"] * 3, y=146, x0=320, gap=84, s=0.3)
            _burst(svg, 170, 146, 70)
        else:
            for k, n in enumerate((3, 2, 1)):
                _mini(svg, items.chocolate, 110 + k * 190, 146, 0.66, n)
                if k < 2:
                    _arrow(svg, 190 + k * 190, 146, 222 + k * 190, 146)
    elif kind in ("rock_candy", "rock_candy_match"):
        name = "blue" if kind == "rock_candy" else "purple"
        _mini(svg, items.rock_candy, 160, 146, 0.8, COLOURS[name])
        _row(svg, [name] * 3, y=146, x0=320, gap=84, s=0.3)
        _burst(svg, 170, 146, 60, COLOURS[name][0])
    elif kind in ("gingerbread", "gingerbread_climb"):
        _mini(svg, items.gingerbread, 220, 150, 0.8, COLOURS["green"] if kind == "gingerbread" else COLOURS["red"])
        _arrow(svg, 360, 240, 360, 60, 0)
        if kind == "gingerbread":
            _burst(svg, 220, 160, 70)
    elif kind in ("hammer", "row_booster", "column_booster", "rainbow_booster", "oven_booster", "moves_booster", "bomb_booster",
                  "pre_boosters"):
        if kind == "pre_boosters":
            for k, b in enumerate(("moves", "rainbow", "bomb")):
                _booster_icon(svg, b, 160 + k * 140, 146)
            return
        icon = {"hammer": "hammer", "row_booster": "row", "column_booster": "column", "rainbow_booster": "rainbow",
                "oven_booster": "oven", "moves_booster": "moves", "bomb_booster": "bomb"}[kind]
        _booster_icon(svg, icon, 140, 146)
        _arrow(svg, 220, 146, 290, 146)
        if kind == "row_booster":
            _beam(svg, 330, 146, 560, 146, COLOURS["blue"][1])
            _row(svg, ["red", "green", "yellow"], y=146, x0=360, gap=80, s=0.26)
        elif kind == "column_booster":
            _beam(svg, 440, 40, 440, 252, COLOURS["blue"][1])
            _row(svg, ["red"], y=80, x0=440, s=0.24)
            _row(svg, ["green"], y=146, x0=440, s=0.24)
            _row(svg, ["yellow"], y=212, x0=440, s=0.24)
        elif kind == "oven_booster":
            _cookie(svg, "blue", 380, 146, 0.3)
            _cookie(svg, "red", 500, 146, 0.3)
            _arrow(svg, 390, 80, 490, 80, 0.3)
            _arrow(svg, 490, 212, 390, 212, 0.3)
        elif kind == "moves_booster":
            _burst(svg, 440, 146, 80)
            _plus(svg, 440, 146, 30)
        else:
            _burst(svg, 440, 146, 90)
            if kind == "rainbow_booster":
                _special(svg, "rainbow", "", 440, 146, 0.42)
            elif kind == "bomb_booster":
                _special(svg, "bomb", "green", 440, 146, 0.42)
            else:
                _cookie(svg, "purple", 440, 146, 0.4)
    elif kind == "dark_tiles":
        names = [["green", "yellow", "blue", "red"], ["red", "purple", "green", "orange"]]
        for r in range(2):
            for c in range(4):
                x, y = 180 + c * 80, 106 + r * 80
                with svg.group(transform="translate(%d %d) scale(0.3125)" % (x - 40, y - 40)):
                    board.tile(svg, (r + c) % 2 == 1)
                _cookie(svg, names[r][c], x, y, 0.26)
    elif kind == "holes":
        names = [["blue", "green", "", "red", "yellow"], ["purple", "orange", "", "blue", "green"]]
        for c in range(5):
            x = 140 + c * 80
            if c == 2:
                svg.rect(x - 36, 64, 72, 164, rx=14, fill="#5A3A6A", opacity=0.45)
                continue
            for r in range(2):
                _cookie(svg, names[r][c], x, 106 + r * 80, 0.28)
        _arrow(svg, 300, 40, 300, 252, 0, "#FFFFFF")


# Which picture teaches what, by tutorial step.
HELP = {
    "Level1Step1": "swap", "Level1Step2": "match3_row", "Level1Step3": "match3_column",
    "Level2Step1": "match4_row", "Level2Step2": "row_fire", "Level2Step3": "match4_column",
    "Level3Step1": "waffle", "Level3Step2": "match3_row", "Level3Step3": "waffle_layers", "Level3Step4": "match3_column",
    "Level3Step5": "waffle",
    "Level4Step1": "match4_column", "Level4Step2": "row_fire", "Level4Step3": "column_fire",
    "Level5Step1": "five_rainbow", "Level5Step2": "rainbow_swap",
    "Level6Step1": "L_bomb",
    "Level7Step1": "cage", "Level7Step2": "hammer",
    "Level9Step1": "chocolate",
    "Level10BeginStep1": "pre_boosters",
    "Level12Step1": "holes", "Level12Step2": "row_booster",
    "Level13Step1": "rock_candy", "Level13Step2": "rock_candy_match",
    "Level15Step1": "marshmallow", "Level15Step2": "column_booster",
    "Level16Step1": "collect",
    "Level18Step1": "row_fire", "Level18Step2": "rainbow_booster",
    "Level20BeginStep1": "moves_booster", "Level23BeginStep1": "bomb_booster",
    "Level25Step1": "five_rainbow", "Level25Step2": "oven_booster",
    "Level31Step1": "dark_tiles", "Level61Step1": "holes", "Level76Step1": "big_combo",
}


def help_cards():
    for name, kind in HELP.items():
        svg = Svg(600, 300)
        _card(svg)
        _motif(svg, kind)
        yield name, svg


# --- the no-matches popup's picture (320 x 240 units, on the screens' panel): three
# cookies going round in a circle

def no_matches_popup():
    svg = Svg(320, 240)
    cx, cy, r = 160, 120, 62
    svg.circle(cx, cy, r + 52, fill=svg.radial([(0, "#FFF3D0", 0.95), (1, "#FFE2B0", 0)]))
    for k, name in enumerate(("blue", "red", "green")):
        a = math.radians(-90 + k * 120)
        _cookie(svg, name, cx + r * math.cos(a), cy + r * math.sin(a), 0.3)
    _arrow(svg, cx - 110, cy + 4, cx - 50, cy - 84, -0.3)
    _arrow(svg, cx + 110, cy - 4, cx + 50, cy + 84, -0.3)
    pieces.sparkle(svg, 36, 48, 10, 0.8)
    pieces.sparkle(svg, 290, 200, 12, 0.8)
    return svg


# --- cakes: four stages of one cake, built up as the level is played

CAKES = {
    1: dict(sponge=("#FFE6B8", "#F2C27E", "#B77A3A"), cream=("#FFE0EE", "#FF9EC4", "#C85A8A"), fruit="red"),
    2: dict(sponge=("#B8774C", "#87502F", "#4E2A16"), cream=("#9A5A34", CHOCOLATE[1], CHOCOLATE[3]), fruit="red"),
    3: dict(sponge=("#FFF1C2", "#F6D58A", "#C0943E"), cream=("#FFFBD6", "#FFE36A", "#C2A020"), fruit="blue"),
}


def _tier(svg, x0, x1, y_top, y_bot, sponge, cream, drip):
    rx = (x1 - x0) / 2
    ry = rx * 0.28
    cx = (x0 + x1) / 2
    svg.path("M%d %d L%d %d A%.1f %.1f 0 0 0 %d %d L%d %dZ" % (x0, y_top, x0, y_bot, rx, ry, x1, y_bot, x1, y_top),
             fill=svg.linear([(0, sponge[1]), (0.4, sponge[0]), (1, sponge[2])], x2=1, y2=0), stroke="#5A2E16", stroke_width=6)
    if drip:
        d = "M%d %d" % (x0, y_top)
        n = 6
        for k in range(n):
            xa = x0 + (x1 - x0) * k / n
            xb = x0 + (x1 - x0) * (k + 1) / n
            depth = 26 + (k % 3) * 12
            d += " L%.1f %.1f Q%.1f %.1f %.1f %.1f" % (xa, y_top + 8, (xa + xb) / 2, y_top + depth * 2, xb, y_top + 8)
        d += " L%d %dZ" % (x1, y_top)
        svg.path(d, fill=cream[1], stroke=cream[2], stroke_width=4, stroke_linejoin="round")
    svg.ellipse(cx, y_top, rx, ry, fill=cream[0] if drip else sponge[0], stroke="#5A2E16", stroke_width=6)


def cake(svg, n, stage):
    c = CAKES[n]
    svg.ellipse(128, 226, 116, 22, fill=SHADOW, opacity=0.22)
    svg.ellipse(128, 218, 112, 22, fill="#F4F0FA", stroke="#8A7A9A", stroke_width=5)
    _tier(svg, 36, 220, 158, 206, c["sponge"], c["cream"], stage >= 3)
    if stage >= 2:
        _tier(svg, 66, 190, 104, 150, c["sponge"], c["cream"], stage >= 3)
    if stage >= 4:
        light, base, dark, line = COLOURS[c["fruit"]]
        for x, y in ((100, 100), (128, 94), (156, 100)):
            svg.circle(x, y - 8, 14, fill=svg.radial([(0, light), (0.6, base), (1, dark)], cx=0.35, cy=0.3, r=0.8),
                       stroke=line, stroke_width=4)
        for x in (104, 152):
            svg.rect(x - 6, 40, 12, 46, rx=4, fill=svg.linear([(0, "#9AD8FF"), (1, "#2E8BFF")], x2=1, y2=0),
                     stroke="#123A8C", stroke_width=3)
            svg.path("M%d 38 Q%d 22 %d 12 Q%d 24 %d 38Z" % (x, x - 10, x, x + 10, x), fill=GOLD[1], stroke="#E86A10", stroke_width=3)
        for k in range(8):
            x = 60 + k * 20
            svg.rect(x, 176 + (k % 2) * 8, 12, 5, rx=2.5, fill=COLOURS[ORDER[k % 6]][1],
                     transform="rotate(%d %d %d)" % (k * 40, x + 6, 178 + (k % 2) * 8))
        pieces.sparkle(svg, 212, 80, 14, 0.95)
    elif stage == 1:
        pass
    if stage >= 3:
        svg.ellipse(96, 96 if stage >= 2 else 150, 16, 5, fill=WHITE, opacity=0.5)


__all__ = ["play_background", "loading", "help_cards", "no_matches_popup", "cake", "star_points"]
