"""The street: buses and vans across, cars and lorries down, between painted town houses."""

from places.drawing import arch, box, dashed, disc, group, inked, scatter, spread
from places.pieces import CELL, EXIT_TOP, FRAME_LINE, GRID_SIDE, GRID_TOP, bolted, chequer, framed, shine, solid
from places.props import BLOSSOM, IRON, awning, bird, bunting, bush, flower, ground_shadow, leaf, paw, street_lamp, tree
from svg import (BLUE, CREAM, GREEN, INK, ORANGE, PINK, RED, WHITE, YELLOW, circle, darker, ellipse, lighter, line,
                 place, rect, shape)

# The navy of a road sign: yellow was lost on the pale grey road, even as the chevrons fade in their pulse.
EXIT_COLOUR = "#2a356a"

GLASS = "#c9ecfa"
TYRE = "#5b5560"


def _window(light, wall):
    return group(light.halo(0, 18, 40), shape(arch(-16, -3, 32, 43), "#fffaf0"),
                 shape(arch(-12, 1, 24, 36), light.window("#9fd3ee")),
                 line("M0 2v34M-11 19h22", "#fffaf0", 2.5), rect(-19, 37, 38, 7, darker(wall, 0.3), 3),
                 (circle(x, 35, 4.5, colour) for x, colour in ((-12, GREEN), (-4, RED), (4, GREEN), (12, PINK))))


def _house(light, wall, roof, storeys, gabled):
    """120 wide, with a shop on the ground floor."""
    top = -84 - storeys * 58
    cover = (f"M-66 {top + 4}L0 {top - 50}l66 54Z" if gabled else f"M-65 {top + 4}l16-40h98l16 40Z")
    return group(rect(24, top - 54, 17, 44, darker(wall), 3), rect(-60, top, 120, -top, wall),
                 rect(50, top, 10, -top, darker(wall, 0.08)),
                 shape(cover, roof), line(f"M-63 {top + 3}h126", darker(roof, 0.15), 7),
                 circle(0, top - 17, 9, light.window(CREAM)),
                 (place(_window(light, wall), x, top + 16 + storey * 58) for storey in range(storeys)
                  for x in (-28, 26)),
                 rect(-48, -60, 56, 48, light.window(GLASS), 4), rect(18, -60, 30, 60, darker(roof, 0.1), 4),
                 circle(24, -24, 2.5, YELLOW),
                 place(awning(110, roof, 7), -55, -76))


def _bicycle():
    return group(ground_shadow(140), (line(disc(x, -26, 24), IRON, 5) for x in (-40, 40)),
                 line("M-40-26h34l32-36h-46Zl20-36M-6-26l-17-46M40-26L22-76h-12", RED, 5), line("M-32-74h18", IRON, 7),
                 place(flower(BLOSSOM), 38, -80, 0.8), place(flower(), 52, -78, 0.8),
                 rect(29, -74, 30, 19, "#dfa266", 5))


def _planter():
    return group(ground_shadow(130), place(bush(bloom=BLOSSOM), 0, -30, 0.85), rect(-52, -32, 104, 32, "#d98a66", 6),
                 rect(-57, -36, 114, 10, "#e9a380", 5))


def _paving(top, height):
    stones = (rect(x - row % 2 * 40 + 3, y + 3, 74, 34, "#f0e1cb" if (x // 80 + row * 2) % 3 else "#e9d3ba", 8)
              for row, y in enumerate(range(top, top + height, 40)) for x in range(0, 800, 80))
    return group(rect(0, top, 720, height, "#dfcbb1"), stones)


def scenery(light):
    towers = ((-10, 10, 90), (95, -30, 70), (190, 50, 80), (470, 40, 70), (560, -50, 80), (655, 0, 80))
    houses = ((180, "#ffe09a", "#e58a5a", 1, False), (300, "#bfe3c8", "#5aa88c", 1, True),
              (420, "#fbd3b0", RED, 1, False),
              (540, "#d8cdf2", "#8672c4", 1, True), (60, "#f8b9b4", "#cf5f62", 2, True),
              (660, "#aad8f2", "#4f8fc4", 2, False))
    return group(
        (rect(x, y + 60, width, 300, "#b4d9ee", 8)
         + group(rect(x + 14 + i % 2 * (width - 42), y + 76 + i // 2 * 28, 14, 14, light.window("#dcf0fa") if i % 3
                      else "#dcf0fa", 3)
                 for i in range(8)) for x, y, width in towers),
        _paving(306, 920), (place(_house(light, *style), x, 308) for x, *style in houses),
        place(bunting(484, 22), 118, 108), place(bird(), 300, -110), place(bird(), 346, -132, 0.7),
        (place(street_lamp(light), x, 330, 0.8) for x in (120, 600)),
        rect(0, 1216, 720, 170, "#9aa0b4"), rect(0, 1210, 720, 14, "#f7f1e6"), rect(0, 1224, 720, 8, "#868ca2"),
        dashed("M20 1304h230M500 1304h230", "#fff3c4", 7, 46, 36),
        (rect(280, y, 170, 17, "#f7f1e6", 4) for y in spread(1242, 1356, 5)),
        _paving(1396, 120), rect(0, 1384, 720, 14, "#f7f1e6"),
        (place(paw("#7f859b"), x, 1262 - i % 2 * 14, 0.6, 90) for i, x in enumerate(spread(40, 220, 6))),
        (place(leaf("#f0b055"), x, y, 0.8, x * 7) for x, y in scatter(0, 1060, 720, 140, 130)),
        place(_bicycle(), 200, 1464), place(_planter(), 480, 1462), place(tree(), 690, 1490, 0.9),
        place(street_lamp(light), 50, 1470))


def board():
    middle = EXIT_TOP + CELL / 2
    road = group(chequer("#c3c7d6", "#b8bdce"), dashed(f"M50 {middle:g}H570", "#eef0f6", 6, 56, CELL - 56),
                 (dashed(f"M{x:g} {GRID_TOP + CELL:g}v{GRID_SIDE - 1.5 * CELL:g}", "#eef0f6", 6, 0.1, CELL - 0.1)
                  for x in spread(22 + CELL, 22 + 5 * CELL, 5)))
    return framed("#f7f1e6", road, dashed(FRAME_LINE, "#ef8f80", 26, 38, 38, cap="butt"))


def _pane(path, x, y):
    """A window with a glint that starts at (x, y)."""
    return inked(path, GLASS) + line(f"M{x:g} {y:g}l8-10", WHITE, 3.5)


def _wheels(*places):
    return group(circle(x, 82, 18, TYRE, outline=True) + circle(x, 82, 8, CREAM) + circle(x, 82, 3, TYRE)
                 for x in places)


def _lamps(length):
    return inked(box(length - 13, 56, 12, 13, 5), "#fff3a8") + inked(box(1, 56, 9, 13, 4), ORANGE)


def short_across(length):
    body = f"M20 0H{length - 62:g}q14 0 22 12l18 28q22 4 22 24v14q0 12-12 12H12Q0 90 0 78V20Q0 0 20 0Z"
    fish = inked("M-22 0q18-22 38-3l12-9v24l-12-9q-20 19-38-3Z", CREAM) + circle(-10, -2, 2.4, INK)
    return group(solid(body, YELLOW, rect(0, 58, length, 9, ORANGE), shine(20, 10, 70)), place(fish, 62, 36),
                 line(f"M{length - 92:g} 12v62", darker(YELLOW, 0.3), 3),
                 _pane(f"M{length - 82:g} 13h18q6 0 10 6l15 24h-43Z", length - 72, 34), _lamps(length),
                 _wheels(46, length - 52))


def long_across(length):
    panes = (_pane(box(x, 17, 42, 30, 8), x + 10, 37) for x in spread(16, length - 154, 4))
    return group(solid(box(0, 0, length, 90, 20), "#f0746a", rect(0, 0, length, 53, CREAM),
                       rect(0, 59, length, 5, YELLOW)),
                 panes, inked(box(length - 101, 17, 36, 62, 6), GLASS), line(f"M{length - 83:g} 17v62", INK, 3),
                 _pane(f"M{length - 54:g} 17h30q12 0 13 14v16h-43Z", length - 42, 37), _lamps(length),
                 _wheels(62, length - 138))


def _vehicle_down(length, colour, roof):
    """Seen from above and in front, driving down the screen."""
    nose = length - 2
    tyres = (rect(x, y, 16, 36, TYRE, 6, outline=True) for x in (-1, 85) for y in (26, nose - 62))
    return group(tyres, solid(box(6, 0, 88, length, 26), colour, lip=20),
                 _pane(f"M20 {nose - 80:g}h60l4 26q-34 12-68 0Z", 30, nose - 60), roof,
                 line(f"M36 {nose - 40:g}v12M64 {nose - 40:g}v12", darker(colour, 0.2), 3),
                 (inked(disc(x, nose - 17, 8), "#fff3a8") for x in (25, 75)),
                 line(f"M42 {nose - 10:g}q8 5 16 0", INK, 3))


def short_down(length):
    roof = group(_pane("M22 44l-3-18q31-12 62 0l-3 18Z", 30, 38),
                 inked(box(20, 44, 60, length - 126, 8), lighter(BLUE, 0.4)),
                 place(paw(WHITE), 50, 88, 1.1), shine(34, 10, 28))
    return _vehicle_down(length, BLUE, roof)


def long_down(length):
    paint, bed = "#5cc2a0", length - 112
    crates = (inked(box(16, y, 68, 52, 6), "#f0c88c")
              + group(inked(disc(x, y + dy, 9), fruit, 2.5) for dy in (17, 35) for x in (31, 50, 69))
              for y, fruit in zip(spread(12, bed - 72, 3), (ORANGE, GREEN, RED)))
    roof = group(inked(box(18, bed - 10, 64, 40, 8), lighter(paint)),
                 solid(box(3, 0, 94, bed, 12), lighter(paint, 0.25)), crates)
    return _vehicle_down(length, paint, roof)


def fixed():
    hydrant = group(inked(box(-25, -8, 50, 14, 4), darker(RED, 0.12)), inked(box(-5, -35, 10, 10, 3), RED),
                    inked(arch(-16, -29, 32, 54), RED),
                    inked(box(-20, -17, 40, 7, 3), lighter(RED, 0.25)),
                    inked(box(-22, 22, 44, 9, 4), darker(RED, 0.12)),
                    inked(disc(0, 4, 7), CREAM), ellipse(-6, -23, 3, 2, WHITE, opacity=0.7))
    return bolted("#6c7280", hydrant)


def _festoon(light, width, sag, bulbs):
    """A string of bulbs hung from (0, 0) to (width, 0), lit once the lamps are on."""
    points = ((width * t, 4 * sag * t * (1 - t) + 7) for t in spread(0.06, 0.94, bulbs))
    return group(line(f"M0 0q{width / 2:g} {2 * sag:g} {width:g} 0", "#3f3a4c", 2.5),
                 (light.halo(x, y, 28) + rect(x - 3, y - 10, 6, 6, "#3f3a4c", 1)
                  + circle(x, y, 6.5, light.window("#fff1c8")) for x, y in points))


def _mirrored(body):
    """Turned over from left to right, about x = 0."""
    return f'<g transform="scale(-1 1)">{body}</g>'


def _wall_lantern(light):
    """Hangs from a bracket on a wall to its left."""
    return group(light.halo(18, 22, 70), line("M-4 0h22v6", IRON, 4), line("M-2 10q10-10 20-10", IRON, 2.5),
                 shape("M8 6h20l-2 6h-16Z", IRON), rect(10, 12, 16, 20, light.window("#fff6d8"), 3),
                 line("M18 12v20", IRON, 2), shape("M9 32h18l-4 5h-10Z", IRON))


def _shop_sign(colour, emblem):
    """Swings from an iron arm that leaves a wall at (0, 0) and runs to the right."""
    return group(line("M0 0h64M8 0l14-14", IRON, 4), line("M14 0v10M54 0v10", IRON, 2.5),
                 rect(4, 10, 60, 42, colour, 10), rect(8, 14, 52, 34, darker(colour, 0.2), 8), place(emblem, 34, 31))


def _narrow_house(light, width, storeys, wall, shutter, lit):
    """A tall house on (0, 0) with its door in the middle and a window box on every floor; `lit` picks its windows."""
    top = -92 - storeys * 80
    half = width / 2
    columns = spread(-half + 34, half - 34, 2 if width < 170 else 3)
    windows = (group(rect(x - 17, y - 6, 34, 50, darker(wall, 0.12), 4),
                     rect(x - 14, y - 3, 28, 44, light.window("#a9cfe8") if lit[(row + i) % len(lit)] else "#7e95b8",
                          3),
                     line(f"M{x:g} {y - 3}v44M{x - 14:g} {y + 18}h28", darker(wall, 0.12), 2.5),
                     rect(x - 27, y - 4, 9, 46, shutter, 2), rect(x + 18, y - 4, 9, 46, shutter, 2),
                     rect(x - 20, y + 42, 40, 9, darker(shutter, 0.25), 3),
                     (circle(x + dx, y + 40, 4.5, colour) for dx, colour in ((-12, PINK), (0, RED), (12, YELLOW))))
               for row, y in enumerate(range(top + 22, -100, 80)) for i, x in enumerate(columns))
    return group(rect(-half, top, width, -top, wall),
                 (rect(-half, y, width, 6, darker(wall, 0.08)) for y in range(top + 80, -90, 80)),
                 rect(-half - 6, top - 14, width + 12, 16, darker(wall, 0.2), 3),
                 rect(-half + 12, top - 40, 22, 28, darker(wall, 0.3), 2), windows,
                 rect(-half, -92, width, 10, darker(wall, 0.25)),
                 shape(arch(-22, -78, 44, 78), darker(shutter, 0.3)),
                 shape(arch(-16, -70, 32, 70), light.window(shutter)),
                 circle(10, -36, 3, YELLOW), rect(-30, -8, 60, 8, "#b8aa9c", 2))


def _cobbles(top, bottom, seed):
    rows = (rect(x + (row % 2) * 24 - 20, y, 44, 20, ("#d9c6b4", "#cdb8a6", "#e2d2c2")[(x // 48 + row) % 3], 9)
            for row, y in enumerate(range(top, bottom, 24)) for x in range(0, 760, 48))
    return group(rect(0, top, 720, bottom - top, "#b29e8e"), rows,
                 (place(leaf("#e0a050"), x, y, 0.7, x * 7) for x, y in scatter(0, top, 720, bottom - top, 170, seed)))


def _far_house(light, width, wall, height=80):
    return group(rect(-width / 2, -height, width, height, wall),
                 shape(f"M{-width / 2 - 4:g} {2 - height}l{width / 2 + 4:g}-26 {width / 2 + 4:g} 26Z",
                       darker(wall, 0.2)),
                 (rect(x - 7, -60, 14, 18, light.window("#a9cfe8"), 3) for x in (-20, 20)))


def _milk_bottle():
    return group(ground_shadow(26), rect(-8, -34, 16, 34, WHITE, 6), rect(-5, -42, 10, 10, WHITE, 3),
                 rect(-6, -46, 12, 5, "#5fb7e8", 2), rect(-8, -20, 16, 8, "#5fb7e8", 2))


def _crates():
    return group(ground_shadow(110), rect(-52, -52, 62, 52, "#c89a68", 5), rect(-2, -44, 52, 44, "#b8885a", 5),
                 line("M-52-26h62M-2-22h52", "#9a6e44", 3), place(_milk_bottle(), -22, -52),
                 place(_milk_bottle(), -6, -52, 0.9))


def alley(light):
    """Lamplight Alley, as the sun goes down: tall houses leaning close, and strings of lamps lit across the lane."""
    near = ((104, 230, 3, "#e8b89a", "#6f8fb8", (1, 0, 1)), (616, 230, 3, "#bcc8dc", "#c0605a", (0, 1, 1)))
    middle = ((254, 120, 2, "#f0d098", "#5a9a84", (1, 0)), (466, 120, 2, "#e0a8a4", "#8672c4", (0, 1)))
    # The cat sits on the taller one's ridge, above the stage's title on every screen.
    far = ((306, 90, "#d8b8c8", 80), (380, 96, "#c8c0e0", 116))
    cat = group(line("M8-4q22 2 16-20", "#3f3a4c", 5), ellipse(0, -14, 12, 15, "#3f3a4c"), circle(0, -34, 9, "#3f3a4c"),
                shape("M-9-36l1-12 7 6ZM9-36l-1-12-7 6Z", "#3f3a4c"))
    return group(
        (place(_far_house(light, width, wall, height), x, 252) for x, width, wall, height in far),
        place(cat, 380, 112, 0.85),
        shape("M250 252h220l250 90H0Z", "#a89484"), _cobbles(330, 1480, 12),
        (place(_narrow_house(light, width, storeys, *style), x, 296, 0.72) for x, width, storeys, *style in middle),
        place(_festoon(light, 180, 14, 6), 270, 178),
        (place(_narrow_house(light, width, storeys, *style), x, 336) for x, width, storeys, *style in near),
        # The shops' signs swing beside their doors, and the lanterns light the lane from high up, both where the
        # buttons over the board leave them in sight.
        place(_mirrored(_shop_sign("#f0c060", place(shape("M-18 0q14-18 30-3l10-8v22l-10-8q-16 15-30-3Z", WHITE),
                                                    scale=0.9))), 219, 262),
        place(_shop_sign("#8fd0a0", circle(0, 0, 10, WHITE) + line("M-10-2q-10 0-6 10", WHITE, 4)), 501, 262),
        place(_festoon(light, 282, 34, 9), 219, 98), place(_festoon(light, 282, 22, 9), 219, 268),
        place(_wall_lantern(light), 219, 94, 0.9), place(_mirrored(_wall_lantern(light)), 501, 94, 0.9),
        place(_crates(), 60, 340, 0.7), place(bush("#6fae6a", PINK), 660, 340, 0.6),
        (light.halo(x, y, 150) for x, y in ((20, 1250), (700, 1250))),
        place(_festoon(light, 760, 30, 16), -20, 1214),
        place(street_lamp(light), 24, 1290), place(street_lamp(light), 696, 1290),
        place(_crates(), 150, 1420),
        place(bush("#6fae6a", PINK), 560, 1430), place(paw("#9a8676"), 420, 1330, 0.7, 20),
        place(paw("#9a8676"), 450, 1300, 0.7, 20))


def _car(colour, length=120):
    """Seen from the side, driving to the right."""
    return group(ground_shadow(length + 10), rect(-length / 2, -44, length, 32, colour, 14),
                 shape(f"M{-length / 2 + 22:g}-42q10-30 34-30h20q18 0 30 30Z", colour),
                 shape(f"M{-length / 2 + 34:g}-44q8-20 24-20h6v20ZM{-length / 2 + 70:g}-44v-20h4q12 0 20 20Z", GLASS),
                 rect(length / 2 - 12, -36, 10, 8, "#fff3a8", 3), rect(-length / 2 + 2, -36, 8, 8, ORANGE, 3),
                 (circle(x, -10, 14, TYRE) + circle(x, -10, 6, CREAM) for x in (-length / 2 + 28, length / 2 - 28)))


def _beep(colour=WHITE):
    """What a horn sounds like, drawn."""
    return group(line(f"M{8 * i} {-10 - 6 * i}q{6 + 4 * i} {10 + 6 * i} 0 {20 + 12 * i}", colour, 4) for i in range(3))


def _traffic_light(light, lit):
    lamps = ((RED, -52), (YELLOW, -34), (GREEN, -16))
    return group(ground_shadow(40), rect(-4, -120, 8, 120, IRON), rect(-13, -130, 26, 64, IRON, 8),
                 (circle(0, y - 80, 7, colour if colour == lit else darker(colour, 0.55)) for colour, y in lamps),
                 light.halo(0, -96, 40))


def _ice_cream_cart():
    cones = (place(shape("M-7 0l7 18 7-18Z", "#e3aa6c") + circle(0, -3, 8, scoop), x, -78)
             for x, scoop in ((-24, PINK), (0, "#fff1dc"), (24, "#a8e0c8")))
    return group(ground_shadow(120), (circle(x, -14, 14, TYRE) + circle(x, -14, 5, CREAM) for x in (-30, 30)),
                 rect(-50, -70, 100, 50, "#fff6e3", 10), rect(-50, -48, 100, 10, PINK),
                 line("M44-70v-60", IRON, 4), shape("M44-130q-40-26-80 0Z", PINK), shape("M44-130q-20-26-40 0Z", WHITE),
                 cones)


def road(light):
    """Beep Beep Road, at noon in high summer: traffic nose to tail, and every driver on the horn."""
    houses = ((60, "#ffd2a0", "#e0703a", 2, True), (180, "#c8e8f8", "#4f8fc4", 1, False),
              (300, "#fff0b0", "#e8a23a", 1, True), (420, "#d4eec0", "#5aa868", 1, False),
              (540, "#f8c8d8", "#d86a8a", 1, True), (660, "#e2d8fa", "#8672c4", 2, False))
    cars = ((80, RED, 110), (230, BLUE, 120), (390, YELLOW, 110), (560, "#5cc2a0", 130), (700, ORANGE, 110))
    return group(
        (rect(x, y + 60, width, 300, "#a8d4ee", 8) for x, y, width in ((40, 20, 80), (250, -40, 70), (600, 10, 90))),
        _paving(240, 1000), (place(_house(light, *style), x, 248) for x, *style in houses),
        (place(tree("#4f9c5a"), x, 256, 0.5) for x in (120, 360, 600)),
        rect(0, 258, 720, 80, "#9aa0b4"), rect(0, 252, 720, 8, "#f7f1e6"),
        dashed("M0 296h720", "#fff3c4", 5, 30, 24),
        (place(_car(colour, length), x, 328, 0.8) for x, colour, length in cars),
        place(_beep(), 284, 276, 0.8), place(_beep(), 624, 282, 0.8), place(_beep(), 146, 274, 0.7),
        place(_traffic_light(light, GREEN), 470, 262, 0.9),
        rect(0, 1216, 720, 170, "#9aa0b4"), rect(0, 1210, 720, 14, "#f7f1e6"), rect(0, 1224, 720, 8, "#868ca2"),
        dashed("M0 1304h720", "#fff3c4", 7, 46, 36),
        (place(_car(colour, length), x, 1296, 1.2)
         for x, colour, length in ((90, "#9b86d8", 120), (420, RED, 110), (640, BLUE, 120))),
        place(_car(YELLOW, 130), 250, 1376, 1.25), place(_beep(), 170, 1250), place(_beep(), 520, 1250),
        _paving(1396, 120), rect(0, 1384, 720, 14, "#f7f1e6"),
        place(_ice_cream_cart(), 540, 1480), place(tree("#4f9c5a"), 690, 1490, 0.9),
        place(_traffic_light(light, RED), 60, 1470), place(bush("#5fae5e", YELLOW), 320, 1480, 0.9))


def _umbrella(colour):
    return group(line("M0-50v46q0 6 6 6", IRON, 3),
                 shape("M-30-50q0-26 30-26t30 26q-10-8-20 0-10-8-20 0-10-8-20 0Z", colour))


def _walker(coat, umbrella):
    return group(ground_shadow(40), rect(-9, -50, 18, 40, coat, 8), line("M-4-12v12M4-12v12", IRON, 5),
                 circle(0, -58, 9, "#f6d2b4"), place(_umbrella(umbrella), 0, -34))


def _crossing_sign():
    """A striped cat, walking, on a blue sign."""
    tabby = group(shape("M-16 10q-2-14 6-18h16l4-8 4 8-2 4q4 4 2 14Z", "#f0a860"),
                  line("M-8 2v-6M0 2v-8M8 2v-6", "#c2743a", 2.5), line("M-16 6q-10-4-6-14", "#f0a860", 3))
    return group(rect(-3, -130, 6, 130, IRON), rect(-26, -170, 52, 52, BLUE, 8),
                 shape("M-20-126h40l-20-38Z", WHITE), place(tabby, 0, -138, 0.75))


def _puddle(width):
    return (ellipse(0, 0, width / 2, width / 9, "#b9c6dc", opacity=0.8)
            + line(f"M{-width / 5:g} -1h{width / 3:g}", WHITE, 2))


def _tabby(coat="#f0a860", stripe="#c2743a"):
    """A ginger tabby crossing the road, tail up, drawn like the scenery without an outline."""
    return group(ground_shadow(100), (line(f"M{x} -24l{dx} 24", coat, 9) for x, dx in ((-26, -4), (-14, 4), (18, -4),
                                                                                         (30, 4))),
                 line("M-34-34q-22-8-16-44", coat, 9), ellipse(0, -32, 40, 17, coat),
                 (line(f"M{x} -47q4 10 0 22", stripe, 4.5) for x in (-22, -9, 4, 17)),
                 line("M-45-60q-4-10-2-14", stripe, 5),
                 circle(42, -46, 16, coat), shape("M30-56l1-18 12 10ZM46-60l9-14 3 18Z", coat),
                 line("M37-60l1 6M44-61v6", stripe, 3), circle(49, -47, 2.4, "#4a3226"),
                 line("M52-41q2 2 5 0", "#8a5a40", 2), ellipse(54, -43, 2.5, 2, "#f09a9a"))


def crossing(light):
    """Tabby Crossing, on a rainy autumn afternoon: umbrellas up, lamps on early, and a cat on the stripes."""
    houses = ((60, "#e8c49a", "#b2603a", 2, True), (180, "#c9d8c0", "#5a8a6c", 1, True),
              (300, "#f4d7b0", "#c0703a", 1, False), (420, "#d8c8e8", "#7a62a8", 1, True),
              (540, "#f0c4b4", "#c05a50", 1, False), (660, "#c4d8e8", "#4a78a8", 2, True))
    autumn = ("#e9883e", "#f2b14a", "#d9634a")
    return group(
        (rect(x, y + 60, width, 300, "#b4bfd2", 8) for x, y, width in ((30, 0, 90), (480, -40, 80), (620, 20, 80))),
        _paving(246, 1000), (place(_house(light, *style), x, 254) for x, *style in houses),
        (place(tree(autumn[i % 3]), x, 268, 0.55) for i, x in enumerate((120, 360, 600))),
        rect(0, 266, 720, 70, "#8f96aa"), rect(0, 262, 720, 7, "#ece6dc"),
        # The far crossing lies to the left, where the buttons over the board leave the road in sight.
        (rect(x, 274, 28, 54, "#f2efe8", 4) for x in spread(62, 238, 6)),
        (place(street_lamp(light), x, 330, 0.8) for x in (40, 680)),
        place(_crossing_sign(), 124, 324, 0.55), place(_tabby(), 176, 316, 0.8),
        place(_walker("#e8645a", YELLOW), 30, 334, 0.72), place(_walker("#5fb7e8", PINK), 540, 334, 0.9),
        (place(_puddle(w), x, y) for x, y, w in ((400, 306, 70), (620, 316, 60))),
        rect(0, 1216, 720, 170, "#8f96aa"), rect(0, 1210, 720, 14, "#ece6dc"), rect(0, 1224, 720, 8, "#7c8296"),
        (rect(x, 1236, 44, 136, "#f2efe8", 6) for x in spread(150, 526, 6)),
        # Below the buttons of a taller screen, and wholly out of sight on a shorter one.
        place(_tabby(), 300, 1362),
        (place(paw("#a7adbf"), x, 1344 + (i % 2) * 20, 0.8, 90) for i, x in enumerate(spread(196, 250, 3))),
        (place(_puddle(w), x, y) for x, y, w in ((620, 1280, 110), (70, 1300, 80), (420, 1460, 120))),
        _paving(1396, 120), rect(0, 1384, 720, 14, "#ece6dc"),
        place(_walker("#9b86d8", "#5fb7e8"), 470, 1480, 1.3), place(_crossing_sign(), 620, 1480, 1.1),
        place(tree("#f2b14a"), 60, 1500, 0.9), place(street_lamp(light), 170, 1470),
        (place(leaf(autumn[i % 3]), x, y, 1, x * 11) for i, (x, y) in enumerate(scatter(0, 1400, 720, 90, 90, seed=3))))
