"""What cats lie on, drawn around the middle. A cat hides most of the top, so the front and the ends tell them apart."""

from cats.drawing import (DEEP_GOLD, GOLD, cord, crescent, dots, gem, oval, pair, shade, shine, slab,
                          solid, sparkle, star, stitches, symmetric)
from svg import (BLUE, CREAM, GREEN, INK, PINK, PURPLE, RED, WHITE, WOOD, YELLOW, circle, darker, ellipse, lighter,
                 line, place, rect, shape)

_PAD = slab(-108, -20, 216, 40, 20)
_PILLOW = symmetric(-21, (40, -21, 76, -19, 98, -22), (104, -22, 100, -10, 102, -2), (103, 6, 110, 18, 102, 19),
                    (76, 18, 50, 21, 0, 21))
_LIP = shade("M-120 -2Q-104 14 -80 14H80Q104 14 120 -2V30H-120Z", .2)


def _across(drawing, step, y=0):
    """The drawing repeated from end to end of a cushion."""
    count = 112 // step
    return "".join(place(drawing, i * step, y) for i in range(-count, count + 1))


def _tassel(x, y, colour):
    skirt = solid("M-2 2H2L5 12Q0 14 -5 12Z", colour, line("M-1.5 7l-.5 6M1.5 7l.5 6", darker(colour), 1), 2)
    return place(skirt + solid(oval(0, 0, 3.2), colour, edge=2), x, y, turn=-12)


def plain(colour):
    return solid(_PAD, colour, _LIP + stitches(slab(-100, -14, 200, 25, 12)))


def polka_dot():
    spots = _across(circle(0, -13, 3.6, WHITE) + circle(11, -1, 3.6, WHITE) + circle(0, 12, 3.6, WHITE), 22)
    return solid(_PILLOW, BLUE, spots + _LIP)


def gingham():
    frill = "".join(oval(x, 14, 7.5) for x in range(-91, 92, 13))
    frill += "".join(oval(side * x, y, 7.5) for side in (-1, 1) for x, y in ((101, 8), (104, -3), (99, -13)))
    checks = _across(rect(-5, -30, 10, 60, PINK, opacity=.55), 20)
    checks += "".join(rect(-120, y, 240, 7, PINK, opacity=.55) for y in (-18, -5, 8))
    return solid(frill, WHITE, edge=2.6) + solid(slab(-102, -21, 204, 36, 18), "#fff0f2", checks, 2.6)


def leaf():
    blade = "M-100 2C-92 -30 50 -30 111 -8C84 28 -84 30 -100 2Z"
    veins = line("M-100 2Q0 6 104 -7", "#c9eea0", 3) + _across(line("M14 -18L-4 2L10 20", "#c9eea0", 2), 30)
    ladybird = solid(oval(86, 8, 4), INK, edge=1) + solid(oval(78, 10, 7.5, 6), RED, dots(INK, 1.4, (75, 8), (80, 13), (81, 7)), 2)
    return cord("M-98 2q-8 1-11 8", "#5aa444", 4) + solid(blade, GREEN, veins + shade("M-110 6Q0 26 112 -4V30H-110Z")) + ladybird


def carton():
    card = "#dcab6e"
    inside = solid("M-90 -23H90L98 4H-98Z", darker(card, .3))
    flaps = pair(solid("M90 -23L106 -19L112 -1L98 4Z", lighter(card, .2), edge=2.8))
    label = rect(-9, 0, 18, 24, "#f6e0b4") + line("M-82 18v-9m-3 3l3-3l3 3M-72 18v-9m-3 3l3-3l3 3", RED, 1.8)
    return inside + flaps + solid(slab(-98, 4, 196, 18, 2), card, label + rect(62, 10, 26, 9, CREAM, 2) + line("M66 14.5h18", WOOD, 2))


def basket():
    weave = _across(line("M-6 12h9M1 18h9", "#a86f38", 2.6), 15)
    bowl = solid("M-106 -4H106Q104 22 82 22H-82Q-104 22 -106 -4Z", "#dfae68", weave)
    twist = _across(line("M-5 -26l7 12M-3 -12l7 22", "#c08a48", 2), 10)
    return bowl + solid(slab(-110, -22, 220, 29, 14), "#f0c987", twist, 2.8) + solid(slab(-99, -16, 198, 15, 7), "#a9d8ee", edge=2)


def toast():
    slice_ = "M-92 -20H74C112 -26 116 -4 100 -2C114 6 104 13 80 12H-96Q-108 12 -106 0Q-104 -20 -92 -20Z"
    crust = solid("M-106 0H106V10Q106 22 84 21H-96Q-107 21 -106 10Z", "#cf8a42")
    crumb = line(slice_, "#e9b367", 7) + dots("#ecc88a", 1.6, (-92, 0), (-84, 5), (90, -12), (-12, 6), (94, 5))
    butter = solid("M-26 8H22Q20 13 12 13V16a3.5 3.5 0 0 1-7 0V14H-6a4 4 0 0 1-8 0Q-24 14 -26 8Z", YELLOW, edge=1.8)
    return crust + solid(slice_, "#fde9bb", crumb, 2.6) + butter


def doughnut():
    drips = "".join(ellipse(x, 6 - abs(x) ** 3 / 150000, 11, 8 + i % 2 * 3, PINK) for i, x in enumerate(range(-99, 100, 18)))
    colours = (WHITE, YELLOW, BLUE, "#a5e08c")
    spots = [(x, 10 - i % 2 * 2) for i, x in enumerate(range(-80, 81, 16))] + [(-96, 0), (-92, -10), (96, 0), (90, -10), (-70, -14), (70, -15)]
    sprinkles = "".join(place(line("M-2.5 0h5", colours[i % 4], 2.6), x, y, turn=i * 47) for i, (x, y) in enumerate(spots))
    hole = solid(oval(0, -6, 40, 6), "#c98a48", edge=2.4)
    return solid(slab(-110, -22, 220, 44, 22), "#edb86e", _LIP + rect(-120, -30, 240, 32, PINK) + drips + sprinkles + hole)


def watermelon():
    seeds = _across(ellipse(0, -8, 2.8, 1.8, INK) + ellipse(13, 7, 2.8, 1.8, INK), 26)
    rind = _across(line("M-2 4l4 7l-3 5l3 8", "#3f8a45", 5), 18)
    flesh = solid(slab(-108, -22, 216, 35, 17), "#eef8cf", rect(-103, -19, 206, 29, "#fa6f73", 14) + seeds, 2.2)
    return solid(slab(-109, -18, 218, 40, 20), "#6fbf5a", rind) + flesh


def cloud():
    puffs = ((-96, 2, 15), (-78, -8, 15), (-72, 9, 13), (-46, 8, 14), (-17, 7, 15), (14, 8, 14), (43, 7, 15), (72, 9, 13),
             (78, -8, 15), (96, 2, 15), (-48, -9, 14), (-16, -8, 16), (16, -9, 14), (48, -8, 15))
    tops = "".join(circle(x, y - 5, radius, WHITE) for x, y, radius in puffs)
    stars = solid(star(-88, 12, 7), YELLOW, edge=2) + solid(star(98, -10, 6), YELLOW, edge=2)
    return solid("".join(oval(*puff) for puff in puffs), "#c9e4f8", tops) + stars


def carpet():
    rug = "M-92 -20Q-46 -26 0 -20T92 -22L102 16Q50 24 0 19T-102 20Z"
    fringe = "".join(cord(f"M{side * (92 + i * 2.2):g} {i * 8.6 - 18:g}l{side * 9} 1", GOLD, 2.6, 1.8)
                     for side in (-1, 1) for i in range(5))
    weave = line(rug, "#b8456a", 22) + line(rug, GOLD, 4) + _across(sparkle(0, 12.5, 4.5, GOLD), 16)
    return fringe + solid(rug, "#35a7a8", shape(star(0, -3, 13, 8, .6), GOLD) + pair(sparkle(44, -3, 8, CREAM)) + weave, 2.8)


def royal():
    quilt = _across(line("M-20 -24l40 40M20 -24l-40 40", darker(PURPLE, .18), 1.6), 26)
    braid = line("M-106 6Q-60 14 0 14T106 6", GOLD, 5) + stitches("M-106 6Q-60 14 0 14T106 6", DEEP_GOLD)
    velvet = solid(_PILLOW, "#8a62d0", quilt + _LIP + braid + shine("M-94 -15h22"))
    return velvet + pair(_tassel(105, 9, GOLD) + gem(100, -19, 3.6, GOLD) + gem(56, 13, 3, BLUE)) + gem(0, 15, 5, RED)


def sky_quilt(colour, emblem):
    return solid(_PILLOW, colour, _LIP + _across(shape(emblem, GOLD), 26, 12) + pair(sparkle(92, -8, 5))) + pair(_tassel(105, 9, GOLD))


CUSHIONS = {
    1: polka_dot(),
    2: gingham(),
    3: leaf(),
    4: watermelon(),
    5: carton(),
    6: basket(),
    7: toast(),
    8: doughnut(),
    9: cloud(),
    10: carpet(),
    11: royal(),
    26: plain(RED),
}

DAILY_CUSHIONS = {
    1: sky_quilt(BLUE, star(0, 0, 6, 8, .6)),
    2: sky_quilt("#8a62d0", star(0, 0, 6)),
    3: sky_quilt("#35a7a8", crescent(0, 0, 5)),
}
