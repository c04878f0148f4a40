"""The shapes that several of the interface's pictures share. Each is drawn around the origin unless it takes a place."""

import math
import zlib

from svg import (BLUE, CREAM, GREEN, INK, LINE_WIDTH, ORANGE, PINK, PURPLE, RED, SAND, WHITE, WOOD, YELLOW, circle,
                 document, ellipse, lighter, line, place, shape)

# Each skin's face and the darker lip below it.
SKINS = {
    "green": (GREEN, "#559c3c"),
    "blue": (BLUE, "#3b8cc0"),
    "orange": (ORANGE, "#dd7f1d"),
    "yellow": (YELLOW, "#e8a21c"),
    "pink": (PINK, "#d4637f"),
    "red": (RED, "#bd433c"),
    "purple": (PURPLE, "#7460b4"),
    "wood": (WOOD, "#9c6437"),
    "cream": (CREAM, SAND),
    "grey": ("#c9c2ba", "#a0978d"),
}
GOLD_SHADE = SKINS["yellow"][1]
PAPER = (WHITE, "#e9e0d2")
BLUSH = "#f9a9b4"
STRIPE = "#e07f28"


def centred(width, height, body, zoom=1):
    return document(width, height, body, origin=(-width / 2, -height / 2), zoom=zoom)


def mirrored(body):
    """`body` and its reflection across the vertical axis."""
    return f'{body}<g transform="scale(-1 1)">{body}</g>'


def clipped(path, body):
    name = f"clip{zlib.crc32(path.encode()):x}"
    return f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{body}</g>'


def box(x, y, width, height, radius):
    """The path of a rounded rectangle."""
    across, down, corner = width - 2 * radius, height - 2 * radius, f"a{radius:g} {radius:g} 0 0 1"
    return (f"M{x + radius:g} {y:g}h{across:g}{corner} {radius:g} {radius:g}v{down:g}{corner} {-radius:g} {radius:g}"
            f"h{-across:g}{corner} {-radius:g} {-radius:g}v{-down:g}{corner} {radius:g} {-radius:g}Z")


def oval(x, y, rx, ry=None):
    """The path of an ellipse."""
    half = f"a{rx:g} {ry or rx:g} 0 1 1"
    return f"M{x - rx:g} {y:g}{half} {2 * rx:g} 0{half} {-2 * rx:g} 0Z"


def polar(radius, degrees):
    """The point at a bearing that runs clockwise from straight up."""
    return round(radius * math.sin(math.radians(degrees)), 2), round(-radius * math.cos(math.radians(degrees)), 2)


def soft_polygon(points, rounding):
    """The path through `points`, with `rounding` of each edge given up to the curve at either end."""
    def towards(corner, other):
        return " ".join(f"{a + (b - a) * rounding:.2f}" for a, b in zip(corner, other))

    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return "M" + "L".join(f"{towards(at, before)}Q{at[0]} {at[1]} {towards(at, after)}"
                          for before, at, after in corners) + "Z"


def star_path(radius, tips=5, waist=0.53, rounding=0.24):
    return soft_polygon([polar(radius * (waist if i % 2 else 1), i * 180 / tips) for i in range(2 * tips)], rounding)


def solid(path, skin, lip=5, inside="", edge=LINE_WIDTH):
    """An outlined shape lit from above. `inside` is painted on it, under the outline."""
    face, shade = SKINS[skin] if isinstance(skin, str) else skin
    return clipped(path, shape(path, shade) + place(shape(path, face), y=-lip) + inside) + line(path, width=edge)


def shine(path, width=5, opacity=0.55):
    return line(path, WHITE, width, opacity)


def tube(path, colour=WHITE, width=8, edge=3.5):
    """An outlined stroke."""
    return line(path, INK, width + 2 * edge) + line(path, colour, width)


def sparkle(radius, colour=WHITE):
    pinch = radius * 0.14
    return shape(f"M0 {-radius}Q{pinch} {-pinch} {radius} 0Q{pinch} {pinch} 0 {radius}"
                 f"Q{-pinch} {pinch} {-radius} 0Q{-pinch} {-pinch} 0 {-radius}Z", colour)


HEART = "M0 25C-12 17-28 5-28-9C-28-26-7-29 0-14C7-29 28-26 28-9C28 5 12 17 0 25Z"
PAW_PAD = "M0-1C8-1 10 5 14 9C20 16 14 24 7 22Q0 20-7 22C-14 24-20 16-14 9C-10 5-8-1 0-1Z"


def paw(colour, outline=False):
    """About 56 across."""
    toes = place(ellipse(0, 0, 6.5, 8.5, colour, outline), 8.5, -15, turn=10)
    toes += place(ellipse(0, 0, 6, 8, colour, outline), 22, -2, turn=28)
    return shape(PAW_PAD, colour, outline) + mirrored(toes)


def coin(radius=30):
    face = (circle(0, -1, 21, lighter(YELLOW, 0.25)) + line(oval(0, -1, 21), GOLD_SHADE, 2.5)
            + place(paw("#d98f14"), y=-1.5, scale=0.52) + shine("M-23-11A25 25 0 0 1-9-24", 3.5, 0.85))
    edge = min(LINE_WIDTH, radius / 6) * 30 / radius
    return place(solid(oval(0, 0, 30), "yellow", 4, face, edge), scale=radius / 30)


def star(radius, skin="yellow"):
    glint = place(shine("M-13-22L-4-38", 5.5, 0.75) + circle(-21, -14, 3, WHITE, opacity=0.75), scale=radius / 60)
    return solid(star_path(radius), skin, radius / 8, place(shape(star_path(radius * 0.56), WHITE, opacity=0.22))
                 + glint)


def magnifier(lens="#d5f1ff"):
    """About 60 across."""
    return (tube("M8 8L22 22", WOOD, 9) + tube(oval(-6, -6, 17), YELLOW, 6) + circle(-6, -6, 13, lens)
            + line(oval(-6, -6, 13), width=3) + shine("M-13-7A8 8 0 0 1-6-14", 3.5, 1))


def cat_face():
    """The ginger cat of the logo, about 200 across."""
    ear = (shape("M22-62Q50-96 76-102Q84-103 86-94Q92-64 82-28Z", ORANGE)
           + line("M22-62Q50-96 76-102Q84-103 86-94Q92-64 82-28", width=6)
           + shape("M46-62Q58-80 72-85Q77-68 74-46Z", BLUSH))
    head = "M0-70C56-70 96-42 96 6C96 50 56 70 0 70C-56 70-96 50-96 6C-96-42-56-70 0-70Z"
    coat = (line("M0-70v28", STRIPE, 11) + mirrored(line("M24-70l-3 22M98-8l-18 3", STRIPE, 10))
            + ellipse(0, 42, 44, 34, CREAM) + mirrored(ellipse(60, 26, 15, 9.5, "#f58b7c", opacity=0.8)))
    eyes = "".join(ellipse(x, -2, 12, 15, INK) + circle(x + 4, -8, 5, WHITE) + circle(x - 4, 5, 2.2, WHITE)
                   for x in (-40, 40))
    mouth = (shape("M-10 36Q0 60 10 36L0 30Z", RED) + line("M-10 38Q0 58 10 38", width=4)
             + mirrored(shape("M0 20V28Q8 42 19 31Z", CREAM) + line("M0 20V28Q8 42 19 31", width=4.5))
             + shape("M-9 14Q0 11 9 14Q7 23 0 24Q-7 23-9 14Z", "#e8708a"))
    whiskers = mirrored(line("M78 14Q102 4 124 6M80 28Q104 26 122 34", width=4.5))
    return mirrored(ear) + solid(head, (ORANGE, "#f0952f"), 8, coat, 6) + eyes + mouth + whiskers
