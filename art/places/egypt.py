"""Egypt: carved sandstone across, lapis and turquoise down, among the dunes."""

from places.drawing import box, cord, dashed, disc, glow, gradient, group, inked, scatter, spread
from places.pieces import FRAME_LINE, THICK, bolted, cells, chequer, framed, shine, slab, solid
from places.props import BLOSSOM, ground_shadow, ripple, tuft
from svg import CREAM, INK, RED, YELLOW, circle, darker, ellipse, lighter, line, place, rect, shape

# The turquoise of the carvings, deepened until it stands out from the pale sandstone, even as the chevrons fade in
# their pulse.
EXIT_COLOUR = "#14605c"

LAPIS = "#4f74c8"
TURQUOISE = "#55c7bd"
STONE = "#f0c070"

# Left bare for the exit's chevrons.
EXIT_CELL = 19

# Each is about 44 high, centred on (0, 0).
ANKH = "M0-2C-18-26 18-26 0-2v24M-12 2h24"
EYE = "M-20-2q20-18 40 0-20 14-40 0ZM0-7a4 4 0 1 0 .1 0M-4 7v14M4 7q8 18 18 8M-18-15q18-12 36 0"
IBIS = "M-18 6q14-20 26-8v-12q4-10 14 2M-18 6q22 8 26-8M-4 9v13h6"
WATER = "".join(f"M-18 {y}l6-6 6 6 6-6 6 6 6-6 6 6" for y in (-9, 3, 15))
CAT = "M-10 21q-6-18 4-27l-2-14 6 5h5l6-5v14q4 10 1 27ZM-10 21q-12-2-9-16"


def _pyramid(half):
    height = half * 1.12
    courses = (line(f"M{-half * t + 4:g} {height * (t - 1):g}H{half * t * 0.3:g}", darker(STONE, 0.1), 2.5)
               for t in (0.35, 0.5, 0.65, 0.8))
    return group(shape(f"M{-half} 0L0 {-height:g}L{half} 0Z", "#f8d48a"),
                 shape(f"M{half * 0.3:g} 0L0 {-height:g}L{half} 0Z", "#dfa55a"), courses,
                 shape(f"M{-half * 0.18:g} {-height * 0.82:g}L0 {-height:g}l{half * 0.18:g} {height * 0.18:g}Z",
                       "#fff0b8"))


def _palm():
    fronds = (place(shape("M0 0Q40-34 84 8 44-6 0 0Z" if turn > -90 else "M0 0Q40 34 84-8 44 6 0 0Z", "#55ad74" if i % 2
                          else "#6cc282"), 14, -150, turn=turn)
              for i, turn in enumerate((30, -5, -45, -80, -115, -150, -185, -215)))
    return group(ground_shadow(80), line("M0 0Q-4-80 14-148", "#b9834e", 15),
                 dashed("M0 0Q-4-80 14-148", "#9c6a3c", 15, 3, 15, cap="butt"), fronds,
                 (circle(x, y, 7, "#a9643a") for x, y in ((6, -143), (20, -141))))


def _sphinx():
    """A cat's, naturally."""
    return group(ground_shadow(200), line("M-74-10q-22-8-12-34", "#cf8e48", 9), rect(-78, -52, 130, 52, "#d99a52", 26),
                 rect(10, -18, 84, 18, "#e8b068", 9),
                 shape("M-8-36l10-62q34-22 68 0l10 62Z", LAPIS), line("M0-52h72M2-68h68M4-84h64", YELLOW, 5),
                 shape("M10-88l-2-34 22 16h12l22-16-2 34q6 38-26 38T10-88Z", "#f5cb80"),
                 line("M19-82q5 5 10 0M43-82q5 5 10 0M30-68q3 4 6-2 3 6 6 2", "#a9743a", 2.5))


def _camel():
    hide = "#d39a5a"
    return group(ground_shadow(110), line("M-30 0v-40M-18 0v-40M14 0v-40M26 0v-40", hide, 7),
                 ellipse(-2, -50, 38, 19, hide), circle(-4, -66, 18, hide),
                 line("M28-52q22 2 20-34h14", hide, 14), circle(52, -89, 2, INK),
                 shape("M-22-68q18-30 36 0v20h-36Z", RED), line("M-21-50h34", YELLOW, 4))


def _reeds():
    return group(place(line("M0 0v-62", "#55ad74", 3.5) + shape("M0-56l-16-22q16-10 32 0Z", "#6cc282"), i * 9, 0,
                       1 - abs(i) * 0.14, i * 15) for i in range(-2, 3))


def _lotus():
    return group(ellipse(0, 2, 32, 9, "#55ad74"),
                 (place(shape("M0 0Q-13-16 0-32 13-16 0 0Z", lighter(BLOSSOM, 0.4 - abs(turn) / 160)), turn=turn)
                  for turn in (-60, 60, -30, 30, 0)))


def scenery(light):
    river = "M0 1276q180-56 360-16t360-24v190q-200 50-380 14T0 1450Z"
    return group(
        gradient(0, 60, 720, 220, "rgba(255,233,184,0)", "#ffe9b8"), glow(360, 56, 130, "#fff6d0", 0.9),
        circle(360, 56, 40, "#fff3b0"),
        shape("M0 228q140-20 300 6t420-16v120H0Z", "#f3d59a"),
        place(_pyramid(110), 530, 256), place(_pyramid(76), 196, 252), place(_pyramid(150), 356, 276),
        place(_pyramid(110), 70, 240),
        shape("M0 280q160-34 340-4t380-14v1220H0Z", "#f7dea6"), place(_camel(), 250, 334, 0.75),
        place(_camel(), 170, 328, 0.55),
        place(_sphinx(), 34, 324, 0.9), place(_palm(), 690, 322, 1.15), place(_palm(), 622, 326, 0.8),
        place(_reeds(), 540, 336, 0.7),
        shape("M0 1110q200-70 400-10t320-10v390H0Z", "#f1cf8c"),
        (line(f"M{x - 24} {y}q12-7 24 0t24 0", "#e6bd74", 3.5)
         for x, y in scatter(0, 345, 720, 60, 130) + scatter(0, 1050, 720, 170, 100)),
        line(river, "#a9d182", 30), shape(river, "#62c6d8"),
        (place(ripple("#b4ebf0"), x, y) for x, y in scatter(0, 1290, 720, 120, 110)),
        (place(_lotus(), x, y, size)
         for x, y, size in ((200, 1276, 0.9), (470, 1370, 1.1), (130, 1390, 1), (560, 1284, 0.7))),
        (place(_reeds(), x, y, size)
         for x, y, size in ((36, 1272, 1), (690, 1250, 0.9), (620, 1476, 1.2), (280, 1480, 0.9))),
        (place(tuft("#7fb862"), x, 1470) for x in (60, 170, 420, 510)))


def board():
    glyphs = (ANKH, EYE, CAT, WATER, IBIS)
    floor = group(chequer("#fbeccb", "#f5e0b4"),
                  (place(line(glyphs[i // 2 % 5], "#e9cf9a", 3.5), x + 56, y + 56, 1.15)
                   for i, (x, y, odd) in enumerate(cells()) if odd and i != EXIT_CELL))
    return framed("#f2c14e", floor,
                  dashed(FRAME_LINE, LAPIS, 9, 20, 36, cap="butt") + dashed(FRAME_LINE, RED, 7, 0.1, 55.9, offset=18))


def _carved(glyph, stone):
    return place(line(glyph, lighter(stone, 0.45)), y=2) + line(glyph, darker(stone, 0.45))


def short_across(length):
    stone = "#ee9f68"
    return slab(length, THICK, stone, line(box(14, 17, length - 28, 62, 30), darker(stone, 0.22), 3.5),
                (place(_carved(glyph, stone), x, 48, 0.95)
                 for glyph, x in zip((ANKH, EYE, CAT), spread(50, length - 50, 3))), radius=12)


def long_across(length):
    def wing(side):
        feathers = ((92, 54, RED), (116, 42, TURQUOISE), (140, 28, LAPIS))
        return group(inked(f"M0 {y - 10}H{side * reach}q{-side * 4} 18 {-side * 28} 18H0Z", colour, 2.5)
                     for reach, y, colour in feathers)

    return slab(length, THICK, STONE, place(wing(-1) + wing(1), length / 2, 4), inked(disc(length / 2, 44, 25), YELLOW),
                circle(length / 2, 44, 15, RED),
                dashed(f"M10 78H{length:g}", darker(STONE, 0.25), 6, 10, 8, cap="butt"), radius=12)


def short_down(length):
    """A cat's mummy case."""
    case = (f"M8 36L6 0l26 14q18-5 36 0L94 0l-2 36q10 26 8 56L88 {length - 14:g}"
            "q-2 14-16 14H28q-14 0-16-14L0 92q-2-30 8-56Z")
    collar = (line(f"M{50 - r} 58a{r} {r} 0 0 0 {2 * r} 0", colour, 9)
              for r, colour in ((56, YELLOW), (47, TURQUOISE), (38, RED)))
    face = group(shape("M13 11l12 7-11 10ZM87 11l-12 7 11 10Z", YELLOW), inked(box(15, 24, 70, 58, 28), YELLOW),
                 line("M26 50q7 7 15 0M59 50q8 7 15 0M42 65q5 5 8-3 3 8 8 3", INK, 3), circle(50, 33, 3.5, TURQUOISE))
    return solid(case, LAPIS, collar, face, place(line(ANKH, YELLOW, 5), 50, 148),
                 line(f"M0 {length - 28:g}h100", YELLOW, 6))


def long_down(length):
    """An obelisk."""
    shaft = f"M50 0l36 40 8 {length - 60:g}H6L14 40Z"
    return group(solid(shaft, TURQUOISE, rect(76, 0, 24, length, darker(TURQUOISE, 0.1)),
                       inked("M50-4l44 48H6Z", YELLOW), shape("M50 0l36 42H62Z", darker(YELLOW, 0.14)),
                       (place(_carved(glyph, TURQUOISE), 48, y)
                        for glyph, y in zip((EYE, IBIS, WATER, ANKH), spread(80, length - 70, 4)))),
                 solid(box(0, length - 34, THICK, 34, 7), YELLOW, shine(12, length - 25, 28),
                       dashed(f"M56 {length - 22:g}h36", LAPIS, 7, 0.1, 14)))


def fixed():
    scarab = group(cord("M-12-8l-12-8M12-8l12-8M-14 6h-13M14 6h13M-10 16l-10 10M10 16l10 10", YELLOW, 2),
                   inked(disc(0, -19, 9), YELLOW),
                   inked(box(-18, -15, 36, 42, 17), TURQUOISE), line("M-17-2h34M0-2v28", INK, 2.5),
                   ellipse(-8, 7, 2.5, 5, CREAM, opacity=0.7))
    return bolted("#7c6a62", scarab)
