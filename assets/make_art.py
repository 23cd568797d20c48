#!/usr/bin/env python3
"""Draws every picture of Vistra as SVG into assets/pictures/ and writes assets/pictures.qrc.

The SVGs are committed with this script, so the build never runs it: run it by hand after a
change to the art (python3 assets/make_art.py) and commit the script and its output together.

Coordinates are logical pixels of the picture. Lines that must look crisp at 1x are laid on the
pixel grid: a stroke of width 1 sits on a half pixel, a stroke of width 2 on a whole one.
No text: every letter is a path of our own stroke font (art_font.py).
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # keep the assets folder free of caches

from art_font import glyph_width, text_path
from art_portraits import portrait
from art_shapes import marker_emblem, pip, star_path
from art_svg import *  # noqa: F401,F403  (the palette and the SVG elements)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "pictures")

CARD_W, CARD_H = 71, 96
RED_SUITS = (3, 4)
RANK_INDEX = {1: "6", 2: "7", 3: "8", 4: "9", 5: "10", 6: "В", 7: "Д", 8: "К", 9: "Т"}
# The deck the game shows in English marks its jacks, queens and aces with Latin letters (its
# kings keep the ka, which is a K); only those twelve faces differ, kept in pictures/en/.
LATIN_INDEX = {**RANK_INDEX, 6: "J", 7: "Q", 9: "A"}
LATIN_POSITIONS = (6, 7, 9)


def suit_colour(suit):
    return VERMILION if suit in RED_SUITS else INK


def turned(body, w=CARD_W, h=CARD_H):
    """The same drawing turned half round, for the lower half of a double-ended card."""
    return group(body, f"rotate(180 {n(w / 2)} {n(h / 2)})")


def clip_segment(x1, y1, x2, y2, left, top, right, bottom):
    """Liang-Barsky: the part of a segment inside a rectangle, or None."""
    dx, dy = x2 - x1, y2 - y1
    t0, t1 = 0.0, 1.0
    for p, q in ((-dx, x1 - left), (dx, right - x1), (-dy, y1 - top), (dy, bottom - y1)):
        if p == 0:
            if q < 0:
                return None
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
    if t0 > t1:
        return None
    return (x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy)


# ---------------------------------------------------------------------------------------------
# Card faces

# The corner index. The rank sits in the 14 x 12 corner cell, the one place that shows both in a
# hand fanned across (left 14 columns) and in one fanned down (top 12 rows). A second pip below it
# serves the column and a third beside it serves the row. Red cards carry their rank knocked out of
# a solid red corner cell, black cards plain ink on the face: the two differ in shape and weight,
# not in hue alone.
INDEX_CELL_W, INDEX_CELL_H = 14, 12
COLUMN_PIP = (7, 21, 10)     # centre x, centre y, size
# The six and the nine carry a bar under the rank, as real decks do, so that either one upside
# down is told from the other. Black: just under the glyph; red: under the cell, a row apart.
SIX_NINE = (1, 4)
MARK_ROW = {False: 12, True: 13}
ROW_PIP = (21, 6, 10)


def corner_cell_path():
    # The top-left corner of the card outline, closed along the cell's inner edges.
    return (f"M0,{INDEX_CELL_H} V3 A3,3 0 0 1 3,0 H{INDEX_CELL_W} V{INDEX_CELL_H} Z")


def corner_index(suit, position, ranks=RANK_INDEX):
    rank = ranks[position]
    w = glyph_width(rank)
    x = 1 if w > 9 else (INDEX_CELL_W - w) // 2
    red = suit in RED_SUITS
    colour = suit_colour(suit)
    body = ""
    glyph = INK
    if suit in RED_SUITS:
        body += path(corner_cell_path(), fill=VERMILION)
        glyph = IVORY
    body += path(text_path(rank, x, 1), stroke=glyph, width=2)
    if position in SIX_NINE:
        body += rect(x, MARK_ROW[red], w, 2, fill=colour)
    body += pip(suit, *COLUMN_PIP, colour)
    body += pip(suit, *ROW_PIP, colour)
    return body


# Pip layouts of the number cards as (column, row) in a grid whose columns are left, middle,
# right and whose rows run 0 (top) .. 1 (bottom); pips below the middle are drawn upside down.
PIP_COLUMNS = {"l": 25, "m": 35.5, "r": 46}
PIP_TOP, PIP_BOTTOM = 21.5, 74.5
PIP_LAYOUTS = {
    1: [("l", 0), ("r", 0), ("l", .5), ("r", .5), ("l", 1), ("r", 1)],
    2: [("l", 0), ("r", 0), ("m", .25), ("l", .5), ("r", .5), ("l", 1), ("r", 1)],
    3: [("l", 0), ("r", 0), ("m", .25), ("l", .5), ("r", .5), ("m", .75), ("l", 1), ("r", 1)],
    4: [("l", -.06), ("r", -.06), ("l", .31), ("r", .31), ("m", .5), ("l", .69), ("r", .69),
        ("l", 1.06), ("r", 1.06)],
    5: [("l", -.06), ("r", -.06), ("m", .13), ("l", .31), ("r", .31), ("l", .69), ("r", .69),
        ("m", .87), ("l", 1.06), ("r", 1.06)],
}
PIP_SIZE = 12.5


def number_pips(suit, position):
    body = ""
    colour = suit_colour(suit)
    for col, row in PIP_LAYOUTS[position]:
        x = PIP_COLUMNS[col]
        y = PIP_TOP + row * (PIP_BOTTOM - PIP_TOP)
        body += pip(suit, x, y, PIP_SIZE, colour, upside_down=row > .5)
    return body


def ace_centre(suit):
    cx, cy = CARD_W / 2, CARD_H / 2
    colour = suit_colour(suit)
    body = circle(cx, cy, 20.5, stroke=GOLD, width=1)
    # Eight small gold points round the ring, the house star in miniature.
    for k in range(8):
        a = math.pi / 4 * k
        body += circle(cx + 20.5 * math.sin(a), cy - 20.5 * math.cos(a), 1.3, fill=GOLD)
    size = 32 if suit != 1 else 34
    body += pip(suit, cx, cy, size, colour)
    # The spade ace carries the house star on its blade.
    if suit == 1:
        body += path(star_path(cx, cy - 2, 5.2, 2.2, 8), fill=GOLD_PALE)
    else:
        body += path(star_path(cx, cy - (1 if suit != 4 else 3), 3.6, 1.5, 4), fill=IVORY)
    return body


ROBES = {1: INDIGO, 2: TEAL, 3: VERMILION, 4: WINE}
HAIR = {6: "#7a4a2b", 7: "#2f221b", 8: "#9a9288"}
STEEL = "#8e96a3"


def court_half(suit, position):
    """The upper half of a court figure: a bust with headgear, holding its emblem."""
    robe = ROBES[suit]
    colour = suit_colour(suit)
    hair = HAIR[position]
    cx = 35.5
    b = ""
    # The queen's hair falls behind her shoulders.
    if position == 7:
        b += path("M29.2,24 Q28,33 26,40 L31,38 L31,27 Z", fill=hair)
        b += path("M41.8,24 Q43,33 45,40 L40,38 L40,27 Z", fill=hair)
    # Robe to the waist band, with a gold placket and an ivory collar.
    b += path("M22.5,46 L23.5,40 Q25,35.4 30.5,34.8 L40.5,34.8 Q46,35.4 47.5,40 L48.5,46 Z", fill=robe)
    b += path("M35.5,41 V46", stroke=GOLD, width=1.4)
    b += path("M30.5,34.8 L35.5,41 L40.5,34.8 Z", fill=IVORY if position != 8 else GOLD_PALE)
    b += path("M23.5,40 Q25,35.4 30.5,34.8 M47.5,40 Q46,35.4 40.5,34.8", stroke=GOLD, width=0.9)
    # Neck and head.
    b += rect(33.7, 31, 3.6, 4.4, fill=SKIN_SHADE)
    b += ellipse(cx, 26.6, 5.7, 6.5, SKIN)
    b += circle(cx - 2.1, 26.4, 0.75, fill=INK)
    b += circle(cx + 2.1, 26.4, 0.75, fill=INK)
    if position == 8:
        # The king: pointed beard under a moustache, a crown of three points, a sceptre.
        b += path("M30,28 Q30.5,35.5 35.5,38.5 Q40.5,35.5 41,28 Q38.5,31.2 35.5,31.2 "
                  "Q32.5,31.2 30,28 Z", fill=hair)
        b += path("M32.6,30.2 Q35.5,28.8 38.4,30.2", stroke="#736b60", width=1)
        b += path("M29.6,22.5 L29.6,15.2 L32.6,18.7 L35.5,13.8 L38.4,18.7 L41.4,15.2 L41.4,22.5 Z",
                  fill=GOLD, stroke=GOLD_DEEP, width=0.6)
        b += circle(cx, 20.2, 1.1, fill=colour)
        b += path("M45.5,45 L45.5,24", stroke=GOLD_DEEP, width=1.5)
        b += pip(suit, 45.5, 21, 6.5, colour)
    elif position == 7:
        # The queen: a fringe under a low tiara; she holds a flower.
        b += path("M29.8,25.5 Q30,20 35.5,19.8 Q41,20 41.2,25.5 Q38,22.6 35.5,23.8 "
                  "Q33,22.6 29.8,25.5 Z", fill=hair)
        b += path("M30.6,21.2 L32.4,17.4 L34.1,19.6 L35.5,15.8 L36.9,19.6 L38.6,17.4 L40.4,21.2 "
                  "Q35.5,19.5 30.6,21.2 Z", fill=GOLD, stroke=GOLD_DEEP, width=0.5)
        b += path("M33.8,30 Q35.5,31.1 37.2,30", stroke=VERMILION, width=1)
        b += path("M45.5,44 Q44.6,35 46,27", stroke="#3f6526", width=1.1)
        for k in range(5):
            a = 2 * math.pi * k / 5
            b += circle(46 + 2.1 * math.sin(a), 24.6 - 2.1 * math.cos(a), 1.45, fill=colour)
        b += circle(46, 24.6, 1.05, fill=GOLD)
    else:
        # The jack: a slanted cap with a plume; he carries a halberd.
        b += path("M29.8,25.5 Q30,21 35.5,20.8 Q41,21 41.2,25.5 Q38,23.4 35.5,23.9 "
                  "Q33,23.4 29.8,25.5 Z", fill=hair)
        b += path("M28.8,22.4 Q31,16.4 37.5,17 Q42.6,17.8 42.4,22 Q35.5,20.3 28.8,22.4 Z",
                  fill=robe, stroke=GOLD, width=0.7)
        b += path("M39.5,17.6 Q44,12.2 48.5,14.6 Q44.6,15 41.6,19", fill=GOLD)
        b += path("M33.9,30.2 L37.1,30.2", stroke="#8c5a42", width=1)
        b += path("M46,45 L46,17.5", stroke=GOLD_DEEP, width=1.3)
        b += path("M46,19.5 Q51,21 50.5,26.5 L46,25 Z", fill=STEEL)
        b += path("M46,14.5 L47.5,18.5 L44.5,18.5 Z", fill=STEEL)
    # The hand that holds the emblem.
    b += circle(45.7 if position != 6 else 46, 41.5, 1.7, fill=SKIN)
    return b


COURT_PANEL = (15.5, 14.5, 40, 67)  # x, y, w, h of the framed picture


def court_centre(suit, position):
    x, y, w, h = COURT_PANEL
    colour = suit_colour(suit)
    body = rect(x, y, w, h, fill=CREAM)
    half = court_half(suit, position)
    body += half + turned(half)
    # The waist band parts the two halves, the suit in a roundel at its middle.
    body += rect(x, 46, w, 4, fill=IVORY)
    body += path(f"M{n(x)},46.5 H{n(x + w)} M{n(x)},49.5 H{n(x + w)}", stroke=GOLD, width=1)
    body += circle(35.5, 48, 4.6, fill=IVORY, stroke=GOLD, width=1)
    body += pip(suit, 35.5, 48, 5.6, colour)
    body += rect(x, y, w, h, stroke=colour, width=1)
    body += rect(x + 2, y + 2, w - 4, h - 4, stroke=GOLD, width=0.6)
    return body


def card_outline():
    return rect(0.5, 0.5, CARD_W - 1, CARD_H - 1, r=3, fill="none", stroke=BORDER, width=1)


def card_face(code, ranks=RANK_INDEX):
    suit = (code - 1) // 9 + 1
    position = (code - 1) % 9 + 1
    body = rect(0.5, 0.5, CARD_W - 1, CARD_H - 1, r=3, fill=IVORY)
    if position <= 5:
        body += number_pips(suit, position)
    elif position <= 8:
        body += court_centre(suit, position)
    else:
        body += ace_centre(suit)
    index = corner_index(suit, position, ranks)
    body += index + turned(index)
    body += card_outline()
    return svg(CARD_W, CARD_H, body)


# ---------------------------------------------------------------------------------------------
# The back

def lattice(left, top, right, bottom, centre, step, colour, width):
    """Diagonal lines both ways through centre, clipped to a rectangle: a lozenge trellis."""
    cx, cy = centre
    h = bottom - top
    d = ""
    for k in range(-20, 21):
        # Lines x - y and x + y constant, written by where they cross the top edge.
        for x_top, x_bottom in ((cx - (cy - top) + k * step, cx - (cy - top) + k * step + h),
                                (cx + (cy - top) + k * step, cx + (cy - top) + k * step - h)):
            seg = clip_segment(x_top, top, x_bottom, bottom, left, top, right, bottom)
            if seg and abs(seg[0] - seg[2]) > 0.5:
                d += f"M{n(seg[0])},{n(seg[1])} L{n(seg[2])},{n(seg[3])} "
    return path(d.strip(), stroke=colour, width=width)


def card_back():
    cx, cy = CARD_W / 2, CARD_H / 2
    defs = radial("field", cx, cy, 52, [(0, INDIGO_LIGHT), (0.55, INDIGO), (1, INDIGO_DEEP)])
    body = rect(0.5, 0.5, CARD_W - 1, CARD_H - 1, r=3, fill=IVORY)
    body += rect(3, 3, CARD_W - 6, CARD_H - 6, r=2, fill="url(#field)")
    # Trellis, with a gold dot where the lines cross.
    left, top, right, bottom = 3.5, 3.5, CARD_W - 3.5, CARD_H - 3.5
    step = 8.0
    body += lattice(left, top, right, bottom, (cx, cy), step, "#4a66a8", 0.7)
    dots = ""
    for i in range(-12, 13):
        for j in range(-12, 13):
            x = cx + i * step / 2
            y = cy + j * step / 2
            if (i + j) % 2 == 0 and left + 1 < x < right - 1 and top + 1 < y < bottom - 1:
                if (x - cx) ** 2 / 17 ** 2 + (y - cy) ** 2 / 20 ** 2 > 1:
                    dots += f"M{n(x - .7)},{n(y)} a.7,.7 0 1,0 1.4,0 a.7,.7 0 1,0 -1.4,0 "
    body += path(dots.strip(), fill=GOLD)
    # Gold frame, and the corners turned in.
    body += rect(6.5, 6.5, CARD_W - 13, CARD_H - 13, r=1.5, stroke=GOLD, width=1)
    for x, y, sx, sy in ((6.5, 6.5, 1, 1), (CARD_W - 6.5, 6.5, -1, 1),
                         (6.5, CARD_H - 6.5, 1, -1), (CARD_W - 6.5, CARD_H - 6.5, -1, -1)):
        body += path(f"M{n(x)},{n(y + sy * 7)} L{n(x + sx * 7)},{n(y)} L{n(x)},{n(y)} Z", fill=GOLD)
    # The medallion: a lozenge of ivory holding the house star.
    body += path(f"M{n(cx)},{n(cy - 24)} L{n(cx + 17)},{n(cy)} L{n(cx)},{n(cy + 24)} L{n(cx - 17)},{n(cy)} Z",
                 fill=INDIGO_DEEP, stroke=GOLD, width=1.2)
    body += circle(cx, cy, 11.5, fill=IVORY, stroke=GOLD, width=1.2)
    body += path(star_path(cx, cy, 10, 4, 8), fill=INDIGO)
    body += path(star_path(cx, cy, 6.5, 2.6, 4), fill=GOLD)
    body += circle(cx, cy, 1.6, fill=VERMILION)
    body += card_outline()
    return svg(CARD_W, CARD_H, body, defs)


# ---------------------------------------------------------------------------------------------
# Suit icons, the turn marker

def suit_icon(suit):
    body = rect(0.5, 0.5, 28, 28, r=6, fill=IVORY, stroke=GOLD, width=1)
    body += rect(2.5, 2.5, 24, 24, r=4.5, stroke=suit_colour(suit), width=0.7)
    body += pip(suit, 14.5, 14.5, 17, suit_colour(suit))
    return svg(29, 29, body)


def turn_marker():
    defs, body = marker_emblem(16, 16, 16)
    return svg(32, 32, body, defs)


# ---------------------------------------------------------------------------------------------
# The logo and the application icon

def mini_card(suit, angle, pivot, w, h, lift):
    """A small ace standing on the pivot, turned by angle degrees, indexed like the deck."""
    px, py = pivot
    x, y = px - w / 2, py - lift - h
    colour = suit_colour(suit)
    body = rect(x + .5, y + .5, w - 1, h - 1, r=3.5, fill=IVORY, stroke=BORDER, width=1)
    glyph = INK
    if suit in RED_SUITS:
        body += path(f"M{n(x + 1)},{n(y + 14)} V{n(y + 4)} A3,3 0 0 1 {n(x + 4)},{n(y + 1)} "
                     f"H{n(x + 14)} V{n(y + 14)} Z", fill=VERMILION)
        glyph = IVORY
    body += group(path(text_path("Т", 0, 0), stroke=glyph, width=1.8),
                  f"translate({n(x + 3)} {n(y + 2)}) scale(1.2)")
    # Left of centre, where the next card in the fan leaves it showing.
    body += pip(suit, px - 5, y + h * .5, w * .44, colour)
    return group(body, f"rotate({n(angle)} {n(px)} {n(py)})")


def logo():
    w, h = 190, 160
    defs = radial("sky", 95, 62, 110, [(0, INDIGO_LIGHT), (0.5, INDIGO), (1, INDIGO_DEEP)])
    body = rect(0, 0, w, h, fill="url(#sky)")
    # Rays behind the fan.
    rays = ""
    for k in range(24):
        a0 = 2 * math.pi * k / 24
        a1 = a0 + math.pi / 48
        rays += (f"M95,74 L{n(95 + 140 * math.sin(a0))},{n(74 - 140 * math.cos(a0))} "
                 f"L{n(95 + 140 * math.sin(a1))},{n(74 - 140 * math.cos(a1))} Z ")
    body += path(rays, fill=INDIGO_LIGHT, extra=' fill-opacity="0.35"')
    body += rect(3.5, 3.5, w - 7, h - 7, r=4, stroke=GOLD, width=1)
    body += rect(6, 6, w - 12, h - 12, r=2.5, stroke=GOLD_DEEP, width=0.6)
    pivot = (95, 156)
    for suit, angle in ((1, -33), (2, -11), (3, 11), (4, 33)):
        body += mini_card(suit, angle, pivot, 44, 62, 36)
    sdefs, star = marker_emblem(95, 34, 15, "star")
    defs += sdefs
    body += star
    # The name in the house letters, gold on a dark band.
    word = "VISTRA"
    scale = 1.9
    gap = 2.2
    width = sum(glyph_width(c) for c in word) * scale + gap * scale * (len(word) - 1)
    x0 = (w - width) / 2
    body += rect(28, 118, w - 56, 30, r=4, fill=INDIGO_DEEP, stroke=GOLD, width=1)
    body += group(path(text_path(word, 0, 0, gap=gap), stroke=GOLD_PALE, width=1.7),
                  f"translate({n(x0)} {n(123.5)}) scale({scale})")
    return svg(w, h, body, defs)


def app_icon():
    s = 256
    defs = radial("felt", 110, 100, 190, [(0, "#2a6a64"), (0.7, FELT), (1, FELT_DEEP)])
    body = rect(8, 8, s - 16, s - 16, r=44, fill="url(#felt)", stroke=GOLD, width=6)
    card = rect(0, 0, 100, 136, r=10, fill=IVORY, stroke=BORDER, width=4)
    back = rect(0, 0, 100, 136, r=10, fill=INDIGO, stroke=IVORY, width=6)
    back += rect(12, 12, 76, 112, r=4, stroke=GOLD, width=3)
    back += path(star_path(50, 68, 30, 12, 8), fill=GOLD)
    body += group(back, "translate(58 66) rotate(-14)")
    face = card + pip(1, 50, 68, 66, INK) + path(star_path(50, 62, 9, 3.6, 8), fill=GOLD_PALE)
    body += group(face, "translate(98 54) rotate(10)")
    return svg(s, s, body, defs)


# ---------------------------------------------------------------------------------------------

LOGO_NAME = "LOG"


def all_pictures():
    pictures = {str(code): card_face(code) for code in range(1, 37)}
    for code in range(1, 37):
        if (code - 1) % 9 + 1 in LATIN_POSITIONS:
            pictures[f"en/{code}"] = card_face(code, LATIN_INDEX)
    pictures["37"] = card_back()
    for suit in range(1, 5):
        pictures[str(99 + suit)] = suit_icon(suit)
    pictures["500"] = turn_marker()
    for frame in range(1000, 1008):
        pictures[str(frame)] = svg(64, 90, *portrait(frame))
    pictures[LOGO_NAME] = logo()
    pictures["icon"] = app_icon()
    return pictures


def main():
    os.makedirs(os.path.join(OUT, "en"), exist_ok=True)
    pictures = all_pictures()
    for name, text in pictures.items():
        assert "<text" not in text
        with open(os.path.join(OUT, f"{name}.svg"), "w", encoding="utf-8") as f:
            f.write(text)
    entries = "".join(f"    <file>pictures/{name}.svg</file>\n" for name in pictures)
    qrc = f'<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/">\n{entries}  </qresource>\n</RCC>\n'
    with open(os.path.join(HERE, "pictures.qrc"), "w", encoding="utf-8") as f:
        f.write(qrc)
    print(f"wrote {len(pictures)} pictures to {OUT}")


if __name__ == "__main__":
    main()
