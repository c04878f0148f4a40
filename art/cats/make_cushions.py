"""Makes each cushion's picture, template and picker picture."""

from cats.cushions import CUSHIONS, DAILY_CUSHIONS
from cats.drawing import Box, instance

BOX = Box(-118, -38, 236, 76)
PICKER_WIDTH, PICKER_HEIGHT = 220, 100


def make(out):
    for number, drawing in CUSHIONS.items():
        name = f"box_{number:03}"
        out.picture(f"Box/{name}", BOX.picture(drawing))
        out.text(f"Box/{name}.xml", instance("Box/Cushion", name=name, picture=f"Box/{name}"))
        out.picture(f"Picker/{name}_base", BOX.fitted(drawing, PICKER_WIDTH, PICKER_HEIGHT, PICKER_WIDTH / BOX.width))

    for step, drawing in DAILY_CUSHIONS.items():
        out.picture(f"Box/daily_{step}", BOX.picture(drawing))
