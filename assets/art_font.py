"""Vistra's own stroke font: the rank indices (the Russian deck's and the Latin one's) and the
letters of the name.

Every glyph is a centre line in a box 10 units high and glyph_width units wide, meant to be
stroked 2 units wide with round caps and joins. At 1x a unit is a pixel: stems lie on whole
coordinates, so a 2-pixel stroke covers exactly two pixel columns or rows and stays sharp.
Strokes run 1 unit inside the box on every side; bars sit at y = 1, 5 and 9.
"""

from art_svg import n

# Each glyph: (width, [commands]); a command is a letter and its numbers, as in SVG paths,
# all absolute. Q draws the rounded corners that give the face its squarish, soft look.
GLYPHS = {
    "0": (7, [("M", 1, 3), ("Q", 1, 1, 3, 1), ("H", 4), ("Q", 6, 1, 6, 3), ("V", 7),
              ("Q", 6, 9, 4, 9), ("H", 3), ("Q", 1, 9, 1, 7), ("Z",)]),
    "1": (3, [("M", 0.6, 2.7), ("L", 2, 1), ("V", 9)]),
    # The narrow nought of "10": its two digits must sit whole inside the corner cell.
    "0n": (6, [("M", 1, 3), ("Q", 1, 1, 3, 1), ("Q", 5, 1, 5, 3), ("V", 7), ("Q", 5, 9, 3, 9),
               ("Q", 1, 9, 1, 7), ("Z",)]),
    "6": (7, [("M", 5.6, 1), ("H", 3), ("Q", 1, 1, 1, 3), ("V", 7), ("Q", 1, 9, 3, 9), ("H", 4),
              ("Q", 6, 9, 6, 7), ("Q", 6, 5, 4, 5), ("H", 1)]),
    "7": (7, [("M", 1, 1), ("H", 6), ("L", 3, 9)]),
    # A smaller loop over a larger one, round all round: nothing like the square-backed "В".
    "8": (7, [("M", 2, 3), ("Q", 2, 1, 3.5, 1), ("Q", 5, 1, 5, 3), ("Q", 5, 5, 3.5, 5),
              ("Q", 2, 5, 2, 3), ("Z",),
              ("M", 3, 5), ("H", 4), ("Q", 6, 5, 6, 7), ("Q", 6, 9, 4, 9), ("H", 3),
              ("Q", 1, 9, 1, 7), ("Q", 1, 5, 3, 5), ("Z",)]),
    "9": (7, [("M", 1.4, 9), ("H", 4), ("Q", 6, 9, 6, 7), ("V", 3), ("Q", 6, 1, 4, 1), ("H", 3),
              ("Q", 1, 1, 1, 3), ("Q", 1, 5, 3, 5), ("H", 6)]),
    # Cyrillic court and ace letters: ve (jack), de (queen), ka (king), te (ace).
    # A straight back with square corners and a short upper bowl, so that it never reads as "8".
    "В": (7, [("M", 1, 9), ("V", 1), ("H", 3.5), ("Q", 5, 1, 5, 2.8), ("Q", 5, 4.6, 3.2, 4.6),
              ("H", 1), ("M", 3.2, 4.6), ("H", 4), ("Q", 6, 4.6, 6, 6.8), ("Q", 6, 9, 4, 9),
              ("H", 1)]),
    "Д": (9, [("M", 1, 9), ("V", 7), ("H", 8), ("V", 9), ("M", 2, 7), ("Q", 3, 5, 3, 1), ("H", 6),
              ("V", 7)]),
    "К": (7, [("M", 1, 1), ("V", 9), ("M", 6, 1), ("L", 2.5, 5), ("L", 6, 9)]),
    "Т": (8, [("M", 1, 1), ("H", 7), ("M", 4, 1), ("V", 9)]),
    # Latin letters for the deck the game shows in English: jack and queen; its king keeps the
    # ka above, which is a K, and its ace takes the "A" of the name below.
    # A hook with a bar on top, so that it is no "7" and no "1".
    "J": (6, [("M", 2, 1), ("H", 5), ("V", 7), ("Q", 5, 9, 3, 9), ("Q", 1, 9, 1, 7)]),
    # The nought's round box with a tail across its foot: nothing like the "9" beside it.
    "Q": (8, [("M", 1, 3), ("Q", 1, 1, 3, 1), ("H", 5), ("Q", 7, 1, 7, 3), ("V", 7),
              ("Q", 7, 9, 5, 9), ("H", 3), ("Q", 1, 9, 1, 7), ("Z",), ("M", 4.5, 6.5),
              ("L", 7, 9)]),
    # The letters of the name, drawn in the same hand.
    "V": (7, [("M", 1, 1), ("L", 3.5, 9), ("L", 6, 1)]),
    "I": (2, [("M", 1, 1), ("V", 9)]),
    "S": (7, [("M", 6, 1), ("H", 3), ("Q", 1, 1, 1, 3), ("Q", 1, 5, 3, 5), ("H", 4),
              ("Q", 6, 5, 6, 7), ("Q", 6, 9, 4, 9), ("H", 1)]),
    "T": (8, [("M", 1, 1), ("H", 7), ("M", 4, 1), ("V", 9)]),
    "R": (7, [("M", 1, 9), ("V", 1), ("H", 4), ("Q", 6, 1, 6, 3), ("Q", 6, 5, 4, 5), ("H", 1),
              ("M", 3.6, 5), ("L", 6, 9)]),
    "A": (7, [("M", 1, 9), ("L", 3.5, 1), ("L", 6, 9), ("M", 2, 6.2), ("H", 5)]),
}


def glyph_width(text):
    """Width of a glyph, or of "10" set tight (its two digits share one index cell)."""
    if text == "10":
        return 12
    return GLYPHS[text][0]


def _commands(glyph, dx, dy):
    out = []
    for cmd in GLYPHS[glyph][1]:
        op, args = cmd[0], cmd[1:]
        if op == "H":
            out.append(f"H{n(args[0] + dx)}")
        elif op == "V":
            out.append(f"V{n(args[0] + dy)}")
        elif op == "Z":
            out.append("Z")
        else:
            pts = [n(a + (dx if i % 2 == 0 else dy)) for i, a in enumerate(args)]
            out.append(op + " ".join(",".join(pts[i:i + 2]) for i in range(0, len(pts), 2)))
    return " ".join(out)


def text_path(text, x, y, gap=1.0):
    """Path data for a rank index or a word with its box's top-left corner at (x, y)."""
    if text == "10":
        # A narrow nought one unit from the one: the pair fits the 14-pixel column with a pixel
        # of face on either side, clear of the card's edge.
        return _commands("1", x + 1, y) + " " + _commands("0n", x + 5, y)
    parts = []
    for ch in text:
        parts.append(_commands(ch, x, y))
        x += GLYPHS[ch][0] + gap
    return " ".join(parts)
