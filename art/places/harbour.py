"""The harbour: boats across and rafts of cargo down, afloat inside a wooden quay."""

from places.drawing import arch, box, clipped, cord, dashed, disc, gradient, group, inked, scatter, spread
from places.pieces import FRAME_LINE, THICK, bolted, cells, chequer, framed, shine, solid, studs
from places.props import IRON, bird, bunting, ground_shadow, ripple
from svg import (CREAM, GREEN, INK, ORANGE, RED, WHITE, YELLOW, circle, darker, ellipse, lighter, line, place, rect,
                 shape)

EXIT_COLOUR = WHITE

PAINT = "#fffaf0"
ROPE = "#f3dfae"
NAVY = "#4a6fae"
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
