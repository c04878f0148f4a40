"""The café: loaves across and cakes down, on a gingham cloth."""

from places.drawing import arch, box, clipped, cord, dashed, disc, glow, group, inked, scatter, spread
from places.light import LAMPLIGHT
from places.pieces import CELL, FRAME_LINE, GRID_LEFT, GRID_SIDE, GRID_TOP, THICK, bolted, cells, framed, shine, solid
from places.props import IRON, LEAF, awning, ground_shadow, leaf, paw, tree, tulip
from svg import (BLUE, CREAM, INK, PINK, RED, WHITE, WOOD, YELLOW, circle, darker, ellipse, lighter, line, place, rect,
                 shape)

# A deep berry red, like the strawberries on the cakes in shade: the pale pink was lost on the mint cloth, even as
# the chevrons fade in their pulse.
EXIT_COLOUR = "#a02a46"

TEAL = "#6fbfb0"
COCOA = "#8a5a3e"
CHINA = "#fffdf7"
WINDOWS = (arch(-26, 96, 150, 176), arch(596, 96, 150, 176))


def _cup(colour):
    return group(line("M-6-42q-6-7 0-14t0-14M8-42q-6-7 0-14", WHITE, 3.5, opacity=0.8),
                 line("M17-26q16 2 8 14l-10 4", colour, 5),
                 shape("M-20-32h40q0 30-20 30t-20-30Z", colour), rect(-26, -4, 52, 5, CHINA, 2.5),
                 place(paw(CHINA), 0, -17, 0.45))


def _teapot(colour):
    return group(line("M-24-38q-24 0-14 20l14 6M24-18q14-4 18-22", colour, 7), ellipse(0, -24, 30, 24, colour),
                 rect(-14, -51, 28, 7, darker(colour, 0.15), 3), circle(0, -54, 5, colour),
                 (circle(x, -24, 4, CHINA) for x in (-15, 0, 15)))


def _jar(colour):
    return group(rect(-16, -42, 32, 42, "#eaf5f5", 8), rect(-13, -30, 26, 27, colour, 6),
                 rect(-13, -48, 26, 8, WOOD, 3), rect(-8, -22, 16, 11, CREAM, 2))


def _gateau():
    return group(rect(-5, -14, 10, 14, CHINA), rect(-20, -4, 40, 5, CHINA, 2), rect(-44, -19, 88, 6, CHINA, 3),
                 rect(-35, -55, 70, 36, "#c98d55", 6),
                 rect(-35, -35, 70, 6, CHINA),
                 shape("M-36-46q0-12 10-12h52q10 0 10 12" + "q-9 12-18 0" * 4 + "Z", PINK),
                 (circle(x, -62, 6, RED) for x in (-20, 0, 20)))


def _pendant(light, drop):
    return group(line(f"M0-200V{drop}", COCOA, 3), light.halo(0, drop + 44, 150),
                 circle(0, drop + 34, 12, light.window("#fff3c4")),
                 shape(f"M-36 {drop + 34}q2-34 36-34t36 34Z", "#f2a65a"), rect(-39, drop + 30, 78, 7, "#ffc987", 3))


def _pot_plant():
    leaves = (place(leaf(LEAF if i % 2 else "#55a257"), 0, -30, 2, turn) for i, turn in enumerate(spread(-165, -15, 6)))
    return group(leaves, shape("M-20-32h40L15 0h-30Z", "#d98a66"), rect(-23, -36, 46, 9, "#e9a380", 4))


def _shelf(*things, spots=None):
    """A wall shelf; what stands on it is spread evenly along it unless `spots` says where."""
    spots = spots or spread(-130, 130, len(things))
    return group((place(thing, x) for thing, x in zip(things, spots)),
                 line("M-130 8v14M130 8v14", COCOA, 6), rect(-170, 0, 340, 10, WOOD, 4))


def _table(light, laid=None):
    """A café table and its two chairs; `laid` is what stands on the cloth, a cup and a teapot unless it says."""
    chairs = (line(f"M{side * 124} 0v-104q0-14 {side * 10}-14M{side * 124}-48h{-side * 44}V0", IRON, 6)
              + rect(side * 100 - 28, -58, 56, 11, PINK, 5)
              for side in (-1, 1))
    return group(ground_shadow(300), chairs, line("M0-80v66M-26 0q26-26 52 0", IRON, 7), light.halo(0, -120, 150),
                 shape("M-72-74q0-20 14-20h116q14 0 14 20" + "q-12 16-24 0" * 6 + "Z", CHINA),
                 laid if laid is not None else group(place(_cup(BLUE), -36, -94, 0.75),
                                                     place(_teapot(YELLOW), 28, -94, 0.8)))


def _walls(paper, stripe, awning_colour):
    """Striped paper, the two arched windows with whatever is outside showing through, and the awning over it all."""
    wallpaper = group(rect(0, -200, 720, 520, paper), (rect(x, -200, 30, 520, stripe) for x in range(15, 720, 60)))
    return group(clipped(box(-50, -200, 820, 600) + group(WINDOWS), wallpaper),
                 (line(window, CHINA, 9) for window in WINDOWS),
                 line("M49 98v172M671 98v172M0 190h122M598 190h122", CHINA, 5),
                 place(awning(720, awning_colour, 16), 0, -198))


def _floor(ground, tile, counter):
    """The tiled floor, and the counter that runs across the room in front of the shelves."""
    tiles = (shape(f"M{x} {y}l45 30-45 30-45-30Z", tile) for y in range(310, 1480, 60) for x in range(0, 810, 90))
    return group(rect(0, 310, 720, 1170, ground), tiles,
                 rect(0, 272, 720, 74, counter),
                 (rect(x, 290, 66, 44, darker(counter, 0.1), 6) for x in range(7, 720, 80)),
                 rect(0, 268, 720, 13, WOOD))


def _milk_jug():
    """A glass jug of milk with a handle and a lip to pour from."""
    glass, milk = "rgb(188,218,236)", "rgb(255,252,244)"
    return group(line("M13-40q16 0 16 16t-16 14", glass, 6),
                 shape("M-15 0H15Q21-20 14-42L16-50H-12L-24-56Q-14-46-14-42-21-20-15 0Z", glass),
                 shape("M-11-4H11Q16-20 10-38H-10Q-16-20-11-4Z", milk),
                 ellipse(0, -38, 10, 3, "rgb(255,255,255)"), line("M-7-32q-4 12-1 24", "rgb(255,255,255)", 3))


def _basket_of_buns():
    """A shallow wicker basket heaped with buns, the corners of a cloth folded out over its rim."""
    def bun(crust):
        return group(ellipse(0, 0, 15, 11, crust), ellipse(-4, -5, 7, 3.5, lighter(crust, 0.3)),
                     circle(5, -1, 1.8, COCOA), circle(-2, 3, 1.6, COCOA))

    wicker = "#b97a44"
    weave = line("M-25-5h50" + "".join(f"M{x}-9v8" for x in (-18, -9, 0, 9, 18)), darker(wicker, 0.18), 2.5)
    return group(place(bun("#d8914c"), 0, -23), place(bun("#eaa860"), -15, -17), place(bun("#eaa860"), 15, -17),
                 shape("M-30-10h60l-5 10h-50Z", wicker), weave, rect(-32, -14, 64, 6, "#d09258", 3),
                 shape("M-31-14h14l-10 10Z", "#f9aec0"), shape("M31-14h-14l10 10Z", "#f9aec0"))


def _rug(colour):
    return group(ellipse(360, 1350, 290, 112, colour), ellipse(360, 1350, 262, 96, lighter(colour, 0.3)),
                 ellipse(360, 1350, 226, 78, colour))


def scenery(light):
    return group(
        _walls("#fde8cc", "#fbdcbb", TEAL),
        place(_shelf(_pot_plant(), _jar(RED), _jar(YELLOW), _teapot(PINK), _cup(TEAL)), 360, -34),
        # The milk and the buns stand in the middle of the lower shelf, which every screen shows between the plates
        # of the top bar and the title plate.
        place(_shelf(_jar("#9b86d8"), _basket_of_buns(), place(_milk_jug(), scale=1.15), _cup(YELLOW), _jar(COCOA),
                     spots=(-130, -60, 0, 65, 130)), 360, 132),
        (place(_pendant(light, drop), x) for x, drop in ((60, -90), (660, -90), (156, 70), (564, 70))),
        _floor("#f8dfbd", "#f0c8a2", TEAL),
        place(_gateau(), 360, 268, 1.25), place(_cup(BLUE), 250, 268), place(_teapot("#f2a65a"), 474, 268),
        (place(tulip(colour), x, 254, 0.8, turn)
         for x, colour, turn in ((664, PINK, -16), (672, YELLOW, 0), (680, RED, 16))),
        rect(658, 240, 28, 29, BLUE, 9), place(_pot_plant(), 50, 268, 0.8), _rug(TEAL),
        place(_table(light), 360, 1380, 1.05), place(_pot_plant(), 40, 1300, 1.4), place(_pot_plant(), 684, 1300, 1.4))


def board():
    cloth = group(rect(0, GRID_TOP, 720, GRID_SIDE, "#f4fbf8"),
                  (rect(GRID_LEFT + i * CELL, GRID_TOP, CELL, GRID_SIDE, TEAL, opacity=0.2)
                   + rect(0, GRID_TOP + i * CELL, 720, CELL, TEAL, opacity=0.2) for i in (1, 3, 5)),
                  (dashed(box(x + 12, y + 12, CELL - 24, CELL - 24, 8), "#f4fbf8", 2.5, 6, 8) for x, y, odd in cells()
                   if odd))
    return framed("#9a6648", cloth, dashed(FRAME_LINE, CREAM, 6, 0.1, 19))


def _loaf(outline, crust, length, cuts, topping):
    slashes = (place(shape("M0-27Q17 0 0 27-13 0 0-27Z", "#ffeec2") + line("M0-27Q-13 0 0 27", darker(crust, 0.25), 3),
                     x, 44, turn=30) for x in cuts)
    return solid(outline, crust, rect(18, 10, length - 36, 48, lighter(crust, 0.16), 24), slashes, topping,
                 shine(44, 11, length * 0.2), lip=13)


def short_across(length):
    seeds = (place(ellipse(0, 0, 3.6, 1.8, CREAM), x, y, turn=x * 13) for x, y in scatter(16, 20, length - 32, 58, 24))
    return _loaf(box(0, 0, length, THICK, 40), "#cf8a4c", length, spread(58, length - 58, 3), seeds)


def long_across(length):
    outline = f"M0 52Q0 2 80 2H{length - 80:g}q80 0 80 50 0 46-80 46H80Q0 98 0 52Z"
    return _loaf(outline, "#f2b55c", length, spread(62, length - 62, 5), "")


def _cake(length, icing, sponge, topping):
    """Seen from above, with its layers showing at the near end."""
    top = length - 52
    drips = f"M16 0h68q16 0 16 16V{top:g}" + "q-10 18-20 2-10 14-20-2" * 2 + "q-10 18-20 0V16Q0 0 16 0Z"
    piping = (circle(x, y, 6, CHINA) for x in (12, 88) for y in spread(16, top - 10, round(top / 13)))
    return group(solid(box(0, 0, THICK, length, 16), sponge, rect(0, length - 31, THICK, 9, CHINA), lip=9),
                 inked(drips, icing, 3.5), piping,
                 line(box(0, 0, THICK, length, 16)), shine(28, 10, 30),
                 (place(topping(i), 50, y) for i, y in enumerate(spread(42, top - 28, round(top / 58)))))


def _strawberry():
    return group(inked("M0 17C-22 2-17-14 0-12 17-14 22 2 0 17Z", RED, 2.5),
                 inked("M0-7l-10-5 6-2 4-6 4 6 6 2Z", "#7cc65a", 2),
                 (circle(x, y, 1.4, CREAM) for x, y in ((-7, -2), (7, -2), (0, 2), (-3, 8), (4, 7))))


def short_down(length):
    return _cake(length, "#f9aec0", "#ffe2a6", lambda i: circle(0, 2, 20, "#fdd5de") + _strawberry())


def long_down(length):
    blueberries = group(place(leaf(), 4, -4, 0.8, -40),
                        (inked(disc(x, y, 8), "#6670c4", 2.5) + circle(x - 2, y - 3, 1.8, WHITE)
                         for x, y in ((-8, -3), (8, 1), (-2, 10))))
    swirl = inked("M-17 8q-4-10 6-13-1-9 11-12 0 6 8 8 5 3 3 6 10 3 6 11-17 12-34 0Z", CHINA,
                  2.5) + line("M-10-4q9 6 20 2", "#dccbe8", 2.5)
    return _cake(length, "#c3aeee", "#a9704c", lambda i: swirl if i % 2 else blueberries)


def fixed():
    coffee = group(inked(disc(0, 0, 31), "#dfe9ee"), cord("M20 2h12", CHINA, 7), inked(disc(0, -1, 23), CHINA),
                   circle(0, -1, 17, "#b07546"),
                   place(paw(CREAM), 0, 0, 0.72), ellipse(0, 26, 12, 1.5, INK, opacity=0.12))
    return bolted("#6f625f", coffee)


def _night_out(light):
    """What shows through the windows at midnight: the moon, and the roofs across the lane with a window still lit."""
    moon = "M-4-26a27 27 0 1 0 30 30A22 22 0 0 1-4-26Z"
    return group(circle(52, 150, 50, "rgb(255,243,196)", opacity=0.12), place(shape(moon, "rgb(255,243,196)"), 52, 150),
                 (circle(x, y, 2, "rgb(255,255,255)", opacity=0.8)
                  for x, y in ((12, 120), (96, 196), (20, 214), (636, 122), (700, 150), (660, 196), (618, 170))),
                 shape("M-60 240l40-26 30 18 40-30 44 30 26-12v100H-60ZM580 236l40-30 40 24 30-20 70 40v70H580Z",
                       "#3a3a6a"),
                 rect(40, 236, 12, 14, light.window("#5a5a8a"), 2), rect(650, 238, 12, 14, light.window("#5a5a8a"), 2))


def _unlit_pendant(drop):
    return group(line(f"M0-200V{drop}", COCOA, 3), circle(0, drop + 34, 12, "#8a8070"),
                 shape(f"M-36 {drop + 34}q2-34 36-34t36 34Z", "#f2a65a"), rect(-39, drop + 30, 78, 7, "#ffc987", 3))


def _glass_of_milk():
    """Written so that the light leaves it as white as milk is."""
    return group(rect(-14, -50, 28, 50, "rgb(214,232,240)", 6), rect(-11, -40, 22, 37, "rgb(255,252,244)", 4),
                 rect(-11, -40, 22, 6, "rgb(255,255,255)", 3), line("M-7-34v24", "rgb(255,255,255)", 3))


def _plate_of_buns():
    bun = ellipse(0, -10, 18, 12, "#e0a05a") + ellipse(-4, -15, 9, 4, "#f4c688") + circle(5, -12, 2, "#8a5a3e")
    return group(ellipse(0, 0, 46, 8, CHINA), ellipse(0, -2, 34, 5, "#ece4d8"), place(bun, -16, -2), place(bun, 16, -2),
                 place(bun, 0, -14), (circle(x, 3, 2, "#e0a05a") for x in (30, 38, 44)))


def _saucer():
    return group(ellipse(0, 0, 40, 12, CHINA), ellipse(0, -2, 28, 7, WHITE), ellipse(4, -3, 10, 2, "#eef6fa"))


def _fish_picture():
    fish = shape("M-20 0q16-16 32-3l10-8v22l-10-8q-16 13-32-3Z", "#f2a65a") + circle(-10, -2, 2.4, INK)
    return group(rect(-32, -26, 64, 52, WOOD, 6), rect(-25, -19, 50, 38, "#9fc8e0", 3), fish)


def _candle(light):
    return group(light.halo(0, -36, 60), rect(-5, -28, 10, 28, CHINA, 3),
                 shape("M0-44q8 8 0 14-8-6 0-14Z", light.window(YELLOW)), ellipse(0, 0, 12, 3, "#d9b45a"))


def _tea_towel():
    """Hung over a rail from (0, 0): white with a blue stripe near each end, and a fringe."""
    return group(line("M-26 0h52", "#d9b45a", 4), rect(-20, -2, 40, 64, CHINA, 3),
                 rect(-20, -2, 40, 9, "#ece4d8", 3),
                 (rect(-20, y, 40, 5, BLUE) for y in (40, 49)),
                 line("M-16 62v5M-8 62v5M0 62v5M8 62v5M16 62v5", CHINA, 2.5))


def _stool():
    """A tall stool standing on (0, 0), with a cushion on its round seat and a ring for the feet."""
    return group(line("M-22 0l8-84M22 0l-8-84M-6 0l2-84M6 0l-2-84", IRON, 5),
                 line("M-18-36h36", IRON, 4),
                 rect(-32, -92, 64, 12, COCOA, 6), ellipse(0, -94, 30, 8, PINK), ellipse(-6, -96, 14, 3, "#fbb7c6"))


def _back_counter(light):
    """The serving counter against the back wall, its front running down behind the counter at the front.

    On the stage screen the title plate stands in front of all but its top, and only the level list's card shows
    the front: drawers and cupboard doors, a tea towel on its rail, a stool drawn up, and the lamp's light on it all.
    What it shows there keeps inside the plate, so the stage screen is as it was."""
    body, recess, lid = "#a06e5a", darker("#a06e5a", 0.12), lighter("#a06e5a", 0.12)
    # Three cupboard doors, each with a drawer over it.
    doors = (group(rect(x, 140, 70, 112, recess, 6),
                   rect(x + 6, 146, 58, 20, lid, 4), rect(x + 26, 154, 18, 4, "#d9b45a", 2),
                   rect(x + 6, 174, 58, 72, lid, 4), line(f"M{x + 12} 180h46", lighter(body, 0.2), 3),
                   line(f"M{x + 12} 240h46", darker(body, 0.2), 3), circle(x + 56, 208, 4, "#d9b45a"))
             for x in (245, 325, 405))
    lit = clipped(box(240, 136, 240, 136, 16), glow(360, 136, 150, LAMPLIGHT, 0.42)) if light.lamps_on else ""
    return group(rect(236, 122, 248, 150, body), doors, lit,
                 place(_tea_towel(), 272, 142), place(_stool(), 430, 268),
                 rect(226, 114, 268, 10, WOOD, 4))


def snack(light):
    """Midnight Snack: the café shut and dark but for one lamp left on over the counter, and a glass of milk and a
    plate of buns set out under it for whoever pads in."""
    moonlight = "rgb(214,222,255)"
    trail = ((180, 1236), (212, 1262), (248, 1240), (282, 1266), (318, 1246))
    supper = group(place(_glass_of_milk(), -30, -94, 0.8), place(_plate_of_buns(), 32, -94, 0.8),
                   place(_candle(light), -4, -94))
    # The lamp, the snack and the clock keep to the strip that the stage screen leaves open above the board: the lamp
    # hangs between the two plates of the top bar, and the clock and the picture stand clear of the buttons.
    return group(
        _night_out(light), _walls("#6a6aa8", "#62629e", "#5a7ab0"),
        place(_shelf(_jar(COCOA), _cup(BLUE), _teapot("#9b86d8"), _jar("#e0a05a")), 360, -34),
        (place(_unlit_pendant(-90), x) for x in (60, 660)),
        place(_clock(12), 176, 132), place(_fish_picture(), 552, 128),
        _floor("#6e6284", "#5e5478", "#a06e5a"),
        light.halo(356, 96, 240), place(_pendant(light, 2), 356), _back_counter(light),
        place(_glass_of_milk(), 344, 116, 1.15), place(_plate_of_buns(), 388, 116),
        (place(paw(WHITE), x, 111, 0.35, 90) for x in (440, 464, 488)),
        place(_pot_plant(), 50, 268, 0.8), place(_pot_plant(), 670, 268, 0.8),
        (shape(f"M{x} 1050l{w} 0l-60 420h{-w}Z", moonlight, opacity=0.1) for x, w in ((40, 130), (560, 130))),
        place(_saucer(), 120, 1252, 1.2), (place(paw(WHITE), x, y, 0.7, 70 - i * 6) for i, (x, y) in enumerate(trail)),
        light.halo(560, 1250, 200), place(_table(light, supper), 560, 1372, 1.05),
        place(_pot_plant(), 40, 1420, 1.4), place(_pot_plant(), 684, 1470, 1.4))


def _cake_stand(*tiers):
    """Plates on a stem, largest at the bottom; each tier is what sits on that plate."""
    parts = [line("M0 0v-130", "#d9b45a", 4), circle(0, -134, 5, "#d9b45a")]
    for i, treats in enumerate(tiers):
        y, half = -10 - i * 44, 56 - i * 14
        spots = spread(-half + 16, half - 16, len(treats)) if len(treats) > 1 else [0]
        parts += [ellipse(0, y, half, 6, CHINA),
                  group(place(treat, x, y - 3, 1.3) for treat, x in zip(treats, spots))]
    return group(ground_shadow(130), parts)


def _sandwich():
    return group(shape("M-12 0l12-18 12 18Z", "#fff1dc"), line("M-10-3h20", "#8fd08a", 3))


def _tart(colour):
    return group(rect(-12, -10, 24, 10, "#e3aa6c", 4), ellipse(0, -10, 11, 4, colour), circle(0, -14, 3, RED))


def _macaron(colour):
    return group(rect(-10, -14, 20, 7, colour, 3.5), rect(-9, -8, 18, 3, CHINA), rect(-10, -6, 20, 7, colour, 3.5))


def _clock(hour):
    hand = place(line("M0 0v-16", INK, 4), turn=hour * 30)
    return group(circle(0, 0, 30, COCOA), circle(0, 0, 24, CHINA),
                 (place(circle(0, -19, 2, COCOA), turn=turn) for turn in range(0, 360, 30)),
                 hand, line("M0 0v-20", INK, 3), circle(0, 0, 3.5, INK))


def _garden():
    """What shows through the windows on a summer afternoon."""
    return group(shape("M-60 200q120-40 240 0t300 0 300 0v120H-60Z", "#a6d98a"),
                 (place(tree(colour), x, 240, 0.9) for x, colour in ((40, "#6fbd6b"), (110, "#f7aec2"),
                                                                      (620, "#6fbd6b"), (690, "#8fce74"))),
                 rect(-60, 236, 840, 40, "#8fce69"))


def teatime(light):
    """Teatime Treats, at four on a summer afternoon: stands of little cakes, the best china, and sun on the sill."""
    return group(
        _garden(), _walls("#d6ecd8", "#c6e2c8", PINK), place(_clock(4), 360, -110),
        place(_shelf(_cake_stand((_macaron(PINK), _macaron("#a8e0c8")), (_tart(YELLOW),)), _teapot(BLUE),
                     _cake_stand((_sandwich(), _sandwich(), _sandwich()), (_macaron(YELLOW), _macaron(PINK)))),
              360, 10),
        place(_shelf(_cup(PINK), _cup(BLUE), _jar(YELLOW), _cup(TEAL), _cup(PINK)), 360, 150),
        (place(_pendant(light, drop), x) for x, drop in ((156, 40), (564, 40))),
        _floor("#f4e8d2", "#e4d0b0", "#e88fa7"),
        place(_cake_stand((_tart(PINK), _tart(YELLOW), _tart(RED)), (_macaron(BLUE), _macaron(PINK)),
                          (_sandwich(),)), 360, 268, 1.15),
        place(_teapot("#9b86d8"), 220, 268), place(_cup(YELLOW), 130, 268), place(_cup(BLUE), 500, 268),
        place(_cake_stand((_macaron(YELLOW), _macaron(PINK)),), 600, 268, 0.8), place(_pot_plant(), 50, 268, 0.8),
        (place(tulip(colour), x, 254, 0.8, turn)
         for x, colour, turn in ((664, PINK, -16), (672, YELLOW, 0), (680, RED, 16))),
        rect(658, 240, 28, 29, BLUE, 9), _rug("#e88fa7"),
        place(_table(light, group(place(_cake_stand((_sandwich(), _sandwich()), (_tart(RED),)), 0, -92, 0.7),
                                  place(_cup(PINK), -50, -94, 0.7), place(_cup(BLUE), 50, -94, 0.7))),
              360, 1380, 1.05),
        place(_teapot(TEAL), 120, 1300, 1.1),
        place(_pot_plant(), 40, 1300, 1.4), place(_pot_plant(), 684, 1300, 1.4))


def _cream_puff(scale=1):
    return place(group(ellipse(0, -8, 16, 10, "#e0a05a"), rect(-15, -12, 30, 6, CHINA, 3),
                       ellipse(0, -18, 14, 9, "#eab06a"), ellipse(-3, -22, 7, 3, "#f8d49a"),
                       (circle(x, y, 1.4, WHITE) for x, y in ((-6, -22), (4, -24), (8, -18), (-9, -16)))),
                 scale=scale)


def _puff_pile():
    return place(group(_cream_puff(), place(_cream_puff(), 18), place(_cream_puff(), 9, -14)), -9)


def _croquembouche(rows=6):
    """A cone of cream puffs on its plate, wound with spun sugar; the plate and the strands are as wide as the cone."""
    size = rows / 6
    puffs = (place(_cream_puff(0.9), (i - (rows - row - 1) / 2) * 26, -row * 20)
             for row in range(rows) for i in range(rows - row))
    strands = ((-70, -10, 70, -30, 130, -30), (-56, -40, 56, -24, 100, -24), (-40, -70, 40, -18, 70, -18),
               (-24, -100, 24, -12, 44, -12))
    sugar = line("".join("M{:g} {:g}q{:g} {:g} {:g} {:g}".format(*(n * size for n in strand)) for strand in strands),
                 "#ffe6a0", 2.5, opacity=0.9)
    return group(ellipse(0, 4, 86 * size, 9, CHINA), puffs, sugar, circle(0, -rows * 20 - 6, 6, PINK))


def _lane():
    """What shows through the shop window: the lane outside in autumn, the lamps coming on, and leaves blowing past."""
    maples = ("#e8864a", "#d9634a", "#f2b14a", "#c9a040")
    blown = scatter(-20, 100, 140, 170, 44, seed=8) + scatter(600, 100, 140, 170, 44, seed=9)
    return group(rect(-60, 180, 840, 140, "#e6d6c0"),
                 (place(tree(maples[i % 3]), x, 250, 0.8) for i, x in enumerate((30, 110, 610, 690))),
                 rect(-60, 246, 840, 30, "#c8b8a4"),
                 (place(leaf(maples[i % 4]), x, y, 0.9, (x * 37 + y) % 360) for i, (x, y) in enumerate(blown)))


def puffs(light):
    """Cream Puff Lane, on an autumn afternoon: a patisserie with puffs on every shelf, and leaves blowing past."""
    return group(
        _lane(), _walls("#f6d6cc", "#efc8bc", "#c0703a"),
        place(_shelf(*(_puff_pile() for _ in range(5))), 360, -34),
        # The tall cone stands where the stage screen shows it whole, rising between the two plates of the top bar,
        # and what stands beside it is low enough to show under them.
        place(_shelf(place(_jar("#e3aa6c"), scale=0.85), _puff_pile(), place(_croquembouche(), scale=0.78),
                     _puff_pile(), place(_jar(PINK), scale=0.85), spots=(-148, -98, 0, 98, 148)), 356, 132),
        (place(_pendant(light, drop), x) for x, drop in ((60, -90), (660, -90), (156, 70), (564, 70))),
        _floor("#f2dcc4", "#e6c4a4", "#c0703a"),
        place(_teapot(PINK), 360, 268, 1.1),
        (place(_cream_puff(1.1), x, 268) for x in (200, 230, 490, 520)),
        place(_cup("#c0703a"), 130, 268), place(_cup(PINK), 600, 268), place(_pot_plant(), 50, 268, 0.8),
        _rug("#c0703a"),
        place(_table(light, group(place(_cup(BLUE), -44, -94, 0.75),
                                  place(ellipse(0, 0, 34, 6, CHINA) + _puff_pile(), 22, -94, 1.1))), 360, 1380, 1.05),
        place(_pot_plant(), 40, 1300, 1.4), place(_croquembouche(4), 660, 1470, 1.1))
