"""Things that appear in more than one place. Each stands on (0, 0), or is centred there, and has no outline."""

from places.drawing import faded, group, spread
from svg import INK, PINK, RED, WHITE, YELLOW, circle, darker, ellipse, lighter, line, place, rect, shape

LEAF = "#6fbd6b"
BLOSSOM = "#f9b4c4"
IRON = "#556078"


def cloud(colour=WHITE, opacity=1):
    return faded(opacity, rect(-85, -8, 170, 40, colour, 20), circle(-22, -8, 32, colour), circle(24, -2, 24, colour))


def sparkle(colour):
    return shape("M0-12Q2-2 12 0 2 2 0 12-2 2-12 0-2-2 0-12Z", colour)


def bird(colour=WHITE):
    return line("M-18-2q10-12 18 2 8-14 18-2", colour, 4)


def ground_shadow(width):
    return ellipse(0, 0, width / 2, width / 9, INK, opacity=0.12)


def flower(colour=WHITE, heart=YELLOW):
    return group((place(circle(0, -7, 5.5, colour), turn=turn) for turn in range(0, 360, 72)), circle(0, 0, 4, heart))


def leaf(colour=LEAF):
    """Grows to the right of (0, 0)."""
    return shape("M0 0Q10-13 26 0 10 13 0 0Z", colour)


def tulip(colour):
    return group(line("M0 0v-34", "#55a257"), place(leaf("#55a257"), 0, -2, 0.9, -55), place(leaf(), 0, -2, 0.9, -125),
                 shape("M-11-54l6 6 5-8 5 8 6-6q4 24-11 24t-11-24Z", colour))


def tuft(colour):
    return line("M-8 0q-1-7-5-11M0 0v-16M8 0q1-7 5-11", colour)


def mushroom():
    return group(rect(-6, -16, 12, 17, "#fff1dc", 5), shape("M-19-13q1-21 19-21t19 21q-19 5-38 0Z", RED),
                 circle(-8, -21, 3.4, WHITE), circle(5, -26, 3, WHITE), circle(10, -18, 2.4, WHITE))


def butterfly(colour):
    wings = (ellipse(side * 8, -5, 8, 9, colour) + circle(side * 6, 7, 5.5, lighter(colour)) for side in (-1, 1))
    return group(wings, line("M0-7v15", darker(colour, 0.6), 3))


def bush(colour=LEAF, bloom=None):
    lobes = ((-38, -22, 26), (0, -36, 36), (38, -22, 26))
    blooms = (place(flower(bloom), x, y, 0.7)
              for x, y in ((-38, -26), (-6, -50), (12, -22), (42, -30))) if bloom else ""
    return group(rect(-50, -20, 100, 24, colour, 12), (circle(x, y, r, colour) for x, y, r in lobes),
                 (circle(x - r / 6, y - r / 5, r * 0.66, lighter(colour, 0.17)) for x, y, r in lobes), blooms)


def tree(colour=LEAF, fruit=None):
    lobes = ((0, -158, 50), (-46, -116, 42), (46, -116, 42), (0, -108, 44))
    spots = ((-52, -118), (-14, -170), (24, -146), (54, -112), (-4, -108))
    return group(ground_shadow(110), shape("M-15 2q7-30 5-90h20q-2 60 5 90Z", "#a9744a"),
                 (circle(x, y + 7, r, darker(colour, 0.12)) for x, y, r in lobes),
                 (circle(x, y, r - 2, colour) for x, y, r in lobes),
                 (circle(x - 8, y - 10, r * 0.58, lighter(colour, 0.2)) for x, y, r in lobes[:3]),
                 (circle(x, y, 6.5, fruit) for x, y in spots) if fruit else "")


def fence(width, colour="#fffaf0"):
    """Runs to the right of (0, 0)."""
    pickets = (shape(f"M{x - 8:g} 0v-44l8-10 8 10V0Z", colour) for x in spread(0, width, round(width / 28) + 1))
    return group((rect(0, y, width, 7, darker(colour, 0.13)) for y in (-38, -18)), pickets)


def street_lamp(light):
    return group(light.halo(0, -140, 85), rect(-3.5, -126, 7, 126, IRON), rect(-9, -20, 18, 21, IRON, 4),
                 shape("M-16-156h32l-6 32h-20Z", light.window("#fff6d8")), shape("M-22-154L0-172l22 18Z", IRON),
                 circle(0, -173, 4, IRON), rect(-13, -126, 26, 6, IRON, 3))


def bunting(width, sag, colours=(RED, YELLOW, "#5fb7e8", PINK, "#7cc65a")):
    """Hangs from (0, 0) to (width, 0)."""
    flags = (place(shape("M-13 0h26L0 28Z", colours[i % len(colours)]), width * t, 4 * sag * t * (1 - t),
                   turn=230 * sag * (1 - 2 * t) / width)
             for i, t in enumerate(spread(0.05, 0.95, round(width / 38))))
    return group(line(f"M0 0q{width / 2:g} {2 * sag:g} {width:g} 0", "#fffaf0", 3), flags)


def awning(width, colour, stripes):
    """Hangs to the right of and below (0, 0)."""
    step = width / stripes
    return group(rect(0, 22, width, 22, INK, opacity=0.1),
                 (shape(f"M{i * step:g} 0h{step:g}v24a{step / 2:g} {step / 2.6:g} 0 0 1 {-step:g} 0Z",
                        "#fffaf0" if i % 2 else colour) for i in range(stripes)),
                 rect(-3, -3, width + 6, 7, darker(colour, 0.15), 3))


def ripple(colour):
    return line("M-22 0q11 10 22 0 11 10 22 0", colour)


def paw(colour):
    toes = ((-13, -4), (-5, -12), (5, -12), (13, -4))
    return group(ellipse(0, 6, 10, 8.5, colour), (ellipse(x, y, 4.2, 5, colour) for x, y in toes))


def hot_air_balloon(colour):
    return group(line("M-14 42l6 20M14 42l-6 20", "#a9744a", 2), rect(-10, 60, 20, 15, "#c98d55", 4),
                 shape("M-14 44C-70-4-44-48 0-48S70-4 14 44Z", colour),
                 shape("M-8 44C-40-4-26-48 0-48S40-4 8 44Z", "#fffaf0"),
                 shape("M-3 44C-14-4-10-48 0-48S14-4 3 44Z", colour))
