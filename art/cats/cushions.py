"""What cats lie on, drawn around the middle. A cat hides most of what is above y = 16, so the front and ends matter."""

from cats.drawing import (DEEP_GOLD, GOLD, cord, crescent, dots, gem, oval, pair, shade, shine, slab, solid, sparkle,
                          star, stitches, symmetric)
from svg import (BLUE, CREAM, GREEN, INK, PINK, RED, WHITE, WOOD, YELLOW, circle, darker, ellipse, lighter, line, place,
                 rect, shape)

VELVET = "#8a62d0"
TEAL = "#35a7a8"

_PAD = symmetric(-31, (70, -31, 108, -30, 108, 2), (108, 28, 90, 31, 60, 31), (0, 31))
_PILLOW = symmetric(-32, (40, -32, 66, -27, 90, -31), (98, -31, 95, -20, 99, -6), (103, 8, 110, 27, 100, 28),
                    (76, 26, 50, 32, 0, 32))
_LIP = shade("M-120 -4Q-104 24 -70 24H70Q104 24 120 -4V40H-120Z", .2)


def _across(drawing, step, y=0):
    """The drawing repeated from end to end of a cushion."""
    count = 112 // step
    return "".join(place(drawing, i * step, y) for i in range(-count, count + 1))


def _all_over(drawing, step, rows):
    """The drawing in staggered rows."""
    return "".join(_across(place(drawing, i % 2 * step / 2), step, y) for i, y in enumerate(rows))


def _tassels():
    skirt = solid("M-2 2H2L5 12Q0 14 -5 12Z", GOLD, line("M-1.5 7l-.5 6M1.5 7l.5 6", DEEP_GOLD, 1), 2)
    knot = solid(oval(0, 0, 3.2), GOLD, edge=2)
    return pair(place(skirt + knot, 105, 19, turn=-12) + place(skirt + knot, 96, -29, turn=-50))


def plain():
    seam = symmetric(-24, (66, -24, 100, -24, 100, 0), (100, 18, 86, 21, 60, 21), (0, 21))
    buttons = _across(line("M-8 0h16M-4 -4l8 8M4 -4l-8 8", darker(RED, .2), 1.6) + circle(0, 0, 3, CREAM), 57, -3)
    return solid(_PAD, RED, _LIP + stitches(seam) + buttons)


def polka_dot():
    return solid(_PILLOW, BLUE, _all_over(circle(0, 0, 4, WHITE), 26, (-22, -7, 8, 23)) + _LIP)


def gingham():
    rim = [(x, 24) for x in range(6, 80, 13)] + [(x, -25) for x in range(6, 80, 13)]
    rim += [(84, 22), (95, 17), (102, 7), (103, -4), (96, -15), (84, -22)]
    frill = "".join(oval(side * x, y, 8) for side in (-1, 1) for x, y in rim)
    checks = _across(rect(-5, -40, 10, 80, PINK, opacity=.55), 20)
    checks += "".join(rect(-120, y, 240, 8, PINK, opacity=.55) for y in (-20, -4, 12))
    return solid(frill, WHITE, edge=2.6) + solid(slab(-101, -25, 202, 49, 24), "#fff0f2", checks, 2.6)


def leaf():
    blade = "M-100 6C-96 -48 50 -40 111 -8C84 42 -90 42 -100 6Z"
    veins = line("M-100 6Q0 8 104 -7", "#c9eea0", 3) + _across(line("M18 -30L-4 4L14 32", "#c9eea0", 2), 30)
    shell = solid(oval(70, 23, 7.5, 6), RED, dots(INK, 1.4, (67, 21), (72, 26), (73, 20)), 2)
    ladybird = solid(oval(78, 21, 4), INK, edge=1) + shell
    return cord("M-98 6q-8 1-11 8", "#5aa444", 4) + solid(blade, GREEN, veins + _LIP) + ladybird


def watermelon():
    seeds = _all_over(place(ellipse(0, 0, 3, 1.9, INK), turn=-25), 36, (-16, -4, 8))
    rind = _across(line("M-2 8l4 9l-4 7l4 10", "#3f8a45", 5), 18)
    flesh = solid(slab(-108, -31, 216, 53, 26), "#eef8cf", rect(-102, -27, 204, 44, "#fa6f73", 22) + seeds, 2.6)
    return solid(slab(-109, -26, 218, 58, 27), "#6fbf5a", rind) + flesh


def carton():
    card = "#dcab6e"
    walls = shade("M-90 -30H90V-6H-90Z", .18) + pair(line("M84 -24V-6L96 12", darker(card, .5), 1.6))
    inside = solid("M-84 -22H84L97 14H-97Z", darker(card, .25), walls)
    flaps = solid("M-84 -22L-78 -32H78L84 -22Z", lighter(card, .2), edge=2.8)
    flaps += pair(solid("M84 -22L104 -27L112 3L97 14Z", lighter(card, .2), edge=2.8))
    arrows = line("M-82 28v-9m-3 3l3-3l3 3M-72 28v-9m-3 3l3-3l3 3", RED, 1.8)
    labels = rect(-9, 10, 18, 24, "#f6e0b4") + rect(62, 19, 26, 9, CREAM, 2) + line("M66 23.5h18", WOOD, 2)
    return flaps + inside + solid(slab(-97, 14, 194, 18, 2), card, arrows + labels)


def basket():
    weave = _all_over(line("M-4 0h8", "#a86f38", 2.6), 15, (16, 22, 28))
    bowl = solid("M-107 -4H107Q106 32 76 32H-76Q-106 32 -107 -4Z", "#dfae68", weave)
    twist = _across(line("M-6 -34l8 16M-4 -16l6 14M-5 2l8 18", "#c08a48", 2), 10)
    folds = _across(line("M0 -30v44", WHITE, 5, .6), 18) + shade("M-110 -30H110V-4Q0 -24 -110 -4Z")
    rim = solid(slab(-110, -32, 220, 50, 25), "#f0c987", twist, 2.8)
    return bowl + rim + solid(slab(-99, -24, 198, 34, 17), "#a9d8ee", folds, 2)


def toast():
    bread = "M-86 -29H52C70 -36 104 -34 105 -16Q105 -8 98 -5C118 8 104 26 66 21"
    bread += "H-96Q-107 21 -105 10L-98 -20Q-96 -29 -86 -29Z"
    crumb = line(bread, "#e9b367", 8) + dots("#ecc88a", 1.8, (-90, 4), (-80, -14), (88, -18), (-52, -6), (92, 8),
                                             (52, -12))
    melt = "M-34 -4Q-30 -18 0 -17T36 -2Q34 10 20 14V26a3.5 3.5 0 0 1-7 0V22H0a4 4 0 0 1-8 0V16Q-34 12 -34 -4Z"
    pat = solid("M-12 -16H16L14 2H-16Z", "#fff0a8", rect(-20, -4, 40, 8, GOLD), 1.8)
    return (place(solid(bread, "#cf8a42"), 0, 9) + solid(bread, "#fde9bb", crumb, 2.6)
            + solid(melt, YELLOW, edge=1.6) + pat)


def doughnut():
    drips = "".join(ellipse(x, 14 - abs(x) ** 3 / 60000, 12, 9 + i % 2 * 4, PINK)
                    for i, x in enumerate(range(-99, 100, 18)))
    icing = rect(-120, -40, 240, 38, PINK) + ellipse(0, 0, 100, 18, PINK) + drips + shine("M-90 -14q10-9 32-11")
    spots = [(x, 19 - i % 2 * 7) for i, x in enumerate(range(-66, 67, 12))]
    spots += [(side * x, y) for side in (-1, 1)
              for x, y in ((96, -2), (84, 8), (78, -8), (60, -2), (52, -18), (24, -24))]
    colours = (WHITE, YELLOW, BLUE, "#a5e08c")
    sprinkles = "".join(place(line("M-2.5 0h5", colours[i % 4], 2.8), x, y, turn=i * 47)
                        for i, (x, y) in enumerate(spots))
    hole = solid(oval(0, -7, 34, 9), "#edb86e", ellipse(0, 1, 28, 9, "#a86f38"), 2.4)
    return solid(_PAD, "#edb86e", _LIP + icing + sprinkles + hole)


def cloud():
    puffs = ((-93, 6, 18), (-70, -12, 19), (-34, -10, 22), (6, -9, 23), (44, -12, 20), (76, -8, 18), (94, 8, 17),
             (68, 16, 16), (36, 14, 18), (0, 14, 18), (-36, 15, 17), (-67, 16, 16))
    tops = "".join(circle(x, y - 6, radius, WHITE) for x, y, radius in puffs) + ellipse(0, 0, 90, 14, WHITE)
    curls = line("M-52 2q8 7 16 0M30 -6q8 7 16 0", "#c9e4f8", 2.6)
    stars = solid(star(-88, 21, 8), YELLOW, edge=2) + solid(star(96, 16, 6), YELLOW, edge=2)
    return solid("".join(oval(*puff) for puff in puffs) + oval(0, 2, 90, 14), "#c9e4f8", tops + curls) + stars


def carpet():
    rug = "M-86 -28Q-44 -35 0 -29T86 -31L102 26Q50 35 0 30T-102 30Z"
    fringe = "".join(cord(f"M{side * (86 + i * 2.4):g} {i * 8.8 - 26:g}l{side * 9} 1", GOLD, 2.6, 1.8)
                     for side in (-1, 1) for i in range(7))
    border = line(rug, "#b8456a", 26) + line(rug, GOLD, 4) + _across(sparkle(0, 0, 4.5, GOLD), 16, 23)
    medallion = shape(star(0, 0, 16, 8, .6), GOLD) + circle(0, 0, 5, "#b8456a")
    return fringe + solid(rug, TEAL, medallion + pair(sparkle(36, 0, 10, CREAM) + sparkle(62, 0, 6, GOLD)) + border,
                          2.8)


def royal():
    quilting = _across(line("M-40 -34l80 68M40 -34l-80 68", darker(VELVET, .22), 1.6), 32)
    studs = _all_over(circle(0, 0, 2, GOLD), 32, (0, -13.6))
    hem = "M-106 15Q-60 23 0 23T106 15"
    velvet = solid(_PILLOW, VELVET, quilting + studs + _LIP + line(hem, GOLD, 5) + stitches(hem, DEEP_GOLD))
    return velvet + _tassels() + pair(gem(56, 22, 3.2, BLUE)) + gem(0, 24, 5, RED)


def sky_quilt(colour, emblem):
    return solid(_PILLOW, colour, _LIP + _all_over(shape(emblem, GOLD), 30, (23, 6, -11, -26))) + _tassels()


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
    26: plain(),
}

DAILY_CUSHIONS = {
    1: sky_quilt(BLUE, star(0, 0, 6, 8, .6)),
    2: sky_quilt(VELVET, star(0, 0, 6)),
    3: sky_quilt(TEAL, crescent(0, 0, 5)),
}
