"""The park: logs and hedges on a sandy lawn."""

from places.drawing import box, dashed, gradient, group, inked, scatter, spread
from places.pieces import FRAME_LINE, THICK, bolted, chequer, framed, shine, solid, studs
from places.props import (BLOSSOM, IRON, bush, butterfly, fence, flower, ground_shadow, hot_air_balloon, leaf, mushroom,
                          ripple, street_lamp, tree, tuft, tulip)
from svg import (GREEN, ORANGE, PINK, RED, WHITE, WOOD, YELLOW, circle, darker, ellipse, lighter, line, place, rect,
                 shape)

EXIT_COLOUR = GREEN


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
