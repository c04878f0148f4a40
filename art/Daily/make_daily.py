"""The night sky of the daily puzzles, and the moon that waxes with each of the three."""

from svg import INK, WHITE, circle, ellipse, line, place, rect, shape
from Ui.shapes import BLUSH, box, centred, clipped, oval, shine, solid, sparkle

MOON = ("#fff0b3", "#f2cf6b")
NIGHT = ("#2b2f66", "#5b54a6")
RADIUS = 50


def moon_face(x, awake):
    eyes = ("".join(ellipse(side * 13, -3, 3.6, 5, INK) + circle(side * 13 + 1.2, -5, 1.4, WHITE) for side in (-1, 1))
            if awake else line("M-18-3q5 6 10 0M8-3q5 6 10 0", width=3))
    cheeks = ellipse(-22, 8, 6, 4, BLUSH) + ellipse(22, 8, 6, 4, BLUSH)
    return place(cheeks + eyes + line("M-7 8q3.5 5 7 0q3.5 5 7 0", width=2.6), x, 2, 1 if awake else 0.72)


def moon(bulge):
    """Lit from the right. `bulge` is how far the light reaches to the left of the middle."""
    lit = f"M0 {-RADIUS}A{RADIUS} {RADIUS} 0 0 1 0 {RADIUS}A{abs(bulge)} {RADIUS} 0 0 {int(bulge > 0)} 0 {-RADIUS}Z"
    craters = "".join(circle(x, y, r, MOON[1], opacity=0.6) for x, y, r in ((18, -32, 6), (-28, -22, 7), (22, 32, 5)))
    full = bulge == RADIUS
    shadow = "" if full else circle(0, 0, RADIUS, NIGHT[1], opacity=0.55)
    return shadow + solid(lit, MOON, 5, craters + moon_face((RADIUS - bulge) / 2, full))


def sky(width, height):
    left, top = -width / 2, -height / 2
    window = box(left, top, width, height, 28)
    gradient = (f'<linearGradient id="night" x2="0" y2="1"><stop stop-color="{NIGHT[0]}"/>'
                f'<stop offset="1" stop-color="{NIGHT[1]}"/></linearGradient>')
    stars = "".join(place(sparkle(size), left + across * width, top + down * height) if size > 3
                    else circle(left + across * width, top + down * height, size, WHITE, opacity=0.7)
                    for across, down, size in ((.05, .14, 2), (.08, .5, 6), (.27, .09, 2), (.33, .3, 5), (.39, .12, 2),
                                               (.62, .08, 2), (.65, .42, 2), (.68, .2, 6), (.93, .1, 2), (.95, .46, 5),
                                               (.36, .52, 2), (.04, .34, 1.5), (.97, .28, 1.5)))
    ground = height / 2
    hills = (ellipse(left * 0.55, ground + 6, width * 0.42, 74, "#41608a")
             + ellipse(-left * 0.6, ground + 10, width * 0.46, 84, "#41608a")
             + shape(f"M{left} {ground - 44}Q0 {ground - 70} {-left} {ground - 44}V{ground}H{left}Z", "#3f7a78"))
    return (gradient + clipped(window, rect(left, top, width, height, "url(#night)") + stars + hills) + line(window)
            + shine(f"M{left + 26} {top + 12}h70", 4, 0.25))


def shooting_star():
    """It flies to the left."""
    fade = (f'<linearGradient id="tail"><stop stop-color="{MOON[0]}"/>'
            f'<stop offset="1" stop-color="{MOON[0]}" stop-opacity="0"/></linearGradient>')
    return fade + shape("M-62-4L74 0L-62 4Z", "url(#tail)") + place(sparkle(13), -62)


def make(out):
    for number, bulge in enumerate((-8, 18, RADIUS), 1):
        out.picture(f"Daily/moon_{number}", centred(108, 108, moon(bulge), zoom=1.5))
    out.picture("Daily/sky", centred(540, 280, sky(536, 276)))
    out.picture("Daily/shooting_star", centred(156, 30, shooting_star()))
