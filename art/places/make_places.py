"""Each place's sceneries, board, pack thumbnails, blocks and fixed obstacle, with the templates that name them.

A place is a module with `scenery(light)`, `board()`, `fixed()`, the four block shapes and an EXIT_COLOUR. A home place
has more sceneries, one for each later pack of its own, all on the same board and with the same blocks. Scenery and
board are drawn in the coordinates of a 720 x 1280 screen; scenery runs 200 further at each end, for taller ones.
"""

from places import cafe, egypt, harbour, park, ruin, russia, street
from places.drawing import box, clipped, faded, recoloured
from places.light import (AFTERNOON, AMBER, BREEZY, DAY, DUSK, FROST, MIST, MORNING, NIGHT, NIGHT_INDOORS, NOON, RAIN,
                          SOFT, SUNSET, TWILIGHT)
from places.pieces import CELL, THICK
from svg import INK, document, line, place

# In the order of their ids.
PLACES = [park, street, ruin, cafe, harbour, egypt, russia]

# Each scenery that a pack is played in, with the lights it is seen in. The home places come round again and again, and
# each round moves on through the year and the day, so that the road visibly goes somewhere: spring, high summer, autumn
# and the first frost, and then the night of the hard packs.
SCENERIES = [
    # Spring, and the night of the daily puzzle; and the travel places.
    (park, park.scenery, (DAY, NIGHT)),
    (street, street.scenery, (DAY,)),
    (ruin, ruin.scenery, (DAY,)),
    (cafe, cafe.scenery, (DAY,)),
    (harbour, harbour.scenery, (DAY,)),
    (egypt, egypt.scenery, (DAY,)),
    (russia, russia.scenery, (DAY,)),
    # The hard packs, each somewhere of its own at dusk or at night.
    (street, street.alley, (DUSK,)),
    (ruin, ruin.pillars, (TWILIGHT,)),
    (cafe, cafe.snack, (NIGHT_INDOORS,)),
    (harbour, harbour.moorings, (NIGHT,)),
    # Summer, from the morning to a breezy evening.
    (park, park.trail, (MORNING,)),
    (street, street.road, (NOON,)),
    (ruin, ruin.arches, (AFTERNOON,)),
    (cafe, cafe.teatime, (AFTERNOON,)),
    (harbour, harbour.wharf, (BREEZY,)),
    # Autumn, from a soft morning through the rain and the mist to the sunset.
    (park, park.meadow, (SOFT,)),
    (street, street.crossing, (RAIN,)),
    (ruin, ruin.temple, (MIST,)),
    (cafe, cafe.puffs, (AMBER,)),
    (harbour, harbour.bay, (SUNSET,)),
    # The first frost.
    (park, park.maze, (FROST,)),
]

# Sceneries whose card on the level list is drawn otherwise than the stage screen shows them, because the card shows
# what the board hides there.
CARDS = {park.maze: park.maze_card}

# A cell is a whole number of units in a block's picture; the template stretches it to the grid.
PICTURE_CELL = round(CELL)
MARGIN = (PICTURE_CELL - THICK) / 2


def _instance(template, **parameters):
    attributes = "".join(f' {name}="{value}"' for name, value in parameters.items())
    return f'<Object template="{template}"{attributes}/>\n'


def _name(module):
    return module.__name__.rpartition(".")[2]


def _make_background(out, module, draw, background_id, light, boards):
    variant = "" if draw is module.scenery else f"_{draw.__name__}"
    picture = f"ThemeBg/{_name(module)}{variant}_{light.name}"
    scenery = light.sky() + light.shade(draw(light)) + light.weather()
    out.picture(picture, document(720, 1680, scenery, origin=(0, -200)))
    # Lights that leave the board as it is share its picture.
    board = f"ThemeBg/{_name(module)}{f'_{light.name}' if light.tinges else ''}_board"
    if board not in boards:
        boards.add(board)
        out.picture(board, document(720, 744, light.tinge(module.board()), origin=(0, 316)))
    out.text(f"ThemeBg/ThemeBg_{background_id:03}.xml",
             _instance("ThemeBg/Place", picture=picture, board=board, exitColor=module.EXIT_COLOUR))

    if draw in CARDS:
        scenery = light.sky() + light.shade(CARDS[draw](light)) + light.weather()
    card = box(4, -36, 712, 432, 44)
    out.picture(f"Thumbnail/Level/Level_{background_id:03}",
                document(720, 440, clipped(card, scenery) + line(card, width=8), origin=(0, -40), zoom=0.5))


def _make_piece(out, picture, body, length, vertical=False):
    """A block's picture and its shadow's. The game mirrors a vertical block across the diagonal, so this does too."""

    def framed(drawing, drop, zoom):
        drawing = place(drawing, MARGIN, MARGIN + drop)
        if vertical:
            drawing = f'<g transform="matrix(0 1 1 0 0 0)">{drawing}</g>'
        return document(length * PICTURE_CELL, PICTURE_CELL, drawing, zoom=zoom)

    out.picture(picture, framed(body, -2, 1))
    out.picture(f"{picture}_shadow", framed(faded(0.22, recoloured(body, lambda _: INK)), 4, 0.5))


def _make_blocks(out, module, name, place_id):
    shapes = {"H2": module.short_across, "H3": module.long_across, "V2": module.short_down, "V3": module.long_down}
    for (axis, digit), draw in shapes.items():
        path, length = f"Block/Theme_{place_id}/t{place_id}_{name}_{axis}{digit}", int(digit)
        _make_piece(out, path, draw(length * PICTURE_CELL - 2 * MARGIN), length, vertical=axis == "V")
        out.text(f"{path}.xml", _instance("Block/Obstacle", picture=path, length=length))

    path = f"Block/Fixed/{name}"
    _make_piece(out, path, module.fixed(), 1)
    out.text(f"{path}.xml", _instance("Block/Obstacle", picture=path, length=1, movable="false"))


def make(out):
    for place_id, module in enumerate(PLACES, start=1):
        _make_blocks(out, module, _name(module), place_id)
    boards = set()
    for module, draw, lights in SCENERIES:
        for light in lights:
            _make_background(out, module, draw, light.id_offset + PLACES.index(module) + 1, light, boards)
