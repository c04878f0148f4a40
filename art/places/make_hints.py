"""The ghosts that show where a hinted block goes. They have no up or down, since the game mirrors them."""

from places.drawing import box, dashed, group, spread
from places.pieces import CELL
from svg import BLUE, WHITE, circle, document, lighter, line, shape


def _ghost(length):
    cell = round(CELL)
    edge = box(9, 9, length * cell - 18, cell - 18, 20)
    dashes = dashed(edge, "#2f8bd0", 6, 15, 12.6)
    dots = (circle(x, cell / 2, 13, WHITE) + circle(x, cell / 2, 7, BLUE)
            for x in spread(cell / 2, (length - 0.5) * cell, length))
    return document(length * cell, cell,
                    group(shape(edge, lighter(BLUE, 0.7), opacity=0.8), line(edge, WHITE, 11), dashes, dots))


def make(out):
    for length in (2, 3):
        out.picture(f"Block/ghost_{length}", _ghost(length))
        out.text(f"Block/Hint_{length}.xml", f'<Object template="Block/Ghost" length="{length}"/>\n')
