"""Pictures of the map: four scenery strips crossed by one winding path (the
curve the map's code places the level buttons on, meta/map/MapLayout.h), the
level button faces, the player marker, the counters, the lives heart, the side
buttons and the parts of the level popup."""

import math

import effects
import hud
import pieces
import scenes
from palette import COLOURS, GOLD, ORDER, SHADOW, WHITE
from shapes import rounded_d, star_points
from svgwriter import Svg, place

W, H = 720, 1600          # one scenery strip
PERIOD, SWING = 800, 170  # the path: x = 360 + SWING * sin(2 pi y / PERIOD), y from the bottom
PLUM = "#5C2150"
BROWN = "#8A5A30"

# Ground colours (top, bottom) and accents of the four lands, bottom to top.
LANDS = [
    ("#BFF0A0", "#7FD27A", "meadow"),
    ("#FFD6E8", "#F7A6C8", "candy"),
    ("#FFE2B0", "#F4BA6A", "caramel"),
    ("#E4F4FF", "#A9D6F5", "frost"),
]


def _path_points(step=20):
    return [(360 + SWING * math.sin(2 * math.pi * y / PERIOD), H - y) for y in range(0, H + step, step)]


def _d(points):
    return "M" + " L".join("%.1f %.1f" % p for p in points)


def _tree(svg, x, y, s, leaf, trunk="#8A5A30"):
    svg.rect(x - 7 * s, y - 4 * s, 14 * s, 40 * s, rx=5 * s, fill=trunk)
    svg.circle(x, y - 20 * s, 34 * s, fill=leaf[1], stroke=leaf[3], stroke_width=4 * s)
    svg.circle(x - 12 * s, y - 32 * s, 12 * s, fill=leaf[0], opacity=0.8)


def _flower(svg, x, y, colour):
    for k in range(5):
        a = k * 2 * math.pi / 5
        svg.circle(x + 9 * math.cos(a), y + 9 * math.sin(a), 7, fill=colour[0], stroke=colour[2], stroke_width=2)
    svg.circle(x, y, 6, fill=GOLD[1])


def _candy_cane(svg, x, y, s):
    d = "M%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f" % (x, y + 60 * s, x, y, x, y - 30 * s, x - 26 * s, y - 28 * s)
    svg.path(d, fill="none", stroke=WHITE, stroke_width=16 * s, stroke_linecap="round")
    svg.path(d, fill="none", stroke=COLOURS["red"][1], stroke_width=16 * s, stroke_linecap="round",
             stroke_dasharray="%.1f %.1f" % (10 * s, 10 * s))


def _dune(svg, x, y, w, h, colour):
    svg.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (x - w, y, x, y - h, x + w, y), fill=colour, opacity=0.8)


def _pine(svg, x, y, s):
    for k, (w, h) in enumerate(((46, 40), (36, 34), (26, 28))):
        top = y - k * 26 * s
        svg.polygon([(x - w * s, top), (x + w * s, top), (x, top - h * s * 1.4)], fill="#3E9E8C", stroke="#1E5E50",
                    stroke_width=3 * s)
        svg.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f" % (x - w * s * 0.5, top - h * s * 0.7, x, top - h * s * 1.4,
                                                         x + w * s * 0.5, top - h * s * 0.7),
                 fill="none", stroke=WHITE, stroke_width=6 * s, stroke_linecap="round")


def scenery(n):
    """Strip n (1 to 4): its land on both sides of the path."""
    top, bottom, kind = LANDS[n - 1]
    svg = Svg(W, H)
    # The ends fade into one cream so that strips of different lands meet softly.
    svg.rect(0, 0, W, H, fill=svg.linear([(0, "#FFF3DC"), (0.06, top), (0.5, bottom), (0.94, top), (1, "#FFF3DC")]))
    rnd = scenes._rng(17 * n)
    pts = _path_points()
    # Decorations keep clear of the path and of the screen's edge buttons' column.
    for i in range(30):
        y = 60 + rnd() * (H - 120)
        px = 360 + SWING * math.sin(2 * math.pi * (H - y) / PERIOD)
        side = -1 if rnd() < 0.5 else 1
        x = px + side * (110 + rnd() * 160)
        if x < 30 or x > W - 30:
            x = px - side * (110 + rnd() * 120)
        if x < 30 or x > W - 30:
            continue
        colour = COLOURS[ORDER[i % 6]]
        if kind == "meadow":
            if i % 3 == 0:
                _tree(svg, x, y, 0.9 + rnd() * 0.4, COLOURS["green"])
            else:
                _flower(svg, x, y, colour)
        elif kind == "candy":
            if i % 3 == 0:
                scenes._lollipop(svg, x, y - 40, 22 + rnd() * 10, 60, colour[1])
            elif i % 3 == 1:
                _candy_cane(svg, x, y, 0.9)
            else:
                with svg.group(transform=place(x - 128 * 0.2, y - 128 * 0.2, 0.2)):
                    svg.path(pieces.SHAPES[ORDER[i % 6]].d, fill=colour[1], stroke=colour[3], stroke_width=12)
        elif kind == "caramel":
            if i % 2 == 0:
                _dune(svg, x, y, 70 + rnd() * 40, 40 + rnd() * 30, "#E9A95C")
            else:
                svg.circle(x, y, 16, fill="#C07A38", stroke="#6B3A1E", stroke_width=3)
                svg.circle(x - 5, y - 5, 5, fill="#FBD596")
        else:
            if i % 2 == 0:
                _pine(svg, x, y, 0.9 + rnd() * 0.3)
            else:
                svg.circle(x, y, 6 + rnd() * 6, fill=WHITE, opacity=0.9)
    for k in range(3):
        scenes._cloud(svg, 90 + rnd() * 540, 200 + k * 520, 0.9, 0.55)
    d = _d(pts)
    svg.path(d, fill="none", stroke=BROWN, stroke_width=70, stroke_linecap="round", opacity=0.3)
    svg.path(d, fill="none", stroke="#FFF3DE", stroke_width=52, stroke_linecap="round")
    svg.path(d, fill="none", stroke="#F7C98F", stroke_width=8, stroke_dasharray="18 22", stroke_linecap="round")
    return svg


def level_face(look):
    """A round candy button: 'opened' (passed), 'current' or 'locked' (128 x 128)."""
    svg = Svg(128, 128)
    colours = {"opened": COLOURS["blue"], "current": COLOURS["red"],
               "locked": ("#E6E1EA", "#B9B1C2", "#8E8499", "#5E5668")}
    light, base, dark, line = colours[look]
    if look == "current":
        svg.circle(64, 64, 62, fill=svg.radial([(0, GOLD[0], 0.9), (1, GOLD[1], 0)]))
    svg.circle(64, 70, 52, fill=SHADOW, opacity=0.25)
    svg.circle(64, 64, 52, fill=svg.linear([(0, light), (0.5, base), (1, dark)]), stroke=line, stroke_width=7)
    svg.circle(64, 64, 40, fill="none", stroke=WHITE, stroke_width=3, opacity=0.35)
    svg.ellipse(48, 40, 20, 10, fill=WHITE, opacity=0.55, transform="rotate(-30 48 40)")
    if look == "locked":
        svg.rect(82, 78, 30, 26, rx=6, fill="#7A7086", stroke="#4A4256", stroke_width=4)
        svg.path("M88 80 L88 72 Q97 60 106 72 L106 80", fill="none", stroke="#4A4256", stroke_width=5)
    return svg


def button_shadow():
    svg = Svg(128, 64)
    svg.ellipse(64, 32, 56, 20, fill=SHADOW, opacity=0.25)
    return svg


def star(gold):
    svg = Svg(256, 256)
    if gold:
        effects.gold_star(svg)
    else:
        hud.star_mark(svg)
    return svg


def person():
    """The player marker: a gingerbread friend standing on a pin (96 x 120)."""
    svg = Svg(96, 120)
    svg.ellipse(48, 112, 22, 7, fill=SHADOW, opacity=0.3)
    svg.path("M48 116 L30 80 L66 80 Z", fill=COLOURS["red"][2], stroke=PLUM, stroke_width=4, stroke_linejoin="round")
    svg.circle(48, 52, 40, fill=svg.linear([(0, COLOURS["red"][0]), (1, COLOURS["red"][2])]), stroke=PLUM,
               stroke_width=5)
    svg.circle(48, 50, 28, fill="#E9A95C", stroke="#6B3A1E", stroke_width=4)
    for x in (39, 57):
        svg.circle(x, 45, 4.5, fill="#3B1A0A")
        svg.circle(x + 1.5, 43.5, 1.5, fill=WHITE)
    svg.path("M38 58 Q48 67 58 58", fill="none", stroke=WHITE, stroke_width=4, stroke_linecap="round")
    svg.circle(33, 56, 4, fill="#FF8FA0", opacity=0.8)
    svg.circle(63, 56, 4, fill="#FF8FA0", opacity=0.8)
    svg.ellipse(34, 26, 10, 5, fill=WHITE, opacity=0.6, transform="rotate(-30 34 26)")
    return svg


def top_bar():
    svg = Svg(720, 130)
    svg.rect(0, 0, 720, 120, fill=svg.linear([(0, "#C07A38"), (1, "#E9A95C")]))
    svg.rect(0, 112, 720, 18, fill=SHADOW, opacity=0.18)
    svg.path("M0 112 " + " ".join("Q%d 132 %d 112" % (x + 20, x + 40) for x in range(0, 720, 40)), fill="#E9A95C")
    for x in range(24, 720, 48):
        svg.circle(x, 20, 4, fill="#FFF1D6", opacity=0.7)
    return svg


def counter_pill():
    svg = Svg(200, 72)
    svg.rect(4, 8, 192, 60, rx=30, fill=SHADOW, opacity=0.25)
    svg.rect(4, 4, 192, 60, rx=30, fill=svg.linear([(0, "#FFF9EE"), (1, "#F9E1C2")]), stroke=PLUM, stroke_width=5)
    return svg


def heart():
    svg = Svg(128, 120)
    d = ("M64 110 C20 80 6 58 10 36 C14 14 42 6 64 30 C86 6 114 14 118 36 C122 58 108 80 64 110 Z")
    svg.path(d, fill=SHADOW, opacity=0.25, transform="translate(0 6)")
    red = COLOURS["red"]
    svg.path(d, fill=svg.linear([(0, red[0]), (0.5, red[1]), (1, red[2])]), stroke=red[3], stroke_width=7,
             stroke_linejoin="round")
    svg.ellipse(38, 36, 14, 8, fill=WHITE, opacity=0.6, transform="rotate(-35 38 36)")
    return svg


def badge(kind):
    """Round badges: 'plus' (green, buy more), 'count' (plum, a stock)."""
    svg = Svg(64, 64)
    col = COLOURS["green"] if kind == "plus" else ("#C98ACB", "#8E3A8A", "#6A2468", PLUM)
    svg.circle(32, 35, 27, fill=SHADOW, opacity=0.25)
    svg.circle(32, 32, 27, fill=svg.linear([(0, col[0]), (1, col[2])]), stroke=col[3], stroke_width=5)
    if kind == "plus":
        svg.rect(28, 16, 8, 32, rx=4, fill=WHITE)
        svg.rect(16, 28, 32, 8, rx=4, fill=WHITE)
    return svg


def _round_icon(svg, colour):
    svg.circle(64, 70, 56, fill=SHADOW, opacity=0.25)
    svg.circle(64, 64, 56, fill=svg.linear([(0, colour[0]), (1, colour[2])]), stroke=colour[3], stroke_width=7)
    svg.ellipse(44, 36, 18, 9, fill=WHITE, opacity=0.5, transform="rotate(-30 44 36)")


def icon(kind):
    svg = Svg(128, 128)
    if kind == "gift":
        _round_icon(svg, COLOURS["purple"])
        svg.rect(34, 56, 60, 42, rx=6, fill=COLOURS["red"][1], stroke=PLUM, stroke_width=5)
        svg.rect(30, 44, 68, 16, rx=5, fill=COLOURS["red"][0], stroke=PLUM, stroke_width=5)
        svg.rect(58, 44, 12, 54, fill=GOLD[1])
        svg.path("M64 44 Q44 22 40 40 Z M64 44 Q84 22 88 40 Z", fill=GOLD[1], stroke=GOLD[3], stroke_width=3)
    elif kind == "calendar":
        _round_icon(svg, COLOURS["green"])
        svg.rect(34, 38, 60, 56, rx=8, fill=WHITE, stroke=PLUM, stroke_width=5)
        svg.rect(34, 38, 60, 16, rx=6, fill=COLOURS["red"][1], stroke=PLUM, stroke_width=5)
        for r in range(2):
            for c in range(3):
                svg.circle(47 + c * 17, 66 + r * 15, 4, fill=COLOURS["blue"][1])
    elif kind == "wheel":
        _round_icon(svg, COLOURS["orange"])
        for k in range(6):
            a0, a1 = k * math.pi / 3, (k + 1) * math.pi / 3
            svg.path("M64 64 L%.1f %.1f A32 32 0 0 1 %.1f %.1f Z" % (64 + 32 * math.cos(a0), 64 + 32 * math.sin(a0),
                                                                       64 + 32 * math.cos(a1), 64 + 32 * math.sin(a1)),
                     fill=COLOURS[ORDER[k]][1], stroke=WHITE, stroke_width=2)
        svg.circle(64, 64, 32, fill="none", stroke=PLUM, stroke_width=5)
        svg.circle(64, 64, 8, fill=GOLD[1], stroke=PLUM, stroke_width=3)
        svg.polygon([(56, 24), (72, 24), (64, 38)], fill=GOLD[1], stroke=PLUM, stroke_width=3)
    elif kind == "package":
        _round_icon(svg, COLOURS["blue"])
        svg.polygon([(64, 30), (96, 46), (64, 62), (32, 46)], fill="#FBD596", stroke="#6B3A1E", stroke_width=4)
        svg.polygon([(32, 46), (64, 62), (64, 98), (32, 82)], fill="#E9A95C", stroke="#6B3A1E", stroke_width=4)
        svg.polygon([(96, 46), (64, 62), (64, 98), (96, 82)], fill="#C07A38", stroke="#6B3A1E", stroke_width=4)
        pieces.sparkle(svg, 88, 30, 9)
    else:  # find: an arrow to the current level
        _round_icon(svg, COLOURS["yellow"])
        svg.path("M64 96 L64 40 M42 60 L64 36 L86 60", fill="none", stroke=PLUM, stroke_width=12,
                 stroke_linecap="round", stroke_linejoin="round")
    return svg


def booster_slot(locked):
    svg = Svg(160, 160)
    if locked:
        svg.rect(6, 6, 148, 148, rx=30, fill="#4A4256", opacity=0.78)
        return svg
    svg.rect(8, 14, 144, 140, rx=30, fill=SHADOW, opacity=0.22)
    svg.rect(6, 6, 148, 144, rx=30, fill=svg.linear([(0, "#9AD8FF"), (1, "#2E8BFF")]), stroke="#123A8C",
             stroke_width=6)
    svg.rect(20, 16, 120, 40, rx=20, fill=WHITE, opacity=0.35)
    return svg


def lock():
    svg = Svg(64, 72)
    svg.path("M18 34 L18 24 Q32 2 46 24 L46 34", fill="none", stroke="#E6E1EA", stroke_width=8)
    svg.rect(10, 32, 44, 36, rx=8, fill=GOLD[1], stroke=GOLD[3], stroke_width=4)
    svg.circle(32, 48, 5, fill=GOLD[3])
    return svg


def booster(kind):
    """Begin boosters: five more moves, a rainbow piece, a bomb."""
    svg = Svg(128, 128)
    if kind == "moves":
        svg.circle(64, 66, 50, fill=SHADOW, opacity=0.2)
        svg.circle(64, 62, 50, fill=svg.linear([(0, GOLD[0]), (1, GOLD[2])]), stroke=GOLD[3], stroke_width=6)
        svg.rect(30, 56, 26, 10, rx=4, fill=PLUM)
        svg.rect(38, 48, 10, 26, rx=4, fill=PLUM)
        svg.path("M88 40 L68 40 L66 60 Q80 54 88 64 Q92 80 74 84 Q66 84 62 78", fill="none", stroke=PLUM,
                 stroke_width=9, stroke_linecap="round", stroke_linejoin="round")
    elif kind == "rainbow":
        with svg.group(transform=place(64, 64, 0.5)):
            pieces.rainbow(svg)
    else:
        with svg.group(transform=place(64, 64, 0.5)):
            pieces.bomb_badge(svg, 128, 140, 84, "#8FE3FF")
    return svg


def target_panel():
    svg = Svg(540, 190)
    svg.rect(4, 4, 532, 182, rx=34, fill="#FFFFFF", opacity=0.6, stroke="#E0B07A", stroke_width=4)
    return svg


def pictures():
    base = "Sprites/Prefabs/MapScene/"
    out = {}
    for n in range(1, 5):
        out[base + "Scenery%d" % n] = scenery(n)
    out[base + "LevelOpened"] = level_face("opened")
    out[base + "LevelCurrent"] = level_face("current")
    out[base + "LevelLocked"] = level_face("locked")
    out[base + "ButtonShadow"] = button_shadow()
    out[base + "StarGold"] = star(True)
    out[base + "StarGrey"] = star(False)
    out[base + "Person"] = person()
    out[base + "TopBar"] = top_bar()
    out[base + "CounterPill"] = counter_pill()
    out[base + "Heart"] = heart()
    out[base + "PlusBadge"] = badge("plus")
    out[base + "CountBadge"] = badge("count")
    for kind, name in (("gift", "IconGift"), ("calendar", "IconCalendar"), ("wheel", "IconWheel"),
                       ("package", "IconPackage"), ("find", "IconFind")):
        out[base + name] = icon(kind)
    out[base + "BoosterSlot"] = booster_slot(False)
    out[base + "SlotLocked"] = booster_slot(True)
    out[base + "Lock"] = lock()
    out[base + "BoosterFiveMoves"] = booster("moves")
    out[base + "BoosterRainbow"] = booster("rainbow")
    out[base + "BoosterBomb"] = booster("bomb")
    out[base + "TargetPanel"] = target_panel()
    return out
