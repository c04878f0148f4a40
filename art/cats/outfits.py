"""What a cat wears. Each is drawn around its point of the rig.

BodyPoint is on the floor under the belly, with the back at y = -66 and the chin at CHIN. FacePoint is the top of the
head, between the ears. GlassPoint is between the eyes. What is hard to recognise off the cat has a second drawing,
named "alone", which lies within 40 units of its middle.
"""

from cats.drawing import (DEEP_GOLD, GOLD, cord, crescent, dots, flower, gem, heart, oval, pair, shade, shine,
                          slab, solid, sparkle, star, stitches, symmetric)
from cats.face import EYE_X
from svg import (BLUE, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, WHITE, YELLOW, circle, darker, ellipse, lighter,
                 line, place, rect, shape)

CHIN = (52, -10)
NAVY = "#3f5a8f"
LEATHER = "#b9733f"
CRIMSON = "#b83a5a"


def _bow(colour, pattern=""):
    loop = solid("M2 -3Q12 -13 19 -11Q23 0 19 11Q12 13 2 3Z", colour, pattern + line("M4 0h7", darker(colour, .4), 2),
                 2.6)
    return pair(loop) + solid(slab(-4.5, -5, 9, 10, 4), lighter(colour, .15), edge=2.4)


def bell_collar():
    strap = cord("M-33 -9Q-20 0 0 0T33 -9", RED, 5) + pair(dots(GOLD, 1.3, (15, -1.2), (25, -4.4)))
    bell = solid(oval(0, 8, 7.5), GOLD, line("M-8 6h16", DEEP_GOLD, 2) + line("M0 11v5", INK, 1.8)
                 + circle(0, 10.5, 1.8, INK) + circle(-3, 3.5, 1.6, WHITE), 2.4)
    return place(strap + bell, *CHIN)


def bow_tie():
    return place(place(_bow(BLUE, dots(WHITE, 1.9, (15, -6), (18, 1), (14, 7))), 0, 4), *CHIN)


def _scarf_end():
    fringe = "".join(cord(f"M{x} 26v5", CREAM, 2.2, 1.7) for x in (-5, 0, 5))
    return fringe + solid(slab(-7.5, 0, 15, 26, 3), GREEN, line("M-9 12h18M-9 21h18", CREAM, 4), 2.6)


def _scarf_bands():
    return "".join(line(f"M{x} -30l{x / 8:g} 44", CREAM, 5) for x in range(-32, 33, 16))


def scarf():
    wrap = solid(symmetric(-2, (18, -2, 30, -6, 40, -15), (48, -12, 46, -4, 42, -1), (30, 8, 16, 10, 0, 10)), GREEN,
                 _scarf_bands(), 2.6)
    return place(place(_scarf_end(), -35, -5, turn=62) + wrap, *CHIN)


def scarf_alone():
    loop = solid(slab(-30, -30, 60, 30, 15), GREEN, _scarf_bands(), 2.6)
    hollow = solid(oval(0, -21, 20, 4.5), darker(GREEN, .4), edge=2)
    return place(_scarf_end(), 16, -6, turn=-28) + place(_scarf_end(), 6, -2, turn=6) + loop + hollow


def _bag():
    fish = solid("M0 0Q-7 -8 -3 -16L-9 -24Q0 -23 1 -20Q4 -24 11 -24L5 -16Q10 -8 6 0Z", BLUE,
                 line("M-2 -10q3 3 7 0", WHITE, 1.6), 2.4)
    flap = solid(slab(-25, -19, 50, 17, 8), RED, shine("M-17 -14h12") + stitches("M-20 -6h40", width=1.4), 2.4)
    bag = solid(slab(-24, -16, 48, 33, 10), YELLOW, shade("M-30 10H30V20H-30Z"), 2.8) + flap + gem(0, 0, 3.4, CREAM)
    return place(fish, -12, -14, turn=-18) + bag


def backpack():
    strap = cord("M-30 -50Q-6 -44 -2 -22Q0 -14 8 -12", LEATHER, 5)
    return strap + place(_bag(), -35, -56, turn=-12)


def backpack_alone():
    return place(pair(cord("M20 -12C36 -14 36 14 20 12", LEATHER, 4)) + _bag(), 0, 11)


def _hero_badge(x, y):
    return circle(x, y, 11.5, GOLD) + shape(star(x, y + .5, 9), RED)


def hero_cape():
    cloth = "M14 -58C-16 -76 -48 -72 -76 -58C-66 -52 -76 -44 -68 -38S-60 -32 -56 -22Q-20 -20 14 -34Z"
    folds = line("M-4 -56Q-30 -67 -60 -59M-4 -36Q-24 -29 -48 -30", darker(RED), 2.4)
    return solid(cloth, RED, folds + line(cloth, GOLD, 5) + _hero_badge(-34, -46), 3)


def hero_cape_alone():
    cloth = symmetric(-24, (14, -24), (24, -10, 26, 10, 35, 24), (24, 22, 22, 32, 12, 29), (6, 27, 4, 32, 0, 32))
    folds = pair(line("M11 -12q8 14 9 32", darker(RED), 2.4))
    collar = solid(slab(-18, -31, 36, 10, 5), darker(RED, .15), edge=2.4)
    return solid(cloth, RED, folds + line(cloth, GOLD, 5) + _hero_badge(0, 5), 2.6) + collar + gem(0, -25, 4, GOLD)


def wings():
    def wing(colour):
        outline = ("M4 0C10 -22 -6 -40 -52 -46Q-58 -36 -45 -30Q-55 -20 -38 -16Q-44 -5 -26 -4Q-26 6 -12 3Q-2 8 4 0Z")
        quills = line("M-45 -30l17 4M-38 -16l15 0M-26 -4l9-3", "#a9c9ea", 2.2)
        quills += line("M-5 -4q-10-2-8-10q4-7 10-3", GOLD, 2.6)
        return solid(outline, colour, ellipse(-14, 8, 40, 14, "#dcecfb") + quills, 2.8)

    return place(wing("#dcecfb"), -14, -56, .88, 30) + place(wing(WHITE), -18, -44)


def _ermine(tufts):
    flecks = "".join(ellipse(x, y, 1.2, 2.2, INK) for x, y in tufts[::2])
    return solid("".join(oval(x, y, 7) for x, y in tufts), WHITE, flecks, 2.6)


def royal_robe():
    cloth = "M10 -66C-30 -72 -84 -72 -83 -16Q-40 -8 10 -14Z"
    crests = "".join(sparkle(x, y, 5.5, GOLD) for x, y in ((-62, -42), (-44, -56), (-42, -35), (-24, -48)))
    velvet = solid(cloth, CRIMSON, crests + line("M-84 -25Q-40 -17 10 -23", GOLD, 3)
                   + shine("M-70 -48q6-9 16-13", opacity=.3))
    tufts = [(x, -12 - abs(x + 30) / 16) for x in range(-80, 1, 10)]
    tufts += [(5, -22), (1, -32), (0, -42), (2, -52), (7, -62)]
    return velvet + _ermine(tufts)


def royal_robe_alone():
    cloth = symmetric(-26, (16, -26), (28, -12, 30, 8, 32, 24), (0, 24))
    trim = rect(-7, -26, 14, 54, darker(CRIMSON, .4)) + pair(line("M8 -24V26", GOLD, 3) + sparkle(20, 4, 5.5, GOLD))
    collar = _ermine([(x, -19 - x * x / 60) for x in range(-18, 19, 9)])
    return (solid(cloth, CRIMSON, trim, 2.6) + _ermine([(x, 25) for x in range(-27, 28, 9)]) + collar
            + gem(0, -11, 4, BLUE))


def ribbon():
    ends = pair(solid("M0 0L13 14L7 14L4 20L-3 3Z", darker(PINK, .1), edge=2.2))
    return place(ends + _bow(PINK, dots(WHITE, 1.8, (15, -6), (18, 1), (14, 7))), 17, -3, 1.05, 16)


def party_hat():
    bands = "".join(line(f"M-24 {y}l48-14", colour, 6) for y, colour in ((2, YELLOW), (-10, PINK), (-21, YELLOW)))
    frill = solid("".join(oval(x, 5 - x * x / 90, 4.5) for x in range(-15, 16, 6)), WHITE, edge=2.2)
    return place(solid("M0 -36L17 3H-17Z", BLUE, bands, 2.8) + frill + solid(star(0, -37, 7, 8, .7), RED, edge=2.2), 1,
                 0, turn=7)


def beanie():
    knit = line("M-28 -10l7-6l7 6l7-6l7 6l7-6l7 6l7-6l7 6", CREAM, 3)
    bobble = solid("".join(oval(x, y, 5) for x, y in ((0, -37), (5, -33), (3, -28), (-3, -28), (-5, -33))), CREAM,
                   edge=2.4)
    ribs = "".join(line(f"M{x} -8v24", darker(ORANGE, .2), 1.8) for x in range(-24, 25, 6))
    cuff = solid(symmetric(-4, (12, -4, 22, -3, 29, 1), (32, 4, 31, 9, 29, 12), (20, 8, 10, 7, 0, 7)), ORANGE, ribs,
                 2.6)
    return bobble + solid("M-27 4C-28 -34 28 -34 27 4Z", RED, knit, 2.8) + cuff


def straw_hat():
    straw = "#f5d98c"
    brim = solid(oval(0, 3, 43, 9.5), straw, line(oval(0, 2, 35, 6), "#d9b05c", 1.4)
                 + shade("M-50 6Q0 14 50 6V20H-50Z", .1), 2.8)
    weave = line("M-24 -12q24 5 48 0M-24 -17q24 4 48 0", "#d9b05c", 1.4) + line("M-24 -4q24 8 48 0", RED, 7)
    return place(brim + solid("M-21 0C-23 -29 23 -29 21 0Q0 7 -21 0Z", straw, weave, 2.6) + flower(17, -3, 9, WHITE),
                 turn=-7)


def captains_cap():
    top = solid(symmetric(-28, (14, -28, 34, -22, 34, -15), (34, -10, 27, -8, 24, -4), (0, -4)), WHITE,
                shade("M-40 -13Q0 -8 40 -13V0H-40Z", .1), 2.8)
    band = solid(slab(-25, -7, 50, 11, 3), NAVY, line("M-25 0h50", GOLD, 2.6), 2.4)
    peak = solid("M-25 4H25Q20 15 0 15T-25 4Z", "#35405c", shine("M-14 8q5 3 11 3", 2), 2.4)
    anchor = line("M0 -19v11M-3 -16h6M-5 -12q1 4 5 4t5-4", NAVY, 1.8)
    return place(top + peak + band + solid(oval(0, -13.5, 8.5), GOLD, anchor, 1.8), turn=-5)


def wizard_hat():
    cloth = "#6a5fc4"
    cone = "M-21 2Q-16 -26 0 -42Q14 -52 30 -36Q18 -38 13 -32Q15 -14 21 2Q0 9 -21 2Z"
    charms = shape(crescent(-1, -20, 7.5), GOLD) + sparkle(6, -37, 4, GOLD) + line("M-24 -2q24 8 48 0", ORANGE, 7)
    brim = solid("M-41 8Q-30 -5 0 -5T41 3Q30 14 0 13Q-24 12 -41 8Z", darker(cloth, .15), edge=2.8)
    return brim + solid(cone, cloth, charms, 2.6) + gem(0, 2, 3.4, BLUE) + solid(star(32, -29, 6.5), GOLD, edge=1.8)


def crown():
    velvet = solid("M-19 0C-24 -28 24 -28 19 0Z", "#c8405f", edge=2.4)
    points = symmetric(-30, (7, -10), (15, -10), (26, -23), (21, 6), (14, 8, 6, 9, 0, 9))
    metal = solid(points, GOLD, line("M-24 3q24 7 48 0", DEEP_GOLD, 7) + shine("M-20 -14l2 9", 2.4, .8), 2.6)
    pearls = gem(0, -31, 3.8, WHITE) + pair(gem(26, -24, 3.2, WHITE))
    return velvet + metal + pearls + gem(0, -3, 4.6, RED) + pair(gem(13, -3, 2.8, BLUE))


def _lens(outline, rim, glass, opacity, width=2.6):
    return shape(outline, glass, opacity=opacity) + cord(outline, rim, width, 1.5)


def _spectacles(outline, rim, glass, opacity, width=2.6):
    arms = cord("M-4 -4Q0 -7 4 -4", rim, width, 1.5) + pair(cord("M37 -4L46 -7", rim, width, 1.5))
    glints = "".join(shine(f"M{x + 3} 8l6-7", 2, .8) for x in (-EYE_X, EYE_X))
    return arms + pair(place(_lens(outline, rim, glass, opacity, width), EYE_X)) + glints


def round_glasses():
    return _spectacles(oval(0, 0, 15), RED, "#d8f1ff", .15, 2)


def sunglasses():
    lens = "M-14 -10H15Q17 12 1 12Q-14 12 -14 -10Z"
    return (_spectacles(lens, "#5a5f7d", "#2c2f45", 1)
            + "".join(shine(f"M{x - 7} 4l10-10", 4, .5) for x in (-EYE_X, EYE_X)))


def monocle():
    chain = "".join(solid(oval(x, y, 1.7), GOLD, edge=1.1)
                    for x, y in ((35, 10), (37, 15), (38, 20), (41, 24), (45, 26), (49, 24)))
    return chain + gem(51, 19, 3, RED) + place(_lens(oval(0, 0, 14), GOLD, "#bfe6ff", .3, 3)
                                               + shine("M3 8l6-7", 2, .8), EYE_X)


def heart_glasses():
    return _spectacles(heart(0, 1.5, 16), "#f2587f", PINK, .42)


def star_glasses():
    return _spectacles(star(0, 0, 19.5, 5, .64), GOLD, PURPLE, .4) + solid(star(42, -16, 5, 4, .45), WHITE, edge=1.3)


def masquerade():
    def feather(colour, turn):
        return place(solid("M0 0C-9 -12 -7 -26 0 -33C7 -26 9 -12 0 0Z", colour, shine("M0 0v-24", 1.5), 2), 38, -12,
                     turn=turn)

    # The holes wind against the outline, which leaves them open.
    holes = "".join(f"M{x - 11.5} 0a11.5 10.5 0 0 0 23 0a11.5 10.5 0 0 0-23 0Z" for x in (-EYE_X, EYE_X))
    mask = symmetric(-11, (10, -21, 32, -15, 48, -20), (48, 4, 38, 16, 22, 16), (10, 16, 8, 5, 0, 5)) + holes
    trim = line(mask, GOLD, 3.4) + pair(dots(WHITE, 1.3, (40, -11), (38, -3)))
    return (feather(BLUE, 46) + feather(YELLOW, -8) + feather(PINK, 19) + solid(mask, "#7b4fc9", trim, 1.8)
            + gem(0, -8, 3.4, "#63e0d0") + gem(39, -14, 3.6, GOLD))
