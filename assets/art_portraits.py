"""The four players' portrait frames, 64 x 90.

Even ids are turn frames: a cool night-blue ground in a gold frame with the turn marker's star as
a badge, the player intent on the cards. Odd ids are out frames: a warm sunburst in an ivory frame
with a laurel round the head, the player beaming. The two read apart at a glance by colour,
brightness and shape alike.
"""

import math

from art_shapes import marker_emblem, star_path
from art_svg import (GOLD, GOLD_DEEP, GOLD_PALE, INDIGO, INDIGO_DEEP, INDIGO_LIGHT, INK, IVORY, LAUREL,
                     LAUREL_DEEP, SKIN, SKIN_SHADE, TEAL, VERMILION, WINE, circle, ellipse, group, linear,
                     n, path, radial, rect)

W, H = 64, 90

FACE_X, FACE_Y, FACE_RX, FACE_RY = 32, 42, 11.5, 13.5
EYE_Y = 42
EYE_DX = 4.6


# --- grounds and frames -------------------------------------------------------------------------

def turn_ground():
    defs = radial("ground", 32, 38, 56, [(0, INDIGO_LIGHT), (0.6, INDIGO), (1, INDIGO_DEEP)])
    defs += linear("frame", 0, 0, 64, 90, [(0, GOLD_PALE), (0.45, GOLD), (1, GOLD_DEEP)])
    body = rect(0, 0, W, H, "url(#frame)")
    body += rect(3, 3, W - 6, H - 6, "url(#ground)")
    return defs, body


def out_ground():
    defs = radial("ground", 32, 40, 60, [(0, "#fff4cf"), (0.45, "#f6d88a"), (1, "#e0a547")])
    body = rect(0, 0, W, H, IVORY)
    body += rect(3, 3, W - 6, H - 6, "url(#ground)")
    rays = ""
    cx, cy = 32, 40
    for k in range(16):
        a0 = 2 * math.pi * k / 16
        a1 = a0 + math.pi / 16
        rays += (f"M{cx},{cy} L{n(cx + 80 * math.sin(a0))},{n(cy - 80 * math.cos(a0))} "
                 f"L{n(cx + 80 * math.sin(a1))},{n(cy - 80 * math.cos(a1))} Z ")
    # The rays are clipped by hand: drawn first, then the frame is laid over them again.
    body += path(rays, fill="#ffffff", extra=' fill-opacity="0.28"')
    return defs, body


def frame_edges(out):
    body = ""
    if out:
        # Ivory border over the ray ends, with a gold line inside it.
        body += path("M0,0 H64 V90 H0 Z M3,3 V87 H61 V3 Z", fill=IVORY, extra=' fill-rule="evenodd"')
        body += rect(3.5, 3.5, W - 7, H - 7, "none", stroke=GOLD, width=1)
    else:
        body += rect(3.5, 3.5, W - 7, H - 7, "none", stroke=INDIGO_DEEP, width=1)
    body += rect(0.5, 0.5, W - 1, H - 1, "none", stroke=GOLD_DEEP, width=1)
    return body


def laurel():
    """Two laurel branches rising round the head from below the chin."""
    body = ""
    for side in (-1, 1):
        stem = ""
        leaves = ""
        for k in range(8):
            ang = math.radians(-75 + 150 * k / 7)  # from the chin up to the crown
            x = FACE_X + side * 19 * math.cos(ang)
            y = FACE_Y + 3 - 22 * math.sin(ang)
            stem += ("M" if k == 0 else "L") + f"{n(x)},{n(y)} "
            along = math.degrees(math.atan2(-22 * math.cos(ang), -side * 19 * math.sin(ang)))
            for lean, colour in ((40, LAUREL), (-40, LAUREL_DEEP)):
                a = math.radians(along + lean)
                lx, ly = x + 2.6 * math.cos(a), y + 2.6 * math.sin(a)
                leaves += (f'<ellipse cx="{n(lx)}" cy="{n(ly)}" rx="3.1" ry="1.35" '
                           f'transform="rotate({n(along + lean)} {n(lx)} {n(ly)})" fill="{colour}"/>\n')
        body += path(stem, stroke=LAUREL_DEEP, width=0.9)
        body += leaves
    return body


# --- faces --------------------------------------------------------------------------------------

def neck_and_face(skin=SKIN, shade=SKIN_SHADE):
    body = rect(26.5, 50, 11, 12, shade)
    body += ellipse(FACE_X - FACE_RX + .3, FACE_Y + 1, 2.2, 3.4, shade)
    body += ellipse(FACE_X + FACE_RX - .3, FACE_Y + 1, 2.2, 3.4, shade)
    body += ellipse(FACE_X, FACE_Y, FACE_RX, FACE_RY, skin)
    return body


def eyes(out, brow_colour, brow_lift=0.0, heavy=False):
    body = ""
    for side in (-1, 1):
        x = FACE_X + side * EYE_DX
        if out:
            # Smiling eyes: closed arcs.
            body += path(f"M{n(x - 2)},{n(EYE_Y + .6)} Q{n(x)},{n(EYE_Y - 1.8)} {n(x + 2)},{n(EYE_Y + .6)}",
                          stroke=INK, width=1.2)
        else:
            body += ellipse(x, EYE_Y, 1.5, 1.7, "#ffffff")
            body += ellipse(x, EYE_Y + .3, 1.05, 1.25, INK)
        by = EYE_Y - 4 - brow_lift
        w = 1.8 if heavy else 1.1
        body += path(f"M{n(x - 2.6)},{n(by + (0.6 if side < 0 else 0))} "
                      f"Q{n(x)},{n(by - 1)} {n(x + 2.6)},{n(by + (0 if side < 0 else 0.6))}",
                      stroke=brow_colour, width=w)
    return body


def nose_and_mouth(out, lips=None):
    body = path(f"M{FACE_X + .3},{EYE_Y + 1.5} L{FACE_X - 1.2},{EYE_Y + 5.5} L{FACE_X + 1},{EYE_Y + 6}",
                 stroke=SKIN_SHADE, width=1)
    my = EYE_Y + 9
    if out:
        body += path(f"M{FACE_X - 4},{my - .5} Q{FACE_X},{my + 4.5} {FACE_X + 4},{my - .5} Z",
                      fill="#7b2a25", stroke="#7b2a25", width=0.6)
        body += path(f"M{FACE_X - 3},{my} L{FACE_X + 3},{my}", stroke="#ffffff", width=0.9)
        for side in (-1, 1):
            body += ellipse(FACE_X + side * 7, EYE_Y + 5, 2.4, 1.5, VERMILION, ' fill-opacity="0.28"')
    else:
        colour = lips or "#9c5a48"
        body += path(f"M{FACE_X - 2.6},{my} Q{FACE_X},{my + .9} {FACE_X + 2.6},{my}",
                      stroke=colour, width=1.2)
    return body


def shoulders(colour, trim=None):
    body = path("M1,90 C3,72 12,64 23,62 L41,62 C52,64 61,72 63,90 Z", fill=colour)
    if trim:
        body += path("M23,62 Q32,69 41,62", stroke=trim, width=2)
    return body


def hand_of_cards(px, py):
    """Three small cards fanned in a hand: the one at the table who holds them is you."""
    body = ""
    for angle, mark in ((-20, INK), (0, VERMILION), (20, INK)):
        card = rect(px - 4.5, py - 19, 9, 13, IVORY, r=1.2, stroke="#3d3a38", width=0.7)
        card += rect(px - 3.2, py - 17.6, 2.4, 2.8, mark)
        body += group(card, f"rotate({angle} {px} {py})")
    body += ellipse(px - 1, py - 6.5, 4.2, 3.2, SKIN_SHADE)
    body += ellipse(px - 1.4, py - 7, 3.6, 2.6, SKIN)
    return body


def human(out):
    body = shoulders(TEAL)
    body += path("M24,62 L32,72 L40,62 Z", fill=IVORY)          # open shirt collar
    body += path("M25.5,62 L32,70 L38.5,62", stroke="#e6dcc4", width=0.8)
    body += path(star_path(18, 74, 3.4, 1.4, 8), fill=GOLD)      # the house pin
    body += hand_of_cards(50, 90)
    body += neck_and_face()
    hair = "#7a4a2b"
    body += path("M20.3,41 C19,30 24,25.5 32,25.5 C40.5,25.5 45,30 43.7,41 "
                  "C42.5,35 40,32.5 36,32 C33,34 27,34.5 23,33.5 C21.5,35.5 20.8,38 20.3,41 Z", fill=hair)
    body += eyes(out, hair)
    body += nose_and_mouth(out)
    return body


def egor(out):
    coat = INDIGO
    fur = "#6f5a48"
    body = shoulders(coat)
    # A fur collar turned back over the coat, in two lapels.
    for d in ("M24,61.5 C16,63 8,68 5,78 L10,89 L23,89 L31,72 Z",
              "M40,61.5 C48,63 56,68 59,78 L54,89 L41,89 L33,72 Z"):
        body += path(d, fill=fur)
    for x, y in ((10, 74), (15, 68), (20, 80), (54, 74), (49, 68), (44, 80)):
        body += path(f"M{x - 2},{y} q2,-2.2 4,0", stroke="#8a735f", width=0.9)
    body += circle(32, 80, 1.3, fill=GOLD) + circle(32, 86, 1.3, fill=GOLD)
    body += neck_and_face()
    beard = "#8d7c6b"
    # Full beard from temple to chest, the mouth showing through it.
    body += path("M20.8,43 C21,55 25,64 32,66 C39,64 43,55 43.2,43 C41,48 38,50.5 32,50.5 "
                  "C26,50.5 23,48 20.8,43 Z", fill=beard)
    body += eyes(out, "#5d5046", heavy=True)
    body += nose_and_mouth(out)
    body += path("M26.5,50 Q29,47.8 32,49 Q35,47.8 37.5,50", stroke=beard, width=2)
    # Tall fur hat.
    body += path("M19,33 C18.5,24 19.5,17 22,15.5 C27,13.5 37,13.5 42,15.5 C44.5,17 45.5,24 45,33 "
                  "C38,31 26,31 19,33 Z", fill="#4a3426")
    for x in (24, 29, 34, 39):
        body += path(f"M{x},17 q1.5,3 0,6 q-1.5,3 0,6", stroke="#5f4636", width=0.9)
    return body


def vadim(out):
    body = shoulders("#4c5a6e")
    body += path("M22,62 C26,68 38,68 42,62 L41,60 C37,63 27,63 23,60 Z", fill=VERMILION)  # scarf
    body += path("M28,64 L26,80 L31,79 L31,65 Z", fill=VERMILION)
    body += neck_and_face()
    hair = "#1f1b1a"
    body += path("M20.4,40 C18.5,29 23,22 33,21.5 C38,21.3 43.5,23 45,27 C42,25.5 39,26 38.5,27 "
                  "C42.5,28.5 44.2,33 43.6,40 C42,35 39.5,32.5 35,31.5 C30,33 25,33 22.5,32.5 "
                  "C21.2,34.5 20.6,37 20.4,40 Z", fill=hair)
    body += eyes(out, hair, brow_lift=0.6)
    # Glasses.
    for side in (-1, 1):
        x = FACE_X + side * EYE_DX
        body += rect(x - 3.4, EYE_Y - 2.6, 6.8, 5.2, "none", r=1.6, stroke=INK, width=1)
    body += path(f"M{FACE_X - 1.2},{EYE_Y - .8} Q{FACE_X},{EYE_Y - 1.8} {FACE_X + 1.2},{EYE_Y - .8}",
                  stroke=INK, width=1)
    body += nose_and_mouth(out)
    return body


def nina(out):
    hair = "#9a4a2a"
    # Hair falling behind the shoulders, drawn first.
    body = path("M17,46 C15,36 19,25 32,24.5 C45,25 49,36 47,46 C48,55 50,62 48,68 "
                 "L16,68 C14,62 16,55 17,46 Z", fill=hair)
    body += shoulders(WINE)
    body += path("M24,62 Q32,72 40,62", fill=SKIN_SHADE)
    body += neck_and_face()
    body += path("M25,63.5 Q32,71 39,63.5", stroke=GOLD, width=1)
    body += circle(32, 70.3, 1.5, fill=GOLD)
    # Fringe and a bun on top.
    body += path("M20.5,40 C19.5,30 24.5,27 32,27 C39.5,27 44.5,30 43.5,40 "
                  "C42,34.5 39,33 35,32.5 C33,34.5 28,35 24,34 C22,35.5 21,37.5 20.5,40 Z", fill=hair)
    body += ellipse(32, 22.5, 6.5, 5, hair)
    body += path("M26.5,24.5 Q32,27 37.5,24.5", stroke="#7c3a20", width=0.9)
    body += eyes(out, "#6d3119")
    body += nose_and_mouth(out, lips=VERMILION)
    for side in (-1, 1):
        body += circle(FACE_X + side * (FACE_RX + .2), FACE_Y + 6, 1.3, fill=GOLD)
    return body


PEOPLE = (human, egor, vadim, nina)


def portrait(frame_id):
    """(body, defs) of a portrait frame 1000..1007."""
    person = (frame_id - 1000) // 2
    out = frame_id % 2 == 1
    defs, body = out_ground() if out else turn_ground()
    if out:
        body += laurel()
    body += PEOPLE[person](out)
    body += frame_edges(out)
    if not out:
        # The turn marker's star, small, in the corner.
        badge_defs, badge = marker_emblem(53, 12, 7.5, "badge")
        defs += badge_defs
        body += badge
    return body, defs
