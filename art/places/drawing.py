"""Ways of combining shapes, for scenery and blocks alike."""

import random
import re
import zlib

from svg import INK, LINE_WIDTH, line, rect, shape


def _id(content):
    """Named after what it holds, so that parts drawn separately never clash in one picture."""
    return f"n{zlib.crc32(content.encode()):x}"


def group(*parts):
    """Joins parts, back to front. A part is a piece of SVG or any sequence of them."""
    return "".join(part if isinstance(part, str) else group(*part) for part in parts)


def faded(opacity, *parts):
    return f'<g opacity="{opacity:g}">{group(*parts)}</g>'


def clipped(path, *parts):
    """Shows the parts only inside the path. A loop within another is a hole."""
    return (f'<clipPath id="{_id(path)}"><path clip-rule="evenodd" d="{path}"/></clipPath>'
            f'<g clip-path="url(#{_id(path)})">{group(*parts)}</g>')


def recoloured(body, change):
    """Passes every #rrggbb colour through `change`. Colours written any other way are left alone."""
    return re.sub(r"#[0-9a-f]{6}\b", lambda match: change(match[0]), body)


def gradient(x, y, width, height, *colours):
    """A rectangle that runs through the colours from top to bottom."""
    stops = group(f'<stop offset="{i / (len(colours) - 1):g}" stop-color="{colour}"/>'
                  for i, colour in enumerate(colours))
    return (f'<linearGradient id="{_id(stops)}" x2="0" y2="1">{stops}</linearGradient>'
            + rect(x, y, width, height, f"url(#{_id(stops)})"))


def glow(x, y, radius, colour, opacity):
    stops = (f'<stop stop-color="{colour}" stop-opacity="{opacity:g}"/>'
             f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/>')
    return (f'<radialGradient id="{_id(stops)}">{stops}</radialGradient>'
            f'<circle cx="{x:g}" cy="{y:g}" r="{radius:g}" fill="url(#{_id(stops)})"/>')


def dashed(path, colour, width, dash, gap, cap="round", offset=0):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width:g}" stroke-linecap="{cap}" '
            f'stroke-dasharray="{dash:g} {gap:g}" stroke-dashoffset="{offset:g}"/>')


def inked(path, fill, width=3):
    """A detail on an outlined thing, in a finer line than the outline."""
    return shape(path, fill) + line(path, INK, width)


def cord(path, colour, width):
    """A thick line with an outline."""
    return line(path, INK, width + 2 * LINE_WIDTH - 2) + line(path, colour, width)


def box(x, y, width, height, radius=0):
    """The path of a rounded rectangle."""
    r, across, down = radius, width - 2 * radius, height - 2 * radius
    arc = f"a{r:g} {r:g} 0 0 1"
    return (f"M{x + r:g} {y:g}h{across:g}{arc} {r:g} {r:g}v{down:g}{arc} {-r:g} {r:g}"
            f"h{-across:g}{arc} {-r:g} {-r:g}v{-down:g}{arc} {r:g} {-r:g}Z")


def disc(x, y, radius):
    """The path of a circle."""
    return box(x - radius, y - radius, 2 * radius, 2 * radius, radius)


def arch(x, y, width, height):
    """The path of a round-headed door or window."""
    return f"M{x:g} {y + height:g}V{y + width / 2:g}a{width / 2:g} {width / 2:g} 0 0 1 {width:g} 0V{y + height:g}Z"


def spread(start, end, count):
    """`count` evenly spaced values, the two ends included."""
    return [start + (end - start) * i / (count - 1) for i in range(count)]


def scatter(x, y, width, height, spacing, seed=0):
    """Points strewn over an area, irregular but never bunched, and the same at every bake."""
    chance = random.Random(seed)
    columns, rows = max(1, round(width / spacing)), max(1, round(height / spacing))
    return [(round(x + (column + 0.15 + 0.7 * chance.random()) * width / columns),
             round(y + (row + 0.15 + 0.7 * chance.random()) * height / rows))
            for row in range(rows) for column in range(columns)]
