"""The fittings of the pack and stage lists."""

from svg import CREAM, INK, WHITE, WOOD, circle, darker, document, line, rect


def _shelf():
    """Runs past both edges of the screen. The list scrolls away underneath it."""
    grain = "".join(line(f"M{x} {y}h{length}", darker(WOOD, 0.14), 2.5)
                    for x, y, length in ((150, 13, 70), (300, 16, 44), (410, 12, 90), (580, 15, 52)))
    nails = "".join(circle(x, 14, 3.5, darker(WOOD, 0.45)) for x in (22, 698))
    return (rect(0, 28, 720, 8, INK, opacity=0.16) + rect(-8, 3, 736, 25, WOOD) + rect(-8, 21, 736, 7, darker(WOOD))
            + line("M44 9h80", WHITE, 3, 0.45) + grain + nails + line("M-8 3h736M-8 28h736"))


def make(out):
    out.picture("Menu/shelf", document(720, 36, _shelf()))
    # Pales a pack's picture, whose shape it has.
    out.picture("Menu/veil", document(360, 220, rect(4, 4, 352, 212, CREAM, 20, opacity=0.55)))
