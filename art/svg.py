"""The palette, and the few shapes that every picture is drawn with."""

INK = "#4a3226"
CREAM = "#fff6e3"
SAND = "#e6cfa6"
WOOD = "#c98d55"
GREEN = "#7cc65a"
BLUE = "#5fb7e8"
ORANGE = "#ffa940"
YELLOW = "#ffcc3f"
PINK = "#f78fa7"
RED = "#e8645a"
PURPLE = "#9b86d8"
WHITE = "#ffffff"

LINE_WIDTH = 4
OUTLINE = f'stroke="{INK}" stroke-width="{LINE_WIDTH}" stroke-linejoin="round" stroke-linecap="round"'

# The UI is 720 units wide and the world 4.92, so a picture drawn in UI units has this many in one world unit.
WORLD_PPU = 720 / 4.92


def document(width, height, body, origin=(0, 0), zoom=1, slices=None):
    """A picture of the area `width` by `height` whose top-left corner is `origin`, `zoom` times as large."""
    borders = f' data-slice="{" ".join(f"{side:g}" for side in slices)}"' if slices else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * zoom:g}" height="{height * zoom:g}" '
            f'viewBox="{origin[0]:g} {origin[1]:g} {width:g} {height:g}"{borders}>{body}</svg>')


def mix(colour, other, amount):
    """The colour `amount` of the way from `colour` to `other`."""
    channels = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in channels)


def darker(colour, amount=0.22):
    return mix(colour, INK, amount)


def lighter(colour, amount=0.35):
    return mix(colour, WHITE, amount)


def _paint(fill, outline, opacity):
    return f'fill="{fill}"' + (f" {OUTLINE}" if outline else "") + (f' opacity="{opacity:g}"' if opacity != 1 else "")


def rect(x, y, width, height, fill, radius=0, outline=False, opacity=1):
    return f'<rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" rx="{radius:g}" {_paint(fill, outline, opacity)}/>'


def ellipse(x, y, rx, ry, fill, outline=False, opacity=1):
    return f'<ellipse cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}" {_paint(fill, outline, opacity)}/>'


def circle(x, y, radius, fill, outline=False, opacity=1):
    return ellipse(x, y, radius, radius, fill, outline, opacity)


def shape(path, fill, outline=False, opacity=1):
    return f'<path d="{path}" {_paint(fill, outline, opacity)}/>'


def line(path, colour=INK, width=LINE_WIDTH, opacity=1):
    return (f'<path d="{path}" {_paint("none", False, opacity)} stroke="{colour}" stroke-width="{width:g}" '
            'stroke-linejoin="round" stroke-linecap="round"/>')


def place(body, x=0, y=0, scale=1, turn=0):
    return f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({scale:g})">{body}</g>'
