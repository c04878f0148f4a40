"""What every place's board and blocks are built from.

A block is drawn as it looks on screen, lit from above, from (0, 0) to its length and THICK.
"""

from places.drawing import box, clipped, disc, group, inked
from svg import INK, WHITE, WORLD_PPU, circle, darker, lighter, line, place, rect, shape

CELL = 0.77 * WORLD_PPU
THICK = 100
LIP = 11

GRID_LEFT, GRID_TOP, GRID_SIDE = 22, 340, 6 * CELL
EXIT_TOP = GRID_TOP + 2 * CELL

# The middle of the board's frame, for a place to run its trim along.
FRAME_LINE = box(13, 331, 694, 695, 22)


def solid(path, colour, *details, lip=LIP, side=None):
    """An outlined body with a darker lip below. The details are cut to its face."""
    face = clipped(path, shape(path, colour), place(group(details), y=lip))
    return group(shape(path, side or darker(colour)), clipped(path, place(face, y=-lip)), line(path))


def shine(x, y, length):
    return line(f"M{x:g} {y:g}h{length:g}", WHITE, 5, opacity=0.55)


def slab(width, height, colour, *details, radius=20, side=None):
    return solid(box(0, 0, width, height, radius), colour, details, shine(radius, 10, width * 0.35), side=side)


def bolted(colour, emblem):
    """A fixed obstacle: dark, square and bolted at the corners in every place, around that place's emblem."""
    bolts = (inked(disc(x, y, 6), "#dfe3e8", 2.5) + line(f"M{x - 2} {y + 2}l4-4", INK, 2) for x in (14, 86)
             for y in (14, 77))
    return group(solid(box(0, 0, THICK, THICK, 9), colour, line(box(7, 7, 86, 76, 5), lighter(colour, 0.16), 3),
                       side=darker(colour, 0.5)),
                 bolts, place(emblem, 50, 46))


def cells():
    """(x, y, is odd) for each cell, with a seventh column that shows through the exit."""
    return [(GRID_LEFT + column * CELL, GRID_TOP + row * CELL, (row + column) % 2) for row in range(6)
            for column in range(7)]


def chequer(colour, other):
    return group(rect(0, GRID_TOP, 720, GRID_SIDE, colour),
                 (rect(x + 4, y + 4, CELL - 8, CELL - 8, other, 12) for x, y, odd in cells() if odd))


def framed(colour, floor, trim):
    """A board: the frame with its trim, and the floor sunk into it and running out through the exit."""
    right, bottom = GRID_LEFT + GRID_SIDE, GRID_TOP + GRID_SIDE
    well = (f"M730 {EXIT_TOP:g}H{right + 8:g}q-8 0-8-8V{GRID_TOP + 14}q0-14-14-14H{GRID_LEFT + 14}q-14 0-14 14"
            f"V{bottom - 14:g}q0 14 14 14H{right - 14:g}q14 0 14-14V{EXIT_TOP + CELL + 8:g}q0-8 8-8H730Z")
    return group(rect(4, 330, 712, 722, INK, 30, opacity=0.2), solid(box(4, 322, 712, 722, 30), colour, trim, lip=10),
                 clipped(well, floor, place(line(well, INK, 10, opacity=0.1), y=4)), line(well))


def studs(colour):
    """A trim: one stud in each corner of the frame and one either side of the exit."""
    spots = [(x, y) for x in (19, 701) for y in (337, 1020)] + [(707, EXIT_TOP - 14), (707, EXIT_TOP + CELL + 14)]
    return group(circle(x, y, 4, colour) for x, y in spots)
