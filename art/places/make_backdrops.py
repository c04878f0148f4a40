"""What lies behind the title screen, the pack lists and a walking cat, in the coordinates of a place's scenery."""

import math

from places.drawing import arch, clipped, dashed, faded, glow, gradient, group, scatter, spread
from places.props import (BLOSSOM, LEAF, bird, bunting, bush, butterfly, cloud, fence, flower, hot_air_balloon, leaf,
                          mushroom, paw, ripple, sparkle, tree, tuft, tulip)
from svg import (BLUE, CREAM, ORANGE, PINK, PURPLE, RED, WHITE, WOOD, YELLOW, circle, darker, document, ellipse, line,
                 place, rect, shape)


def _cottage():
    roof = "#ee8672"
    windows = (rect(x - 4, -104, 48, 50, WHITE, 6) + rect(x, -100, 40, 42, "#a9dcf2", 4)
               + line(f"M{x + 20}-100v42M{x}-79h40", WHITE, 3)
               + group(place(flower(colour), x + 4 + i * 16, -56, 0.6) for i, colour in enumerate((PINK, YELLOW, PINK)))
               + rect(x - 7, -54, 54, 12, WOOD, 4) for x in (-84, 44))
    ears = (shape(f"M{side * 96}-190l{-side * 6}-62q{-side * 34} 8 {-side * 56} 44Z", roof)
            + shape(f"M{side * 86}-210l{-side * 3}-29q{-side * 16} 6 {-side * 27} 24Z", "#fbc4b4") for side in (-1, 1))
    tiles = (line(f"M{-count * 13} {y}" + "q13 15 26 0" * count, darker(roof, 0.13), 3.5)
             for count, y in ((7, -196), (8, -172), (9, -148)))
    return group(rect(-104, -130, 208, 130, "#fff1d6"), rect(-104, -130, 208, 20, "#f3dcb8"), ears,
                 shape("M-126-120q-8 0-5-10l30-76q4-10 16-10H85q12 0 16 10l30 76q3 10-5 10Z", roof), tiles, windows,
                 shape(arch(-28, -92, 56, 92), WHITE), shape(arch(-23, -87, 46, 87), "#6fbfb0"),
                 place(paw(CREAM), 0, -58, 0.7), circle(14, -36, 3, YELLOW))


def _sunflower(height):
    petals = (place(ellipse(0, -22, 7, 12, YELLOW), turn=turn) for turn in range(0, 360, 30))
    return group(line(f"M0 0v{-height}", "#55a257", 6), place(leaf(), 0, -height * 0.35, 1.5, -30),
                 place(leaf(), 0, -height * 0.5, 1.4, -150),
                 place(group(petals, circle(0, 0, 16, "#a9744a"), circle(-4, -4, 7, "#bd8a5c")), y=-height))


def _lupin(colour):
    return group(line("M0 0v-50", "#55a257"),
                 (circle(side * (7 - i), -36 - i * 9, 7 - i * 0.6, colour) for i in range(6) for side in (-1, 1)))


def _yarn():
    return group(line("M10 22q40 18 60 0t46 6", PINK, 4), circle(0, 0, 26, PINK),
                 line("M-20-14q20 4 34 30M-8-23q20 8 31 28M-24 0q14 4 24 24", "#fbc0cd", 3.5))


def _lane():
    """Winds down from the horizon, and widens and straightens as it nears."""
    steps = [(360 + 84 * (1 - t) * math.cos(10 * t), 558 + 940 * t * t, 8 + 340 * t ** 1.45) for t in spread(0, 1, 90)]
    edge = [(x - half, y) for x, y, half in steps] + [(x + half, y) for x, y, half in reversed(steps)]
    return "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in edge) + "Z"


def _cobbles():
    """Rows of stones that grow as they come nearer."""
    stones, y, row = [], 700, 0
    while y < 1480:
        size = (y - 400) / 12
        for column in range(-5, 6):
            colour = ("#f2dfb4", "#fcf1d6", "#f4e3bb")[(column * column + row * 2) % 3]
            if (column * 3 + row * row) % 5 < 3:
                stones.append(rect(360 + (column + row % 2 / 2) * size * 1.1, y, size, size * 0.4, colour, size * 0.2))
        y, row = y + size * 0.54, row + 1
    return group(stones)


def _title():
    lane = _lane()
    rays = (place(shape("M0 0l-70-1000h140Z", WHITE), 360, 560, turn=turn) for turn in range(-80, 81, 20))
    borders = ((26, 1010, 1.3, BLOSSOM), (700, 1020, 1.3, WHITE), (-6, 1250, 1.6, WHITE), (730, 1260, 1.6, BLOSSOM))
    return group(
        gradient(0, -200, 720, 800, "#62bdf0", "#8fd5f5", "#c9eef7", "#fff6dc"), faded(0.13, rays),
        glow(360, 540, 330, "#fffbe0", 0.9),
        shape("M0 500q130-80 290-10t250-10 180-20v200H0Z", "#c2e6bb"),
        (place(tree("#a3d8a4"), x, y, size) for x, y, size in ((300, 512, 0.3), (336, 522, 0.24), (470, 516, 0.32))),
        shape("M0 560q200-50 400-6t320-20v200H0Z", "#b3e08c"),
        gradient(0, 620, 720, 860, "#a6db7e", "#93d16e", "#82c460"),
        (place(tuft("#72b95a") if i % 2 else flower(BLOSSOM if i % 3 else WHITE), x, y, 0.6 + (y - 640) / 1200)
         for i, (x, y) in enumerate(scatter(0, 660, 720, 820, 62))),
        line(lane, "#e9d5a4", 14), shape(lane, "#f8e9c4"),
        clipped(lane, _cobbles()),
        (place(paw("#e6d09e"), x, y, size, 24)
         for x, y, size in ((330, 612, 0.3), (304, 630, 0.36), (316, 652, 0.42), (304, 676, 0.5))),
        place(tree(fruit=RED), 6, 600, 1.35), place(_cottage(), 140, 634, 0.92),
        place(tree("#f7aec2", "#ffe3ea"), 640, 650, 1.6),
        place(bunting(340, 26), 222, 432), place(fence(196), 0, 690), place(fence(196), 524, 690),
        place(bush(bloom=WHITE), 226, 644, 0.45), place(bush(bloom=BLOSSOM), 490, 644, 0.6),
        (place(_sunflower(height), x, y) for height, x, y in ((120, 22, 810), (84, 68, 826), (112, 694, 812))),
        (place(_lupin(colour), x, y)
         for colour, x, y in ((PURPLE, 650, 826), (BLUE, 676, 856), (PURPLE, 708, 876), (PINK, 14, 886),
                              (PURPLE, 44, 900))),
        (place(bush(bloom=bloom), x, y, size) for x, y, size, bloom in borders), place(mushroom(), 96, 1066, 1.1),
        place(mushroom(), 62, 1080, 0.8),
        (place(tulip(colour), x, y, 1.1)
         for colour, x, y in ((RED, 640, 1110), (YELLOW, 672, 1124), (PINK, 704, 1112))),
        place(_yarn(), 540, 960, 0.8), place(butterfly(ORANGE), 130, 740, 1.1, -20),
        place(butterfly(BLUE), 600, 742, 1, 24),
        (place(bush(), x, 1490, 1.9) for x in (10, 710)))


def _clouds():
    """Nothing touches the ends, so the strip repeats."""
    return group(place(cloud(WHITE, opacity), x, y, size)
                 for x, y, size, opacity in ((120, 74, 1.15, 0.95), (370, 176, 0.7, 0.8), (590, 104, 0.95, 0.9)))


def _flowers():
    """Each row runs past both ends with a pattern that divides the width, so the strip repeats."""
    kinds = (tulip(RED), _lupin(PURPLE), tulip(YELLOW), place(_sunflower(120), scale=0.62), tulip(PINK), _lupin(BLUE))
    return group((place(kinds[i % 6], i * 40, 116 + i % 9 * 7 % 16) for i in range(-1, 20)),
                 (circle(i * 60, 150 + i % 2 * 8, 44, darker(LEAF, 0.1)) for i in range(-1, 14)),
                 (circle(30 + i * 60, 170, 42, LEAF) for i in range(-1, 13)),
                 (place(flower(BLOSSOM if i % 2 else WHITE), 45 + i * 90, 128 + i * 11 % 20, 0.85) for i in range(8)))


def _meadow():
    """Where cats go walking: a picture for a dialog, with room for a cat on the grass."""
    outline = "M28 2H492q26 0 26 26V302q0 26-26 26H28q-26 0-26-26V28q0-26 26-26Z"
    blooms = ((30, 300, BLOSSOM), (84, 314, WHITE), (420, 308, BLOSSOM), (486, 290, WHITE), (24, 222, WHITE))
    view = group(
        gradient(0, 0, 520, 200, "#8fd5f5", "#c9eef7", "#fff6dc"), place(cloud(WHITE, 0.95), 110, 56, 0.7),
        place(cloud(WHITE, 0.8), 330, 40, 0.5), shape("M0 160q110-56 250-10t270-24v210H0Z", "#c2e6bb"),
        shape("M0 196q160-40 300-10t220-16v170H0Z", "#a6db7e"),
        shape("M-10 330q60-90 260-100t230-56h50q10 70-120 100t-130 56Z", "#f8e9c4"),
        place(tree("#f7aec2", "#ffe3ea"), 462, 180, 0.75), place(fence(130), 0, 196),
        (place(flower(colour), x, y, 0.9) for x, y, colour in blooms), place(butterfly(ORANGE), 52, 108, 0.9, -20))
    return group(clipped(outline, view), line(outline))


def _home():
    marks = (place(paw(WHITE) if (row // 2 + column) % 2 else flower(WHITE, "#fbe6a8"), column * 120 + row % 2 * 60, y,
                   1.1, row * 37 % 50 - 25)
             for row, y in enumerate(range(220, 1140, 110)) for column in range(7))
    return group(
        gradient(0, -200, 720, 1680, "#9fdcf5", "#cdeef6", "#f1f7e4", "#fff3da", "#fdeccb"), faded(0.6, marks),
        (place(cloud(WHITE, 0.8), *spot) for spot in ((90, 130, 1), (630, 60, 0.9), (380, -90, 1.1))),
        shape("M0 1130q160-70 340-10t380-30v400H0Z", "#d3ebbc"), place(tree("#a9d9a0"), 50, 1190, 0.9),
        place(tree("#f9c9d6"), 670, 1180, 0.95),
        place(fence(720), 0, 1216), shape("M0 1210q180-40 360-6t360-10v290H0Z", "#b7e096"),
        (place(tuft("#98cd7c") if i % 2 else flower(), x, y)
         for i, (x, y) in enumerate(scatter(0, 1230, 720, 250, 90))))


def _travel():
    route = "M-20 240C200 120 380 380 560 280S780 480 560 560 40 520 60 740 520 760 660 860 420 1080 120 1040"
    dunes = group(shape("M-20 1200q110-70 300 0Z", "#f7e2b0"), shape("M30 1180l70-84 70 84Z", "#f8d9a0"),
                  shape("M120 1180l-20-84 70 84Z", "#ebc083"))
    peaks = group(shape("M450 1200l110-130 60 66 50-46 90 110Z", "#b9cbe8"),
                  shape("M560 1070l36 40-24-6-12 14-14-14-18 4Z", WHITE))
    return group(
        gradient(0, -200, 720, 1680, "#a9c4f2", "#c4dcf8", "#dff0f8", "#fdeedd", "#fde0cc"),
        faded(0.8, dashed(route, WHITE, 6, 14, 18)),
        (place(cloud(WHITE, 0.75), *spot)
         for spot in ((620, 110, 1), (120, -60, 1.1), (40, 470, 0.9), (690, 690, 1), (330, 900, 0.7))),
        faded(0.75, place(hot_air_balloon(PINK), 80, 150, 0.9), place(hot_air_balloon(ORANGE), 650, 980, 0.7),
              place(hot_air_balloon(PURPLE), 560, -90, 0.7)),
        (place(sparkle(WHITE), x, y, 0.8) for x, y in scatter(0, -200, 720, 1250, 230)), place(bird(), 330, 1130),
        place(bird(), 380, 1108, 0.7),
        dunes, peaks, gradient(0, 1190, 720, 290, "#a6e0f2", "#7cc8ea"),
        (place(ripple("#d6f2fb"), x, y) for x, y in scatter(0, 1205, 720, 275, 100)))


def make(out):
    for name, draw in {"Title/backdrop": _title, "Menu/home": _home, "Menu/travel": _travel}.items():
        out.picture(name, document(720, 1680, draw(), origin=(0, -200)))
    out.picture("Cat/meadow", document(520, 330, _meadow()))
    out.picture("Title/clouds", document(720, 220, _clouds()))
    out.picture("Title/flowers", document(720, 160, _flowers()))
