"""The two prize wheels, their needle and their stand. Scene data puts the prizes and the pegs on them."""

from svg import CREAM, INK, WHITE, circle, darker, ellipse, lighter, line, mix, place, shape
from Ui.shapes import SKINS, box, cat_face, centred, mirrored, oval, paw, polar, shine, solid, star

PIECES = 8
STEP = 360 / PIECES
FACE_RADIUS = 258
RIM_RADIUS = 296
BULBS = 16

# Each wheel's rim, and its pieces clockwise from the top. The first piece is the jackpot.
WHEELS = {
    "normal": ("red", ("yellow", "cream", "blue", "cream", "pink", "cream", "green", "cream")),
    "ad": ("yellow", ("red", "purple", "pink", "purple", "blue", "purple", "pink", "purple")),
}


def point(radius, degrees):
    return "{} {}".format(*polar(radius, degrees))


def wedge(radius):
    return f"M0 0L{point(radius, -STEP / 2)}A{radius} {radius} 0 0 1 {point(radius, STEP / 2)}Z"


def face(rim, skins):
    """It turns, so it has no lip or highlight to say which way is up."""
    colour, shade = SKINS[rim]
    pieces = "".join(place(shape(wedge(FACE_RADIUS), mix(*SKINS[skin], 0.55))
                           + shape(wedge(FACE_RADIUS - 16), lighter(SKINS[skin][0], 0.12)), turn=STEP * i)
                     for i, skin in enumerate(skins))
    spokes = "".join(line(f"M0 0L{point(FACE_RADIUS, STEP * (i + 0.5))}") for i in range(PIECES))
    sockets = "".join(circle(*bulb_centre(i), 11, shade) + circle(*bulb_centre(i), 7.5, mix(colour, CREAM, 0.55))
                      for i in range(BULBS))
    return (circle(0, 0, RIM_RADIUS, colour, outline=True) + line(oval(0, 0, FACE_RADIUS + 4), shade, 6) + sockets
            + pieces + circle(0, 0, 78, WHITE, opacity=0.3) + spokes + line(oval(0, 0, FACE_RADIUS)))


def bulb_centre(index):
    return polar((FACE_RADIUS + RIM_RADIUS) / 2 + 1, (index + 0.5) * 360 / BULBS)


def lights():
    """Every other bulb, lit."""
    return "".join(circle(*bulb_centre(i), 15, "#fff3b0", opacity=0.45) + circle(*bulb_centre(i), 8.5, WHITE)
                   for i in range(0, BULBS, 2))


def needle():
    """Drawn around its hinge."""
    drop = "M0 79C-8 56-31 30-31 0A31 31 0 0 1 31 0C31 30 8 56 0 79Z"
    return solid(drop, "green", 6, shine("M-21-9A23 23 0 0 1-7-22", 4)) + place(paw(WHITE), y=1, scale=0.58)


def stand():
    legs = mirrored(solid("M22-90H78L150 62H88Z", "wood", 0, line("M66-50L112 48", darker(SKINS["wood"][0]), 3)))
    foot = solid(box(-196, 50, 392, 46, 20), "wood", 9, shine("M-172 62H-96"))
    return ellipse(0, 96, 220, 12, INK, opacity=0.35) + legs + foot


def make(out):
    for name, look in WHEELS.items():
        out.picture(f"Wheel/face_{name}", centred(600, 600, face(*look)))
    out.picture("Wheel/hub_normal",
                centred(124, 124, solid(oval(0, 0, 58), "cream", 7) + place(cat_face(), y=3, scale=0.42)))
    out.picture("Wheel/hub_ad", centred(124, 124, solid(oval(0, 0, 58), "cream", 7) + place(star(48), y=1)))
    out.picture("Wheel/lights", centred(600, 600, lights()))
    out.picture("Wheel/peg", centred(24, 24, circle(0, 0, 8, CREAM, outline=True)))
    out.picture("Wheel/needle", centred(72, 168, needle()))
    out.picture("Wheel/stand", centred(450, 220, stand()))
