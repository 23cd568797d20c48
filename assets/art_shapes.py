"""The suit shapes and the house star, drawn for Vistra.

Each suit is one path in a 100 x 100 box centred on (50, 50); pip() places it at any size.
The shapes are kept full and round so that they stay distinct from one another at 10 pixels.
"""

import math

from art_svg import GOLD, GOLD_DEEP, GOLD_PALE, INDIGO_DEEP, VERMILION, circle, n, path, radial


def _circle(cx, cy, r):
    # Two half arcs, drawn the same way round as the other parts so that the union fills.
    return (f"M{cx - r},{cy} A{r},{r} 0 1 1 {cx + r},{cy} A{r},{r} 0 1 1 {cx - r},{cy} Z")


PIP_PATH = {
    # Spade: a broad leaf on a flared foot.
    1: ("M50,3 C60,20 95,38 95,62 C95,77 84,85 72,85 C64,85 57,81 54,75 "
        "C55,85 59,92 67,97 L33,97 C41,92 45,85 46,75 C43,81 36,85 28,85 "
        "C16,85 5,77 5,62 C5,38 40,20 50,3 Z"),
    # Club: three round leaves and the same foot.
    2: (_circle(50, 27, 21) + " " + _circle(26, 59, 21) + " " + _circle(74, 59, 21) + " "
        "M36,46 L64,46 L60,66 L40,66 Z "
        "M46,62 C46,80 42,90 32,97 L68,97 C58,90 54,80 54,62 Z"),
    # Diamond: a lozenge with gently drawn-in sides.
    3: "M50,1 C60,19 73,36 90,50 C73,64 60,81 50,99 C40,81 27,64 10,50 C27,36 40,19 50,1 Z",
    # Heart.
    4: ("M50,95 C34,80 3,62 3,33 C3,16 15,6 28,6 C39,6 46,13 50,22 "
        "C54,13 61,6 72,6 C85,6 97,16 97,33 C97,62 66,80 50,95 Z"),
}


def pip(suit, cx, cy, size, colour, upside_down=False):
    """A suit shape of the given size centred on (cx, cy)."""
    s = size / 100
    t = f"translate({n(cx, 3)} {n(cy, 3)})"
    if upside_down:
        t += " rotate(180)"
    t += f" scale({n(s, 4)}) translate(-50 -50)"
    return f'<path transform="{t}" d="{PIP_PATH[suit]}" fill="{colour}"/>\n'


def star_path(cx, cy, outer, inner, points):
    """A star of the given number of points, one of them straight up."""
    d = []
    for k in range(2 * points):
        r = outer if k % 2 == 0 else inner
        a = math.pi * k / points
        d.append(f"{n(cx + r * math.sin(a))},{n(cy - r * math.cos(a))}")
    return "M" + " L".join(d) + " Z"


def marker_emblem(cx, cy, r, g="disc"):
    """The house star on a gold disc: the turn marker, and the badge of a turn frame."""
    defs = radial(g, cx - r * .3, cy - r * .35, r * 1.3, [(0, GOLD_PALE), (0.6, GOLD), (1, GOLD_DEEP)])
    body = circle(cx, cy, r, fill=f"url(#{g})")
    body += circle(cx, cy, r * .76, fill=INDIGO_DEEP)
    body += path(star_path(cx, cy, r * .7, r * .27, 8), fill=GOLD_PALE)
    body += path(star_path(cx, cy, r * .42, r * .17, 4), fill=GOLD)
    body += circle(cx, cy, r * .11, fill=VERMILION)
    return defs, body
