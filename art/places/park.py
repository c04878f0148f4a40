"""The park: logs and hedges on a sandy lawn."""

import random

from places.drawing import box, dashed, gradient, group, inked, scatter, spread
from places.pieces import FRAME_LINE, THICK, bolted, chequer, framed, shine, solid, studs
from places.props import (BLOSSOM, IRON, bush, butterfly, fence, flower, ground_shadow, hot_air_balloon, leaf, mushroom,
                          ripple, street_lamp, tree, tuft, tulip)
from svg import (GREEN, ORANGE, PINK, PURPLE, RED, WHITE, WOOD, YELLOW, circle, darker, ellipse, lighter, line, mix,
                 place, rect, shape)

# A deep leaf green, like the hedges in shade: the bright green was lost on the sandy lawn, and more so on the lawn
# at night, even as the chevrons fade in their pulse.
EXIT_COLOUR = "#1d4a18"

LEAF_DARK = "#4f9c5a"
# For the lines of scenery, which has no outline.
INK_SOFT = "#8a5a40"


def _bench():
    return group(ground_shadow(130), line("M-44 0v-62M44 0v-62", IRON, 6),
                 (rect(-56, y, 112, 11, "#dfa266", 5) for y in (-66, -51)), rect(-62, -32, 124, 12, WOOD, 5))


def _duck():
    return group(ellipse(0, 2, 30, 6, "#c3ecf7"), shape("M-24-20q10 8 24 4l20 4q2 16-20 16t-24-24Z", "#ffe27a"),
                 circle(12, -24, 12, "#ffe27a"), shape("M22-27l12 4-12 4Z", ORANGE), circle(16, -27, 2, IRON),
                 line("M-11-9q7 7 15 0", "#f0bf45", 3))


def _pond():
    pads = (place(shape("M0 0l22-5A23 12 0 1 0 22 5Z", "#63b56a"), x, y) for x, y in ((-130, 20), (120, 44), (70, -52)))
    return group(ellipse(0, 0, 232, 104, "#e9dcae"), ellipse(0, 0, 216, 90, "#6cc1e4"),
                 ellipse(0, 6, 210, 84, "#8ad5ef"),
                 pads, place(flower(BLOSSOM), 114, 38), place(flower(), -136, 14),
                 (place(ripple("#c3ecf7"), x, y) for x, y in ((-20, 46), (140, -14), (-140, -28))),
                 place(_duck(), -30, -44), place(_duck(), -84, -40, 0.6))


def scenery(light):
    meadow = scatter(0, 1050, 720, 430, 92, seed=3)
    return group(
        place(hot_air_balloon(PINK), 358, 48, 0.62) if not light.lamps_on else "",
        shape("M0 190q120-70 260-10t250 0 210-20v200H0Z", "#bfe5b4"),
        (place(tree("#9fd6a0"), x, y, 0.36) for x, y in ((170, 176), (215, 184), (520, 196), (560, 184))),
        shape("M0 250q150-80 330-20t390-30v200H0Z", "#b0de88"),
        gradient(0, 288, 720, 1192, "#9bd674", "#9bd674", "#8fce69"),
        shape("M345 288q-10 40-110 200h300q-130-140-150-200Z", "#f3e3bf"),
        place(fence(330), 0, 294), place(fence(330), 400, 294),
        place(tree(fruit=RED), 44, 312, 1.02), place(tree("#f7aec2", "#ffe3ea"), 682, 310, 1.04),
        place(street_lamp(light), 592, 322, 1.15), place(_bench(), 224, 336, 0.9),
        place(bush(bloom=WHITE), 116, 330, 0.72), place(bush(bloom=BLOSSOM), 512, 330, 0.7),
        (place(tulip(colour), x, 334, 0.75)
         for x, colour in ((12, YELLOW), (36, PINK), (640, RED), (664, YELLOW), (708, WHITE))),
        (place(flower(BLOSSOM if x % 2 else WHITE), x, y, 0.8) for x, y in scatter(0, 345, 720, 70, 100)),
        shape("M0 1200q180-60 360-10t360-20v320H0Z", "#86c662"),
        (place(tuft("#6fb557") if i % 2 else flower(BLOSSOM if i % 3 else WHITE), x, y)
         for i, (x, y) in enumerate(meadow)),
        place(_pond(), 400, 1324), place(bush(bloom=BLOSSOM), 30, 1290, 1.1), place(mushroom(), 122, 1270),
        place(mushroom(), 150, 1280, 0.7), place(bush(bloom=WHITE), 704, 1280),
        (place(tulip((RED, YELLOW, PINK)[i % 3]), x, 1470 - i % 2 * 14) for i, x in enumerate(spread(20, 160, 5))),
        place(bush(), 660, 1490, 1.4), place(butterfly(YELLOW), 206, 1226, turn=-20),
        (light.firefly(x, y) for x, y in scatter(0, 170, 720, 150, 110) + scatter(0, 1190, 720, 280, 130)))


def board():
    return framed(WOOD, chequer("#f3e3bf", "#ead6aa"),
                  group(dashed(FRAME_LINE, "#e0aa73", 4, 70, 38), studs("#8f5c34")))


def _log(length, bark, growth):
    grain = darker(bark, 0.2)
    lines = (line(f"M{x:g} {32 + i % 2 * 8}q14-7 28 0t26 0M{x + 16:g} {68 - i % 2 * 5}h30", grain)
             for i, x in enumerate(range(20, int(length) - 100, 96)))
    knot = place(line(box(-13, -8, 26, 16, 8), grain, 3.5) + circle(0, 0, 2.5, grain), length - 92, 54)
    end = group(ellipse(0, 0, 29, 50, "#fde4b4", outline=True),
                line("M0-32a17 32 0 1 0 .1 0M0-15a7 15 0 1 0 .1 0", "#e2b273", 3.5))
    return group(solid(f"M28 0H{length - 29:g}v{THICK}H28a28 50 0 0 1 0-{THICK}Z", bark, lines, knot,
                       shine(30, 11, length * 0.33)),
                 place(end, length - 29, 50), growth)


def _hedge(length, colour, bloom):
    """The outline is a run of leafy bumps."""
    bumps = round(length / 40)
    step = (length - 20) / bumps
    outline = ("M8 10" + "q14-17 28-4q14-11 28 0q14-13 28 4" + f"q15 {step / 2:g} 0 {step:g}" * bumps
               + "q-14 17-28 4q-14 11-28 0q-14 13-28-4" + f"q-15 {-step / 2:g} 0 {-step:g}" * bumps + "Z")
    rows = list(enumerate(spread(36, length - 48, bumps - 1)))
    return solid(outline, colour,
                 (circle(36 + i % 2 * 28, y - 2, 23, lighter(colour, 0.14)) for i, y in rows),
                 (line(f"M{62 - i % 2 * 42} {y + 6:g}q8 10 16 0", darker(colour, 0.25)) for i, y in rows),
                 (place(bloom(i), 34 + i % 2 * 32, y) for i, y in rows), lip=13, side=darker(colour, 0.3))


def short_across(length):
    sprout = inked("M0 0q-18 0-20-16 18-2 20 16 2-20 22-18Q20 0 0 0Z", GREEN)
    return _log(length, "#f0b873", place(sprout, 112, 28))


def long_across(length):
    toadstool = inked(box(-6, -14, 12, 15, 5), "#fff1dc") + line("M-19-13q1-21 19-21t19 21q-19 5-38 0Z",
                                                                 width=6) + mushroom()
    return _log(length, "#dc9c5e", place(toadstool, 196, 42, 0.95))


def short_down(length):
    return _hedge(length, "#7fc772", lambda i: flower(WHITE if i % 2 else "#fbd0da"))


def long_down(length):
    berries = group(place(leaf("#a5dd8c"), turn=-50, scale=0.7),
                    (circle(x, y, 6, "#f2706a") + circle(x - 2, y - 2, 1.7, WHITE)
                     for x, y in ((-7, 0), (5, 3), (-3, 10))))
    return _hedge(length, "#5cb072", lambda i: flower() if i % 3 == 1 else berries)


def fixed():
    stump = group(inked("M-24-14v22q0 10-8 15 10 3 18 0 12 12 24 1 10 3 22-1-8-5-8-15v-22Z", "#b57c4a", 4),
                  line("M-13 6v9M2 9v12M14 5v9", "#8f5c34", 3), ellipse(0, -14, 24, 14, "#fde4b4", outline=True),
                  ellipse(0, -14, 14, 7, "#e2b273"), ellipse(0, -14, 9, 4, "#fde4b4"))
    return bolted("#7d828c", stump)


def _lavender(colour=PURPLE, height=46):
    buds = (ellipse(side * 2.5, -height + 6 + i * 5, 3.6, 4.4, lighter(colour, 0.1 * (i % 2)))
            for i in range(5) for side in (-1, 1))
    return group(line(f"M0 0v{-height + 10}", "#6f9c5a", 3), buds)


def _buddleia(colour=PURPLE):
    """The butterfly bush: leaves, and long cones of bloom that arch outwards."""
    cone = group(circle(0, -4 - i * 7, 8 - i * 1.2, lighter(colour, 0.25) if i % 2 else colour) for i in range(6))
    cones = (place(cone, x, y, 1, turn)
             for x, y, turn in ((-40, -36, -35), (-14, -58, -12), (14, -56, 14), (40, -34, 38), (0, -36, 0)))
    return group(bush("#5fae5e"), cones)


def _signpost():
    board = group(shape("M-36-14h60l12 14-12 14h-60Z", "#e3aa6c"), place(butterfly(ORANGE), -6, 2, 0.8))
    return group(ground_shadow(50), rect(-4, -86, 8, 86, "#a9744a", 3), place(board, 0, -66),
                 place(butterfly(YELLOW), 40, -98, 0.6, 18))


def _arbour():
    """A wooden arch over the trail, grown over with roses."""
    roses = (place(flower(colour, "#fbe3a0"), x, y, 0.9) for (x, y), colour in
             zip(((-56, -90), (-50, -130), (-30, -160), (0, -170), (30, -160), (52, -128), (58, -86), (-58, -50),
                  (56, -44)), (PINK, RED, PINK, WHITE, PINK, RED, PINK, WHITE, RED)))
    leaves = (place(leaf("#5fae5e" if i % 2 else LEAF_DARK), x, y, 0.9, turn)
              for i, (x, y, turn) in enumerate(((-60, -70, -120), (-54, -112, -60), (-40, -150, -150), (-14, -172, -30),
                                                (18, -170, -150), (44, -148, -30), (58, -108, -120), (60, -64, -60))))
    return group(line("M-56 0v-112a56 56 0 0 1 112 0V0", "#dfa266", 10), leaves, roses)



def trail(light):
    """Butterfly Trail, in high summer: a path that climbs through wild flowers, and more butterflies than flowers."""
    meadow = scatter(0, 1060, 720, 420, 76, seed=12)
    wings = (YELLOW, ORANGE, "#5fb7e8", PINK, WHITE, "#9b86d8")
    flyers = ((120, 140, 1.1), (250, 60, 0.8), (470, 150, 1), (560, 40, 0.7), (680, 120, 0.9), (40, -30, 0.8),
              (330, -90, 0.7), (620, -150, 0.8), (200, 230, 0.7), (420, 250, 0.8))
    trail = "M322 200q-16 40 16 66t-30 88h90q58-44 2-90t-46-64Z"
    return group(
        shape("M0 170q140-60 300-14t420-20v200H0Z", "#a8dc9c"),
        (place(tree("#7cc67a"), x, y, 0.34) for x, y in ((90, 168), (130, 174), (560, 178), (610, 170), (650, 182))),
        shape("M0 236q200-70 370-24t350-10v200H0Z", "#92d16e"),
        gradient(0, 276, 720, 1204, "#88ca62", "#88ca62", "#7dc25a"),
        shape(trail, "#f0d9a8"), line("M318 262q12 16-2 40M382 250q-14 18 6 44", "#e6c58e", 4),
        (place(_lavender(), x, y, 0.8)
         for x, y in scatter(0, 250, 240, 80, 26, seed=2) + scatter(470, 250, 250, 80, 26)),
        (place(flower(colour), x, y, 0.7) for (x, y), colour in
         zip(scatter(0, 280, 720, 60, 60, seed=7), (WHITE, RED, YELLOW, WHITE, PINK, "#5fb7e8") * 4)),
        place(tree(LEAF_DARK), 40, 318, 1.04), place(tree("#6fbd6b"), 684, 314, 1.1),
        place(_arbour(), 352, 316, 0.78), place(_signpost(), 240, 336, 0.9),
        place(_buddleia(), 136, 334, 0.8), place(_buddleia("#c28ad8"), 556, 334, 0.8),
        place(_buddleia(), 622, 340, 0.6), place(street_lamp(light), 468, 330, 0.9),
        (place(butterfly(wings[i % 6]), x, y, size * 1.5, (i * 23) % 50 - 25) for i, (x, y, size) in enumerate(flyers)),
        shape("M0 1196q180-50 360-6t360-22v320H0Z", "#7cbd58"),
        shape("M250 1480q30-120 110-180t40-110h70q40 70-30 120t-80 170Z", "#f0d9a8"),
        (place(_lavender() if i % 3 == 0 else tuft("#5f9f48") if i % 3 == 1 else
               flower((WHITE, YELLOW, PINK, RED)[i % 4]), x, y) for i, (x, y) in enumerate(meadow)
         if not 260 < x < 480 or y < 1180),
        place(_buddleia(), 60, 1300, 1.2), place(_buddleia("#c28ad8"), 680, 1296, 1.1),
        (place(_lavender(), x, 1470 - i % 2 * 12, 1.3) for i, x in enumerate(spread(500, 700, 7))),
        place(bush(bloom=YELLOW), 90, 1480, 1.3), place(_signpost(), 540, 1360),
        (place(butterfly(wings[i % 6]), x, y, 1.1, (i * 31) % 60 - 30)
         for i, (x, y) in enumerate(((150, 1210), (420, 1250), (620, 1200), (300, 1400), (560, 1440), (40, 1420)))))


def _catnip(height=44):
    """Catnip: a soft mound of grey-green leaves, toothed and in pairs, with short white spikes of bloom."""
    leaves = (place(shape("M0 0q8-16 22-8 4 10-22 8Z", colour), x, y, size, turn)
              for x, y, size, turn, colour in ((-4, -6, 1.1, 200, "#8fb48a"), (4, -6, 1.1, -20, "#8fb48a"),
                                               (-3, -18, 0.9, 215, "#a6c79c"), (3, -18, 0.9, -35, "#a6c79c"),
                                               (-2, -28, 0.7, 230, "#b8d4ac"), (2, -28, 0.7, -50, "#b8d4ac")))
    spike = (circle(side * 2.6, -height + 10 + i * 4.5, 3.2, ("#fbf8fc", "#e8dcf4", "#fbf8fc")[i % 3])
             for i in range(4) for side in (-1, 1))
    return group(line(f"M0 0v{-height + 12}", "#7f9f7a", 3), leaves, spike,
                 (circle(x, -height + 14 + i * 6, 1.3, "#b28ad8") for i, x in enumerate((-2, 2, -1))))


def _haybale():
    return group(ground_shadow(90), rect(-42, -52, 84, 52, "#f2cf7a", 18),
                 line("M-30-40q30-8 60 0M-34-24q34-8 68 0M-30-10q30-6 60 0", "#d9ad55", 3),
                 circle(40, -26, 20, "#e8bd62"), line("M40-26m-10 0a10 10 0 1 0 20 0a10 10 0 1 0-20 0", "#d9ad55", 3))


def _sleeping_cat(coat="#f0a860", stripe="#d9844a"):
    """Curled up, seen from the side, drawn like the scenery without an outline."""
    return group(ground_shadow(90), shape("M-40 0q-6-40 34-44 40-2 46 30 2 14-10 14Z", coat),
                 shape("M14-36l4-20 12 14ZM32-38l8-16 4 20Z", coat),
                 circle(30, -22, 17, coat), line("M22-22q4 3 8 0M34-22q4 3 8 0", INK_SOFT, 2.5),
                 line("M-20-40q4 12 0 22M-6-44q4 14 0 26", stripe, 4),
                 shape("M-40 0q-12-8 0-16 10 0 30 6-10 10-30 10Z", stripe))


def _rolling_cat(coat="#a0a4b0", stripe="#7f838f", belly="#f6f1ea"):
    """On its back in the catnip, paws in the air and eyes shut with the bliss of it."""
    legs = ((-24, -12), (-8, -4), (16, 4), (32, 12))
    return group(ground_shadow(130), line("M40-14q30 2 26-24", coat, 10),
                 ellipse(2, -20, 46, 21, coat), ellipse(4, -27, 30, 10, belly),
                 (line(f"M{x} -30l{dx} -17", coat, 10) + circle(x + dx, -48, 6.5, belly) for x, dx in legs),
                 line("M-20-8q4-8 0-14M-2-4q4-8 0-14M16-4q-4-8 0-14", stripe, 4),
                 shape("M-70-18l-12 6 12 10ZM-62 2l-4 14 14-8Z", coat), circle(-50, -14, 19, coat),
                 line("M-60-20q4-4 8 0M-48-24q4-4 8 0", INK_SOFT, 2.5), line("M-54-6q2 3 5 0", INK_SOFT, 2.5))


def _rails(width, wood="#b98554"):
    """A split-rail fence, grey with weather; runs to the right of (0, 0)."""
    posts = (rect(x - 5, -50, 10, 52, darker(wood, 0.12), 3) for x in spread(4, width - 4, round(width / 70) + 1))
    return group((line(f"M0 {y}l{width / 2:g} {dy}L{width:g} {y}", wood, 7) for y, dy in ((-40, 4), (-20, -3))),
                 posts)


def meadow(light):
    """Catnip Meadow, at the turn of summer: catnip in flower wherever you look, and the cats of the farm rolling in
    it."""
    field = scatter(0, 1060, 720, 420, 72, seed=21)
    return group(
        shape("M0 180q160-60 320-16t400-24v200H0Z", "#cfd49a"),
        (place(tree(colour), x, y, 0.34) for x, y, colour in ((110, 172, "#e3b95a"), (150, 180, "#a9cf7a"),
                                                               (540, 178, "#d9a04a"), (590, 170, "#a9cf7a"))),
        shape("M0 240q180-60 360-20t360-14v200H0Z", "#bccb7c"),
        gradient(0, 280, 720, 1200, "#b0c470", "#aac06a", "#9fb862"),
        (place(_catnip(), x, y, 0.7) for x, y in scatter(0, 236, 720, 110, 30, seed=5)),
        place(_haybale(), 500, 270, 0.5), place(_haybale(), 560, 264, 0.4),
        place(tree("#e9a84a", fruit="#d9634a"), 50, 316, 1.04), place(tree("#a7cc6c"), 680, 312, 1.06),
        place(_rails(200), -10, 304), place(_rails(200), 530, 304),
        (place(_catnip(), x, y, 1.1) for x, y in scatter(0, 300, 720, 50, 48, seed=6) if not 60 < x < 230),
        # Above the board's frame, and clear of the buttons over it.
        place(_rolling_cat(), 150, 310, 0.9), place(_sleeping_cat(), 548, 312, 0.8),
        shape("M0 1200q180-50 360-10t360-20v320H0Z", "#a2b866"),
        (place(_catnip(54), x, y, 1.2 + (y - 1060) / 900) for x, y in field if not (60 < x < 340 and y < 1290)),
        # Below the board, where the buttons leave room even on the shortest screens.
        place(_rolling_cat("#f0a860", "#d9844a"), 250, 1272, 1.05),
        place(_haybale(), 620, 1310, 1.2), place(_sleeping_cat("#a0a4b0", "#7f838f"), 170, 1398, 1.2),
        place(tree("#e3b95a"), 10, 1500, 1.2))


HEDGE = "#36895c"
FROST_RIM = "#fbfdff"
FROSTED = mix(HEDGE, FROST_RIM, 0.55)

# The maze is laid out on the ground in cells, from its far side high up to its near side behind the board, and runs
# on past both edges of the screen. It is seen from above the middle of the screen, so a hedge leans out a little from
# there and shows the side that faces the middle.
MAZE_LEFT, MAZE_FAR, MAZE_CELL, MAZE_ROW = -60, 88, 60, 44
MAZE_COLUMNS, MAZE_ROWS = 14, 6
HEDGE_HEIGHT, HEDGE_LEAN = 24, 0.0015
# The heart, two cells across and three deep (columns, then rows from the far side): at the near right, where no
# button covers it on any screen.
HEART = ((9, 10), (3, 4, 5))


def _lifted(x, y, height):
    return x + (x - 360) * HEDGE_LEAN * height, y - height


def _polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def _hedge_box(left, far, right, near):
    """A clipped hedge standing on a rectangle of the ground: its face, the side towards the middle, and a top white
    with frost."""
    def up(x, y):
        return _lifted(x, y, HEDGE_HEIGHT)

    edge = right if right < 360 else left if left > 360 else None
    side = "" if edge is None else shape(_polygon(((edge, far), (edge, near), up(edge, near), up(edge, far))),
                                         darker(HEDGE, 0.16))
    face = shape(_polygon(((left, near), (right, near), up(right, near), up(left, near))), HEDGE)
    top = (up(left, far), up(right, far), up(right, near), up(left, near))
    rim = f"M{top[3][0]:.1f} {top[3][1]:.1f}L{top[2][0]:.1f} {top[2][1]:.1f}"
    return group(side, face, shape(_polygon(top), FROSTED), line(rim, FROST_RIM, 3))


def _maze_walls(seed=16):
    """The hedges of a maze with one way between any two of its cells, as rectangles of the ground, far ones first."""
    chance = random.Random(seed)
    heart = {(column, row) for column in HEART[0] for row in HEART[1]}
    cells = [(column, row) for column in range(MAZE_COLUMNS) for row in range(MAZE_ROWS)]
    # Each wall is named by the two cells that it parts; an opening joins them.
    openings = {frozenset((a, b)) for a in heart for b in heart if a < b and abs(a[0] - b[0]) + abs(a[1] - b[1]) == 1}
    seen, trail = set(heart), [min(heart)]
    while trail:
        column, row = trail[-1]
        ahead = [(column + dx, row + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
                 if (column + dx, row + dy) in cells and (column + dx, row + dy) not in seen]
        if not ahead:
            trail.pop()
            continue
        step = chance.choice(ahead)
        openings.add(frozenset((trail[-1], step)))
        seen.add(step)
        trail.append(step)

    def x(column):
        return MAZE_LEFT + column * MAZE_CELL

    def y(row):
        return MAZE_FAR + row * MAZE_ROW

    across, down = 5, 7  # half the thickness of a hedge that runs across, and of one that runs away from the viewer
    walls = []
    # Across: the far and near sides, and between each row and the next, joined into runs.
    for row in range(MAZE_ROWS + 1):
        run = None
        for column in range(MAZE_COLUMNS + 1):
            closed = column < MAZE_COLUMNS and (row in (0, MAZE_ROWS) or
                                                frozenset(((column, row - 1), (column, row))) not in openings)
            if closed and run is None:
                run = column
            elif not closed and run is not None:
                walls.append((x(run) - down, y(row) - across, x(column) + down, y(row) + across))
                run = None
    # Away from the viewer, between each column and the next.
    for column in range(1, MAZE_COLUMNS):
        run = None
        for row in range(MAZE_ROWS + 1):
            closed = row < MAZE_ROWS and frozenset(((column - 1, row), (column, row))) not in openings
            if closed and run is None:
                run = row
            elif not closed and run is not None:
                walls.append((x(column) - down, y(run) - across, x(column) + down, y(row) + across))
                run = None
    # Far ones first; of two that end level, the one across, whose face is the nearer.
    return sorted(walls, key=lambda wall: (wall[3], wall[2] - wall[0] > 2 * down))


def _maze(standing=()):
    """The maze with the cat at its heart, and whatever else `standing` sets on its paths, as (x, y, drawing) with
    (x, y) on the ground; each is drawn in front of the hedges farther off and behind the nearer ones."""
    heart_x = MAZE_LEFT + (HEART[0][0] + 1) * MAZE_CELL
    heart_y = MAZE_FAR + (HEART[1][-1] + 0.2) * MAZE_ROW
    cat = group(ellipse(heart_x, heart_y - 4, 48, 12, "#f8f3e8"), place(_topiary_cat(HEDGE), heart_x, heart_y, 0.4))
    walls, parts = _maze_walls(), [rect(-20, MAZE_FAR - 20, 760, MAZE_ROWS * MAZE_ROW + 40, "#efe5cf")]
    for _, y, drawing in sorted([(heart_x, heart_y, cat), *standing], key=lambda thing: thing[1]):
        # The walls are sorted by their near sides, so those behind this are the next few.
        while walls and walls[0][3] <= y:
            parts.append(_hedge_box(*walls.pop(0)))
        parts.append(drawing)
    return group(parts, (_hedge_box(*wall) for wall in walls))


def _upright(x, y, drawing, scale):
    """Something standing on (x, y) of the maze's ground, leaning out from the middle as its hedges do."""
    lean = -(x - 360) * HEDGE_LEAN
    return x, y, place(f'<g transform="matrix(1 0 {lean:g} 1 0 0)">{place(drawing, scale=scale)}</g>', x, y)


def _topiary_cat(colour):
    """A sitting cat clipped out of yew and planted in its pot, with frost on its head, ears and tail."""
    light = lighter(colour, 0.15)
    return group(ground_shadow(80), circle(0, -62, 40, colour), line("M30-34q40-4 36-58", colour, 20),
                 circle(66, -96, 14, colour), circle(0, -118, 26, colour),
                 shape("M-22-128l-2-30 18 14ZM22-128l2-30-18 14Z", colour),
                 circle(-10, -76, 10, light), circle(-8, -126, 8, light), circle(62, -100, 6, light),
                 shape("M-24-136l0-22 12 10ZM24-136l0-22-12 10Z", FROST_RIM),
                 shape("M-22-128q22-20 44 0q-22-10-44 0Z", FROST_RIM),
                 shape("M-34-88q34-26 68 0q-34-14-68 0Z", FROST_RIM),
                 shape("M54-104q12-14 24 0q-12-6-24 0Z", FROST_RIM),
                 shape("M-24-24h48l-5 24h-38Z", "#d98a66"), rect(-29, -30, 58, 10, "#c4774f", 4))


def _near_hedge(x, y, width, height=48, depth=34):
    """A hedge close by, seen a little from above: its face, and its top white with frost."""
    bumps = round(width / 40)
    return group(rect(x, y - height - depth, width, depth + 10, FROSTED, 12),
                 (circle(x + (i + 0.5) * width / bumps, y - height - depth + 8, width / bumps * 0.42, FROSTED)
                  for i in range(bumps)),
                 (ellipse(x + (i + 0.5) * width / bumps, y - height - depth, width / bumps * 0.26, 5, FROST_RIM)
                  for i in range(bumps)),
                 rect(x, y - height, width, height, HEDGE, 8),
                 (circle(x + (i + 0.5 + i % 2 * 0.3) * width / bumps, y - height * 0.45, 9, lighter(HEDGE, 0.1))
                  for i in range(bumps)),
                 line(f"M{x + 8} {y - height}h{width - 16}", FROST_RIM, 6))


def _near_hedge_down(x, y, length, width=40, side=1):
    """A hedge close by that runs away from the viewer: its frosted top, and the face it turns to the path on `side`."""
    face = rect(x + width - 4 if side > 0 else x - 12, y - length, 16, length, darker(HEDGE, 0.16), 6)
    return group(face, rect(x, y - length, width, length, FROSTED, 12),
                 line(f"M{x + (width - 4 if side > 0 else 4)} {y - length + 10}v{length - 20}", FROST_RIM, 6))


def _entrance():
    """An arch of yew over the way in, on (0, 0) at the middle of the opening."""
    arch = "M-62 0V-66a62 62 0 0 1 124 0V0"
    return group(line(arch, darker(HEDGE, 0.12), 34), line(arch, HEDGE, 26),
                 line("M-62-66a62 62 0 0 1 124 0", FROST_RIM, 6, opacity=0.95),
                 (circle(x, y, 5, FROST_RIM) for x, y in ((-62, -70), (0, -128), (62, -70))))


def maze(light):
    """Hedge Maze, on the first frosty evening: yew clipped into a maze with a cat at its heart, frost on every top,
    and the lamps lit. On the stage screen the lamps stand behind the board, their heads showing beside the
    buttons."""
    return _frosty_maze(_maze(), place(street_lamp(light), 124, 334, 1), place(street_lamp(light), 612, 334, 1))


def maze_card(light):
    """Hedge Maze on the level list's card, which shows the whole maze: the lamps stand on two of its paths, some four
    times as tall as the hedges."""
    lamps = (_upright(x, y, street_lamp(light), 0.58) for x, y in ((270, 242), (450, 286)))
    return _frosty_maze(_maze(lamps))


def _frosty_maze(*middle):
    """Hedge Maze around `middle`: the far hills and the lawn behind, and the near hedges and the way in below."""
    return group(
        shape("M0 70q160-40 340-10t380-16v200H0Z", "#8fae9e"),
        (place(tree("#d0a05a"), x, y, size) for x, y, size in ((112, 80, 0.3), (150, 74, 0.22), (612, 80, 0.32))),
        gradient(0, 70, 720, 1410, "#a3c29a", "#9cbd92", "#8fb286"),
        middle,
        # Below the board the maze goes on around the player, and the way into it is here: a taller screen shows the
        # whole arch under the buttons, and the shortest its crown. The second cat shows on a taller screen only.
        shape("M326 1300h64l24 180H302Z", "#efe5cf"),
        _near_hedge_down(272, 1490, 170, side=1), _near_hedge_down(404, 1490, 170, side=-1),
        _near_hedge(-20, 1322, 332), _near_hedge(404, 1322, 156), _near_hedge_down(680, 1490, 150, side=-1),
        place(_entrance(), 358, 1324, 0.66), place(_bench(), 130, 1414),
        place(f'<g transform="scale(-1 1)">{_topiary_cat(HEDGE)}</g>', 628, 1410, 0.78))
