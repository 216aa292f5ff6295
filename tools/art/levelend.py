"""Pictures of the level's end: the coin shown with prices and rewards, and the
glow behind the stars of the win popup."""

from palette import GOLD, SHADOW, WHITE
from svgwriter import Svg


def coin():
    """A gold coin with a cookie pressed into it (128 x 128 units)."""
    svg = Svg(128, 128)
    svg.circle(64, 70, 56, fill=SHADOW, opacity=0.25)
    svg.circle(64, 64, 56, fill=svg.linear([(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]), stroke=GOLD[3],
               stroke_width=6)
    svg.circle(64, 64, 40, fill="none", stroke=GOLD[3], stroke_width=4, opacity=0.55)
    svg.circle(64, 64, 24, fill=GOLD[2], stroke=GOLD[3], stroke_width=3)
    for x, y in ((56, 57), (71, 60), (61, 72), (73, 72)):
        svg.circle(x, y, 3.5, fill=GOLD[3], opacity=0.8)
    svg.ellipse(44, 40, 16, 8, fill=WHITE, opacity=0.6, transform="rotate(-35 44 40)")
    return svg


def glow():
    """Soft light behind a star (256 x 256 units)."""
    svg = Svg(256, 256)
    svg.circle(128, 128, 126, fill=svg.radial([(0, WHITE, 0.85), (0.45, GOLD[0], 0.5), (1, GOLD[1], 0)]))
    return svg


def pictures():
    base = "Sprites/Screens/"
    return {base + "coin": coin(), base + "star_glow": glow()}
