"""The room in which a cat is dressed, the same room while it is out, and the frame around both."""

from places.drawing import group
from places.props import bush, cloud, flower, leaf, paw
from svg import (BLUE, CREAM, GREEN, INK, PINK, PURPLE, RED, WHITE, WOOD, YELLOW, circle, darker, document, ellipse,
                 lighter, line, place, rect, shape)
from Ui.shapes import HEART, box, clipped, shine, solid

WIDTH, HEIGHT = 600, 440
FLOOR_Y = 300

WALL = "#cdeee4"
TRIM = "#fffaf0"
BOARDS = "#f0cb96"
SKY = "#aee0f8"
GRASS = "#a3da7c"
CURTAIN = "#f9b4c4"


def wall():
    stripes = (rect(x, 0, 30, FLOOR_Y, lighter(WALL, 0.3)) for x in range(15, WIDTH, 60))
    panels = (rect(x, FLOOR_Y - 58, 56, 36, darker(TRIM, 0.05), 6) for x in range(9, WIDTH, 75))
    return group(rect(0, 0, WIDTH, FLOOR_Y, WALL), stripes, rect(0, FLOOR_Y - 76, WIDTH, 76, TRIM), panels,
                 rect(0, FLOOR_Y - 70, WIDTH, 3, darker(TRIM, 0.1)), rect(0, FLOOR_Y - 10, WIDTH, 10, darker(TRIM, 0.1)))


def floor():
    rows = ((0, 28), (28, 33), (61, 38), (99, 41))
    seams = "".join(f"M0 {FLOOR_Y + top + height}h{WIDTH}"
                    + "".join(f"M{x} {FLOOR_Y + top}v{height}" for x in range(50 + row * 67 % 150, WIDTH, 190))
                    for row, (top, height) in enumerate(rows))
    rug = (ellipse(300, 374, 282 - inset, 56 - inset / 3, colour)
           for inset, colour in ((0, "#f7b9c5"), (16, CREAM), (30, "#fbd3da")))
    return group(rect(0, FLOOR_Y, WIDTH, HEIGHT - FLOOR_Y, BOARDS), line(seams, darker(BOARDS, 0.1), 2),
                 ellipse(300, 379, 284, 56, INK, opacity=0.08), rug)


def window():
    """Centred on (0, 0)."""
    view = group(rect(-70, -60, 140, 120, SKY), circle(30, -26, 24, lighter(YELLOW, 0.6), opacity=0.6),
                 circle(30, -26, 16, YELLOW), place(cloud(), -26, -18, 0.34), ellipse(40, 66, 80, 36, darker(GRASS, 0.06)),
                 ellipse(-40, 70, 90, 36, GRASS))
    curtain = group(shape("M-94-72h46q0 58-28 92 10 26 8 52h-26Z", CURTAIN), line("M-80-66q2 44-4 80M-66-66q0 42-14 80",
                    darker(CURTAIN, 0.1), 2.5), rect(-96, 15, 24, 9, YELLOW, 4.5))
    return group(rect(-78, -68, 156, 136, TRIM, 10), clipped(box(-70, -60, 140, 120, 5), view),
                 line("M0-60v120M-70 4h140", TRIM, 6), rect(-88, 62, 176, 12, darker(TRIM, 0.08), 6), curtain,
                 f'<g transform="scale(-1 1)">{curtain}</g>', line("M-100-73h200", WOOD, 7))


def shelf():
    """Its top is centred on (0, 0)."""
    books = (rect(x, -height, 14, height, lighter(colour, 0.2), 3) + rect(x + 3, 8 - height, 8, 4, CREAM, 2)
             for x, height, colour in ((-62, 46, RED), (-47, 54, BLUE), (-32, 42, YELLOW)))
    leaves = (place(leaf(colour), 40, -26, 1.5, turn)
              for turn, colour in ((-160, GREEN), (-20, GREEN), (-125, "#5fb364"), (-55, "#5fb364"), (-90, GREEN)))
    return group(books, leaves, place(flower(), 26, -58, 0.7), shape("M23-26h34l-5 26h-24Z", "#ec9a6c"),
                 rect(20, -31, 40, 9, "#f3b088", 4), rect(-74, 0, 148, 10, WOOD, 5),
                 shape("M-54 10h10v16ZM54 10h-10v16Z", darker(WOOD, 0.12)))


def portrait():
    return group(circle(0, 0, 30, WOOD), circle(0, 0, 24, CREAM), place(shape(HEART, PINK), 0, 2, 0.52))


def bunting():
    colours = (PINK, YELLOW, BLUE, PURPLE, GREEN)
    swag = line("M0 0Q150 44 300 0", TRIM, 3)
    for index in range(7):
        along = (index + 1) / 8
        flag = shape("M-14 0h28L0 27Z", lighter(colours[index % len(colours)], 0.2))
        swag += place(flag, 300 * along, 88 * along * (1 - along), turn=16 * (1 - 2 * along))
    return swag + place(swag, 300)


def open_door():
    """Stands on (0, 0)."""
    garden = group(rect(-56, -216, 112, 216, SKY), place(cloud(), 4, -170, 0.4), rect(-56, -86, 112, 86, GRASS),
                   place(bush(bloom=WHITE), -22, -80, 0.6), shape("M-44 0Q-6-44 18-86h16Q26-40 40 0Z", "#f6e5bf"))
    return group(rect(-66, -226, 132, 226, darker(TRIM, 0.08), 8), clipped(box(-56, -216, 112, 216, 2), garden),
                 shape("M56-216l42-14V16L56 0Z", "#ec9a6c"), shape("M66-196l22-6v82l-22 2ZM66-98l22-1v90l-22-6Z", "#f3b088"),
                 circle(91, -108, 5, YELLOW))


def paw_trail():
    steps = ((408, 424, 75), (450, 410, 62), (490, 414, 48), (514, 384, 25), (546, 368, 0), (522, 342, -18), (528, 316, -28))
    return group(place(paw(darker(BOARDS, 0.35)), x, y, 0.62, turn) for x, y, turn in steps)


def room(*furniture):
    return document(WIDTH, HEIGHT, group(wall(), floor(), place(window(), 150, 136), furniture, bunting()))


def frame():
    """Stretches both ways. It goes behind its picture, which it overlaps by 22 on each side."""
    opening = box(20, 20, 56, 56, 2)
    body = (solid(box(2, 2, 92, 92, 20), (lighter(WOOD, 0.15), darker(WOOD, 0.15)), 6) + shine("M11 26Q11 11 26 11", 4)
            + shape(opening, WALL, outline=True))
    return document(96, 96, body, slices=(36, 36, 36, 36))


def make(out):
    out.picture("Profile/room", room(place(shelf(), 506, 122), place(portrait(), 322, 98)))
    out.picture("Profile/room_empty", room(place(open_door(), 490, FLOOR_Y), place(portrait(), 322, 98), paw_trail()))
    out.picture("Profile/frame", frame())
