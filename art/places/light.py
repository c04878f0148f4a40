"""The hours and the weather. Scenery is drawn once, in daylight colours, and a Light shades it."""

from dataclasses import dataclass
from typing import Callable

from places.drawing import faded, glow, gradient, group, recoloured, scatter
from places.props import cloud, sparkle
from svg import INK, WHITE, circle, line, mix, place, shape

# Not written as #rrggbb, so that shading leaves it bright.
LAMPLIGHT = "rgb(255,222,133)"


def _nothing():
    return ""


@dataclass(frozen=True)
class Light:
    name: str
    id_offset: int  # A background's id is its place's plus this.
    sky: Callable[[], str]
    cast: str = WHITE
    haze: str = WHITE
    lamps_on: bool = False
    # How far the scenery and the board lean towards the haze. The board takes less, so that the puzzle stays easy to
    # read.
    hazing: float = 0.14
    board_hazing: float = 0.17
    # Drawn over the scenery, unshaded: rain, mist, falling leaves.
    weather: Callable[[], str] = _nothing

    @property
    def shades(self):
        return self.cast != WHITE or self.haze != WHITE

    def shade(self, scenery):
        def shaded(colour):
            lit = "".join(f"{int(colour[i:i + 2], 16) * int(self.cast[i:i + 2], 16) // 255:02x}" for i in (1, 3, 5))
            return mix(f"#{lit}", self.haze, self.hazing)

        return recoloured(scenery, shaded) if self.shades else scenery

    def tinge(self, board):
        """The board takes the colour of the hour but little of its dark."""
        return recoloured(board, lambda colour: colour if colour == INK
                          else mix(colour, self.haze, self.board_hazing)) if self.tinges else board

    @property
    def tinges(self):
        return self.shades and self.board_hazing > 0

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


def _twilight_sky():
    """The last of the dusk: the sun gone, its glow low in the west, the first stars, and a full moon coming up."""
    stars = (circle(x, y, 1.6, WHITE, opacity=0.7) for x, y in scatter(0, -200, 720, 220, 70, seed=21))
    return group(gradient(0, -200, 720, 540, "#2c2c6c", "#4d4a92", "#8e68ac", "#e08aa4", "#ffc090"), stars,
                 glow(40, 250, 260, "#ffd8a0", 0.55), glow(520, 122, 130, "#fff3d6", 0.45),
                 circle(520, 122, 38, "#fff3d6"), circle(508, 112, 7, "#f2e2c0"), circle(532, 134, 5, "#f2e2c0"),
                 _clouds("#c890c0", 0.35))


def _sun(x, y, radius, colour, glow_colour, reach=3.2):
    return glow(x, y, radius * reach, glow_colour, 0.8) + circle(x, y, radius, colour)


def _morning_sky():
    """Early and clear: the sun still low on the left, and a few small clouds."""
    small = ((520, 96, 0.55), (640, 14, 0.45), (300, -60, 0.5), (90, -140, 0.6))
    return group(gradient(0, -200, 720, 540, "#5fbdf0", "#93d6f4", "#d6f1f2", "#fff1d4"),
                 _sun(96, 60, 34, "#fff6cf", "#fff3c0"),
                 (place(cloud(WHITE, 0.85), *spot) for spot in small))


def _noon_sky():
    """High summer: a deep blue, the sun overhead and only fair-weather clouds."""
    rays = (place(shape("M0 0l-26-620h52Z", WHITE), 620, -120, turn=turn) for turn in range(100, 261, 20))
    spots = ((220, 110, 0.8), (420, 20, 0.55), (80, -80, 0.7), (380, -150, 0.6))
    return group(gradient(0, -200, 720, 540, "#3fa8ec", "#6fc4f2", "#bfe9f6"), faded(0.12, rays),
                 _sun(620, -120, 46, "#fffbe4", "#fff6c8", 3.8),
                 (place(cloud(WHITE, 0.95), *spot) for spot in spots))


def _afternoon_sky():
    """Late in a summer's day: gold towards the sun, low on the right."""
    spots = ((200, 120, 0.8), (420, 70, 0.6), (100, -90, 0.9), (470, -140, 0.7))
    return group(gradient(0, -200, 720, 540, "#78bde6", "#a8d4ec", "#f6e2b4", "#ffd48e"),
                 _sun(600, 140, 44, "#fff0b4", "#ffe39a", 4),
                 (place(cloud("#fff4de", 0.9), *spot) for spot in spots))


def _breezy_sky():
    """Clouds in a hurry, in long strands, under a bright blue."""
    strands = ((120, 70, 1.3), (520, 130, 1.1), (330, -30, 1.5), (640, -120, 1.2), (60, -150, 1))
    return group(gradient(0, -200, 720, 540, "#4cb0ea", "#86cdf2", "#d4f0f6"),
                 (place(cloud(WHITE, 0.9), x, y, size) + place(cloud(WHITE, 0.55), x + 110, y + 26, size * 0.6)
                  for x, y, size in strands),
                 (line(f"M{x} {y}h{length}", WHITE, 5, opacity=0.6)
                  for x, y, length in ((250, 40, 90), (40, 180, 70), (560, 20, 110), (400, 200, 60))))


def _soft_sky():
    """An autumn morning, pale and a little hazy."""
    spots = ((470, 100, 1), (160, 130, 0.8), (80, -80, 1.1), (600, -120, 0.9), (330, -40, 0.7))
    return group(gradient(0, -200, 720, 540, "#8ec3e6", "#bcdbec", "#f1ecdc", "#fbe3c4"),
                 _sun(250, 40, 36, "#fff4d6", "#fff0d0"),
                 (place(cloud("#fdf8ee", 0.8), *spot) for spot in spots))


def _rain_sky():
    heavy = ((120, 60, 1.6), (420, 20, 1.8), (650, 110, 1.3), (260, 150, 1.1), (560, -100, 1.5), (80, -140, 1.4))
    return group(gradient(0, -200, 720, 540, "#7f8ca8", "#a3aec4", "#cdd3de"),
                 (place(cloud("#8d98b0", 0.9), x, y + 20, size) + place(cloud("#b6bfd0", 0.95), x, y, size)
                  for x, y, size in heavy))


def _rain():
    drops = scatter(0, -200, 720, 1680, 46, seed=11)
    return faded(0.45, (line(f"M{x} {y}l-7 26", "#e8eef8", 3) for x, y in drops))


def _mist_sky():
    return group(gradient(0, -200, 720, 540, "#7fa2dc", "#b2c5e8", "#eedcdc", "#ffdcbc"),
                 glow(470, 90, 110, "#fff6e4", 0.8), circle(470, 90, 34, "#fff8ec", opacity=0.85))


def _sunset_sky():
    return group(gradient(0, -200, 720, 540, "#5b6fb4", "#a07ab8", "#f08f8a", "#ffb074", "#ffd890"),
                 _sun(170, 168, 52, "#fff0b0", "#ffd890", 4.4),
                 (place(cloud("#ffc0a4", 0.75), *spot) for spot in ((480, 110, 1.2), (300, 40, 0.8), (620, -80, 1))),
                 (line(f"M{x} {y}h{length}", "#ffd4a8", 6, opacity=0.7)
                  for x, y, length in ((20, 120, 120), (430, 170, 160), (250, -10, 90))))


def _amber_sky():
    """An autumn afternoon going early to evening."""
    return group(gradient(0, -200, 720, 540, "#8c9cd0", "#d0a8b8", "#f8c890", "#ffdca0"),
                 _sun(420, 160, 40, "#fff0c0", "#ffd898", 4),
                 (place(cloud("#ffe0c4", 0.8), *spot) for spot in ((160, 90, 1), (560, 40, 0.8), (330, -110, 1.1))))


def _frost_sky():
    """A winter's evening coming on: the sun gone, its glow low in the west, and a new moon over the maze."""
    moon = shape("M0-22a22 22 0 1 0 18 34A19 19 0 0 1 0-22Z", "#fff8e4")
    return group(gradient(0, -200, 720, 540, "#3f4f9e", "#6a7cc4", "#b7a6d2", "#f6b8a8", "#ffd2a4"),
                 glow(120, 160, 220, "#ffe0b8", 0.7),
                 (place(cloud("#e8c4d8", 0.6), *spot) for spot in ((250, 80, 0.9), (420, -10, 0.6), (90, -110, 1))),
                 glow(358, 36, 56, "#fff8e4", 0.35), place(moon, 356, 40))


DAY = Light("day", 0, _day_sky)
DUSK = Light("dusk", 10, _dusk_sky, cast="#fadcd2", haze="#e878a8", lamps_on=True)
NIGHT = Light("night", 20, _night_sky, cast="#8f9cdc", haze="#4a48d8", lamps_on=True)
NIGHT_INDOORS = Light("night", 20, _night_sky, cast="#cfb0b0", haze="#d0805c", lamps_on=True)
# Later in the same dusk, under its own sky; the board is the dusk's.
TWILIGHT = Light("dusk", 10, _twilight_sky, cast="#fadcd2", haze="#e878a8", lamps_on=True)

# The seasons after the first, for the home places' later rounds.
MORNING = Light("morning", 30, _morning_sky, haze="#fff4dc", hazing=0.06, board_hazing=0)
NOON = Light("noon", 30, _noon_sky, cast="#fffaf0", board_hazing=0)
AFTERNOON = Light("afternoon", 30, _afternoon_sky, cast="#fff2dc", haze="#ffd28c", hazing=0.1, board_hazing=0.05)
BREEZY = Light("breezy", 30, _breezy_sky, cast="#f8fcff", board_hazing=0)
SOFT = Light("soft", 40, _soft_sky, cast="#fff6ea", haze="#f4dcc0", hazing=0.1, board_hazing=0.04)
RAIN = Light("rain", 40, _rain_sky, cast="#dfe4ee", haze="#9aa8c4", lamps_on=True, hazing=0.16, board_hazing=0.08,
             weather=_rain)
# The mist lies low in the valley, and the scenery draws it there, behind what stands in front.
MIST = Light("mist", 40, _mist_sky, cast="#f4f0f0", haze="#e4e8f0", lamps_on=True, hazing=0.04, board_hazing=0.05)
SUNSET = Light("sunset", 40, _sunset_sky, cast="#ffe6d2", haze="#ff9a78", lamps_on=True, hazing=0.16,
               board_hazing=0.1)
AMBER = Light("amber", 40, _amber_sky, cast="#fff0e0", haze="#f0a868", lamps_on=True, hazing=0.1, board_hazing=0.05)
# The frost lies on what it settles on, and the scenery draws it there.
FROST = Light("frost", 50, _frost_sky, cast="#eef2fc", haze="#dfe6f6", lamps_on=True, hazing=0.05, board_hazing=0.06)
