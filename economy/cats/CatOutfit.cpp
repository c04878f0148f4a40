/*
 * Reads the player's profile to dress a cat in a view and to choose the cat that represents the
 * player.
 */
#include "economy/cats/CatOutfit.h"

#include "economy/cats/CatProfileView.h"
#include "puzzle/profile/UserStorage.h"

void ShowDressedCat(CatProfileView& view, int catID) {
    // The cat comes first because the cushion and the items are attached to it.
    view.CreateCat(catID);
    view.CreateCushion(UserStorage::GetCatCushion(catID));
    for (const int itemID : UserStorage::GetCatItems(catID))
        view.CreateItem(itemID);
}

int GetCatIdForProfile() {
    constexpr int FIRST_CAT_ID = 1;
    // An id of -1 means that no cat is recorded, so the owned cats decide.
    if (const int lastShown = UserStorage::GetCatIdShowedProfile(); lastShown != -1)
        return lastShown;
    const std::vector<int> owned = UserStorage::GetMyCatIDs();
    return owned.empty() ? FIRST_CAT_ID : owned.front();
}
