"""What draws the eye: rays, glows, confetti, the spinner and the pointing hand. White ones are meant to be tinted."""

import random

from svg import BLUE, GREEN, ORANGE, PINK, PURPLE, WHITE, YELLOW, circle, document, line, place, rect, shape
from Ui.shapes import PAPER, centred, box, paw, solid, sparkle, star_path

PARTY_COLOURS = (PINK, YELLOW, BLUE, GREEN, ORANGE, PURPLE)


def fading(radius):
    return (f'<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{radius}">'
            '<stop offset=".25" stop-color="#fff"/><stop offset=".65" stop-color="#fff" stop-opacity=".45"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')


def rays():
    return fading(256) + "".join(place(shape("M0 0L-36-256H36Z", "url(#fade)"), turn=30 * i) for i in range(12))


def veil():
    """Clear at the top, and solid from a fifth of the way down."""
    return ('<linearGradient id="veil" x2="0" y2="1"><stop stop-color="#fff" stop-opacity="0"/>'
            '<stop offset=".2" stop-color="#fff"/></linearGradient>' + rect(0, 0, 16, 256, "url(#veil)", 0))


def scraps(colour):
    return (rect(-9, -5, 18, 10, colour, 2), circle(0, 0, 6, colour), line("M-13 3Q-7-9 0 0T13-3", colour, 5),
            shape(star_path(12), colour))


def confetti():
    """One scrap to each cell of a grid, so that they look thrown but never clump."""
    chance = random.Random(7)
    cells = [(x, y) for x in range(-280, 281, 80) for y in range(-200, 201, 80)]
    return "".join(place(chance.choice(scraps(chance.choice(PARTY_COLOURS))), x + chance.randint(-24, 24),
                         y + chance.randint(-24, 24), chance.uniform(0.8, 1.2), chance.randint(0, 359))
                   for x, y in cells)


def spinner():
    return "".join(f'<g opacity="{(i + 1.5) / 8.5:.2f}">{place(place(paw(WHITE), 0, -47, 0.3 + i * 0.03, 90), turn=45 * i)}</g>'
                   for i in range(8))


def hand():
    """Its fingertip is at (40, 4)."""
    glove = ("M28 70V17A12 12 0 0 1 52 17V46C56 36 72 38 73 51C78 43 92 46 92 59C98 53 109 57 109 69V86Q109 108 94 118H44"
             "Q30 108 8 78C0 66 14 56 28 70Z")
    return (place(shape(glove, "#000000", opacity=0.16), 4, 6)
            + solid(glove, PAPER, 10, line("M52 46V62M73 51V65M92 59V69M28 70V80", width=3.5))
            + solid(box(37, 113, 64, 22, 9), "blue"))


def make(out):
    out.picture("Ui/rays", centred(512, 512, rays()))
    out.picture("Ui/glow", centred(256, 256, fading(128) + circle(0, 0, 128, "url(#fade)")))
    out.picture("Ui/veil", document(16, 256, veil()))
    out.picture("Ui/sparkle", centred(64, 64, sparkle(31)))
    out.picture("Ui/confetti", centred(640, 480, confetti()))
    for number, scrap in enumerate(scraps(WHITE), 1):
        out.picture(f"Ui/confetti_{number}", centred(32, 32, scrap))
    out.picture("Ui/spinner", centred(128, 128, spinner()))
    out.picture("Ui/hand", document(120, 140, hand()))
