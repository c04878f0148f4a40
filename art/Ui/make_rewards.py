"""What the player wins and keeps: stars, coins, hints, gift boxes and the piggy bank."""

from svg import BLUE, INK, PINK, RED, SAND, WHITE, YELLOW, circle, darker, ellipse, lighter, line, place, rect, shape
from Ui.shapes import (GOLD_SHADE, SKINS, box, centred, coin, magnifier, mirrored, oval, paw, shine, solid, sparkle,
                       star,
                       star_path)

# Each box's paper, its ribbon, and the mark that the paper is printed with.
DOT = circle(0, 0, 5.5, WHITE)
GIFTS = {
    "normal": (SKINS["pink"], SKINS["yellow"], DOT),
    "bronze": (("#d8935a", "#ad6a38"), SKINS["green"], DOT),
    "silver": (("#d5dde6", "#a4b1c2"), SKINS["blue"], sparkle(10)),
    "gold": (SKINS["yellow"], SKINS["red"], place(paw(WHITE), scale=0.33)),
    "star": (SKINS["purple"], SKINS["yellow"], shape(star_path(10), WHITE)),
}


def ground(y, radius):
    return ellipse(0, y, radius, radius / 7, "#000000", opacity=0.14)


def glints(*spots):
    return "".join(place(sparkle(size + 3, GOLD_SHADE) + sparkle(size), x, y) for x, y, size in spots)


def hint_token(edge=4):
    rim = line(oval(0, -1, 25), lighter(BLUE), 2.5)
    return solid(oval(0, 0, 29.5), "blue", 4, rim, edge) + place(magnifier(), 0.5, -0.5, 0.68)


def coin_stack(x, y, count):
    side = solid("M-28-6V4A28 11 0 0 0 28 4V-6Z", (GOLD_SHADE, GOLD_SHADE), 0,
                 line("M-18 3v9M-6 6v9M6 6v9M18 3v9", darker(GOLD_SHADE), 2), 3.5)
    top = solid(oval(0, -6, 28, 11), "yellow", 0, ellipse(0, -6, 17, 5.5, lighter(YELLOW)), 3.5)
    return "".join(place(side + top, x + (2 if level % 2 else -1), y - 12 * level) for level in range(count))


def coins_at(*spots):
    return "".join(place(coin(radius), x, y, turn=turn) for x, y, radius, turn in spots)


def sack():
    cloth = ("#dba86c", "#b9824a")
    return (coins_at((-13, -58, 17, -20), (14, -60, 17, 15))
            + solid("M-20-28L-38-54Q-18-44 0-50Q18-44 38-54L20-28Z", cloth)
            + solid("M-20-30C-70 0-76 66-24 66H24C76 66 70 0 20-30Z", cloth, 10, place(paw(cloth[1]), y=18, scale=0.95))
            + solid(box(-27, -37, 54, 13, 6), "red", 3))


def chest():
    straps = mirrored(rect(38, -80, 14, 160, YELLOW) + line("M38-80V80M52-80V80", width=3))
    heap = coins_at((-22, -26, 20, 10), (16, -30, 20, -15), (-46, -2, 20, -25), (46, -4, 20, 20), (-14, 0, 20, 0),
                    (18, -2, 20, 30))
    return (solid("M-66 6V-38Q-66-68-36-68H36Q66-68 66-38V6Z", "wood", 0, straps
                  + rect(-56, -48, 112, 60, "#6d4428", 12)) + heap
            + solid(box(-68, 6, 136, 60, 9), "wood", 8, line("M-68 34H68", "#9c6437", 3) + straps)
            + solid(box(-13, 2, 26, 32, 8), "yellow", 4) + circle(0, 14, 4, INK) + line("M0 15v7", width=3.5))


def coin_piles():
    """From the smallest to the largest."""
    return [
        ground(52, 62) + coin_stack(-20, 36, 3) + coins_at((26, 24, 30, 12)) + glints((-34, -30, 9)),
        ground(58, 80) + coin_stack(-4, 28, 6) + coin_stack(-48, 44, 3) + coins_at((40, 30, 30, 12))
        + glints((50, -28, 11)),
        (ground(62, 92) + coin_stack(-24, 26, 7) + coin_stack(30, 28, 5) + coin_stack(-60, 48, 3)
         + coin_stack(60, 48, 2)
         + coins_at((0, 38, 30, -8)) + glints((52, -56, 12), (-72, -22, 8))),
        ground(66, 90) + sack() + coin_stack(-60, 56, 2) + coins_at((60, 46, 24, 14))
        + glints((62, -36, 11), (-66, -18, 8)),
        ground(66, 94) + chest() + glints((80, -56, 12), (-82, -30, 9)),
    ]


def hint_pile():
    return (ground(56, 78) + place(hint_token(), -46, 14, 1.1, -18) + place(hint_token(), 46, 14, 1.1, 18)
            + place(hint_token(), 0, 6, 1.55) + glints((56, -44, 11), (-56, -38, 8)))


def ribbon_band(ribbon, top, height):
    return solid(box(-15, top, 30, height, 0), ribbon, 0, edge=3.5)


def gift_body(paper, ribbon, mark):
    marks = "".join(place(mark, x, y) for x, y in ((-52, 32), (-31, 54), (-54, 72), (52, 32), (31, 54), (54, 72)))
    inside = f'<g opacity=".6">{marks}</g>' + ribbon_band(ribbon, -20, 130) + rect(-72, -4, 144, 20, INK, opacity=0.16)
    return ground(96, 88) + solid(box(-70, -4, 140, 100, 12), paper, 9, inside)


def gift_lid(paper, ribbon):
    loop = (solid("M0-20C14-66 66-74 62-40C60-20 26-16 0-20Z", ribbon, 6)
            + shape("M12-24C24-44 44-50 44-38C42-28 26-25 12-24Z", darker(ribbon[1], 0.15)))
    return (mirrored(loop) + solid(box(-82, -19, 164, 38, 11), paper, 7, shine("M-68-9H-34")
                                   + ribbon_band(ribbon, -30, 60))
            + solid(box(-14, -39, 28, 24, 10), ribbon, 5))


def closed_gift(paper, ribbon, mark):
    return place(gift_body(paper, ribbon, mark) + place(gift_lid(paper, ribbon), y=-12), y=14)


def open_gift(paper, ribbon, mark):
    light = ('<linearGradient id="light" x2="0" y2="1"><stop stop-color="#ffe27a" stop-opacity="0"/>'
             '<stop offset="1" stop-color="#ffe27a"/></linearGradient>'
             + shape("M-58-14L-96-124H96L58-14Z", "url(#light)"))
    mouth = solid("M-69 4L-56-20H56L69 4Z", (darker(paper[1], 0.35),) * 2, 0, ellipse(0, 0, 46, 15, "#ffe27a"))
    return place(light + mouth + gift_body(paper, ribbon, mark) + place(gift_lid(paper, ribbon), 44, -72, 0.72, 24)
                 + glints((-52, -62, 14), (-40, -102, 9), (-14, -42, 7)), y=14)


def piggy_bank():
    skin, deep = ("#f9aabb", "#ec879f"), ("#f58ba4", "#d4637f")
    legs = "".join(solid(box(x, 46, 30, 44, 11), deep if far else skin, 9)
                   for x, far in ((-32, True), (40, True), (-62, False), (12, False)))
    tail = "M-86 0C-112 4-114-24-100-22C-90-20-98-2-114-8"
    body = solid(oval(-2, 6, 90, 70), skin, 12, shine("M-70-18Q-60-42-38-50", 7) + place(paw(WHITE), -34, 16, 0.7, -12)
                 + ellipse(42, 26, 14, 9, RED, opacity=0.45))
    snout = solid(oval(86, 12, 20, 24), deep, 5) + ellipse(81, 11, 3, 6, INK) + ellipse(93, 11, 3, 6, INK)
    return (ground(90, 92) + line(tail, INK, 12) + line(tail, PINK, 5) + legs
            + solid("M48-52Q62-80 76-76Q84-56 72-32Z", deep) + body
            + solid("M18-48Q20-82 36-84Q58-68 54-42", skin, 0, shape("M29-50L36-71L46-48Z", deep[0])) + snout
            + ellipse(52, -6, 7, 9, INK) + circle(54, -9, 3, WHITE) + line("M54 42Q64 48 72 42")
            + line("M-38-49Q-18-56 2-54", width=8) + coins_at((-22, -84, 24, -14)) + glints((-66, -84, 10)))


def make(out):
    out.picture("Ui/star", centred(128, 128, place(star(68), y=5)))
    out.picture("Ui/star_empty", centred(128, 128, place(solid(star_path(68), (SAND, darker(SAND, 0.14)), -8), y=5)))
    # Small stars keep the full outline, which the large ones would lose when scaled down.
    out.picture("Ui/star_small", centred(48, 48, place(star(24.5), y=2)))
    out.picture("Ui/star_small_empty", centred(48, 48,
                                               place(solid(star_path(24.5), (SAND, darker(SAND, 0.14)), -4), y=2)))
    out.picture("Ui/coin", centred(64, 64, coin(29.5)))
    out.picture("Ui/coin_large", centred(160, 160, coin(76)))
    out.picture("Ui/hint", centred(64, 64, hint_token()))
    out.picture("Ui/hint_large", centred(64, 64, hint_token(edge=2), zoom=2.5))
    out.picture("Ui/hint_pile", centred(200, 170, hint_pile()))
    for size, pile in enumerate(coin_piles(), 1):
        out.picture(f"Ui/coin_pile_{size}", centred(200, 170, pile))
    out.picture("Ui/UI_Spin_Coin", centred(96, 96, coins_at((-15, -11, 28, -14), (12, 11, 31, 10))))
    out.picture("Ui/UI_Spin_Hint", centred(96, 96, place(hint_token(), scale=1.3)))
    for kind, look in GIFTS.items():
        out.picture(f"Ui/gift_{kind}", centred(240, 250, closed_gift(*look)))
        out.picture(f"Ui/gift_{kind}_open", centred(240, 250, open_gift(*look)))
    out.picture("Ui/piggy_bank", centred(250, 230, piggy_bank()))
