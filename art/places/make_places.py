"""Each place's scenery, board, pack thumbnail, blocks and fixed obstacle, with the templates that name them.

A place is a module with `scenery(light)`, `board()`, `fixed()`, the four block shapes and an EXIT_COLOUR. Scenery and
board are drawn in the coordinates of a 720 x 1280 screen; scenery runs 200 further at each end, for taller ones.
"""

from places import cafe, egypt, harbour, park, ruin, russia, street
from places.drawing import box, clipped, faded, recoloured
from places.light import DAY, DUSK, NIGHT, NIGHT_INDOORS
from places.pieces import CELL, THICK
from svg import INK, document, line, place

# In the order of their ids, each with the times of day that a pack is played at.
PLACES = [
    (park, (DAY, NIGHT)),
    (street, (DAY, DUSK)),
    (ruin, (DAY, DUSK)),
    (cafe, (DAY, NIGHT_INDOORS)),
    (harbour, (DAY, NIGHT)),
    (egypt, (DAY,)),
    (russia, (DAY,)),
]

# A cell is a whole number of units in a block's picture; the template stretches it to the grid.
PICTURE_CELL = round(CELL)
MARGIN = (PICTURE_CELL - THICK) / 2


def _instance(template, **parameters):
    attributes = "".join(f' {name}="{value}"' for name, value in parameters.items())
    return f'<Object template="{template}"{attributes}/>\n'


def _make_background(out, module, name, background_id, light):
    picture = f"ThemeBg/{name}_{light.name}"
    scenery = light.sky() + light.shade(module.scenery(light))
    out.picture(picture, document(720, 1680, scenery, origin=(0, -200)))
    out.picture(f"{picture}_board", document(720, 744, light.tinge(module.board()), origin=(0, 316)))
    out.text(f"ThemeBg/ThemeBg_{background_id:03}.xml",
             _instance("ThemeBg/Place", picture=picture, exitColor=module.EXIT_COLOUR))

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
    for place_id, (module, lights) in enumerate(PLACES, start=1):
        name = module.__name__.rpartition(".")[2]
        _make_blocks(out, module, name, place_id)
        for light in lights:
            _make_background(out, module, name, light.id_offset + place_id, light)
