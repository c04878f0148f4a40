"""The icons, 72 units each way. Actions are white, so that they suit any button; things have their own colours."""

from svg import BLUE, CREAM, GREEN, INK, ORANGE, PINK, RED, WHITE, WOOD, YELLOW, circle, ellipse, line, place, rect, shape
from Ui.shapes import (BLUSH, GOLD_SHADE, HEART, PAPER, STRIPE, box, centred, magnifier, mirrored, oval, paw, polar,
                       shine,
                       soft_polygon, solid, star_path, tube)

CLOUD = "M-17 18A13 13 0 0 1-19-8A17 17 0 0 1 13-11A14.5 14.5 0 0 1 17 18Z"
SPEAKER = "M-26-8H-16L-3-20V20L-16 8H-26Z"


def glyph(filled="", stroked="", width=8, colour=WHITE):
    """Areas and strokes that melt into one shape inside one outline."""
    edge = (line(filled, INK, 10) if filled else "") + (line(stroked, INK, width + 7) if stroked else "")
    area = shape(filled, colour) + line(filled, colour, 3) if filled else ""
    return edge + area + (line(stroked, colour, width) if stroked else "")


def gear():
    corners = [polar(radius, tooth * 45 + offset) for tooth in range(8)
               for radius, offset in ((20, -15), (28, -9), (28, 9), (20, 15))]
    return glyph(soft_polygon(corners, 0.25)) + circle(0, 0, 8.5, BLUE, outline=True)


def globe():
    return solid(oval(0, 0, 28), "blue", 4, line(oval(0, 0, 12, 27) + "M-26-10H26M-26 10H26", WHITE, 3.5))


def house():
    return (solid("M-21-4L0-22L21-4V27H-21Z", "cream", 4) + solid("M-7 27V13A7 7 0 0 1 7 13V27Z", "wood", 0, edge=3.5)
            + tube("M-27-1L0-25L27-1", RED))


def aeroplane():
    return place(glyph("M0-30Q5-29 5-18V-9L28 6V12L5 6V17L12 24V28L0 25L-12 28V24L-5 17V6L-28 12V6L-5-9V-18Q-5-29 0-30Z")
                 + line("M0-21v3", BLUE, 4), turn=45)


def cat():
    head = "M-26-4Q-29-18-25-27Q-16-26-9-18Q0-20 9-18Q16-26 25-27Q29-18 26-4C35 16 19 26 0 26C-19 26-35 16-26-4Z"
    coat = (mirrored(shape("M15-15L22-21L23-10Z", BLUSH)) + line("M0-19v8M-6-19v5M6-19v5", STRIPE, 3)
            + ellipse(0, 16, 13, 10, CREAM))
    face = mirrored(ellipse(12, 2, 3.4, 4.2, INK) + line("M0 11q3 6 7 2", width=2.2)) + ellipse(0, 9, 3, 2.2, "#e8708a")
    return solid(head, "orange", 3, coat) + face


def calendar(page):
    header = rect(-30, -26, 60, 18, RED) + line("M-30-8H30", width=3)
    return solid(box(-26, -23, 52, 51, 9), PAPER, 4, header + page) + tube("M-12-28v8M12-28v8", WHITE, 3.5, 3)


def shop():
    awning = "M-23-25H23L30-7a7.5 7.5 0 0 1-15 0a7.5 7.5 0 0 1-15 0a7.5 7.5 0 0 1-15 0a7.5 7.5 0 0 1-15 0Z"
    stripes = shape("M-12-26H0V4H-15V-7ZM12-26H30V4H15V-7Z", WHITE)
    front = rect(-17, 7, 15, 11, BLUE, 2) + rect(4, 7, 13, 22, WOOD, 2)
    return solid(box(-24, -8, 48, 35, 4), "cream", 3, front) + solid(awning, "red", 0, stripes)


def video():
    return solid(box(-29, -20, 58, 40, 10), PAPER, 4) + shape(soft_polygon([(-9, -14), (15, -1), (-9, 12)], 0.2), RED)


def padlock(shackle):
    return (tube(shackle, "#dfe4ea", 6) + solid(box(-22, -6, 44, 34, 8), "yellow", 5)
            + circle(0, 7, 4.5, INK) + line("M0 8v8"))


def cloud(arrow, colour):
    return place(solid(CLOUD, PAPER), y=-6) + glyph(arrow, colour=colour)


def trophy():
    return (mirrored(tube("M16-19H27Q28-2 12 1", YELLOW, 3.5, 3)) + solid("M-5 4H5L8 22H-8Z", "yellow", 0)
            + solid(box(-16, 19, 32, 10, 3), "wood", 2)
            + solid("M-18-27H18V-12C18 16-18 16-18-12Z", "yellow", 5, place(shape(star_path(10), WHITE), y=-11)))


def bell():
    return (circle(0, 23, 6.5, ORANGE, outline=True) + circle(0, -26, 4, ORANGE, outline=True)
            + solid("M0-24C24-24 15 3 26 14Q28 20 22 20H-22Q-28 20-26 14C-15 3-24-24 0-24Z", "yellow", 6,
                    shine("M-11-3Q-11-15-4-17", 4, 0.8)))


def crown():
    jewels = circle(0, 8, 4.5, RED) + mirrored(circle(14, 10, 3, BLUE))
    tips = circle(0, -23, 4.5, YELLOW, outline=True) + mirrored(circle(27, -14, 4, YELLOW, outline=True))
    return solid("M-22 23L-27-13L-12-1L0-22L12-1L27-13L22 23Z", "yellow", 6, jewels) + tips


def paw_prints():
    def step(x, y):
        toes = "".join(oval(*polar(13, bearing), 2.6) for bearing in (-66, -23, 23, 66))
        return place(glyph("M0-2Q5-2 8 5Q9 10 0 9Q-9 10-8 5Q-5-2 0-2Z" + toes), x, y, 0.95, 18)

    return step(-14, 17) + step(14, -12)


def brush():
    return place(solid("M-5 2L-3-31Q0-36 3-31L5 2Z", "wood", 0)
                 + solid("M-7 9C-14 20-6 30 3 34C2 27 14 20 7 9Z", "pink", 4)
                 + solid(box(-7, 0, 14, 9, 2), PAPER, 0, edge=3.5), turn=42)


def cushion():
    pillow = "M-28-20Q0-13 28-20Q22 0 28 20Q0 27-28 20Q-22 0-28-20Z"
    return (mirrored(circle(29, -20, 4, YELLOW, outline=True) + circle(29, 20, 4, YELLOW, outline=True))
            + solid(pillow, "red", 6, line("M-10-5L10 7M10-5L-10 7", "#bd433c", 3) + circle(0, 1, 4, YELLOW)))


def hat():
    return (solid("M-17 14L-20-22Q0-29 20-22L17 14Z", "purple", 0, rect(-22, 1, 44, 9, PINK))
            + solid("M-30 11Q0 16 30 11Q32 24 0 25Q-32 24-30 11Z", "purple", 4))


def glasses():
    lens = tube(oval(17, 2, 12), RED, 3.5, 3) + circle(17, 2, 8, "#d5f1ff") + shine("M13 1l4-4", 2.5, 1)
    return tube("M-6-2Q0-7 6-2", RED, 3, 3) + mirrored(lens)


def bow_tie():
    return (mirrored(solid("M0 0Q14-20 27-19Q34 0 27 19Q14 20 0 0Z", "blue", 5, circle(21, -7, 2.5, WHITE)
                           + circle(18, 5, 2.5, WHITE)))
            + solid(box(-7, -9, 14, 18, 6), "blue", 4))


def sticker():
    return (solid("M27 3A27 27 0 1 0 3 27Z", "green", 3, place(shape(star_path(18), WHITE), -2, -2))
            + solid("M27 3Q3 1 3 27Z", PAPER, 0))


def camera():
    return (solid("M-22-16H-12L-8-24H8L12-16H22Q29-16 29-9V16Q29 23 22 23H-22Q-29 23-29 16V-9Q-29-16-22-16Z", PAPER, 4)
            + circle(0, 2, 12, BLUE, outline=True) + circle(-3, -1, 3, WHITE) + circle(20, -8, 2.5, RED))


def present():
    band = rect(-5, -20, 10, 50, YELLOW)
    return (mirrored(tube("M0-15C6-32 24-26 14-16Z", YELLOW, 3, 3)) + solid(box(-22, -4, 44, 32, 5), "pink", 4, band)
            + solid(box(-27, -15, 54, 15, 4), "pink", 3, band))


def disc(skin, mark):
    return solid(oval(0, 0, 28), skin, 4) + mark


def wheel():
    colours = (RED, YELLOW, GREEN, BLUE, PINK, ORANGE)
    wedges = "".join(place(shape("M0 0L-20-34H20Z", colour), turn=60 * i) for i, colour in enumerate(colours))
    return (place(solid(oval(0, 0, 27), PAPER, 0, wedges) + circle(0, 0, 6, WHITE, outline=True), y=3)
            + shape("M-7-31H7L0-17Z", WHITE, outline=True))


def icons():
    chevron = glyph(stroked="M9-20L-11 0L9 20", width=9)
    days = "".join(rect(x, y, 8, 8, WOOD, 2) for x in (-17, -4, 9) for y in (-1, 11))
    return {
        "back": chevron,
        "next": place(chevron, turn=180),
        "up": place(chevron, turn=90),
        "down": place(chevron, turn=-90),
        "close": glyph(stroked="M-16-16L16 16M16-16L-16 16", width=10),
        "yes": glyph(stroked="M-21 2L-7 16L21-15", width=10),
        "check": glyph(stroked="M-21 2L-7 16L21-15", width=11, colour=GREEN),
        "plus": glyph(stroked="M-19 0H19M0-19V19", width=11),
        "minus": glyph(stroked="M-19 0H19", width=11),
        "pause": glyph(stroked="M-11-17V17M11-17V17", width=10),
        "play": glyph(soft_polygon([(-17, -26), (27, 0), (-17, 26)], 0.16)),
        "skip": glyph("M-24-16L-3 0L-24 16ZM3-16L24 0L3 16Z"),
        "retry": glyph("M24-25V-5H4Z", "M19 11A21 21 0 1 1 14-14"),
        "undo": glyph("M-27-10L-11-24V4Z", "M-12-10H7A16 16 0 0 1 7 22H-10"),
        "exit": glyph("M29 0L16-12V12Z", "M2-23H-22V23H2M-5 0H16", 7),
        "hint": magnifier(),
        "settings": gear(),
        "language": globe(),
        "home": house(),
        "grid": glyph("".join(box(x, y, 15, 15, 3) for x in (-22, 7) for y in (-22, 7))),
        "travel": aeroplane(),
        "cat": cat(),
        "calendar": calendar(days),
        "daily": calendar(place(shape(star_path(16), GOLD_SHADE), y=10)),
        "shop": shop(),
        "video": video(),
        "no_ads": place(video(), scale=0.72) + tube(oval(0, 0, 28) + "M-19-19L19 19", RED, 5, 3),
        "music": glyph(oval(-16, 18, 8, 6.5) + oval(14, 13, 8, 6.5) + "M-9-19L21-25V-16L-9-10Z",
                       "M-9 17V-18M21 12V-24", 5),
        "sound": glyph(SPEAKER, "M9-8Q14 0 9 8M19-18Q31 0 19 18", 4.5),
        "mute": glyph(SPEAKER, "M12-8L27 8M27-8L12 8", 4.5),
        "vibration": glyph(box(-11, -24, 22, 48, 4), "M-25-13l-4 9l4 8l-4 9M25-13l4 9l-4 8l4 9", 3)
        + rect(-8, -19, 16, 32, BLUE, 2),
        "lock": padlock("M-12-4V-14A12 12 0 0 1 12-14V-4"),
        "unlock": padlock("M-12-4V-17A12 12 0 0 1 11-21"),
        "share": glyph(oval(-17, 0, 7.5) + oval(15, -18, 7.5) + oval(15, 18, 7.5), "M15-18L-17 0L15 18", 4.5),
        "cloud": solid(CLOUD, PAPER),
        "save": cloud("M0-6L12 9H4V26H-4V9H-12Z", GREEN),
        "load": cloud("M0 28L12 13H4V-4H-4V13H-12Z", BLUE),
        "trophy": trophy(),
        "heart": solid(HEART, "pink", 6, shine("M-20-9Q-20-17-13-17", 4, 0.8)),
        "paw": paw(WHITE, outline=True),
        "bell": bell(),
        "crown": crown(),
        "walk": paw_prints(),
        "brush": brush(),
        "cushion": cushion(),
        "hat": hat(),
        "glasses": glasses(),
        "bow": bow_tie(),
        "sticker": sticker(),
        "camera": camera(),
        "gift": present(),
        "wheel": wheel(),
        "info": disc("blue", circle(0, -14, 4.5, WHITE) + line("M0-1V14", WHITE, 8)),
        "question": disc("blue", circle(0, 15, 4, WHITE) + line("M-9-10C-8-22 14-20 9-6Q7-2 0 1V4", WHITE, 6.5)),
        "warning": solid(soft_polygon([(0, -33), (35, 26), (-35, 26)], 0.14), "yellow") + line("M0-11V4", width=6)
        + circle(0, 14, 3.5, INK),
        "clock": disc("orange", circle(0, -1, 20, WHITE) + line("M0-14V-1L9 5")),
        "page": solid("M-21-28H8L21-15V28H-21Z", PAPER, 4, line("M-11-10H4M-11 1H11M-11 12H11", WOOD, 3.5)),
    }


def make(out):
    for name, body in icons().items():
        out.picture(f"Ui/icon_{name}", centred(72, 72, body))
    out.picture("Ui/UI_icon_ad", centred(66, 45, video()))
