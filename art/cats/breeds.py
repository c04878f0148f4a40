"""Every cat of the game. Neighbours in the list differ in colour, since the collection shows them side by side."""

from cats import markings as m
from cats.anatomy import Cat
from cats.drawing import GOLD, NIGHT
from cats.markings import SNOW

GINGER, RUST = "#ffb257", "#e5822f"
SOOT, COAL = "#5d5666", "#494350"
SILVER, SLATE = "#c6cdd8", "#858fa2"
IVORY, COCOA = "#fbecd2", "#7b5747"

AMBER, LEMON, JADE, SKY, VIOLET, COPPER = "#ffb52e", "#f7dc4a", "#74cf68", "#56b9f2", "#b08af0", "#ee8a34"

CATS = {
    1: Cat(GINGER, (m.tabby(RUST), m.muzzle()), rings=RUST, bib=SNOW, socks=SNOW),
    2: Cat(SNOW, (m.left_patch("#f5a54a"), m.right_patch(SOOT)), iris=JADE, left_ear="#f5a54a", right_ear=SOOT,
           tail="upright", tail_colour="#f5a54a", tip=SOOT),
    3: Cat(SOOT, (m.blaze(),), iris=LEMON, tip=SNOW, bib=SNOW, socks=SNOW, dark_eyes=True),
    4: Cat(SILVER, (m.tabby(SLATE), m.muzzle()), "tufted", iris=JADE, mouth="laugh", tail="upright", rings=SLATE,
           bib=SNOW, socks=SNOW),
    5: Cat(SNOW, (), "fluffy", "lashes", SKY, odd_iris=AMBER, tail="plume"),
    6: Cat("#bb8b60", (m.marbled("#7d5536"), m.muzzle(IVORY)), "chubby", "bead", rings="#7d5536", bib=IVORY,
           socks=IVORY),
    7: Cat(IVORY, (m.points(COCOA, IVORY),), "sleek", "lashes", SKY, ears="tall", left_ear=COCOA, tail="whip",
           tail_colour=COCOA, socks="#93705c"),
    8: Cat("#93a2bb", (m.muzzle("#aebacf"),), "chubby", "wide", COPPER, ears="small", tail="upright"),
    9: Cat(SNOW, (m.blotches(SOOT),), eyes="bead", mouth="tongue", right_ear=SOOT, tail="bob", tail_colour=SOOT),
    10: Cat("#f8d9a0", (m.tabby("#e8b56c"), m.blaze()), "chubby", "wide", ears="folded", left_ear="#e8b56c",
            tail="curl", bib=SNOW, socks=SNOW),
    11: Cat(COAL, (), "sleek", "wide", LEMON, ears="tall", tail="curl", dark_eyes=True, dark_mouth=True),
    12: Cat(SNOW, (m.hood("#f0924a"),), "tufted", iris=AMBER, winks=True, mouth="laugh", left_ear="#f0924a",
            tail="brush", tail_colour="#f0924a"),
    13: Cat("#6d544c", (m.split_face("#eb9a48"), m.muzzle("#f7d9ab")), iris=JADE, odd_iris=SKY, right_ear="#eb9a48",
            tip="#eb9a48", bib="#f7d9ab", socks="#f7d9ab", dark_eyes=True),
    14: Cat("#f8c9bd", (m.wrinkles("#dc988d"),), "sleek", "almond", "#7fd9c4", ears="tall", tail="whip"),
    15: Cat("#f6c563", (m.rosettes("#7a4c2a", "#dd963e"), m.muzzle()), eyes="almond", iris=JADE, ears="small",
            rings="#7a4c2a", bib=SNOW),
    16: Cat("#b5b0b6", (m.brow_stripes("#88828c"), m.muzzle()), "fluffy", "cross", AMBER, mouth="pout", ears="small",
            tail="plume", tail_colour="#88828c", bib=SNOW),
    17: Cat(SNOW, (m.hood(SLATE), m.moustache(SLATE)), eyes="sleepy", iris=AMBER, left_ear=SLATE, tail="curl",
            tail_colour=SLATE),
    18: Cat("#c9773f", (m.tabby("#8f4d2a"), m.muzzle(IVORY)), "fluffy", iris=LEMON, ears="lynx", tail="brush",
            rings="#8f4d2a", bib=IVORY, socks=IVORY),
    19: Cat("#f6e6cf", (m.eyebrows("#cfa87c"),), "curly", "bead", mouth="tongue", ears="wide",
            left_ear="#e0c097", tail="plume", tail_colour="#e0c097"),
    20: Cat("#aaa29b", (m.muzzle(), m.bandit("#5f5659"), m.eyebrows(SNOW)), "tufted", iris=AMBER, mouth="fang",
            left_ear="#5f5659", tail="brush", rings="#5f5659", socks="#7c7274", dark_eyes=True),
    21: Cat("#fdf5ea", (m.points("#a99bb5", "#fdf5ea"), m.blaze()), "fluffy", "wide", SKY, left_ear="#a99bb5",
            tail="plume", tail_colour="#a99bb5", socks=SNOW),
    22: Cat("#85594a", (m.eyebrows("#f3d2a4"), m.muzzle("#f3d2a4")), eyes="lashes", iris=AMBER, ears="wide",
            tail="curl", tip="#f3d2a4", bib="#f3d2a4", socks="#f3d2a4", dark_eyes=True),
    23: Cat("#e9edf2", (m.spotted("#6f7789"), m.muzzle()), "tufted", "keen", "#7fd9c4", ears="lynx", left_ear=SLATE,
            tail="plume", rings="#8d95a6"),
    24: Cat("#ff9b3d", (m.tabby("#6a4030"), m.blaze()), "tufted", iris=LEMON, mouth="fang", ears="round",
            left_ear="#6a4030", rings="#6a4030", bib=SNOW, socks=SNOW),
    25: Cat(SNOW, (m.panda(SOOT),), "chubby", iris="#d9a066", mouth="laugh", ears="round", left_ear=SOOT, tail="bob",
            tail_colour=SOOT, socks="#756d80", dark_eyes=True),
    26: Cat("#ffd3de", (m.hearts("#f4789a"), m.muzzle()), "tufted", "lashes", "#f4789a", winks=True, ears="wide",
            tail="curl", tip="#f4789a", bib=SNOW, socks=SNOW),
    27: Cat("#b4e6cf", (m.spotted("#6b4c3f"), m.muzzle()), "chubby", "bead", mouth="tongue", ears="folded",
            left_ear="#8a6553", tail="upright", tip="#6b4c3f", bib=SNOW, socks=SNOW),
    28: Cat("#cbb9f2", (m.blossoms(SNOW), m.muzzle()), "fluffy", "lashes", "#8767dc", tail="brush", tip=SNOW, bib=SNOW,
            socks=SNOW),
    29: Cat("#bfe4fa", (m.starlit(SNOW), m.muzzle()), "curly", "starry", "#4a8fe8", mouth="laugh", left_ear="#8cc6ef",
            tail="plume", tip=SNOW, bib=SNOW, socks=SNOW),
    30: Cat(SNOW, (m.rainbow("#ff9fb2", "#ffd86b", "#8fd3f7", "#a5e08c", "#c3aaf5"),), "fluffy", "starry", VIOLET,
            mouth="laugh", ears="lynx", left_ear="#ff9fb2", right_ear="#8fd3f7", tail="brush", tail_colour="#ffd86b",
            rings="#ff9fb2", tip="#8fd3f7", socks="#ffe9a8"),
}

# The three steps of the daily puzzle: the sun, the stars and the moon.
DAILY_CATS = {
    1: Cat("#ffdc7a", (m.sunlit("#f7923a"), m.muzzle()), "tufted", iris=COPPER, mouth="laugh", left_ear="#f7923a",
           tail="brush", tip="#f7923a", bib=SNOW, socks=SNOW),
    2: Cat("#e79ac4", (m.starlit("#fff0a8"), m.muzzle()), eyes="starry", iris=VIOLET, ears="wide", tail="curl",
           tip="#fff0a8", bib=SNOW, socks=SNOW),
    3: Cat("#6268b8", (m.moonlit(GOLD), m.muzzle("#dcdcfa")), "fluffy", "starry", LEMON, ears="lynx", left_ear=NIGHT,
           tail="plume", tip=GOLD, bib="#dcdcfa", socks="#dcdcfa", dark_eyes=True),
}
