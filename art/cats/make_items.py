"""Makes each item's picture and template, and its picker and reward pictures."""

from typing import Callable, NamedTuple

from cats import outfits, stickers
from cats.drawing import Box, instance, world

PICKER_SIZE = 120
REWARD_SIZE = 200
ALONE_BOX = Box(-40, -40, 80, 80)

# Sorting orders. What lies on the back goes between the cat's torso and its head.
BACK, NECK, GLASSES, HAT, STICKER = 8, 16, 17, 18, 20


class Item(NamedTuple):
    draw: Callable
    depth: int
    box: Box
    draw_alone: Callable | None = None


ITEMS = {
    27: Item(outfits.bell_collar, NECK, Box(12, -26, 80, 36)),
    28: Item(outfits.bow_tie, NECK, Box(26, -22, 52, 32)),
    29: Item(outfits.scarf, NECK, Box(-17, -30, 120, 40), outfits.scarf_alone),
    30: Item(outfits.backpack, BACK, Box(-73, -97, 88, 92), outfits.backpack_alone),
    31: Item(outfits.hero_cape, BACK, Box(-81, -75, 100, 60), outfits.hero_cape_alone),
    32: Item(outfits.wings, BACK, Box(-77, -118, 80, 84)),
    33: Item(outfits.royal_robe, BACK, Box(-92, -73, 112, 72), outfits.royal_robe_alone),
    34: Item(outfits.ribbon, HAT, Box(-11, -25, 56, 48)),
    35: Item(outfits.party_hat, HAT, Box(-23, -47, 48, 60)),
    36: Item(outfits.beanie, HAT, Box(-36, -47, 72, 64)),
    37: Item(outfits.straw_hat, HAT, Box(-48, -26, 96, 44)),
    38: Item(outfits.captains_cap, HAT, Box(-39, -32, 76, 52)),
    39: Item(outfits.wizard_hat, HAT, Box(-46, -50, 92, 68)),
    40: Item(outfits.crown, HAT, Box(-32, -38, 64, 52)),
    41: Item(outfits.round_glasses, GLASSES, Box(-50, -20, 100, 40)),
    42: Item(outfits.sunglasses, GLASSES, Box(-50, -15, 100, 32)),
    43: Item(outfits.monocle, GLASSES, Box(2, -18, 56, 48)),
    44: Item(outfits.heart_glasses, GLASSES, Box(-50, -19, 100, 40)),
    45: Item(outfits.star_glasses, GLASSES, Box(-50, -24, 100, 44)),
    46: Item(outfits.masquerade, GLASSES, Box(-51, -48, 116, 68)),
    47: Item(stickers.paw, STICKER, Box(-30, -28, 60, 60)),
    48: Item(stickers.love, STICKER, Box(-30, -25, 60, 56)),
    49: Item(stickers.fish, STICKER, Box(-31, -25, 64, 52)),
    50: Item(stickers.yarn, STICKER, Box(-29, -29, 60, 60)),
    51: Item(stickers.strawberry, STICKER, Box(-26, -31, 52, 64)),
    52: Item(stickers.toy_mouse, STICKER, Box(-30, -28, 60, 56)),
    53: Item(stickers.butterfly, STICKER, Box(-32, -29, 60, 60)),
    54: Item(stickers.cupcake, STICKER, Box(-26, -30, 52, 64)),
    55: Item(stickers.rainbow, STICKER, Box(-32, -24, 64, 52)),
    56: Item(stickers.sleepy_moon, STICKER, Box(-30, -29, 60, 60)),
}


def close_up(item, size):
    """The item alone, as large as a square of that size allows."""
    box, draw = (ALONE_BOX, item.draw_alone) if item.draw_alone else (item.box, item.draw)
    return box.fitted(draw(), size, size, .96 * size / max(box.width, box.height))


def make(out):
    for number, item in ITEMS.items():
        name = f"item_{number:03}"
        x, y = item.box.centre
        frame = "Items/Sticker" if item.depth == STICKER else "Items/Worn"
        out.picture(f"Items/{name}", item.box.picture(item.draw()))
        out.text(f"Items/{name}.xml",
                 instance(frame, name=name, picture=f"Items/{name}", depth=item.depth, pivot=item.box.pivot(),
                          width=world(item.box.width), height=world(item.box.height), centreX=world(x),
                          centreY=world(-y)))

        out.picture(f"Picker/{name}", close_up(item, PICKER_SIZE))
        out.picture(f"Items/RewardUI/{name}", close_up(item, REWARD_SIZE))
        out.text(f"Items/RewardUI/{name}.xml", instance("Items/Reward", name=name, picture=f"Items/RewardUI/{name}"))
