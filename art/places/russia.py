"""Russia: painted sleighs and trains across, dolls and towers down, on a frozen pond."""

from places.drawing import arch, box, clipped, cord, dashed, disc, gradient, group, inked, scatter, spread
from places.pieces import FRAME_LINE, THICK, bolted, cells, chequer, framed, solid
from places.props import IRON, flower, leaf, paw
from svg import (BLUE, CREAM, INK, ORANGE, PINK, RED, WHITE, YELLOW, circle, darker, ellipse, lighter, line, place,
                 rect, shape)

# The sleighs' red, deepened until it stands out from the pale ice, even as the chevrons fade in their pulse.
EXIT_COLOUR = "#a8322b"

SNOW = "#fbfdff"
SHADED_SNOW = "#dbe9f8"
BRICK = "#dd7a66"
FIR = "#4f9f86"
COBALT = "#5583d6"

# 80 wide and 84 high, standing on (0, 0).
ONION = "M-24 0C-62-36-14-54 0-84 14-54 62-36 24 0Z"


def _snowflake(colour):
    return group(place(line("M0 0v-20M-6-17l6 6 6-6", colour, 3), turn=turn) for turn in range(0, 360, 60))


def _dome(colour, stripe):
    return shape(ONION, colour) + clipped(ONION, (line(f"M{x} 4Q{x + 50} -30 {x / 3 + 8:g}-76", stripe, 8)
                                                  for x in (-78, -52, -26, 0)))


def _tower(height, colour, stripe):
    return group(rect(-25, -height, 50, height, BRICK), rect(14, -height, 11, height, darker(BRICK, 0.1)),
                 (shape(arch(x, 16 - height, 12, 28), CREAM) for x in (-16, 4)),
                 (shape(arch(x, 58 - height, 17, 13), CREAM) for x in (-25, -8.5, 8)),
                 line(f"M0 {-height - 80}v-12", YELLOW, 3), circle(0, -height - 94, 4.5, YELLOW),
                 place(_dome(colour, stripe), 0, -height), rect(-29, -height - 3, 58, 8, SNOW, 4))


def _fir():
    tiers = (place(shape("M-50 0L0-62 50 0Q0 12-50 0Z", FIR)
                   + shape("M-30-25L0-63l30 38q-10 10-20 1-10 12-20 0-10 9-20-1Z", SNOW), 0, y, size)
             for y, size in ((-14, 1), (-50, 0.8), (-82, 0.6)))
    return group(ellipse(0, 2, 46, 8, SHADED_SNOW), rect(-6, -16, 12, 18, "#a9744a"), tiers)


def _snowcat():
    """Outlined in the shade of the snow, or it would vanish against it."""
    body = disc(0, -32, 36) + "M-24-84l-3-30 18 10h18l18-10-3 30q4 26-24 26t-24-26Z"
    return group(ellipse(0, 2, 52, 9, SHADED_SNOW), line(body, "#c2d7f0", 7), shape(body, SNOW),
                 line("M-21-62q21 10 42 0M14-58l6 24", RED, 9),
                 (circle(x, y, 3, IRON) for x, y in ((-10, -86), (10, -86), (0, -38), (0, -22))),
                 shape("M-4-80h8l-4 6Z", ORANGE))


def _cabin():
    return group(rect(26, -122, 16, 50, BRICK), shape("M-56 0v-64L0-108l56 44V0Z", "#c98d55"),
                 (line(f"M-58 {y}h116", "#a9744a", 3) for y in range(-60, 0, 14)),
                 line("M-68-58L0-112l68 54", SNOW, 15), line("M-68-49L0-102l68 53", SHADED_SNOW, 4),
                 rect(-32, -52, 64, 34, COBALT, 4), rect(-17, -55, 34, 40, CREAM, 3),
                 rect(-13, -51, 26, 32, "#ffdf8a"), line("M0-51v32M-13-38h26", CREAM, 3), ellipse(0, 2, 76, 9, SNOW))


def scenery(light):
    towers = ((250, 96, COBALT, SNOW), (470, 96, RED, YELLOW), (302, 122, YELLOW, "#6cc282"),
              (418, 122, "#6cc282", SNOW), (360, 160, YELLOW, "#ffe9a0"),
              (104, 96, "#6cc282", YELLOW), (42, 126, RED, SNOW), (616, 90, YELLOW, ORANGE), (680, 130, COBALT, SNOW))
    wall = group(rect(0, 266, 720, 50, darker(BRICK, 0.06)),
                 (rect(x, 254, 20, 16, darker(BRICK, 0.06)) + rect(x - 2, 250, 24, 7, SNOW, 3.5)
                  for x in range(8, 720, 36)),
                 shape(arch(338, 274, 44, 44), darker(BRICK, 0.5)))
    return group(
        shape("M0 220q160-70 340-10t380-30v140H0Z", "#e6f1fb"), (place(_fir(), x, 256, 0.7) for x in (176, 544)),
        (place(_tower(height, colour, stripe), x, 300) for x, height, colour, stripe in towers), wall,
        gradient(0, 306, 720, 1174, SNOW, "#e6f0fb", "#e6f0fb"),
        shape("M0 308q90-16 180 0t180 0 180 0 180 0v10H0Z", SNOW),
        (place(_fir(), x, y, size) for x, y, size in ((150, 340, 0.6), (572, 340, 0.66))),
        shape("M0 1190q180-60 360-6t360-24v320H0Z", SNOW), shape("M0 1400q220-70 420-10t300-10v100H0Z", "#e9f2fc"),
        (place(paw("#cfe0f4"), x, 1250 - i % 2 * 20 + i * 9, 0.7, 100) for i, x in enumerate(spread(170, 480, 8))),
        place(_fir(), 30, 1290), place(_fir(), 104, 1320, 0.8), place(_snowcat(), 580, 1316),
        place(_fir(), 694, 1296, 1.05),
        place(_cabin(), 250, 1456), place(_fir(), 130, 1470, 0.9), place(_fir(), 640, 1490, 1.1),
        (place(_snowflake(WHITE), x, y, 0.5) if i % 4 == 0 else circle(x, y, 3.5, WHITE, opacity=0.9)
         for i, (x, y) in enumerate(scatter(0, -200, 720, 500, 72))),
        (place(_snowflake("#c2d7f0"), x, y, 0.6) for x, y in scatter(0, 1056, 720, 110, 120)))


def board():
    ice = group(chequer("#dcf0fa", "#cde7f7"),
                (place(_snowflake("#e9f6fd") if odd else line("M-14 8L8-14M0 14L14 0", "#f2faff"), x + 56, y + 56)
                 for x, y, odd in cells()))
    drift = "M0 316h720v14" + "q-18 14-36 2-22 10-36-2" * 10 + "Z"
    return framed("#c9524e", ice,
                  dashed(FRAME_LINE, YELLOW, 6, 0.1, 40) + dashed(FRAME_LINE, "#e88a6a", 3, 14, 26.1, offset=27)
                  + shape(drift, SNOW))


def _posy(petals, leaves):
    return group((place(leaf(leaves), side * 12, 0, 0.85, 90 - side * (90 + turn)) for side in (-1, 1)
                  for turn in (-24, 24)), place(flower(petals, ORANGE), scale=1.25))


def short_across(length):
    """A sleigh with presents aboard."""
    body = f"M14 2q26 0 34 22 6 12 26 12h56q22 0 30-16 8-14 26-12 14 4 8 20-6 50-50 50H44Q4 78 2 20 0 2 14 2Z"
    parcels = (inked(box(x, y, 40, 44, 4), colour) + line(f"M{x + 20} {y + 3}v36", ribbon, 6)
               for x, y, colour, ribbon in ((56, 4, "#7cc65a", CREAM), (100, 12, YELLOW, RED)))
    return group(cord("M56 76v18M140 76v18", YELLOW, 5), cord(f"M8 94H{length - 32:g}q28 0 26-26", YELLOW, 6), parcels,
                 solid(body, RED, line(body, YELLOW, 13), place(_posy(YELLOW, YELLOW), 98, 55, 0.8), lip=7))


def long_across(length):
    """A railway carriage under snow."""
    paint = "#f29455"
    wheels = (circle(x, 85, 14, RED, outline=True) + circle(x, 85, 4.5, YELLOW)
              for x in (44, 80, length - 80, length - 44))
    windows = (inked(arch(x, 29, 34, 33), "#ffe9a8") + line(f"M{x + 17:g} 30v31", INK, 2)
               for x in spread(24, length - 58, 5))
    snow = f"M0 18Q2 0 26 0H{length - 26:g}q24 0 26 18" + f"q{-length / 16:g} 12 {-length / 8:g} 0" * 8 + "Z"
    return group(solid(box(4, 8, length - 8, 80, 10), paint, line(f"M0 70h{length:g}", YELLOW, 4)), windows,
                 inked(snow, SNOW, 4), wheels)


def short_down(length):
    """A nesting doll."""
    body = (f"M50 0c30 0 42 22 40 48q-1 14-4 22c18 26 18 84 4 {length - 86:g}q-4 16-18 16H28"
            "q-14 0-18-16C-4 154-4 96 14 70q-3-8-4-22C8 22 20 0 50 0Z")
    face = group(inked(disc(50, 44, 27), "#ffe8d2"),
                 clipped(disc(50, 44, 26), shape("M20 44Q44 38 50 22q6 16 30 22V10H20Z", "#e9a94c")),
                 (circle(x, 46, 3, INK) for x in (40, 60)), (circle(x, 55, 5, PINK) for x in (34, 66)),
                 line("M45 57q5 5 10 0", INK, 2.5))
    return solid(body, COBALT, inked(box(18, 100, 64, 88, 32), CREAM), inked("M0 70q50 36 100 0V-9H0Z", BLUE), face,
                 inked("M50 88l-18-6v16ZM50 88l18-6v16Z", YELLOW, 2.5), place(_posy(RED, "#6cc282"), 50, 144, 1.05, 90))


def long_down(length):
    """A bell tower."""
    wall = "#a5dcc8"
    storeys = (inked(arch(35, y, 30, 46), "#ffe9a8") + line(f"M50 {y + 2:g}v43", INK, 2)
               + inked(box(6, y + 56, 88, 9, 4), SNOW) for y in (112, 188))
    return group(solid(box(9, 90, 82, length - 100, 4), wall, rect(76, 0, 20, length, darker(wall, 0.1))), storeys,
                 inked(arch(33, length - 60, 34, 44), COBALT),
                 solid(box(0, length - 22, THICK, 22, 7), SNOW, lip=8, side="#b9cfe8"),
                 place(_dome("#4fb58f", lighter(YELLOW, 0.2)) + line(ONION, INK, 3.6), 50, 92, 1.1),
                 inked(box(4, 88, 92, 12, 6), SNOW, 4))


def fixed():
    samovar = group(cord("M-18-8q-14 2-6 14M18-8q14 2 6 14", YELLOW, 2),
                    inked("M-6 16h12l8 14h-28Z", darker(YELLOW, 0.15)), inked(box(-9, -31, 18, 14, 5), SNOW),
                    inked("M-19-18h38q6 38-19 38t-19-38Z", YELLOW), line("M-19-9h38", INK, 2),
                    inked(disc(0, 5, 4), RED, 2), ellipse(-11, 2, 2, 5, WHITE, opacity=0.7))
    return bolted("#66708c", samovar)
