"""Eyes, drawn around the point between them, and mouths, drawn around the middle of the face."""

from cats.drawing import clipped, flipped, oval, pair, solid, sparkle
from svg import INK, WHITE, circle, darker, ellipse, lighter, line, place, shape

EYE_X, EYE_Y = 21, 2
PUPIL = "#2e1f1c"
NOSE = "#f0809a"
TONGUE = "#f78fa7"

# The opening of the right eye, the half-width of its pupil, and its lid or lashes.
EYES = {
    "round": (oval(0, 0, 8, 8.8), 5.4, ""),
    "wide": (oval(0, 0, 9.4, 10), 6.8, ""),
    "starry": (oval(0, 0, 9, 9.8), 6.4, "M7 -7l5-3"),
    "lashes": (oval(0, 0, 8, 8.8), 5.4, "M6 -7l4.5-4M8.5 -3.5l5-2"),
    "keen": (oval(0, 0, 8.4, 8.8), 2.8, ""),
    "almond": ("M-8.5 4C-9 -7 2 -9.5 10 -6C11 6 0 10.5 -8.5 4Z", 4.2, "M7 -7l6-1.5"),
    "sleepy": ("M-8.6 -2H8.6C9 11 -9 11 -8.6 -2Z", 5, "M-10 -3H11"),
    "cross": ("M-8.4 -1L8.4 -5.5C11 11 -9 12 -8.4 -1Z", 4.6, "M-10 -1.4L11 -7"),
}


def _eye(kind, iris, turn):
    """`turn` mirrors the shape for the left eye; the glints stay on the side of the light."""
    if kind == "bead":
        return ellipse(0, 0, 6.4, 7.6, PUPIL) + circle(-2, -2.8, 2.6, WHITE) + circle(2.4, 3, 1.2, WHITE)
    opening, pupil, lid = EYES[kind]
    ball = ellipse(0, 9, 8, 5.5, lighter(iris, .5)) + ellipse(0, -9, 12, 6, darker(iris, .3))
    ball += ellipse(-.4, -.2, pupil, max(6.6, pupil + .8), PUPIL)
    low = 3.2 if kind in ("sleepy", "cross") else 0
    glint = sparkle(-2.6, -3, 5.6) if kind == "starry" else circle(-2.8, -3.2 + low * 1.3, 2.9 - low / 4, WHITE)
    return (turn(solid(opening, iris, ball, 1.9) + (line(lid, INK, 2.4) if lid else "")) + glint
            + circle(3, 3.4, 1.3, WHITE))


def _shut_eye(colour):
    return line("M-8 3Q0 -9 8 3", colour, 3.6)


def open_eyes(cat):
    left = _eye(cat.eyes, cat.iris, flipped)
    right = _shut_eye(cat.lids) if cat.winks else _eye(cat.eyes, cat.odd_iris or cat.iris, str)
    return place(left, -EYE_X) + place(right, EYE_X)


def happy_eyes(cat):
    return pair(place(_shut_eye(cat.lids), EYE_X))


def mouth(kind, colour):
    """The nose and the mouth, whose lips are lines of `colour`."""
    lips = "M-10 18.5q5 6.5 10-1q5 7.5 10 1"
    gape = "M-6.5 21Q-3 21 0 17.5Q3 21 6.5 21C6 33 -6 33 -6.5 21Z"
    under = {
        "smile": "",
        "pout": "",
        "laugh": shape(gape, "#a8434d") + clipped(gape, circle(0, 30, 5.5, TONGUE)) + line(gape, colour, 2),
        "tongue": solid("M-3.4 21L0 19L3.4 21V25a3.4 3.4 0 0 1-6.8 0Z", TONGUE, edge=1.5),
        "fang": solid("M3.6 21.5H8.4L6.4 26Z", WHITE, edge=1.1),
    }[kind]
    if kind == "pout":
        lips = "M-8 24.5Q-2 22 0 18Q2 22 8 24.5"
    nose = solid("M-3.8 11.2Q0 10 3.8 11.2Q3 14 0 15.4Q-3 14 -3.8 11.2Z", NOSE, edge=1.3)
    return under + line(lips + "M0 15v3", colour, 2.3) + nose
