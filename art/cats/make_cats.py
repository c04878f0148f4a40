"""Makes each cat's pictures, thumbnail and template, and the joints that data/Cat/Rig.xml puts together."""

from typing import Callable, NamedTuple

from cats import anatomy, face
from cats.breeds import CATS, DAILY_CATS
from cats.drawing import PPU, Box, instance, world
from svg import document, place, shape

BLOCK_WIDTH, BLOCK_HEIGHT = 232, 116
THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT = 180, 150
SHADOW = "M14 86C14 56 218 56 218 86C218 112 176 116 116 116S14 112 14 86Z"


class Part(NamedTuple):
    draw: Callable
    joint: tuple
    box: Box


# A joint is measured from that of the part's parent in the rig, and the body's root is the middle of the floor.
EAR_X, EAR_Y = 28, -27
EYES_BOX = Box(-38, -14, 76, 28)
PARTS = {
    "tail": Part(anatomy.tail, (-78, -16), Box(-40, -76, 60, 88)),
    "torso": Part(anatomy.body, (-2, 0), Box(-92, -74, 188, 84)),
    "head": Part(anatomy.head, (50, -47), Box(-64, -42, 128, 88)),
    "left_ear": Part(anatomy.left_ear, (-EAR_X, EAR_Y), Box(-30, -38, 60, 60)),
    "right_ear": Part(anatomy.right_ear, (EAR_X, EAR_Y), Box(-30, -38, 60, 60)),
    "eyes": Part(face.open_eyes, (0, face.EYE_Y), EYES_BOX),
    "happy_eyes": Part(face.happy_eyes, (0, face.EYE_Y), EYES_BOX),
    "paws": Part(anatomy.paws, (50, -4), Box(-40, -12, 80, 24)),
}


def joint_template(name, part):
    x, y = part.joint
    return (f'<Object x="{world(x)}" y="{world(-y)}"><Param name="cat"/><Param name="depth"/>'
            f'<Sprite picture="{{cat}}/{name}" ppu="{PPU:g}" pivot="{part.box.pivot()}" depth="{{depth}}"/></Object>\n')


def make_parts(out, folder, cat):
    for name, part in PARTS.items():
        out.picture(f"{folder}/{name}", part.box.picture(part.draw(cat)))


def make(out):
    for name, part in PARTS.items():
        out.text(f"Cat/Joints/{name}.xml", joint_template(name, part))

    # As large as the block, because the game takes the middle of this picture for the middle of the cat.
    out.picture("Cat/shadow", document(BLOCK_WIDTH, BLOCK_HEIGHT, shape(SHADOW, "#000000", opacity=.16)))

    for number, cat in CATS.items():
        name = f"Cat_{number:03}"
        make_parts(out, f"Cat/Parts/{name}", cat)
        out.text(f"Cat/{name}.xml", instance("Cat/Rig", name=name, cat=f"Cat/Parts/{name}"))
        portrait = place(anatomy.portrait(cat, (EAR_X, EAR_Y)), 97, 65, .99)
        out.picture(f"Thumbnail/Cat/cat_{number:04}", document(THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT, portrait))

    for step, cat in DAILY_CATS.items():
        name = f"DailyPlayer_{step}"
        make_parts(out, f"Cat/Parts/{name}", cat)
        out.text(f"Daily/{name}.xml",
                 instance("Cat/Rig", name=name, cat=f"Cat/Parts/{name}", cushion=f"Box/daily_{step}"))
