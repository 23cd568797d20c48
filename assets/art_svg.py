"""The palette of Vistra and the few SVG elements its pictures are made of.

Only what Qt's SVG renderer draws is used: paths and basic shapes, groups with transforms, and
linear or radial gradients in user space.
"""

# Felt and pile edge are shared with the window (kTableColor, kPileEdgeColor in ui/pictures.h).
FELT = "#1d4f4b"
FELT_DEEP = "#143a37"
PILE_EDGE = "#d9cfb6"
IVORY = "#fcf9f1"
CREAM = "#f3e9d2"
BORDER = "#3d3a38"
INK = "#1c2233"
VERMILION = "#c8302a"
GOLD = "#d4a03c"
GOLD_DEEP = "#9a6f22"
GOLD_PALE = "#f0d58e"
INDIGO = "#283c6e"
INDIGO_DEEP = "#1a2850"
INDIGO_LIGHT = "#3d5795"
TEAL = "#2e7a70"
WINE = "#8a2842"
SKIN = "#f0cba6"
SKIN_SHADE = "#d7a47f"

LAUREL = "#5f8a3a"
LAUREL_DEEP = "#3f6526"


def svg(width, height, body, defs=""):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n')
    if defs:
        head += f"<defs>\n{defs}</defs>\n"
    return head + body + "</svg>\n"


def n(v, digits=2):
    """A number with no needless digits."""
    s = f"{v:.{digits}f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def linear(id_, x1, y1, x2, y2, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{id_}" gradientUnits="userSpaceOnUse" x1="{n(x1)}" y1="{n(y1)}" '
            f'x2="{n(x2)}" y2="{n(y2)}">{s}</linearGradient>\n')


def radial(id_, cx, cy, r, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<radialGradient id="{id_}" gradientUnits="userSpaceOnUse" cx="{n(cx)}" cy="{n(cy)}" '
            f'r="{n(r)}">{s}</radialGradient>\n')


def path(d, fill="none", stroke=None, width=1.0, extra=""):
    s = f'<path d="{d}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{n(width)}" stroke-linecap="round" stroke-linejoin="round"'
    return s + f"{extra}/>\n"


def circle(cx, cy, r, fill="none", stroke=None, width=1.0):
    s = f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{n(width)}"'
    return s + "/>\n"


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" fill="{fill}"{extra}/>\n'


def rect(x, y, w, h, fill="none", stroke=None, width=1.0, r=0):
    s = f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"'
    if r:
        s += f' rx="{n(r)}"'
    s += f' fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{n(width)}"'
    return s + "/>\n"


def group(body, transform):
    return f'<g transform="{transform}">\n{body}</g>\n'
