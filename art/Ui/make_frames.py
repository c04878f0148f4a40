"""The nine-slice pictures that buttons, dialogs and gauges are stretched from."""

from svg import CREAM, INK, SAND, WHITE, circle, darker, document, line, rect, shape
from Ui.shapes import PAPER, SKINS, box, centred, mirrored, oval, shine, solid

HOLLOW = "#f3e3bf"
SHADOW_DROP = 5


def slab(width, height, radius, skin, lip=9, inside="", edge=4):
    """A raised block with its shadow, filling a picture of that size."""
    path = box(edge / 2, edge / 2, width - edge, height - edge - SHADOW_DROP, radius)
    shadow = rect(0, SHADOW_DROP, width, height - SHADOW_DROP, "#000000", radius + 2, opacity=0.16)
    return shadow + solid(path, skin, lip, inside, edge)


def button(skin):
    return document(160, 96, slab(160, 96, 26, skin, inside=shine("M25 12H72")), slices=(32, 30, 32, 44))


def round_button(skin):
    shadow = circle(0, 2.5, 45.5, "#000000", opacity=0.16)
    return centred(96, 96, shadow + solid(oval(0, -2.5, 43.5), skin, 8, shine("M-29-19A34 34 0 0 1-6-36")))


def ribbon(skin):
    face, shade = SKINS[skin]
    tail = (solid("M104 26H156L142 57L156 90H104Z", (shade, darker(shade, 0.15)), 6)
            + shape("M104 90V74H126Z", darker(shade, 0.45), outline=True))
    band = solid(box(-126, 2, 252, 76, 16), skin, 8, shine("M-108 12H-50"))
    return document(320, 94, mirrored(tail) + band, origin=(-160, 0), slices=(64, 0, 64, 0))


def card():
    stitches = f'<path d="{box(16, 16, 168, 151, 30)}" fill="none" stroke="{HOLLOW}" stroke-width="3"/>'
    return document(200, 200, slab(200, 200, 44, "cream", 12, stitches, 5), slices=(52, 52, 52, 68))


def tile(skin):
    return document(96, 96, slab(96, 96, 22, skin, 7), slices=(28, 28, 28, 40))


def well():
    body = rect(0, 0, 96, 96, SAND, 24) + rect(0, 5, 96, 91, HOLLOW, 24)
    return document(96, 96, body, slices=(28, 32, 28, 28))


def pill(height, body, width=96):
    return document(width, height, body, slices=(height / 2, 0, height / 2, 0))


def groove(height, skin, lip):
    """An outlined pill. A negative lip puts the shade at the top, so that it looks sunken."""
    return pill(height, solid(box(2, 2, 92, height - 4, height / 2 - 2), skin, lip))


def gauge_fill(skin):
    face, shade = SKINS[skin]
    return pill(28, rect(0, 0, 96, 28, shade, 14) + rect(0, 0, 96, 24, face, 12) + shine("M12 7H84", 4, 0.45))


def tab(skin):
    return document(160, 88, solid("M2 86V30Q2 2 30 2H130Q158 2 158 30V86Z", skin, 7, shine("M26 12H72")),
                    slices=(34, 32, 34, 16))


def bubble_tail():
    """Laid over the bubble's lower edge, whose outline it opens."""
    return centred(48, 36, rect(-17, -18, 34, 10, WHITE) + shape("M-17-10Q-8-6 0 14Q8-6 17-10Z", WHITE)
                   + line("M-21-10Q-8-10 0 14Q8-10 21-10"))


def make(out):
    for skin in SKINS:
        out.picture(f"Ui/button_{skin}", button(skin))
        out.picture(f"Ui/round_{skin}", round_button(skin))
        out.picture(f"Ui/ribbon_{skin}", ribbon(skin))
        out.picture(f"Ui/tile_{skin}", tile(skin))
        out.picture(f"Ui/tab_{skin}", tab(skin))
        out.picture(f"Ui/gauge_{skin}", gauge_fill(skin))
        out.picture(f"Ui/tag_{skin}", groove(44, skin, 4))

    sunken = (SAND, darker(SAND, 0.14))
    pictures = {
        "white": document(8, 8, rect(0, 0, 8, 8, WHITE), slices=(2, 2, 2, 2)),
        "rounded": document(64, 64, rect(0, 0, 64, 64, WHITE, 20), slices=(22, 22, 22, 22)),
        "circle": centred(128, 128, circle(0, 0, 63, WHITE)),
        "frame": document(96, 96, line(box(4, 4, 88, 88, 23), WHITE, 8), slices=(30, 30, 30, 30)),
        "card": card(),
        "tile_white": tile(PAPER),
        "well": well(),
        "plate": groove(56, (CREAM, HOLLOW), 4),
        "plate_dark": pill(56, rect(0, 0, 96, 56, INK, 28, opacity=0.7)),
        "gauge_track": groove(36, sunken, -5),
        "toggle_on": groove(56, "green", -6),
        "toggle_off": groove(56, "grey", -6),
        "knob": centred(64, 64, solid(oval(0, 0, 29), PAPER, 6)),
        "badge": pill(44, solid(box(2, 2, 44, 40, 20), "red", 4), width=48),
        "scroll_bar": document(12, 48, rect(0, 0, 12, 48, WHITE, 6), slices=(0, 8, 0, 8)),
        "divider": document(48, 4, rect(0, 0, 48, 4, SAND, 2), slices=(4, 0, 4, 0)),
        "bubble": document(96, 96, rect(2, 2, 92, 92, WHITE, 26, outline=True), slices=(30, 30, 30, 30)),
        "bubble_tail": bubble_tail(),
    }
    for name, picture in pictures.items():
        out.picture(f"Ui/{name}", picture)
