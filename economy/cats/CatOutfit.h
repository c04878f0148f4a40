#pragma once

class CatProfileView;

// Shows a cat as the player has dressed it: on its cushion and in what it wears, without its stickers.
void ShowDressedCat(CatProfileView& view, int catID);
