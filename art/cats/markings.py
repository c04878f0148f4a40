"""The patterns of a coat. Each is drawn generously and cut to the head or the body that wears it."""

from typing import NamedTuple

from cats.drawing import crescent, dots, flower, heart, pair, sparkle, star, symmetric
from svg import circle, ellipse, line, mix, place, shape

SNOW = "#fffdf7"


class Marking(NamedTuple):
    """`head` is drawn around the middle of the face, `body` from the floor under the belly (the back is at -66)."""

    head: str = ""
    body: str = ""


def _stripe(x, y, length, width, colour, turn=0):
    """A brush stroke that hangs from a point and tapers."""
    half = width / 2
    path = f"M{-half} 0Q{-half - 1} {length * .7:g} -1.4 {length}Q0 {length + 1.6} 1.4 {length}"
    path += f"Q{half - 1} {length * .6:g} {half} 0Z"
    return place(shape(path, colour), x, y, turn=turn)


def brow_stripes(colour):
    brow = _stripe(0, -38, 22, 8, colour) + pair(_stripe(13, -38, 17, 7, colour, 8))
    return Marking(brow + pair(_stripe(56, -3, 17, 7, colour, 84) + _stripe(58, 8, 16, 6, colour, 92)))


def tabby(colour):
    rows = ((-84, -44, 20, -62), (-68, -62, 26, -26), (-47, -70, 33, -6), (-25, -72, 36, 0), (-3, -70, 32, 4))
    return Marking(brow_stripes(colour).head, "".join(_stripe(x, y, n, 12, colour, turn) for x, y, n, turn in rows))


def marbled(colour):
    swirl = "M-40 -38c-8 2-11-9-2-12c14-4 23 12 11 21M-76 -44q10-18 34-19q26-1 33 18M-2 -62q10 8 10 24"
    brow = line("M-15 -19l4-14l11 13l11-13l4 14", colour, 4.5) + pair(line("M35 3q8-1 16-6M38 12q7 1 15-2", colour, 4))
    return Marking(brow, line(swirl, colour, 6.5))


_SPOTS = ((-68, -42), (-52, -55), (-46, -37), (-30, -56), (-24, -38), (-8, -52), (-70, -22), (-12, -22), (-52, -18))


def spotted(colour):
    brow = dots(colour, 3.2, (0, -29), (0, -19)) + pair(dots(colour, 2.8, (11, -25), (23, -28), (42, -6), (35, -17)))
    return Marking(brow, "".join(ellipse(x, y, 5.4 - i % 3 * .7, 4.2, colour) for i, (x, y) in enumerate(_SPOTS)))


def rosettes(colour, middle):
    ring = circle(0, 0, 5, middle) + line("M-5 2a5.4 5.4 0 0 1 6-7M5 -1.5a5.4 5.4 0 0 1-5 7", colour, 3)
    return Marking(spotted(colour).head, "".join(place(ring, x, y, turn=70 * i) for i, (x, y) in enumerate(_SPOTS)))


def muzzle(colour=SNOW):
    return Marking(shape(symmetric(7, (6, 7, 8, 11, 13, 12), (27, 15, 28, 34, 14, 42), (0, 42)), colour))


def blaze(colour=SNOW):
    """A pale lower face that runs up between the eyes."""
    return Marking(shape(symmetric(-24, (6, -14, 7, 6, 18, 13), (30, 19, 46, 14, 66, 16), (66, 50), (0, 50)), colour))


def hood(colour):
    """A cap parted in the middle, and a saddle to match."""
    return Marking(pair(shape("M0 -44V-27C6 -12 22 -9 66 -6V-44Z", colour)),
                   shape("M-90 -36q14 10 28 0q14 14 32 4q16 10 40-4V-80H-90Z", colour))


def points(colour, coat):
    """A dark mask that fades into the coat."""
    mask = ellipse(0, 11, 37, 27, mix(coat, colour, .3)) + ellipse(0, 12, 30, 22, mix(coat, colour, .55))
    return Marking(mask + ellipse(0, 16, 19, 15, mix(coat, colour, .72)),
                   ellipse(-40, -72, 62, 28, mix(coat, colour, .25)))


def left_patch(colour):
    return Marking(shape("M-4 -44C0 -20 -6 8 -24 13C-36 16 -50 10 -66 12V-44Z", colour),
                   shape("M-96 -30q16 10 28 0q18 0 18-16q8-12-2-30H-96Z", colour))


def right_patch(colour):
    return Marking(shape("M8 -44C4 -24 16 -12 32 -12Q44 -4 66 -6V-44Z", colour),
                   shape("M-36 -76q-8 20 2 30q6 14 22 10q20 2 24-14V-76Z", colour))


def blotches(colour):
    blot = "M-10 -2q-2-10 8-9q8-4 12 3q6 6-1 11q-2 9-11 5q-9 0-8-10Z"
    rows = ((-66, -44, 1.3, 0), (-26, -58, 1.5, 80), (-36, -26, .9, 200), (-2, -28, .8, 30), (-72, -12, .7, 0))
    return Marking(place(shape(blot, colour), 30, -24, 1.7, 40) + place(shape(blot, colour), -44, 14, .9),
                   "".join(place(shape(blot, colour), *row) for row in rows))


def split_face(colour):
    return Marking(shape("M0 -44q4 14 0 28t0 26V50H70V-44Z", colour), blotches(colour).body)


def bandit(colour):
    return Marking(pair(shape("M0 -4C10 -16 34 -18 44 -2Q48 8 60 12Q30 22 12 11Q6 5 0 5Z", colour)))


def panda(colour):
    return Marking(pair(place(ellipse(0, 0, 14, 16.5, colour), 23, 3, turn=-28)),
                   shape("M-20 -80q-12 40 0 84H30V-80Z", colour) + circle(-66, -6, 24, colour))


def moustache(colour):
    return Marking(pair(shape("M0 13C8 9 12 18 24 14C22 25 6 26 0 19Z", colour)))


def eyebrows(colour):
    return Marking(pair(place(ellipse(0, 0, 6, 3.8, colour), 16, -16, turn=-12)))


def wrinkles(colour):
    return Marking(line("M-12 -27q12-5 24 0M-15 -21q15-5 30 0M-8 -15q8-3 16 0", colour, 2),
                   line("M-14 -58q-6 12-2 24M-24 -60q-5 9-3 18M-4 -56q-5 10-2 22", colour, 2))


def hearts(colour):
    return Marking(shape(heart(0, -22, 9), colour),
                   place(shape(heart(0, 0, 15), colour), -30, -42, turn=-12) + shape(heart(-62, -44, 7), colour))


def blossoms(colour):
    return Marking(flower(0, -23, 9, colour, 0),
                   "".join(flower(x, y, 10 - i % 3 * 2, colour, 0) for i, (x, y) in enumerate(_SPOTS[::2])))


def _stars(colour):
    return "".join(sparkle(x, y, 7 - i % 3 * 2, colour) for i, (x, y) in enumerate(_SPOTS))


def moonlit(colour):
    return Marking(shape(crescent(0, -22, 9), colour), _stars(colour))


def starlit(colour):
    return Marking(shape(star(0, -22, 10), colour) + pair(sparkle(22, -24, 4, colour)), _stars(colour))


def sunlit(colour):
    def sun(x, y, radius):
        return shape(star(x, y, radius, 9, .62), colour) + circle(x, y, radius * .42, SNOW)

    return Marking(sun(0, -22, 12), sun(-32, -42, 17) + dots(colour, 3, (-62, -46), (-70, -32), (-6, -52)))


def rainbow(*colours):
    return Marking("".join(_stripe((i - 1) * 12, -38, 22 - 4 * abs(i - 1), 10, c) for i, c in enumerate(colours[:3])),
                   "".join(_stripe(-74 + i * 17, -72, 42, 16, c, 4 * i - 14) for i, c in enumerate(colours)))
