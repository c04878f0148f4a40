"""The stickers of a cat's profile picture, each drawn around its middle and within 26 units of it."""

import functools

from cats.drawing import GOLD, cord, crescent, dots, heart, oval, pair, shade, shine, solid, star, symmetric
from svg import (BLUE, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, WHITE, YELLOW, circle, darker, ellipse, line,
                 place, shape)

# A blurred copy of the drawing, hardened again, is a white margin that follows any outline.
_MARGIN = """<filter id="margin" x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB">
<feGaussianBlur in="SourceAlpha" stdDeviation="2.2"/>
<feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 30 -2" result="paper"/>
<feColorMatrix values="0 0 0 0 .29  0 0 0 0 .2  0 0 0 0 .15  0 0 0 .25 0"/><feOffset dy="1.5" result="shadow"/>
<feMerge><feMergeNode in="shadow"/><feMergeNode in="paper"/><feMergeNode in="SourceGraphic"/></feMerge></filter>"""

EDGE = 2.4


def die_cut(draw):
    @functools.wraps(draw)
    def sticker():
        return f'{_MARGIN}<g filter="url(#margin)">{draw()}</g>'

    return sticker


def _smile(x, y, scale=1):
    features = pair(ellipse(6.5, 0, 1.8, 2.3, INK) + ellipse(11, 4, 3, 1.9, "#ff7d8c", opacity=.7))
    return place(features + line("M-2.6 3q2.6 3 5.2 0", INK, 1.6), x, y, scale)


@die_cut
def paw():
    pad = solid(symmetric(-2, (8, -2, 9, 5, 13, 9), (19, 16, 12, 23, 6, 21), (3, 20, 2, 19.5, 0, 19.5)), PINK,
                shine("M-7 8q1-4 4-5", 2.4), EDGE)
    toes = place(solid(oval(0, 0, 5, 7), PINK, edge=EDGE), 7.5, -14, turn=10)
    toes += place(solid(oval(0, 0, 4.4, 6), PINK, edge=EDGE), 19, -3, turn=28)
    return shape(oval(0, 0, 16), WHITE) + pad + pair(toes)


@die_cut
def love():
    return solid(heart(0, 2, 22), "#fb6f84", shine("M-17 -6q1-6 7-7") + _smile(0, 1), EDGE)


@die_cut
def fish():
    fins = solid("M10 0L24 -12Q21 0 24 12Z", ORANGE, edge=EDGE) + solid("M-9 -11Q-2 -22 8 -17L5 -6Z", ORANGE, edge=EDGE)
    scales = ellipse(-4, 14, 22, 9, "#d6f0fc") + line("M-6 -7q4 6 0 12M2 -6q3 2 0 5M6 -1q3 2 0 5", darker(BLUE), 1.7)
    eye = circle(-14, -2, 2.6, INK) + circle(-14.8, -2.9, .9, WHITE) + ellipse(-12, 4, 3, 1.8, PINK)
    return place(fins + solid("M-24 1C-16 -18 8 -16 15 0C8 16 -16 18 -24 1Z", BLUE, scales + eye, EDGE), turn=12)


@die_cut
def yarn():
    turns = line("M-22 -8Q-6 -8 8 -22M-22 -1Q0 -2 14 -19M-20 6Q4 4 18 -13"
                 "M-8 4Q-6 12 0 18M0 1Q2 10 8 15M7 -3Q9 5 14 10", darker(PURPLE, .35), 1.8)
    return (cord("M4 14q10 10 16 5t2-9", PURPLE, 2.4, 1.8)
            + solid(oval(-3, -3, 19), "#b7a2ee", turns + shine("M-15 -12q3-4 7-5", 2.4), EDGE))


@die_cut
def strawberry():
    seeds = pair("".join(ellipse(x, y, .9, 1.5, CREAM) for x, y in ((14, -4), (5, 15), (10, 11), (5, -5))))
    berry = solid(symmetric(-14, (24, -20, 24, 6, 6, 21), (3, 24, 1, 24, 0, 24)), "#f5575e", seeds + _smile(0, 3, .9),
                  EDGE)
    leaves = solid(symmetric(-19, (14, -20), (10, -15), (15, -10), (5, -11), (0, -7)), GREEN, edge=2)
    return place(berry + cord("M0 -18q0-4 3-6", GREEN, 2.4, 1.8) + leaves, turn=-8)


@die_cut
def toy_mouse():
    key = cord("M7 -4l2-9", GOLD, 2.6, 1.8)
    key += solid(oval(5, -17, 4.4) + oval(14, -15, 4.4), GOLD, dots(INK, 1.4, (5, -17), (14, -15)), 2)
    wheels = "".join(solid(oval(x, 15, 4), RED, circle(x, 15, 1.3, CREAM), 2) for x in (-7, 10))
    coat = solid("M-23 9C-12 -12 19 -14 19 8Q19 14 12 14H-16Q-22 13 -23 9Z", "#c6cdd8", shade("M-30 10H30V20H-30Z"),
                 EDGE)
    head = solid(oval(-7, -6, 6.5), "#c6cdd8", circle(-7, -6, 4, PINK), 2) + circle(-13, 5, 1.9, INK)
    head += solid(oval(-23, 8, 2.2), PINK, edge=1.6)
    return cord("M18 9q8-1 5-8t1-7", PINK, 1.8, 1.6) + key + coat + wheels + head


@die_cut
def butterfly():
    upper = solid("M1 -1C4 -20 24 -24 24 -11Q24 1 1 3Z", ORANGE, circle(16, -10, 4.4, CREAM) + circle(9, -4, 2, CREAM),
                  2.2)
    lower = solid("M1 1C22 -2 24 16 13 19Q3 20 1 1Z", PINK, circle(12, 11, 3.2, CREAM), 2.2)
    feeler = line("M1 -11q1-7 5-10", INK, 1.6) + circle(6, -21, 1.8, INK)
    return place(pair(lower + upper + feeler) + solid(oval(0, 3, 2.6, 11) + oval(0, -9, 3.8), "#8a6553", edge=1.8),
                 turn=-12)


@die_cut
def cupcake():
    case = solid("M-17 4H17L12 24H-12Z", BLUE, line("M-9 6l2 18M0 6v18M9 6l-2 18", WHITE, 2.4, .7), EDGE)
    swirl = "".join(oval(*puff) for puff in ((-13, 1, 7), (0, 2, 8), (13, 1, 7), (0, -7, 15, 9)))
    ears = pair(solid("M4 -13L14 -20L15 -6Z", "#ffd9e2", edge=2.2))
    return (case + ears + solid(swirl, "#ffd9e2", _smile(0, -3), EDGE)
            + solid(oval(0, -19, 4.4), RED, circle(-1.4, -20.4, 1.3, WHITE), 2))


@die_cut
def rainbow():
    bands = "".join(line(oval(0, 6, radius), colour, 4.2)
                    for radius, colour in ((21, RED), (17, YELLOW), (13, GREEN), (9, BLUE)))
    cloud = solid(oval(10, 11, 5) + oval(16, 7, 6) + oval(21, 12, 4.5) + oval(15, 13, 5), WHITE,
                  ellipse(16, 20, 14, 5, "#d6ecfa"), 2.2)
    arch = solid("M-22.5 6a22.5 22.5 0 0 1 45 0H7.5a7.5 7.5 0 0 0-15 0Z", RED, bands, 2.2)
    return circle(0, 6, 9, WHITE) + arch + pair(cloud)


@die_cut
def sleepy_moon():
    asleep = line("M-16 2q3 3.5 6 0M-8 12q3 2 5-1", INK, 1.7) + ellipse(-14, 8, 3, 2, PINK)
    asleep += shine("M-16 -8q2-5 6-7", 2.2)
    stars = solid(star(12, -9, 9, 5, .55), PINK, edge=2) + solid(star(22, -21, 3.6, 4, .5), BLUE, edge=1.5)
    return shape(oval(3, -3, 17), WHITE) + solid(crescent(-2, 1, 22), GOLD, asleep, EDGE) + stars
