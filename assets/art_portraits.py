"""The four players' portrait frames, 64 x 90.

Even ids are turn frames: a cool night-blue ground in a gold frame with the turn marker's star as
a badge, the player intent on the cards. Odd ids are out frames: a warm sunburst in an ivory frame
with a laurel round the head, the player beaming. The two read apart at a glance by colour,
brightness and shape alike.
"""

import math

from art_shapes import star_path

W, H = 64, 90
GOLD = "#d4a03c"
GOLD_DEEP = "#9a6f22"
GOLD_PALE = "#f0d58e"
IVORY = "#fcf9f1"
INK = "#1c2233"
INDIGO = "#283c6e"
INDIGO_DEEP = "#1a2850"
INDIGO_LIGHT = "#3d5795"
VERMILION = "#c8302a"
TEAL = "#2e7a70"
WINE = "#8a2842"
LAUREL = "#5f8a3a"
LAUREL_DEEP = "#3f6526"
SKIN = "#f0cba6"
SKIN_SHADE = "#d7a47f"

FACE_X, FACE_Y, FACE_RX, FACE_RY = 32, 42, 11.5, 13.5
EYE_Y = 42
EYE_DX = 4.6


def _n(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def _path(d, fill="none", stroke=None, width=1.0, extra=""):
    s = f'<path d="{d}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{_n(width)}" stroke-linecap="round" stroke-linejoin="round"'
    return s + f"{extra}/>\n"


def _ellipse(cx, cy, rx, ry, fill, extra=""):
    return f'<ellipse cx="{_n(cx)}" cy="{_n(cy)}" rx="{_n(rx)}" ry="{_n(ry)}" fill="{fill}"{extra}/>\n'


def _rect(x, y, w, h, fill, r=0, stroke=None, width=1.0):
    s = f'<rect x="{_n(x)}" y="{_n(y)}" width="{_n(w)}" height="{_n(h)}" fill="{fill}"'
    if r:
        s += f' rx="{_n(r)}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{_n(width)}"'
    return s + "/>\n"


def _stops(pairs):
    return "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in pairs)


# --- grounds and frames -------------------------------------------------------------------------

def turn_ground():
    defs = (f'<radialGradient id="ground" gradientUnits="userSpaceOnUse" cx="32" cy="38" r="56">'
            f'{_stops([(0, INDIGO_LIGHT), (0.6, INDIGO), (1, INDIGO_DEEP)])}</radialGradient>\n'
            f'<linearGradient id="frame" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="64" y2="90">'
            f'{_stops([(0, GOLD_PALE), (0.45, GOLD), (1, GOLD_DEEP)])}</linearGradient>\n')
    body = _rect(0, 0, W, H, "url(#frame)")
    body += _rect(3, 3, W - 6, H - 6, "url(#ground)")
    return defs, body


def out_ground():
    defs = (f'<radialGradient id="ground" gradientUnits="userSpaceOnUse" cx="32" cy="40" r="60">'
            f'{_stops([(0, "#fff4cf"), (0.45, "#f6d88a"), (1, "#e0a547")])}</radialGradient>\n')
    body = _rect(0, 0, W, H, IVORY)
    body += _rect(3, 3, W - 6, H - 6, "url(#ground)")
    rays = ""
    cx, cy = 32, 40
    for k in range(16):
        a0 = 2 * math.pi * k / 16
        a1 = a0 + math.pi / 16
        rays += (f"M{cx},{cy} L{_n(cx + 80 * math.sin(a0))},{_n(cy - 80 * math.cos(a0))} "
                 f"L{_n(cx + 80 * math.sin(a1))},{_n(cy - 80 * math.cos(a1))} Z ")
    # The rays are clipped by hand: drawn first, then the frame is laid over them again.
    body += _path(rays, fill="#ffffff", extra=' fill-opacity="0.28"')
    return defs, body


def frame_edges(out):
    body = ""
    if out:
        # Ivory border over the ray ends, with a gold line inside it.
        body += _path("M0,0 H64 V90 H0 Z M3,3 V87 H61 V3 Z", fill=IVORY, extra=' fill-rule="evenodd"')
        body += _rect(3.5, 3.5, W - 7, H - 7, "none", stroke=GOLD, width=1)
    else:
        body += _rect(3.5, 3.5, W - 7, H - 7, "none", stroke=INDIGO_DEEP, width=1)
    body += _rect(0.5, 0.5, W - 1, H - 1, "none", stroke=GOLD_DEEP, width=1)
    return body


def turn_badge():
    cx, cy, r = 53, 12, 7.5
    body = f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{GOLD}" stroke="{GOLD_DEEP}" stroke-width="0.8"/>\n'
    body += f'<circle cx="{cx}" cy="{cy}" r="{_n(r * .74)}" fill="{INDIGO_DEEP}"/>\n'
    body += _path(star_path(cx, cy, r * .68, r * .26, 8), fill=GOLD_PALE)
    body += f'<circle cx="{cx}" cy="{cy}" r="0.9" fill="{VERMILION}"/>\n'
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
            stem += ("M" if k == 0 else "L") + f"{_n(x)},{_n(y)} "
            along = math.degrees(math.atan2(-22 * math.cos(ang), -side * 19 * math.sin(ang)))
            for lean, colour in ((40, LAUREL), (-40, LAUREL_DEEP)):
                a = math.radians(along + lean)
                lx, ly = x + 2.6 * math.cos(a), y + 2.6 * math.sin(a)
                leaves += (f'<ellipse cx="{_n(lx)}" cy="{_n(ly)}" rx="3.1" ry="1.35" '
                           f'transform="rotate({_n(along + lean)} {_n(lx)} {_n(ly)})" fill="{colour}"/>\n')
        body += _path(stem, stroke=LAUREL_DEEP, width=0.9)
        body += leaves
    return body


# --- faces --------------------------------------------------------------------------------------

def neck_and_face(skin=SKIN, shade=SKIN_SHADE):
    body = _rect(26.5, 50, 11, 12, shade)
    body += _ellipse(FACE_X - FACE_RX + .3, FACE_Y + 1, 2.2, 3.4, shade)
    body += _ellipse(FACE_X + FACE_RX - .3, FACE_Y + 1, 2.2, 3.4, shade)
    body += _ellipse(FACE_X, FACE_Y, FACE_RX, FACE_RY, skin)
    return body


def eyes(out, brow_colour, brow_lift=0.0, heavy=False):
    body = ""
    for side in (-1, 1):
        x = FACE_X + side * EYE_DX
        if out:
            # Smiling eyes: closed arcs.
            body += _path(f"M{_n(x - 2)},{_n(EYE_Y + .6)} Q{_n(x)},{_n(EYE_Y - 1.8)} {_n(x + 2)},{_n(EYE_Y + .6)}",
                          stroke=INK, width=1.2)
        else:
            body += _ellipse(x, EYE_Y, 1.5, 1.7, "#ffffff")
            body += _ellipse(x, EYE_Y + .3, 1.05, 1.25, INK)
        by = EYE_Y - 4 - brow_lift
        w = 1.8 if heavy else 1.1
        body += _path(f"M{_n(x - 2.6)},{_n(by + (0.6 if side < 0 else 0))} "
                      f"Q{_n(x)},{_n(by - 1)} {_n(x + 2.6)},{_n(by + (0 if side < 0 else 0.6))}",
                      stroke=brow_colour, width=w)
    return body


def nose_and_mouth(out, lips=None):
    body = _path(f"M{FACE_X + .3},{EYE_Y + 1.5} L{FACE_X - 1.2},{EYE_Y + 5.5} L{FACE_X + 1},{EYE_Y + 6}",
                 stroke=SKIN_SHADE, width=1)
    my = EYE_Y + 9
    if out:
        body += _path(f"M{FACE_X - 4},{my - .5} Q{FACE_X},{my + 4.5} {FACE_X + 4},{my - .5} Z",
                      fill="#7b2a25", stroke="#7b2a25", width=0.6)
        body += _path(f"M{FACE_X - 3},{my} L{FACE_X + 3},{my}", stroke="#ffffff", width=0.9)
        for side in (-1, 1):
            body += _ellipse(FACE_X + side * 7, EYE_Y + 5, 2.4, 1.5, VERMILION, ' fill-opacity="0.28"')
    else:
        colour = lips or "#9c5a48"
        body += _path(f"M{FACE_X - 2.6},{my} Q{FACE_X},{my + .9} {FACE_X + 2.6},{my}",
                      stroke=colour, width=1.2)
    return body


def shoulders(colour, trim=None):
    body = _path("M1,90 C3,72 12,64 23,62 L41,62 C52,64 61,72 63,90 Z", fill=colour)
    if trim:
        body += _path("M23,62 Q32,69 41,62", stroke=trim, width=2)
    return body


def human(out):
    body = shoulders(TEAL)
    body += _path("M24,62 L32,72 L40,62 Z", fill=IVORY)          # open shirt collar
    body += _path("M25.5,62 L32,70 L38.5,62", stroke="#e6dcc4", width=0.8)
    body += _path(star_path(46, 74, 3.4, 1.4, 8), fill=GOLD)      # the house pin
    body += neck_and_face()
    hair = "#7a4a2b"
    body += _path("M20.3,41 C19,30 24,25.5 32,25.5 C40.5,25.5 45,30 43.7,41 "
                  "C42.5,35 40,32.5 36,32 C33,34 27,34.5 23,33.5 C21.5,35.5 20.8,38 20.3,41 Z", fill=hair)
    body += eyes(out, hair)
    body += nose_and_mouth(out)
    return body


def egor(out):
    coat = INDIGO
    fur = "#6f5a48"
    body = shoulders(coat)
    body += _path("M8,74 C12,64 22,60 32,61 C42,60 52,64 56,74 C48,69 40,67 32,67 C24,67 16,69 8,74 Z", fill=fur)
    body += neck_and_face()
    beard = "#8d7c6b"
    # Full beard from temple to chest, the mouth showing through it.
    body += _path("M20.8,43 C21,55 25,64 32,66 C39,64 43,55 43.2,43 C41,48 38,50.5 32,50.5 "
                  "C26,50.5 23,48 20.8,43 Z", fill=beard)
    body += eyes(out, "#5d5046", heavy=True)
    body += nose_and_mouth(out)
    body += _path("M26.5,50 Q29,47.8 32,49 Q35,47.8 37.5,50", stroke=beard, width=2)
    # Tall fur hat.
    body += _path("M19,33 C18.5,24 19.5,17 22,15.5 C27,13.5 37,13.5 42,15.5 C44.5,17 45.5,24 45,33 "
                  "C38,31 26,31 19,33 Z", fill="#4a3426")
    for x in (24, 29, 34, 39):
        body += _path(f"M{x},17 q1.5,3 0,6 q-1.5,3 0,6", stroke="#5f4636", width=0.9)
    return body


def vadim(out):
    body = shoulders("#4c5a6e")
    body += _path("M22,62 C26,68 38,68 42,62 L41,60 C37,63 27,63 23,60 Z", fill=VERMILION)  # scarf
    body += _path("M28,64 L26,80 L31,79 L31,65 Z", fill=VERMILION)
    body += neck_and_face()
    hair = "#1f1b1a"
    body += _path("M20.4,40 C18.5,29 23,22 33,21.5 C38,21.3 43.5,23 45,27 C42,25.5 39,26 38.5,27 "
                  "C42.5,28.5 44.2,33 43.6,40 C42,35 39.5,32.5 35,31.5 C30,33 25,33 22.5,32.5 "
                  "C21.2,34.5 20.6,37 20.4,40 Z", fill=hair)
    body += eyes(out, hair, brow_lift=0.6)
    # Glasses.
    for side in (-1, 1):
        x = FACE_X + side * EYE_DX
        body += _rect(x - 3.4, EYE_Y - 2.6, 6.8, 5.2, "none", r=1.6, stroke=INK, width=1)
    body += _path(f"M{FACE_X - 1.2},{EYE_Y - .8} Q{FACE_X},{EYE_Y - 1.8} {FACE_X + 1.2},{EYE_Y - .8}",
                  stroke=INK, width=1)
    body += nose_and_mouth(out)
    return body


def nina(out):
    hair = "#9a4a2a"
    # Hair falling behind the shoulders, drawn first.
    body = _path("M17,46 C15,36 19,25 32,24.5 C45,25 49,36 47,46 C48,55 50,62 48,68 "
                 "L16,68 C14,62 16,55 17,46 Z", fill=hair)
    body += shoulders(WINE)
    body += _path("M24,62 Q32,72 40,62", fill=SKIN_SHADE)
    body += neck_and_face()
    body += _path("M25,63.5 Q32,71 39,63.5", stroke=GOLD, width=1)
    body += f'<circle cx="32" cy="70.3" r="1.5" fill="{GOLD}"/>\n'
    # Fringe and a bun on top.
    body += _path("M20.5,40 C19.5,30 24.5,27 32,27 C39.5,27 44.5,30 43.5,40 "
                  "C42,34.5 39,33 35,32.5 C33,34.5 28,35 24,34 C22,35.5 21,37.5 20.5,40 Z", fill=hair)
    body += _ellipse(32, 22.5, 6.5, 5, hair)
    body += _path("M26.5,24.5 Q32,27 37.5,24.5", stroke="#7c3a20", width=0.9)
    body += eyes(out, "#6d3119")
    body += nose_and_mouth(out, lips=VERMILION)
    for side in (-1, 1):
        body += f'<circle cx="{_n(FACE_X + side * (FACE_RX + .2))}" cy="{FACE_Y + 6}" r="1.3" fill="{GOLD}"/>\n'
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
        body += turn_badge()
    return body, defs
