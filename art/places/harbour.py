"""The harbour: boats across and rafts of cargo down, afloat inside a wooden quay."""

from places.drawing import arch, box, clipped, cord, dashed, disc, gradient, group, inked, scatter, spread
from places.pieces import FRAME_LINE, THICK, bolted, cells, chequer, framed, shine, solid, studs
from places.light import DAY
from places.props import IRON, bird, bunting, ground_shadow, ripple
from svg import (CREAM, GREEN, INK, ORANGE, RED, WHITE, YELLOW, circle, darker, ellipse, lighter, line, place, rect,
                 shape)

PAINT = "#fffaf0"
ROPE = "#f3dfae"
NAVY = "#4a6fae"

# A deep navy, like the hulls' stripes in shade: white was lost on the pale water, and so was the stripes' own navy as
# the chevrons fade in their pulse.
EXIT_COLOUR = "#1c3b71"
PLANK = "#e2b27a"


def _lighthouse(light):
    tower = "M-32 0l12-150h40L32 0Z"
    beam = shape("M0-170l-720-130v170Z", light.window(WHITE), opacity=0.16) if light.lamps_on else ""
    return group(beam, light.halo(0, -170, 90), shape(tower, PAINT),
                 clipped(tower, (rect(-40, y, 80, 30, RED) for y in (-120, -60)),
                         rect(14, -150, 30, 150, INK, opacity=0.08)),
                 shape(arch(-8, -24, 16, 24), IRON), shape(arch(-5, -86, 10, 18), light.window(IRON)),
                 rect(-15, -184, 30, 32, light.window("#ffe9a0")),
                 rect(-28, -156, 56, 8, IRON, 3), shape("M-23-182L0-206l23 24Z", RED), circle(0, -207, 4, IRON),
                 shape("M-74 26q4-26 30-26 14-8 30 0h40q40-6 56 26Z", "#98a0b0"),
                 shape("M-50 26q6-16 24-14t22 14Z", "#b4bbc8"))


def _yacht(colour):
    return group(ellipse(0, 2, 56, 5, "#d6f2fb"), line("M0-16v-92", "#a9744a", 3),
                 shape("M5-104q36 34 40 80H5Z", PAINT), shape("M-5-90q-26 28-34 66h34Z", lighter(colour)),
                 shape("M0-110l-18 6 18 6Z", colour), shape("M-48-18h96Q42 2 26 2h-52q-16 0-22-20Z", colour))


def _cottage(light, wall):
    return group(rect(-26, -50, 52, 50, wall), shape("M-32-48L0-76l32 28Z", "#d9695c"), light.halo(0, -26, 44),
                 (rect(x, -38, 12, 14, light.window(PAINT), 2) for x in (-18, 6)),
                 shape(arch(-6, -18, 12, 18), darker(wall, 0.35)))


def _lifebuoy():
    return line(disc(0, 0, 20), PAINT, 13) + dashed(disc(0, 0, 20), RED, 13, 15.7, 15.7, cap="butt")


def _starfish(colour):
    return group((place(line("M0 0v-16", colour, 10) + circle(0, -11, 1.6, PAINT), turn=turn)
                  for turn in range(0, 360, 72)))


def _gull():
    return group(line("M-3 0v-10M5 0v-10", ORANGE, 3), shape("M-30-28l36-2 12 4q2 18-18 18t-30-20Z", PAINT),
                 circle(10, -36, 11, PAINT),
                 shape("M-26-26q22-8 30 2-12 14-30-2Z", "#b4bbc8"), shape("M19-39l13 4-13 4Z", ORANGE),
                 circle(13, -38, 2, IRON))


def _mooring_post(light):
    lantern = light.halo(0, -70, 100) + rect(-10, -82, 20, 26, light.window(PAINT), 5) + rect(-13, -86, 26, 7, IRON, 3)
    return group(rect(-17, -54, 34, 84, "#a9744a", 8), ellipse(0, -52, 17, 7, PLANK),
                 line("M-17-28q17 8 34 0M-17-19q17 8 34 0", ROPE, 6),
                 lantern if light.lamps_on else place(_gull(), 0, -52))


def scenery(light):
    boards = (rect(0, y, 720, 38, PLANK if row % 2 else "#dba76c")
              + line(f"M{90 + row * 230 % 560} {y}v38", "#b9834e", 3)
              + group(circle(90 + row * 230 % 560 + side, y + 19, 2.5, "#b9834e") for side in (-12, 12))
              for row, y in enumerate(range(1032, 1262, 41)))
    coil = group(ground_shadow(80), (line(box(-r, -r / 2, 2 * r, r, r / 2), ROPE, 5) for r in (12, 24, 36)))
    return group(
        shape("M380 206q70-50 150-22t190-14v40Z", "#a9d3c8"),
        gradient(0, 200, 720, 1280, "#86d3f0", "#4fb0e0", "#4fb0e0", "#4fb0e0", "#3f9bd4"),
        (place(ripple("#b9e8f8"), x, y, 0.7)
         for x, y in scatter(0, 210, 720, 200, 84) + scatter(0, 1300, 720, 180, 96)),
        shape("M0 150q90-10 170 100H0Z", "#9fd486"), shape("M0 240h180q18 4 22 24H0Z", "#f3e3bf"),
        (place(_cottage(light, wall), x, y)
         for wall, x, y in (("#ffe09a", 26, 180), ("#f8b9b4", 82, 204), ("#aad8f2", 30, 250), (PAINT, 128, 248))),
        place(_yacht(RED), 310, 290, 1.1), place(_yacht(ORANGE), 470, 238, 0.6),
        place(_lighthouse(light), 666, 294, 0.96),
        (place(bird(), x, y, size) for x, y, size in ((250, 30, 1), (300, -4, 0.7), (560, 128, 0.8), (480, -130, 1))),
        rect(0, 1276, 720, 26, NAVY, opacity=0.3), rect(0, 1030, 720, 254, "#b9834e"), boards,
        place(bunting(580, 16), 70, 1276), (place(_mooring_post(light), x, 1290) for x in (60, 660)),
        place(coil, 180, 1236), place(_starfish("#f78f7a"), 540, 1236, turn=14), place(_yacht(GREEN), 250, 1456, 1.05),
        place(_lifebuoy(), 520, 1400))


def board():
    water = group(chequer("#a6e0f2", "#98d8ee"),
                  (place(ripple("#c9eef9"), x + 56, y + 54) for x, y, odd in cells() if not odd))
    return framed("#b9834e", water,
                  group(dashed(FRAME_LINE, "#8f5c34", 30, 2.5, 44, cap="butt"), dashed(FRAME_LINE, ROPE, 5, 7, 7),
                        studs(IRON)))


def _hull(length, colour, stripe):
    path = f"M6 48H{length - 70:g}q30 0 66-10 6 0 3 10-8 52-56 52H40Q2 100 0 56q0-8 6-8Z"
    return solid(path, colour, line(f"M0 55H{length - 70:g}q30 0 70-11", stripe, 11))


def _porthole(x, y):
    return inked(disc(x, y, 8), "#c9ecfa") + circle(x - 2, y - 2, 2, WHITE)


def _funnel(x, colour):
    return inked(f"M{x} 0h26l2 50h-30Z", colour, 4) + inked(f"M{x} 0h26v10h-26Z", IRON)


def short_across(length):
    cabin = group(inked(box(70, 8, 84, 50, 6), PAINT, 4), inked(box(62, 0, 100, 12, 6), RED, 4),
                  (inked(box(x, 20, 26, 20, 5), "#c9ecfa") for x in (81, 117)))
    buoy = line(disc(0, 0, 20), INK, 21) + _lifebuoy()
    return group(_funnel(28, YELLOW), cabin, _hull(length, "#f0746a", PAINT), place(buoy, 60, 74, 0.6),
                 _porthole(112, 74), _porthole(150, 72))


def long_across(length):
    decks = group(inked(box(150, 0, 92, 30, 8), PAINT, 4),
                  (inked(box(x, 7, 18, 11, 3), "#c9ecfa", 2.5) for x in (162, 187, 212)),
                  inked(f"M30 22H{length - 72:g}l22 34H22V30q0-8 8-8Z", PAINT, 4),
                  (inked(box(x, 30, 20, 12, 4), "#c9ecfa", 2.5) for x in spread(36, length - 94, 7)))
    return group(_funnel(58, RED), _funnel(104, RED), decks, _hull(length, ORANGE, YELLOW),
                 (_porthole(x, 74) for x in spread(52, length - 72, 5)))


def _crate(colour):
    frame = darker(colour, 0.22)
    return group(solid(box(-38, -40, 76, 80, 7), colour, line("M-13-30v50M13-30v50", darker(colour, 0.1), 3),
                       line("M-27-29L27 19M27-29L-27 19", frame, 10),
                       line("M-27-29L27 19M27-29L-27 19", lighter(colour, 0.25), 5),
                       line(box(-29, -31, 58, 52, 2), frame, 3)))


def _raft(length, cargo):
    logs = (solid(box(x, 0, 25, length, 12), "#b5804f", lip=9) for x in range(0, THICK, 25))
    return group(logs, (cord(f"M3 {y:g}h94", ROPE, 3) for y in (14, length - 19)),
                 (place(load, 50, y) for load, y in zip(cargo, spread(60, length - 66, len(cargo)))))


def short_down(length):
    return _raft(length, [_crate("#8fd0a0")] * 2)


def long_down(length):
    fish = (place(inked("M-24 0q16-17 34-3l13-7v20l-13-7q-18 14-34-3Z", colour, 2.5) + circle(-14, -1, 1.8, INK), 0, y,
                  turn=turn)
            for colour, y, turn in (("#a9c8ee", -18, 6), ("#f9b4c4", 6, 186)))
    catch = group(solid(box(-38, -42, 76, 84, 7), CREAM, rect(-31, -35, 62, 58, "#dff1f8", 4), shine(-26, -37, 20)),
                  fish)
    return _raft(length, [_crate("#6fbf9c"), catch, _crate("#6fbf9c")])


def fixed():
    anchor = "M0-16v42M-12-8h24M-24 8q4 18 24 18T24 8M-26 14l2-7 7 3M26 14l-2-7-7 3" + disc(0, -23, 6)
    return bolted("#5f6b82", cord(anchor, "#e6ebf0", 5))


def _moored_boat(light, hull, mast):
    """A yacht with its sail furled on the boom, riding at its mooring with its masthead light on."""
    return group(line(f"M4-18V{-mast:g}", "#a9744a", 3.5), line("M4-36h54", "#a9744a", 4),
                 shape("M6-46h50q6 5 0 10H6Z", PAINT),
                 line(f"M4 {-mast + 4:g}L60-36M4 {-mast + 4:g}L-52-18", IRON, 1.5),
                 light.halo(4, -mast, 34), circle(4, -mast, 4.5, light.window(PAINT)),
                 rect(-26, -34, 34, 16, PAINT, 4), rect(-20, -30, 8, 7, light.window("#c9ecfa"), 2),
                 rect(-6, -30, 8, 7, light.window("#c9ecfa"), 2),
                 shape("M-60-18h120q-8 20-26 20h-70q-18 0-24-20Z", hull), line("M-58-14h116", PAINT, 3),
                 (line(f"M{x:g} {8 + i * 9}h{18 - i * 3}", hull, 5, opacity=0.25)
                  for i, x in enumerate((-40, -20, 6, 20))))


def _dinghy(coat):
    """A rowing boat tied up for the night, and a cat asleep in it."""
    cat = group(ellipse(0, -16, 30, 15, coat), circle(22, -18, 12, coat),
                shape("M14-26l3-12 7 8ZM26-28l6-10 2 11Z", coat),
                line("M18-18q3 2 6 0M27-18q3 2 6 0", INK, 2), line("M-28-12q-8 12 12 12", coat, 7))
    return group(ellipse(0, 10, 90, 12, "#22285a", opacity=0.4),
                 shape("M-80-20h160q-14 34-48 34h-64q-34 0-48-34Z", "#c0605a"),
                 shape("M-72-20h144q-4 10-16 12h-112q-12-2-16-12Z", "#8a5a40"), rect(-12, -22, 24, 8, "#a9744a", 3),
                 place(cat, 0, -12, 0.9), line("M-40-8l-40 30M46-8l44 26", "#a9744a", 5))


def _bollard():
    return group(ground_shadow(50), rect(-16, -30, 32, 30, IRON, 6), ellipse(0, -30, 22, 8, "#6b7892"),
                 line("M-16-16q16 8 32 0", ROPE, 5))


def moorings(light):
    """Moonlit Moorings: yachts asleep along the pontoon with their masthead lights on, the moon's road on the water,
    and a cat curled up in the dinghy."""
    moonlight = "rgb(255,243,196)"
    town = ((80, 196, 0), (124, 190, 1), (166, 198, 0), (560, 194, 1), (604, 188, 0), (650, 196, 1))
    boats = ((72, RED, 180), (232, "#5fb7e8", 172), (488, YELLOW, 184), (648, GREEN, 176))
    quay = (rect(x + (row % 2) * 60, y, 116, 36, "#7f8ca8" if (x // 120 + row) % 2 else "#8a97b2", 6)
            for row, y in enumerate(range(1040, 1190, 40)) for x in range(-60, 720, 120))
    return group(
        shape("M0 214q60-40 130-28t120 10 90-6 110 10 130-20 140 10v40H0Z", "#586488"),
        (place(rect(-18, -30, 36, 30, "#c8c0d8") + shape("M-22-28l22-18 22 18Z", "#9a7aa0")
               + rect(-6, -22, 12, 10, light.window(PAINT), 2), x, y) for x, y, _ in town),
        gradient(0, 212, 720, 1268, "#3f5fa8", "#3a58a0", "#3a58a0", "#31508f"),
        (line(f"M{x - 7 + i:g} {y + 26 + i * 7:g}h{14 - 2 * i}", "rgb(255,222,133)", 3, opacity=0.4)
         for x, y, tall in town for i in range(2 + tall)),
        # Under the stage's title on every screen, and so for the pack's postcard; the stage has the near end of the
        # moon's road, below the quay.
        (line(f"M{362 - w / 2:g} {y:g}h{w:g}", moonlight, 4, opacity=0.7 - i * 0.04)
         for i, (w, y) in enumerate(((30, 224), (54, 236), (40, 250), (76, 262), (60, 276)))),
        (place(ripple("#7f9ad4"), x, y, 0.7) for x, y in scatter(0, 230, 720, 80, 90, seed=4)),
        (place(_moored_boat(light, hull, mast), x, 294) for x, hull, mast in boats),
        rect(0, 300, 720, 14, PLANK), rect(0, 312, 720, 8, "#b9834e"),
        (rect(x - 6, 278, 12, 36, "#a9744a", 4) + light.halo(x, 270, 50)
         + rect(x - 7, 262, 14, 16, light.window(PAINT), 4) for x in (150, 570)),
        line("M290 300v-10", "#a9744a", 10), place(_lifebuoy(), 290, 286, 0.4),
        rect(0, 1030, 720, 170, "#6b7892"), quay, rect(0, 1190, 720, 14, "#5a6680"),
        (place(_bollard(), x, 1210) for x in (100, 620)),
        (light.halo(x, 1150, 120) + place(_mooring_post(light), x, 1180, 0.8) for x in (20, 700)),
        (line(f"M{362 - w / 2:g} {y:g}h{w:g}", moonlight, 5, opacity=0.75)
         for w, y in ((60, 1228), (110, 1246), (80, 1266), (150, 1290), (100, 1318), (170, 1350), (120, 1390))),
        (place(ripple("#7f9ad4"), x, y, 0.8) for x, y in scatter(0, 1220, 720, 260, 100, seed=5)),
        # Low enough for the cat to sleep clear of the buttons of a taller screen, and the yacht's hull to show on a
        # shorter one, its mast rising behind the buttons to a light over the quay.
        line("M100 1196q20 40 52 50", ROPE, 4), light.halo(150, 1234, 110), place(_dinghy("#fff1dc"), 190, 1268, 0.8),
        place(_moored_boat(light, "#9b86d8", 190), 600, 1272, 1.1))


def _flying_gull(size=1):
    return place(line("M-22 0q10-12 22 0 12-12 22 0", PAINT, 5) + circle(0, 1, 3.5, PAINT), scale=size)


def _warehouse(light, wall, roof):
    return group(rect(-70, -120, 140, 120, wall), shape("M-78-118L0-160l78 42Z", roof),
                 rect(-30, -70, 60, 70, darker(wall, 0.3), 4), line("M0-70v70", darker(wall, 0.45), 3),
                 (rect(x, -108, 22, 18, light.window("#c9ecfa"), 3) for x in (-56, 34)),
                 rect(-50, -150, 100, 16, PAINT, 4))


def _fish_crate():
    body = inked("M-18 0q12-12 26-2l10-6v16l-10-6q-14 10-26-2Z", "#a9c8ee", 2) + circle(-10, -1, 1.5, INK)
    fish = (place(body, x, -28, turn=turn) for x, turn in ((-12, 8), (12, -8)))
    return group(ground_shadow(80), rect(-36, -26, 72, 26, "#dba76c", 4), line("M-36-13h72", "#b9834e", 3), fish)


def wharf(light):
    """Seagull Wharf, on a breezy summer's day: gulls on every post, and crates of fish waiting for them."""
    boards = (rect(0, y, 720, 38, PLANK if row % 2 else "#dba76c")
              + line(f"M{60 + row * 170 % 600} {y}v38", "#b9834e", 3) for row, y in enumerate(range(1032, 1262, 41)))
    posts = spread(30, 690, 7)
    return group(
        gradient(0, 180, 720, 1300, "#6fc6ec", "#4fb0e0", "#4fb0e0", "#3f9bd4"),
        (place(ripple("#b9e8f8"), x, y, 0.7) for x, y in scatter(0, 190, 720, 80, 84) + scatter(0, 1300, 720, 180, 96)),
        place(_yacht("#5fb7e8"), 420, 222, 0.6), place(_yacht(RED), 560, 214, 0.45),
        (place(_warehouse(light, wall, roof), x, 280, 0.72)
         for x, wall, roof in ((60, "#f8b9b4", "#d9695c"), (170, "#aad8f2", "#4a6fae"), (560, "#ffe09a", "#d9695c"),
                               (670, "#bfe3c8", "#5aa88c"))),
        rect(0, 270, 720, 70, "#b9834e"), (rect(0, y, 720, 12, PLANK) for y in (276, 300, 324)),
        place(bunting(720, 14, (RED, PAINT, NAVY, YELLOW)), 0, 258),
        (place(rect(-12, -60, 24, 64, "#a9744a", 6) + ellipse(0, -60, 12, 5, PLANK), x, 330) for x in posts),
        (place(_gull(), x, 270, 0.8) for x in posts[1:-1]),
        place(_fish_crate(), 280, 336, 0.8), place(_fish_crate(), 440, 338, 0.8),
        (place(_flying_gull(size), x, y) for x, y, size in ((120, 120, 1), (250, 40, 0.8), (400, 100, 1.1),
                                                           (560, 20, 0.8), (650, 140, 0.9), (320, -80, 0.9),
                                                           (80, -40, 0.7), (600, -130, 1))),
        rect(0, 1276, 720, 26, NAVY, opacity=0.3), rect(0, 1030, 720, 254, "#b9834e"), boards,
        (place(_mooring_post(DAY), x, 1290) for x in (60, 360, 660)),
        place(_fish_crate(), 200, 1240, 1.2), place(_fish_crate(), 520, 1240, 1.2), place(_gull(), 250, 1236, 1.1),
        place(_lifebuoy(), 460, 1420), place(_yacht(ORANGE), 200, 1456, 1), place(_flying_gull(1.2), 600, 1400))




def _tuna_boat(hull, flag):
    return group(ellipse(0, 4, 80, 7, "#ffd8b0", opacity=0.5),
                 shape("M-70-24h150l-20 26h-116Z", hull), rect(-70, -30, 150, 8, PAINT, 3),
                 rect(-20, -64, 44, 34, PAINT, 4), (rect(x, -56, 12, 10, "#c9ecfa", 2) for x in (-12, 6)),
                 line("M40-30v-70M-56-30v-56M40-100L-56-86", "#a9744a", 3),
                 line("M40-96l50 60M-56-82l-30 50", IRON, 1.5, opacity=0.8),
                 shape("M40-100h24l-4 8 4 8h-24Z", flag))


def _tuna(colour="#5a78b0"):
    """Leaping, with its sickle of a tail."""
    return group(shape("M-30 0q20-18 46-4l12-12-2 16 4 14-14-8q-24 12-46-6Z", colour),
                 shape("M-14-6q16-8 30-2-14 6-30 2Z", "#c8d8ec"), shape("M-2-10l6-8 4 8Z", "#f2c14a"),
                 circle(-20, -2, 2, PAINT))


def bay(light):
    """Tuna Bay, as an autumn sun goes down: the tuna boats coming home, and a tuna leaping in their wake."""
    return group(
        shape("M0 200q80-60 180-40t160 30v40H0Z", "#8a9a78"), shape("M440 200q100-50 280-30v40H440Z", "#9aa27e"),
        gradient(0, 200, 720, 1280, "#f8c4a0", "#6aaad6", "#4f98cc", "#4f98cc", "#4f98cc", "#4f98cc", "#3f88c4"),
        # The sun's road on the water.
        (line(f"M{x} {y}h{w}", "#ffd8a8", 4, opacity=0.7)
         for x, y, w in ((120, 216, 80), (150, 236, 50), (90, 256, 110), (140, 280, 60))),
        (place(ripple("#a9d8f0"), x, y, 0.7)
         for x, y in scatter(0, 210, 720, 120, 90) + scatter(0, 1300, 720, 180, 96)),
        place(_tuna_boat("#e8645a", YELLOW), 470, 250, 0.75), place(_tuna_boat(NAVY, RED), 620, 228, 0.5),
        place(_tuna_boat(GREEN, PAINT), 300, 232, 0.45),
        place(_tuna(), 176, 290, 1.1), place(ripple(PAINT), 176, 302),
        place(_lighthouse(light), 60, 300, 0.8),
        (place(bird(), x, y, size) for x, y, size in ((250, 60, 1), (300, 20, 0.7), (560, -20, 0.8))),
        (rect(x, 318, 70, 24, PLANK if x % 140 else "#dba76c") for x in range(0, 720, 70)),
        rect(0, 1276, 720, 26, NAVY, opacity=0.3), rect(0, 1030, 720, 254, "#b9834e"),
        (rect(0, y, 720, 38, PLANK if row % 2 else "#dba76c") for row, y in enumerate(range(1032, 1262, 41))),
        (place(_mooring_post(light), x, 1290) for x in (60, 660)),
        # The day's catch on the deck, where the buttons leave room even on the shortest screens.
        place(ground_shadow(110), 290, 1262), place(_tuna("#4f6aa0"), 290, 1250, 1.5, 8),
        place(_tuna_boat("#e8645a", YELLOW), 330, 1440, 1.3), place(_tuna("#4f6aa0"), 600, 1380, 1.4),
        place(_lifebuoy(), 150, 1236), place(_starfish("#f78f7a"), 520, 1236, turn=14),
        (place(bird(), x, y) for x, y in ((120, 1380), (200, 1350))))
