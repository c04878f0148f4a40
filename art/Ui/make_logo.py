"""The logo and the window icon: a ginger cat looking over the edge."""

from svg import BLUE, CREAM, INK, ORANGE, WHITE, YELLOW, circle, document, lighter, line, place, rect
from Ui.shapes import SKINS, STRIPE, box, cat_face, centred, clipped, mirrored, oval, paw, solid, sparkle, tube

# Each letter with its centre, its baseline and its tilt, so that the words bounce along an arch.
WHISKER = (("W", -204, 12, -8), ("h", -104, 0, -4), ("i", -43, -3, -2), ("s", 9, -4, 1), ("k", 85, -1, 3),
           ("e", 161, 3, 6), ("r", 232, 13, 9))
WAY = (("W", -72, 0, -3), ("a", 20, 0, 2), ("y", 94, -2, 4))


def word(letters, size, face, shade):
    def layer(colour, weight, drop=0):
        return "".join(place(f'<text font-family="Quicksand" font-weight="bold" font-size="{size}" text-anchor="middle" '
                             f'fill="{colour}" stroke="{colour}" stroke-width="{weight}" stroke-linejoin="round">{letter}</text>',
                             x, y + drop, turn=tilt) for letter, x, y, tilt in letters)

    return layer(INK, 24, 7) + layer(INK, 24) + layer(shade, 5, 4) + layer(face, 5)


def front_paw():
    return solid(oval(0, 0, 25, 18), (CREAM, "#efdcb8"), 5, line("M-8 6V18M8 6V18"), 5)


def plank():
    """The block that the second word is painted on."""
    grain = line("M-172 24q14-7 28 0M-168 88h22M146 96q14-7 28 0", "#d99a50")
    return (rect(-196, 6, 392, 140, "#000000", 34, opacity=0.16)
            + solid(box(-194, -6, 388, 140, 32), ("#f0b873", "#c9873f"), 14, grain, 6)
            + place(paw("#c9873f"), -160, 58, 0.62, -16) + tube("M152 42l16 16l-16 16", SKINS["green"][0], 9, 4))


def logo():
    tail = "M170 70C250 100 282 60 262 20"
    stripes = f'<path d="{tail}" fill="none" stroke="{STRIPE}" stroke-width="24" stroke-dasharray="11 19"/>'
    sparkles = "".join(place(sparkle(size + 5, INK) + sparkle(size, YELLOW), x, y)
                       for x, y, size in ((-196, -140, 17), (-240, -112, 9), (222, -122, 14), (-246, 110, 13)))
    return (place(tube(tail, ORANGE, 24, 6) + stripes, y=52) + place(plank(), y=36, turn=-2)
            + rect(-58, -112, 170, 112, "#f0952f", 36, outline=True) + rect(-110, -60, 290, 66, INK)
            + place(cat_face(), 22, -146, 0.92, 5) + word(WHISKER, 132, WHITE, "#f6d9a4")
            + place(front_paw(), -62, -96, turn=-12) + place(front_paw(), 118, -80, turn=14)
            + place(word(WAY, 112, YELLOW, "#e8901c"), -4, 126, turn=-2) + sparkles)


def app_icon():
    tile = box(-122, -122, 244, 244, 54)
    ledge = rect(-130, 72, 260, 60, "#f0b873") + line("M-130 72H130", width=6) + line("M-24 100q14-7 28 0t26 0",
                                                                                      "#d99a50")
    scene = (rect(-128, -128, 256, 256, BLUE) + circle(0, 6, 112, lighter(BLUE)) + place(cat_face(), y=12, scale=0.98)
             + ledge
             + mirrored(place(front_paw(), 60, 78, 1.1)))
    return clipped(tile, scene) + line(tile, width=8)


def make(out):
    out.picture("Ui/logo", document(600, 450, logo(), origin=(-300, -256)))
    out.picture("Ui/app_icon", centred(256, 256, app_icon()))
