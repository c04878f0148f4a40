#pragma once

// What the pickers and the purchase popup ask of the open profile popup. A decoration here is anything but a cushion.
namespace Decoration {

// A sticker goes wherever it is dragged; any other decoration has its place on the body.
bool IsSticker(int itemID);

// `catID` is the cat in the profile popup. Being dressed makes it the current cat, and the next stage's.
void PutOn(int itemID, int catID);
void TakeOff(int itemID);

} // namespace Decoration
