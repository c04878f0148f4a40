"""What cats, cushions and items are drawn with. All of them share one scale, with y pointing down."""

import math
import zlib
from typing import NamedTuple

from svg import INK, WHITE, circle, document, line, place, shape

UNITS_PER_WORLD_UNIT = 150

# Popups show a cat at twice its size on the board, so its pictures are made larger than they are drawn.
ZOOM = 1.75
PPU = UNITS_PER_WORLD_UNIT * ZOOM

GOLD = "#ffd44f"
DEEP_GOLD = "#e9a52c"
NIGHT = "#454a8f"


class Box(NamedTuple):
    """The part of a drawing that goes into its picture. Sides that divide by 4 give whole pixels."""

    left: float
    top: float
    width: float
    height: float

    @property
    def centre(self):
        return self.left + self.width / 2, self.top + self.height / 2

    def picture(self, drawing):
        return document(self.width, self.height, drawing, (self.left, self.top), ZOOM)

    def fitted(self, drawing, width, height, scale):
        """A picture of the given size with this box in its middle."""
        x, y = self.centre
        return document(width, height, place(drawing, width / 2 - x * scale, height / 2 - y * scale, scale))

    def pivot(self):
        """The Sprite pivot that puts the drawing's origin on its object."""
        return f"{-self.left / self.width:.4f} {1 + self.top / self.height:.4f}"


def world(length):
    return f"{length / UNITS_PER_WORLD_UNIT:.4f}"


def instance(template, **attributes):
    """The text of a template that only gives values to another."""
    values = "".join(f' {name}="{value}"' for name, value in attributes.items())
    return f'<Object template="{template}"{values}/>\n'


def flipped(drawing):
    return f'<g transform="scale(-1 1)">{drawing}</g>'


def pair(drawing):
    return drawing + flipped(drawing)


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx:.2f} {y:.2f}a{rx:.2f} {ry:.2f} 0 0 1 {2 * rx:.2f} 0a{rx:.2f} {ry:.2f} 0 0 1 {-2 * rx:.2f} 0Z"


def slab(x, y, width, height, radius):
    corner = f"a{radius} {radius} 0 0 1"
    return (f"M{x + radius} {y}H{x + width - radius}{corner} {radius} {radius}V{y + height - radius}"
            f"{corner} {-radius} {radius}H{x + radius}{corner} {-radius} {-radius}V{y + radius}"
            f"{corner} {radius} {-radius}Z")


def symmetric(start, *segments):
    """A closed outline from its right half, which starts and ends at x = 0. A segment is a point or a cubic curve."""
    points = [(0, start)]
    for segment in segments:
        step = list(zip(segment[::2], segment[1::2]))
        points += step if len(step) == 3 else [points[-1], step[0], step[0]]
    points += [(-x, y) for x, y in reversed(points[:-1])]
    return f"M0 {start}C" + " ".join(f"{x:g} {y:g}" for x, y in points[1:]) + "Z"


def star(x, y, radius, points=5, waist=0.5):
    corners = ((math.pi * i / points, radius * (waist if i % 2 else 1)) for i in range(2 * points))
    return "M" + "L".join(f"{x + r * math.sin(turn):.2f} {y - r * math.cos(turn):.2f}" for turn, r in corners) + "Z"


def heart(x, y, radius):
    curves = (-.5, -.3, -1.05, -.72, -1.05, -1.22, 0, -.7, .85, -.85, 1.05, -.23,
              .2, -.62, 1.05, -.47, 1.05, .23, 0, .5, -.55, .92, -1.05, 1.22)
    return f"M{x:g} {y + radius * .9:g}c" + " ".join(f"{value * radius:.2f}" for value in curves) + "Z"


def crescent(x, y, radius):
    return (f"M{x + .2 * radius:g} {y - radius:g}a{radius:g} {radius:g} 0 1 0 {.78 * radius:g} {1.3 * radius:g}"
            f"a{.78 * radius:g} {.78 * radius:g} 0 0 1 {-.78 * radius:g} {-1.3 * radius:g}Z")


def clipped(path, drawing):
    name = f"clip{zlib.crc32(path.encode()):x}"
    return f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{drawing}</g>'


def solid(path, colour, pattern="", edge=3.2):
    """A shape with `pattern` cut to fit it. The ink lies outside it, so overlapping clockwise pieces merge into one."""
    ground = shape("M-400 -400H400V400H-400Z", colour)
    return line(path, INK, 2 * edge) + clipped(path, ground + pattern)


def cord(path, colour, width, edge=2.4):
    return line(path, INK, width + 2 * edge) + line(path, colour, width)


def shade(path, opacity=0.13):
    return shape(path, INK, opacity=opacity)


def shine(path, width=3, opacity=0.55):
    return line(path, WHITE, width, opacity)


def stitches(path, colour=WHITE, width=2):
    return f'<g stroke-dasharray="5 6">{line(path, colour, width, 0.8)}</g>'


def dots(colour, radius, *centres):
    return "".join(circle(x, y, radius, colour) for x, y in centres)


def sparkle(x, y, radius, colour=WHITE):
    return shape(star(x, y, radius, 4, 0.36), colour)


def gem(x, y, radius, colour):
    return solid(oval(x, y, radius), colour, circle(x - radius / 3, y - radius / 3, radius / 3, WHITE), 1.6)


def flower(x, y, radius, colour, edge=1.8):
    turns = (math.tau * i / 5 for i in range(5))
    petals = "".join(oval(x + .58 * radius * math.sin(a), y - .58 * radius * math.cos(a), .46 * radius) for a in turns)
    return solid(petals + oval(x, y, radius / 2), colour, circle(x, y, .32 * radius, DEEP_GOLD), edge)
