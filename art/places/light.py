"""The times of day. Scenery is drawn once, in daylight colours, and a Light shades it."""

from dataclasses import dataclass
from typing import Callable

from places.drawing import glow, gradient, group, recoloured, scatter
from places.props import cloud, sparkle
from svg import INK, WHITE, circle, mix, place, shape

# Not written as #rrggbb, so that shading leaves it bright.
LAMPLIGHT = "rgb(255,222,133)"


@dataclass(frozen=True)
class Light:
    name: str
    id_offset: int  # A background's id is its place's plus this.
    sky: Callable[[], str]
    cast: str = WHITE
    haze: str = WHITE
    lamps_on: bool = False

    def shade(self, scenery):
        def shaded(colour):
            lit = "".join(f"{int(colour[i:i + 2], 16) * int(self.cast[i:i + 2], 16) // 255:02x}" for i in (1, 3, 5))
            return mix(f"#{lit}", self.haze, 0.14)

        return recoloured(scenery, shaded) if self.lamps_on else scenery

    def tinge(self, board):
        """The board takes the colour of the hour but little of its dark, so that the puzzle stays easy to read."""
        return recoloured(board, lambda colour: colour if colour == INK
                          else mix(colour, self.haze, 0.17)) if self.lamps_on else board

    def window(self, by_day):
        return LAMPLIGHT if self.lamps_on else by_day

    def halo(self, x, y, radius):
        return glow(x, y, radius, LAMPLIGHT, 0.6) if self.lamps_on else ""

    def firefly(self, x, y):
        return self.halo(x, y, 20) + circle(x, y, 3, LAMPLIGHT) if self.lamps_on else ""


def _clouds(colour, opacity):
    spots = ((470, 112, 0.9), (215, 128, 0.6), (110, -70, 1.1), (590, -110, 0.8), (340, -92, 0.55), (690, 30, 0.7))
    return group(place(cloud(colour, opacity), *spot) for spot in spots)


def _day_sky():
    return gradient(0, -200, 720, 540, "#6fc4f0", "#9fdcf5", "#e3f6f4") + _clouds(WHITE, 0.9)


def _dusk_sky():
    return group(gradient(0, -200, 720, 540, "#6d62b4", "#b379be", "#f795a4", "#ffc48a", "#ffe3a0"),
                 glow(360, 140, 230, "#fff0b8", 0.7), circle(360, 140, 58, "#fff3c4"), _clouds("#ffd3c4", 0.7))


def _night_sky():
    stars = (place(sparkle("#fff3c4"), x, y, 0.7) if i % 4 == 0 else circle(x, y, 1.8, WHITE, opacity=0.75)
             for i, (x, y) in enumerate(scatter(0, -200, 720, 460, 66)))
    moon = shape("M6-34a35 35 0 1 0 28 46A30 30 0 0 1 6-34Z", "#fff3c4")
    return group(gradient(0, -200, 720, 540, "#1d2156", "#303c82", "#6470b8"), stars, _clouds("#8f9ad8", 0.3),
                 glow(360, 84, 120, "#fff3c4", 0.35), place(moon, 362, 84))


DAY = Light("day", 0, _day_sky)
DUSK = Light("dusk", 10, _dusk_sky, cast="#fadcd2", haze="#e878a8", lamps_on=True)
NIGHT = Light("night", 20, _night_sky, cast="#8f9cdc", haze="#4a48d8", lamps_on=True)
NIGHT_INDOORS = Light("night", 20, _night_sky, cast="#cfb0b0", haze="#d0805c", lamps_on=True)
