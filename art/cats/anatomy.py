"""Draws the parts of a cat from its description. Each part is drawn around the joint that it turns on."""

import math
from dataclasses import dataclass

from cats import face
from cats.drawing import flipped, oval, pair, shade, shine, solid, symmetric
from svg import INK, circle, darker, ellipse, line, place, shape

INNER_EAR = "#f9a9b4"
BLUSH = "#ff8a94"
PALE_LINE = "#fff1dc"


@dataclass(frozen=True)
class Cat:
    """A colour left empty is the coat's."""

    coat: str
    markings: tuple = ()
    fur: str = "smooth"
    eyes: str = "round"
    iris: str = "#b9763a"
    odd_iris: str = ""
    winks: bool = False
    mouth: str = "smile"
    ears: str = "pointed"
    left_ear: str = ""
    right_ear: str = ""
    tail: str = "hook"
    tail_colour: str = ""
    rings: str = ""
    tip: str = ""
    bib: str = ""
    socks: str = ""
    # Where the fur around the eyes or the mouth is too dark for ink to show.
    dark_eyes: bool = False
    dark_mouth: bool = False

    @property
    def lids(self):
        return PALE_LINE if self.dark_eyes else INK


_CROWN = (24, -35, 42, -25, 46, -5)
HEADS = {
    "smooth": symmetric(-35, _CROWN, (52, 22, 34, 35, 0, 35)),
    "chubby": symmetric(-35, (24, -35, 40, -27, 44, -9), (60, 14, 50, 36, 0, 36)),
    "sleek": symmetric(-35, _CROWN, (50, 16, 22, 36, 0, 36)),
    "tufted": symmetric(-35, _CROWN, (48, 1, 52, 5, 56, 7), (49, 12), (54, 18), (44, 21), (36, 32, 20, 35, 0, 35)),
    "fluffy": symmetric(-35, _CROWN, (49, -1, 53, 1, 58, 2), (57, 6, 55, 8, 52, 10), (59, 17), (56, 21, 52, 22, 48, 22),
                        (51, 31), (46, 33, 41, 32, 37, 31), (30, 37, 14, 37, 0, 37)),
    "curly": symmetric(-33, (24, -33, 42, -25, 45, -5), (50, 22, 34, 35, 0, 35)) + "".join(
        oval(40 * math.sin(math.tau * i / 15), 1 - 27 * math.cos(math.tau * i / 15), 11) for i in range(15)),
}

_LOAF = "M-78 -16C-84 -48 -60 -65 -24 -65C20 -65 88 -56 88 -20C88 -6 80 0 66 0H-56C-70 0 -76 -5 -78 -16Z"
_BACK = ((-73, -13), (-73, -28), (-67, -42), (-56, -52), (-41, -57), (-25, -59), (-9, -58), (7, -56))
_LOCKS = ("M-74 -6Q-83 -8 -86 -14L-79 -19Q-85 -23 -86 -30L-77 -33Q-80 -39 -79 -46L-66 -46Z"
          "M-58 -54Q-58 -61 -55 -65L-46 -60Q-43 -66 -38 -69L-28 -60Z")
_BIB = symmetric(20, (22, 20), (24, 38, 21, 46, 15, 54), (11, 50), (9, 56, 5, 60, 0, 64))
BODIES = {"fluffy": _LOAF + _LOCKS, "curly": _LOAF + "".join(oval(x, y, 10) for x, y in _BACK)}

# The right ear: its outline and its hollow.
EARS = {
    "pointed": ("M-17 2Q-8 -18 6 -27Q10 -29 11.5 -24Q17 -6 14 14Z", "M-8 0Q-2 -12 6 -19Q10 -6 8 7Z"),
    "round": ("M-16 2C-14 -16 -2 -24 7 -21C17 -17 18 0 13 14Z", "M-8 1C-6 -10 0 -15 5 -13C10 -10 10 0 8 7Z"),
    "tall": ("M-19 2Q-8 -20 12 -31Q16 -33 17 -28Q22 -4 13 18Z", "M-10 1Q-1 -14 11 -23Q15 -5 8 11Z"),
    "lynx": ("M-18 2Q-9 -15 3 -22Q9 -26 12 -33Q14 -27 13 -21Q18 -6 14 14Z", "M-9 0Q-2 -11 7 -17Q11 -6 8 7Z"),
    "small": ("M-17 2Q-9 -13 4 -19Q11 -22 13 -15Q17 -2 14 14Z", "M-8 1Q-2 -9 6 -13Q10 -4 8 7Z"),
    "wide": ("M-18 -1Q-2 -19 16 -22Q22 -23 22 -17Q22 2 14 18Z", "M-7 0Q3 -12 15 -15Q15 -2 9 10Z"),
    "folded": ("M-19 -2Q-8 -16 5 -17Q14 -15 19 -3Q20 1 16 2L13 16Z", ""),
}

# The spine as cubic curves from the rump, the radius at the root, middle and tip, and how many discs make it up.
TAILS = {
    "hook": (((0, 0), (-24, -2), (-24, -22), (-18, -36), (-14, -46), (-14, -56), (-23, -58)), (6.5, 6.5, 7), 60),
    "upright": (((0, 0), (-26, -4), (-28, -36), (-10, -56)), (6.5, 7, 7.5), 50),
    "whip": (((0, 0), (-26, 0), (-28, -22), (-19, -36), (-10, -50), (-16, -62), (-26, -62)), (5, 4, 3), 160),
    "curl": (((0, 0), (-26, -4), (-32, -50), (-14, -60), (4, -68), (14, -46), (-3, -42)), (6, 5.5, 5), 160),
    "plume": (((0, 0), (-22, -8), (-24, -36), (-8, -56)), (7, 13.5, 11), 8),
    "brush": (((0, 0), (-22, -6), (-16, -40), (-20, -66)), (6, 13.5, 2.5), 70),
    "bob": (((0, -10), (-10, -12), (-20, -22), (-8, -26)), (10, 10.5, 10), 4),
}


def head(cat):
    pattern = "".join(marking.head for marking in cat.markings)
    pattern += pair(ellipse(32, 17, 7.5, 4.8, BLUSH, opacity=.6))
    pattern += shade("M-70 12Q-40 31 0 31T70 12V50H-70Z", .08) + shine("M-34 -20q5-7 13-9", 3, .3)
    whiskers = pair(line("M42 13l17-3M42 19l16 3", INK, 1.7))
    if cat.fur in ("fluffy", "tufted"):
        whiskers = pair(line("M41 12l8-1M40 18l7 2", cat.lids, 1.5, .7))
    lips = PALE_LINE if cat.dark_mouth else INK
    return solid(HEADS[cat.fur], cat.coat, pattern) + whiskers + face.mouth(cat.mouth, lips)


def _ear(cat, colour):
    outline, hollow = EARS[cat.ears]
    if not hollow:
        return solid(outline, colour, shape("M-7 2L0 -8Q6 0 17 2L10 20Z", INNER_EAR)
                     + line("M-1 -9Q6 1 18 2", INK, 2.4))
    wisps = line("M-3 2l5-7M2 5l4-6", PALE_LINE, 2) if cat.fur in ("fluffy", "tufted") else ""
    return solid(outline, colour, shape(hollow, INNER_EAR) + line(hollow, INNER_EAR, 1.5) + wisps)


def left_ear(cat):
    return flipped(_ear(cat, cat.left_ear or cat.coat))


def right_ear(cat):
    return _ear(cat, cat.right_ear or cat.left_ear or cat.coat)


def _flank(cat):
    return "".join(marking.body for marking in cat.markings)


def _paw(cat, width=12):
    outline = symmetric(-7, (width * .7, -7, width, -3, width, 2), (width, 7, width * .5, 7, 0, 7))
    colour = cat.socks or cat.coat
    return solid(outline, colour, ellipse(0, 9, 16, 5, INK, opacity=.08) + line("M-4 2.5v5M4 2.5v5", INK, 1.7), 2.8)


def body(cat):
    pattern = _flank(cat) + (ellipse(54, -8, 30, 30, cat.bib) if cat.bib else "")
    pattern += shade("M-90 -20Q-60 -6 0 -9T100 -14V10H-90Z", .1) + ellipse(52, -40, 54, 36, INK, opacity=.1)
    pattern += shine("M-66 -46q9-11 24-13", 3, .3) + line("M-52 -29q20-3 22 19", darker(cat.coat, .6), 2.2, .75)
    return solid(BODIES.get(cat.fur, _LOAF), cat.coat, pattern) + place(_paw(cat, 14), -36, -4)


def paws(cat):
    return pair(place(_paw(cat), 24))


def _along(spine, t):
    """The point `t` of the way through a chain of cubic curves."""
    count = len(spine) // 3
    index = min(int(t * count), count - 1)
    u = t * count - index
    weights = ((1 - u) ** 3, 3 * u * (1 - u) ** 2, 3 * u * u * (1 - u), u ** 3)
    return tuple(sum(w * point[axis] for w, point in zip(weights, spine[3 * index:])) for axis in (0, 1))


def tail(cat):
    spine, (root, middle, end), discs = TAILS[cat.tail]

    def radius(t):
        rim = root if t < .5 else end
        return rim + (middle - rim) * math.sin(math.pi * t)

    def band(start, stop, colour):
        points = (_along(spine, start + (stop - start) * i / 6) for i in range(7))
        path = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)
        return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{2 * middle + 3}"/>'

    steps = [i / (discs - 1) for i in range(discs)]
    outline = "".join(oval(*_along(spine, t), radius(t)) for t in steps)
    pattern = "".join(band(t, t + .09, cat.rings) for t in (.2, .41, .62, .83)) if cat.rings else ""
    if cat.tip:
        pattern += band(.78, 1, cat.tip) + circle(*spine[-1], end + 1.5, cat.tip)
    return solid(outline, cat.tail_colour or cat.coat, pattern)


def portrait(cat, ear_joint):
    """The cat sitting up, drawn around the middle of its face."""
    torso = symmetric(10, (24, 10, 30, 30, 33, 44), (48, 52, 48, 78, 30, 78), (0, 78))
    if cat.fur in BODIES:
        torso += "".join(oval(side * x, y, 9) for side in (-1, 1) for x, y in ((28, 42), (36, 54), (37, 67)))
    pattern = pair(place(_flank(cat), 2, 78, .72, 84))
    pattern += (shape(_BIB, cat.bib) if cat.bib else "") + ellipse(0, 22, 44, 21, INK, opacity=.12)
    legs = pair(line("M22 56q1 8 0 16", INK, 2.2) + place(_paw(cat, 9), 33, 73)) + line("M0 60v12", INK, 2.2)
    x, y = ear_joint
    return (place(tail(cat), -43, 70, .94, -19) + solid(torso, cat.coat, pattern) + legs
            + pair(place(_paw(cat, 10), 11.5, 74)) + place(left_ear(cat), -x, y) + place(right_ear(cat), x, y)
            + head(cat) + place(face.open_eyes(cat), 0, face.EYE_Y))
