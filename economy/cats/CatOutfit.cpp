#include "economy/cats/CatOutfit.h"

#include "economy/cats/CatProfileView.h"
#include "puzzle/profile/UserStorage.h"

void ShowDressedCat(CatProfileView& view, int catID) {
    view.CreateCat(catID);
    view.CreateCushion(UserStorage::GetCatCushion(catID));
    for (const int itemID : UserStorage::GetCatItems(catID))
        view.CreateItem(itemID);
}
