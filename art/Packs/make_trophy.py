"""The cup for finishing a pack, which has a cat's ears."""

from svg import CREAM, INK, PINK, WHITE, WOOD, YELLOW, circle, darker, document, ellipse, line, lighter, rect, shape

GOLD_SHADE = "#eda521"


def _side(side):
    handle = f"M{side * 56} 62c{side * 46}-12 {side * 42} 56 {side * -12} 58"
    return (line(handle, INK, 18) + line(handle, YELLOW, 10)
            + shape(f"M{side * 60} 46L{side * 56} 6L{side * 18} 40Z", YELLOW, outline=True)
            + shape(f"M{side * 51} 38L{side * 49.5} 21L{side * 33} 36Z", PINK))


def _paw():
    toes = ((-25, 88), (-10, 73), (10, 73), (25, 88))
    return ellipse(0, 103, 18, 14, CREAM) + "".join(circle(x, y, 8, CREAM) for x, y in toes)


def make(out):
    bowl = "M-60 48H60V76C60 120 34 144 0 144S-60 120-60 76Z"
    body = (_side(-1) + _side(1)
            + shape("M-11 138H11q0 22 22 32H-33q22-10 22-32Z", GOLD_SHADE, outline=True)
            + shape(bowl, GOLD_SHADE) + shape("M-60 48H48V74C48 112 28 134-6 134S-60 112-60 76Z", YELLOW) + line(bowl)
            + line("M-47 68q-1 26 9 42", WHITE, 6, 0.7) + _paw()
            + rect(-68, 36, 136, 18, lighter(YELLOW), 9, outline=True)
            + rect(-50, 168, 100, 30, WOOD, 9, outline=True) + rect(-46, 189, 92, 7, darker(WOOD), 3)
            + rect(-22, 176, 44, 10, lighter(YELLOW), 5))
    out.picture("Packs/trophy", document(204, 204, body, origin=(-102, 0)))
