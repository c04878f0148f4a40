"""The ruin: fallen sandstone across and standing marble down, on a hill of olives and cypresses."""

from places.drawing import box, clipped, dashed, disc, gradient, group, inked, scatter, spread
from places.pieces import CELL, FRAME_LINE, GRID_SIDE, GRID_TOP, THICK, bolted, cells, framed, shine, slab, solid
from places.props import bird, bush, butterfly, flower, ground_shadow, leaf, tree, tuft
from svg import INK, PURPLE, RED, WHITE, YELLOW, circle, darker, ellipse, lighter, line, place, rect, shape

# A deep terracotta, like the amphorae in shade: dark enough to stand out from the pale flagstones of every light, even
# as the chevrons fade in their pulse.
EXIT_COLOUR = "#622812"

MARBLE = "#fbf3e2"
SHADED_MARBLE = "#dbc7a4"
IVY = "#67b365"


def _ivy(length):
    """Trails down from (0, 0)."""
    steps = round(length / 36)
    leaves = (place(leaf(lighter(IVY, 0.2) if i % 2 else IVY), 3 if i % 2 else -3, i * 12, 0.75, 25 if i % 2 else 150)
              for i in range(steps * 3 + 1))
    return group(line("M0 0" + "q8 9 0 18t0 18" * steps, darker(IVY), 3), leaves)


def _pillar(height, broken=False):
    head = (shape(f"M-19 {1 - height}v-8l10-12 9 10 9-5 10 12v3Z", MARBLE) if broken else
            group(rect(-29, -height - 14, 58, 14, MARBLE, 4),
                  (circle(x, -height, 9, MARBLE) + circle(x, -height, 4, SHADED_MARBLE) for x in (-23, 23))))
    return group(rect(-19, -height, 38, height, MARBLE), rect(14, -height, 5, height, SHADED_MARBLE),
                 (line(f"M{x} {10 - height}V-18", SHADED_MARBLE) for x in (-10, 0, 10)),
                 head, rect(-25, -16, 50, 9, MARBLE, 4), rect(-29, -8, 58, 9, SHADED_MARBLE, 2))


def _temple(light):
    return group(rect(-116, -116, 232, 100, light.window("#c9b99c")),
                 (place(_pillar(120), x, -18, 0.72) for x in spread(-110, 110, 6)),
                 rect(-136, -132, 272, 19, MARBLE, 3), dashed("M-124-122h250", SHADED_MARBLE, 8, 10, 10, cap="butt"),
                 shape("M-144-132L0-186l66 25 4 13 22-2 12 18Z", MARBLE),
                 shape("M-100-139L0-176l54 20 4 17Z", SHADED_MARBLE),
                 circle(0, -154, 10, MARBLE), rect(-142, -19, 284, 10, MARBLE, 2),
                 rect(-156, -9, 312, 11, SHADED_MARBLE, 2))


def _cypress():
    return group(rect(-4, -16, 8, 18, "#a9744a"), shape("M0-150C26-100 34-12 0-12S-26-100 0-150Z", "#4f9c6e"),
                 shape("M0-150C6-100 6-30-8-18-30-34-22-104 0-150Z", "#66b07e"))


def _amphora():
    return group(ground_shadow(70), line("M-10-68q-26-4-16 22M10-68q26-4 16 22", "#c8703f", 5),
                 shape("M-15-78h30l-6 16C44-50 26-14 11-6l4 7h-30l4-7C-26-14-44-50-9-62Z", "#e08a52"),
                 rect(-26, -47, 52, 15, "#7a4a35", 3), line("M-21-36l7-7 7 7 7-7 7 7 7-7 7 7", "#ffd9a0", 2.5))


def _brazier(light):
    flame = light.halo(0, -66, 80) + shape("M0-96c22 22 20 42 0 42s-20-18-9-28q4 6 9-14Z",
                                           light.window(YELLOW)) if light.lamps_on else ""
    return group(flame, line("M-14 0l9-42M14 0L5-42", "#8a6a4a", 5), shape("M-24-58h48q-3 20-24 20t-24-20Z", "#b5864f"))


def _mosaic():
    rings = ((170, "#d9825a"), (146, "#fbf3e2"), (122, "#6fb2c9"), (98, "#fbf3e2"))
    rays = (place(shape("M-13-44L0-80l13 36Z", "#e9a94c"), turn=turn) for turn in range(0, 360, 30))
    face = group(circle(0, 0, 186, SHADED_MARBLE),
                 (dashed(disc(0, 0, r), colour, 19, 20, 5, cap="butt") for r, colour in rings),
                 rays, circle(0, 0, 40, "#f5c45e"))
    return f'<g transform="scale(1 0.5)">{face}</g>'


def scenery(light):
    return group(
        shape("M0 150l90-70 80 60 60-30 110 80 130-70 70 30 90-84 90 70v200H0Z", "#a3b9e2"),
        shape("M90 80l30 23-20-3-12 12-10-11-16 1ZM630 66l34 26-22-4-12 14-12-12-16 2Z", "#eef4fc"),
        shape("M0 230q180-40 360-24t360 4v140H0Z", "#b7d79a"), place(bird(), 250, 20), place(bird(), 300, -6, 0.7),
        (place(_cypress(), x, y, size)
         for x, y, size in ((150, 262, 0.9), (184, 256, 0.6), (566, 260, 1), (532, 254, 0.65))),
        gradient(0, 270, 720, 1210, "#cbdc92", "#c5d88a", "#b3cf7e"), place(_temple(light), 360, 282),
        place(_pillar(180), 14, 318), place(_pillar(180), 92, 318),
        shape("M0 100h104l8 10-6 6 16 10H0Z", MARBLE), dashed("M4 113h96", SHADED_MARBLE, 9, 10, 10, cap="butt"),
        place(_ivy(110), 46, 100),
        place(_pillar(170), 690, 318), place(_pillar(84, broken=True), 630, 322), place(_ivy(110), 700, 140),
        (place(_brazier(light), x, 334, 0.85) for x in (190, 530)), place(bush("#86b870", PURPLE), 54, 334, 0.6),
        place(_amphora(), 584, 336, 0.7),
        (place(flower(RED, INK) if i % 3 == 0 else tuft("#98b866"), x, y)
         for i, (x, y) in enumerate(scatter(0, 340, 720, 70, 100) + scatter(0, 1050, 720, 430, 88, seed=5))),
        place(_mosaic(), 370, 1304), place(_pillar(60, broken=True), 60, 1290, 1.2), place(_amphora(), 130, 1306, 0.9),
        place(_pillar(110, broken=True), 600, 1420, 1.1, 82), place(bush("#86b870", PURPLE), 690, 1276),
        place(bush("#86b870", WHITE), 60, 1484, 1.3), place(butterfly(PURPLE), 590, 1226, turn=20),
        place(_brazier(light), 220, 1470))


def board():
    def flagstone(index, x, y, odd):
        crack = line("M14 0l10 16-8 10 12 12", "#a5b596", 3) if index % 5 == 1 else ""
        moss = place(tuft("#86b06c"), 88, 104, 0.8) if index % 4 == 2 else ""
        return place(rect(0, 0, CELL - 6, CELL - 6, "#bcc9ac" if odd else "#c7d2b7", 16) + crack + moss, x + 3, y + 3)

    floor = group(rect(0, GRID_TOP, 720, GRID_SIDE, "#a9bd92"), (flagstone(i, *cell) for i, cell in enumerate(cells())))
    creepers = (place(_ivy(length), x, y, 0.7, turn)
                for length, x, y, turn in ((180, 60, 331, -90), (110, 560, 331, -90), (180, 13, 760, 0),
                                           (220, 440, 1026, -90)))
    return framed("#e6dac2", floor, dashed(FRAME_LINE, "#ab9b80", 30, 3, 55, cap="butt") + group(creepers))


def short_across(length):
    stone = "#f2bd8a"
    meander = "M22 62" + "V30h26v22h-13v-10m-13 20h36" * 4 + "V30h24v32"
    return slab(length, THICK, stone, line(meander, darker(stone, 0.3), 4.5),
                line(f"M0 20h{length:g}M0 73h{length:g}", darker(stone, 0.14), 3),
                line(f"M{length - 40:g} 0l6 9-5 9", darker(stone, 0.45), 3), radius=12)


def long_across(length):
    stone = "#f5d68f"
    shaft = f"M20 7H{length - 16:g}l12 18-10 16 14 20-12 14 4 18H20Z"
    return group(solid(shaft, stone, (line(f"M48 {y}H{length - 30:g}", darker(stone, 0.17), 6) for y in (32, 50, 68)),
                       line("M140 7l-5 24 7 22-4 36M232 7l5 30-6 18 4 34", darker(stone, 0.5), 3), shine(52, 17, 70)),
                 solid(box(18, 3, 18, 94, 9), stone), solid(box(0, 0, 22, THICK, 6), lighter(stone, 0.2)),
                 place(_ivy(70), 176, 12, turn=-72))


def _column(length, stone, head):
    return group(solid(box(12, 20, 76, length - 40, 0), stone, rect(72, 0, 16, length, darker(stone, 0.08)),
                       (line(f"M{x} 54V{length - 46:g}", darker(stone, 0.16), 6) for x in (30, 50, 70))),
                 inked(box(6, length - 36, 88, 16, 8), stone, 4),
                 solid(box(0, length - 24, THICK, 24, 6), stone, lip=9), head)


def short_down(length):
    stone = "#d9cff2"
    head = group(inked("M8 18h84q-2 22-18 24H26Q10 40 8 18Z", stone, 4),
                 solid(box(0, 0, THICK, 24, 6), stone, shine(12, 8, 32), lip=6))
    return group(_column(length, stone, head), place(_ivy(70), 76, 104), place(flower(), 70, 128, 0.8))


def long_down(length):
    stone = "#e4f1fa"
    scrolls = (circle(x, 29, 17, stone, outline=True)
               + line(f"M{x} 29a3 3 0 0 1 6 0 7 7 0 0 1-14 0 9 9 0 0 1 9-9", darker(stone, 0.45), 3)
               for x in (17, 83))
    head = group(inked(box(16, 12, 68, 26, 0), stone, 4), (circle(x, 27, 3.5, darker(stone, 0.25)) for x in (43, 57)),
                 scrolls,
                 inked(box(4, 0, 92, 14, 5), stone, 4))
    return group(_column(length, stone, head), place(_ivy(150), 24, 70, turn=-14),
                 place(flower("#fbd0da"), 42, 128, 0.8),
                 place(flower("#fbd0da"), 58, 196, 0.8))


def fixed():
    stone = "#cfd2c8"
    idol = solid("M-27-8l-2-22 18 9q11-3 22 0l18-9-2 22q10 36-27 36T-27-8Z", stone,
                 ellipse(-20, -22, 16, 12, "#8fc077"), lip=6)
    return bolted("#77806f", idol + line("M-18 0q5 6 10 0M8 0q5 6 10 0M-7 11q4 5 7-2 3 7 7 2", INK, 3))


def _colonnade(light, spots):
    """Pillars on a long stylobate, some still joined by their beam; (x, height, joined to the next)."""
    beams = (rect(x - 32, -height - 34, following - x + 64, 22, MARBLE, 3)
             + dashed(f"M{x - 24:g} {-height - 23:g}H{following + 24:g}", SHADED_MARBLE, 7, 10, 10, cap="butt")
             for (x, height, joined), (following, _, _) in zip(spots, spots[1:]) if joined)
    return group(rect(-40, -8, 800, 14, SHADED_MARBLE), rect(-40, -2, 800, 20, MARBLE),
                 (place(_pillar(height, broken=height < 120), x, -8) for x, height, _ in spots), beams,
                 (place(_brazier(light), x, 10, 0.7) for x in (180, 540)))


def _reflecting_pool(light, top, bottom):
    """A long basin edged with marble, the moon and the pillars in its still water, and fireflies over it."""
    water = box(24, top, 672, bottom - top, 24)
    pads = ((120, top + 60, 1), (600, bottom - 50, 0.8), (250, bottom - 40, 0.7))
    return group(rect(0, top - 30, 720, bottom - top + 60, "#d8caa8"),
                 line(box(8, top - 14, 704, bottom - top + 28, 30), MARBLE, 14),
                 clipped(water, gradient(0, top, 720, bottom - top, "#4a5a96", "#6a6aa6", "#4a5a96"),
                         ellipse(520, top + 150, 40, 16, "rgb(255,243,214)", opacity=0.8),
                         (line(f"M{520 - w / 2:g} {top + 150 + dy:g}h{w:g}", "rgb(255,243,214)", 3, opacity=0.55)
                          for w, dy in ((110, -26), (80, 26), (60, 44), (130, 64))),
                         (rect(x - 14, top, 28, bottom - top, MARBLE, opacity=0.12) for x in (80, 200, 520, 640))),
                 (place(ellipse(0, 0, 24, 10, "#6fae78") + shape("M0 0l22-6v12Z", "#4a5a96"), x, y, size)
                  for x, y, size in pads),
                 place(flower("#f9c4d4"), 126, top + 54, 0.9),
                 (light.firefly(x, y) for x, y in scatter(40, top - 20, 640, bottom - top, 90, seed=23)))


def pillars(light):
    """Twilight Pillars, when the sun has just set: a long colonnade under the rising moon, and fireflies waking."""
    spots = ((20, 190, True), (124, 200, False), (236, 96, False), (330, 170, True), (430, 170, False),
             (486, 70, False), (596, 210, True), (700, 196, False))
    return group(
        shape("M0 236l110-40 90 26 130-50 120 44 110-30 160 46v200H0Z", "#6a6498"),
        shape("M0 262q200-30 380-10t340-6v120H0Z", "#8e9a78"),
        gradient(0, 290, 720, 1190, "#a6b486", "#a0b07e", "#98a874"),
        place(_cypress(), 380, 254, 0.6), place(_cypress(), 404, 258, 0.45),
        place(_colonnade(light, spots), 0, 318),
        place(_ivy(120), 26, 112), place(_ivy(90), 606, 102),
        (light.firefly(x, y) for x, y in scatter(0, 80, 720, 240, 80, seed=13)),
        (place(tuft("#8ea866"), x, y) for x, y in scatter(0, 340, 720, 60, 110, seed=14)),
        _reflecting_pool(light, 1110, 1390),
        (place(_brazier(light), x, 1120, 0.9) for x in (20, 700)),
        place(_pillar(60, broken=True), 60, 1470, 1.1), place(_amphora(), 660, 1470),
        place(bush("#86b870", PURPLE), 360, 1490, 1.1))


def _arcade(width, height, arches, stone=MARBLE, shade=SHADED_MARBLE):
    """A run of round arches, one tier, standing on (0, 0) and running to the right. What is behind shows through."""
    span = width / arches
    radius = min(span * 0.32, height * 0.5)
    spring = -height * 0.86 + radius
    openings = "".join(f"M{(i + 0.5) * span - radius:g} 0V{spring:g}a{radius:g} {radius:g} 0 0 1 {2 * radius:g} 0V0Z"
                       for i in range(arches))
    face = f"M0 0V{-height:g}H{width:g}V0Z"
    return group(clipped(face + openings, shape(face, stone),
                         (rect((i + 0.5) * span + radius, -height, span * 0.08, height, shade) for i in range(arches)),
                         rect(0, -height, width, height * 0.1, lighter(stone, 0.3))),
                 rect(-4, -height - 8, width + 8, 10, shade, 3))


def _arch(height, span):
    """Two pillars and the arch that still joins them."""
    top = -height - span / 2
    return group(place(_pillar(height), -span / 2), place(_pillar(height), span / 2),
                 shape(f"M{-span / 2 - 24:g} {-height - 14:g}V{top - 10:g}H{span / 2 + 24:g}V{-height - 14:g}h-26"
                       f"a{span / 2 - 2:g} {span / 2 - 2:g} 0 0 0 {-span + 4:g} 0Z", MARBLE),
                 dashed(f"M{-span / 2 - 20:g} {top - 4:g}H{span / 2 + 20:g}", SHADED_MARBLE, 8, 10, 10, cap="butt"))


def arches(light):
    """Echo Arches, late on a summer afternoon: an aqueduct striding over the hills, arch after arch after arch."""
    sandstone, shade = "#f6dfb4", "#e2bf8a"
    poppies = scatter(0, 300, 720, 50, 46, seed=9) + scatter(0, 1060, 720, 420, 70, seed=19)
    return group(
        shape("M0 180l120-70 90 40 110-60 120 60 110-40 170 60v200H0Z", "#c2b4d4"),
        shape("M0 216q160-40 330-20t390 4v140H0Z", "#c8d48a"),
        place(_arcade(820, 74, 9, sandstone, shade), -50, 232), place(_arcade(820, 36, 18, sandstone, shade), -50, 150),
        (place(bird("#fff4de"), x, y, size) for x, y, size in ((250, 60, 1), (300, 30, 0.7), (480, -20, 0.8),
                                                               (520, -60, 0.6), (200, -40, 0.5))),
        gradient(0, 232, 720, 1248, "#c4d47e", "#bccd76", "#b2c66e"),
        (place(_cypress(), x, y, size)
         for x, y, size in ((150, 270, 0.9), (184, 262, 0.6), (556, 268, 1), (590, 262, 0.7))),
        place(_arch(170, 110), 60, 330, 0.9), place(_arch(150, 96), 660, 330, 0.9),
        place(_pillar(70, broken=True), 250, 334, 0.8), place(_amphora(), 480, 336, 0.7),
        place(_ivy(100), 24, 160),
        (place(flower(RED, INK) if i % 2 else tuft("#a8b866"), x, y) for i, (x, y) in enumerate(poppies)),
        place(_arcade(480, 120, 3), 120, 1400), place(_ivy(90), 230, 1282), place(_ivy(70), 400, 1282),
        place(_pillar(60, broken=True), 50, 1300, 1.1), place(_cypress(), 640, 1300, 1.1),
        place(bush("#8fb866", YELLOW), 680, 1480, 1.1), place(butterfly(YELLOW), 560, 1220, turn=12),
        place(_amphora(), 40, 1480, 1))


def _moss(width, colour, lumps=(0.6, 1, 0.75, 0.9)):
    """A cushion of moss in uneven lumps, lying on (0, 0) and hanging a little over the edge it grows on."""
    step = width / len(lumps)
    tops = "".join(f"a{step / 2:g} {width * 0.28 * lump:g} 0 0 1 {step:g} 0" for lump in lumps)
    highlight = place(shape(f"M0 0a{step * 0.4:g} {width * 0.16:g} 0 0 1 {step * 0.8:g} 0q{-step * 0.4:g} 4 "
                            f"{-step * 0.8:g} 0Z", lighter(colour, 0.2)), step * 1.1, -width * 0.12)
    return group(shape(f"M{-width / 2:g} 0{tops}q{-width / 2:g} {width * 0.12:g} {-width:g} 0Z", colour),
                 place(highlight, -width / 2))


def _cat_statue():
    """A stone cat asleep on its plinth, tail round its paws and moss on its back."""
    stone, shade, moss = "#d6c8aa", "#b4a282", "#8fae6a"
    body = "M-60 0q-4-46 40-58 30-6 52 6l4-22 12 14h10l12-14 4 22q12 20-4 40 10 4 8 12Z"
    return group(ground_shadow(200), rect(-80, 0, 170, 26, shade, 4), rect(-86, -4, 182, 10, lighter(stone, 0.3), 4),
                 shape(body, stone), shape("M-46-22q10-30 44-34 16 0 22 6-30 0-66 28Z", moss),
                 place(_moss(20, lighter(moss, 0.2), (0.7, 1, 0.6)), -30, -34, 1, -40),
                 shape("M36-70l5-12 6 9Z", "#c9a88a"),
                 line("M50-26q5 4 10 0M68-26q5 4 10 0", "#6f604a", 3), line("M64-16q3 3 6 0", "#6f604a", 2.5),
                 line("M-60 0q-20-6-4-20", stone, 10), line("M-10-48q4 14 0 28M10-52q4 16 0 32", shade, 4))


def _sleep_marks(colour="#7a6a9a"):
    return group(line(f"M{x} {y}h{size}l{-size} {size}h{size}", colour, 4)
                 for x, y, size in ((0, 0, 16), (20, -28, 12), (36, -52, 9)))


def _stone_lantern(light):
    """A lantern of weathered stone on a post, a candle still burning inside."""
    stone, shade = "#bcae94", "#9c8e76"
    return group(light.halo(0, -58, 70), ground_shadow(60), rect(-26, -10, 52, 10, shade, 4),
                 rect(-8, -44, 16, 36, stone), rect(-22, -54, 44, 12, shade, 4), rect(-18, -84, 36, 32, stone, 4),
                 rect(-9, -78, 18, 20, light.window("#8f8270"), 3), shape("M-32-84q32-30 64 0Z", shade),
                 circle(0, -108, 6, shade))


def _mist_bank(y, height):
    """Mist lying along the valley floor: one shape, so that where its puffs overlap it is no thicker."""
    puffs = "".join(disc(x, y - height * 0.25, height * (0.5 + 0.15 * (i % 3)))
                    for i, x in enumerate(range(-20, 780, 70)))
    return box(-40, y - height / 2, 800, height, height / 2) + puffs


def temple(light):
    """Sleepy Temple, on a misty autumn morning: mist in the valley behind, moss on the steps, a cat of stone asleep,
    and nobody about."""
    moss = "#8fae6a"
    maples = ("#e8864a", "#d9634a", "#f2b14a")
    return group(
        shape("M0 160q120-40 240-10t240-30 240 20v200H0Z", "#a7b0da"),
        (place(_cypress(), x, y, size) for x, y, size in ((120, 240, 0.8), (600, 236, 0.9), (630, 240, 0.6))),
        shape(_mist_bank(214, 56), "#fbf9f6", opacity=0.85),
        gradient(0, 246, 720, 1234, "#a3c27e", "#9dbc78", "#92b26e"),
        shape(_mist_bank(250, 24), "#fbf9f6", opacity=0.5),
        place(_temple(light), 360, 262),
        shape("M200 262h320l20 20H180Z", "#ecd8b0"), shape("M180 282h360l20 20H160Z", "#d6bd92"),
        (place(tuft(moss), x, 300) for x in (196, 262, 458, 528)),
        (place(_ivy(length), x, 140) for x, length in ((230, 110), (470, 90))),
        (place(_moss(width, moss), x, 263) for x, width in ((218, 34), (300, 26), (432, 30), (512, 36))),
        (place(tree(maples[i % 3]), x, y, size) for i, (x, y, size) in enumerate(((40, 314, 1), (690, 312, 1.05),
                                                                                  (110, 300, 0.6)))),
        # Above the board's frame, between the buttons over it.
        place(_cat_statue(), 529, 315, 0.78), place(_sleep_marks(), 602, 308, 0.5),
        place(_stone_lantern(light), 200, 338, 0.9), place(_stone_lantern(light), 160, 334, 0.7),
        (place(leaf(maples[i % 3]), x, y, 0.9, x * 13)
         for i, (x, y) in enumerate(scatter(0, 300, 720, 40, 70, seed=2))),
        # Below the board, where the buttons leave room even on the shortest screens.
        place(_cat_statue(), 176, 1278, 0.85), place(_sleep_marks(), 262, 1236, 0.8, 30),
        place(_stone_lantern(light), 620, 1470, 1.3), place(_pillar(70, broken=True), 50, 1310, 1.1),
        place(tree("#d9634a"), 690, 1330, 1), place(bush(moss), 40, 1480, 1.2),
        (place(tuft("#8fa866") if i % 2 else leaf(maples[i % 3]), x, y)
         for i, (x, y) in enumerate(scatter(0, 1060, 720, 200, 90, seed=17))))
