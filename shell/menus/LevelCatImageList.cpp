/*
 * Fills a strip of cat pictures for a pack: the list looks up the pack's cat ids and hands one to
 * each place, and the place shows it through one of two views, chosen by whether the player owns
 * the cat.
 */
#include "shell/menus/LevelCatImageList.h"

#include "economy/cats/CatImageView.h"
#include "engine/scene/Fields.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableLevelPack.h"

static const Engine::Registration<LevelCatImage> itemRegistration;
static const Engine::Registration<LevelCatImageList> registration;

void LevelCatImage::DeclareFields(Engine::Fields& fields) {
    fields.Add("onImg", onImg);
    fields.Add("offImg", offImg);
}

void LevelCatImage::Set(int catID) {
    const bool owned = UserStorage::HasCat(catID);
    onImg->Show(owned);
    offImg->Show(!owned);
    (owned ? onImg : offImg)->Set(catID);
}

void LevelCatImageList::DeclareFields(Engine::Fields& fields) {
    fields.Add("items", items);
}

void LevelCatImageList::Set(int levelID) {
    const std::vector<int> cats = TableLevelPack::instance().GetCatIDs(levelID);
    // Spare places are hidden and spare cats are dropped: with 5 places and 3 cats, places 3 and 4
    // hide; with 7 cats, the last two are not shown.
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->Show(i < cats.size());
        if (i < cats.size())
            items[i]->Set(cats[i]);
    }
}
