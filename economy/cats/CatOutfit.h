#pragma once

class CatProfileView;

// Shows a cat as the player has dressed it: on its cushion and in what it wears, without its stickers.
void ShowDressedCat(CatProfileView& view, int catID);

// The cat that stands for the player: the one last dressed, else the first owned, else the first of all.
int GetCatIdForProfile();
