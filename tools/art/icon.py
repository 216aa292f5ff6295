"""The program's icon: one big iced cookie on the play scene's sky, with a second cookie
peeking in. Bold shapes only, so it still reads at 16 pixels."""

import pieces
from palette import COLOURS, SHADOW, WHITE
from svgwriter import Svg, place


def app_icon():
    svg = Svg(256, 256)
    # The tile: the play background's colours on a rounded square.
    svg.rect(10, 16, 236, 236, rx=52, fill=SHADOW, opacity=0.25)
    svg.rect(10, 10, 236, 236, rx=52, fill=svg.linear([(0, "#FFC98E"), (0.4, "#FFA9B4"), (1, "#B98AE0")]),
             stroke="#7A3E66", stroke_width=6)
    svg.circle(118, 104, 120, fill=svg.radial([(0, WHITE, 0.55), (0.6, WHITE, 0.12), (1, WHITE, 0)]))
    # A yellow star cookie behind, then the big round blue one.
    with svg.group(transform=place(184, 74, 0.42, 14)):
        pieces.cookie(svg, COLOURS["yellow"], pieces.SHAPES["yellow"], False, True)
    with svg.group(transform=place(116, 140, 0.74)):
        pieces.cookie(svg, COLOURS["blue"], pieces.SHAPES["blue"])
    pieces.sparkle(svg, 60, 56, 16, 0.95)
    return svg
