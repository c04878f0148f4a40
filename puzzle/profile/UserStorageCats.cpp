// The half of UserStorage that keeps the cat collection.

#include "engine/core/DateTime.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "foundation/events/EventBus.h"
#include "puzzle/profile/GameAuthority.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableCat.h"

#include <algorithm>

namespace {

std::optional<UserData> userData;

// Saving before the load would wipe the player's cats, so every use comes through here.
UserData& Collection() {
    if (!userData)
        throw Engine::Error("the cat collection is used before UserStorage::Init");
    return *userData;
}

const CatData& Cat(int id) {
    static const CatData stranger;
    const CatData* cat = Collection().GetCatData(id);
    return cat ? *cat : stranger;
}

CatData& EditCat(int id) {
    return Collection().SetCatAppearance(id);
}

std::vector<int> OwnedCats(bool (*wanted)(const CatData&)) {
    std::vector<int> ids;
    for (const CatData& cat : Collection().catDatas) {
        if (cat.has && wanted(cat))
            ids.push_back(cat.id);
    }
    return ids;
}

bool OwnsItem(int id) {
    return std::ranges::count(Collection().itemIds, id) > 0;
}

} // namespace

void UserStorage::Init() {
    userData = UserData::FromJson(GetString(Constants::KEY_USERDATA));
}

bool UserStorage::DidCatAppearance(int catID) {
    return Collection().GetCatData(catID) != nullptr;
}

bool UserStorage::HasCat(int catID) {
    return Cat(catID).has;
}

std::vector<int> UserStorage::GetMyCatIDs() {
    return OwnedCats([](const CatData&) { return true; });
}

std::vector<int> UserStorage::GetMyCatIDsExceptRunAway() {
    return OwnedCats([](const CatData& cat) { return !cat.isRunAway; });
}

std::vector<int> UserStorage::GetRunAwayCatsIDs() {
    return OwnedCats([](const CatData& cat) { return cat.isRunAway; });
}

int UserStorage::GetFriendShip(int catID) {
    return Cat(catID).friendShip;
}

int UserStorage::GetCatLevel(int catID) {
    return Cat(catID).level;
}

bool UserStorage::IsCatLevelMax(int catID) {
    return GetCatLevel(catID) >= GameAuthority::Current().CatMaxLevel();
}

int UserStorage::GetCatFeel(int catID) {
    return Cat(catID).feel;
}

bool UserStorage::IsRunAway(int catID) {
    return Cat(catID).isRunAway;
}

int UserStorage::GetCatCushion(int catID) {
    const int cushionID = Cat(catID).cushionID;
    return cushionID > 0 ? cushionID : Constants::BASIC_CUSHION_ID_0;
}

std::vector<int> UserStorage::GetCatItems(int catID) {
    return Cat(catID).items;
}

std::vector<CatStickerData> UserStorage::GetCatStickerDatas(int catID) {
    return Cat(catID).stickers;
}

int UserStorage::GetCatIdShowedProfile() {
    return Collection().catIdShowedProfile;
}

std::string UserStorage::GetCatFeelCheckStartDate() {
    return Collection().catFeelCheckStartDate;
}

bool UserStorage::HasItem(int itemID) {
    return AllItem || OwnsItem(itemID);
}

int UserStorage::GetClearCount() {
    return Collection().clearCount;
}

void UserStorage::SaveUserData() {
    SetString(Constants::KEY_USERDATA, Collection().ToJson());
}

void UserStorage::SetCatAppearance(int catID) {
    EditCat(catID);
    SaveUserData();
}

void UserStorage::AddMyCat(int catID) {
    if (!HasCat(catID))
        NewCatExist = true;
    EditCat(catID).has = true;
    SaveUserData();
    ClearedNumAfterGettingCat = 0;
}

void UserStorage::AddCatFriendShip(int catID, int addFriendShip) {
    EditCat(catID).friendShip += addFriendShip;
    EventBus::Dispatch(Event::OnChangeFriendShip, catID);
    SaveUserData();
}

void UserStorage::LevelUpCat(int catID) {
    CatData& cat = EditCat(catID);
    ++cat.level;
    cat.feel = TableCat::instance().GetFeelMax(catID);
    SaveUserData();
}

void UserStorage::SetRunAway(int catID, bool runAway) {
    CatData& cat = EditCat(catID);
    cat.isRunAway = runAway;
    if (!runAway)
        cat.feel = TableCat::instance().GetFeelMax(catID);
    Engine::Log::Info(fmt::format("SetRunAway: {}", runAway ? "True" : "False"));
    SaveUserData();
}

void UserStorage::AddItem(int itemID) {
    if (!OwnsItem(itemID))
        Collection().itemIds.push_back(itemID);
    SaveUserData();
    EventBus::Dispatch(Event::OnAddItem, itemID);
}

void UserStorage::AddClearCount() {
    Collection().clearCount += Constants::CLEAR_BONUS_ADD_VALUE;
    SaveUserData();
}

void UserStorage::MinusClearCount(int minus) {
    Collection().clearCount -= minus;
    EventBus::Dispatch(Event::OnChangeClearCount);
    SaveUserData();
}

void UserStorage::AddCatFeel(int catID, int value) {
    int& feel = EditCat(catID).feel;
    feel = std::min(feel + value, TableCat::instance().GetFeelMax(catID));
}

void UserStorage::MinusCatFeel(int catID, int value) {
    int& feel = EditCat(catID).feel;
    feel = std::max(feel - value, 0);
    Engine::Log::Info(fmt::format("Minus feel - Cat: {}, Feel: {}", catID, feel));
}

void UserStorage::SetCatCushion(int catID, int cushionID) {
    EditCat(catID).cushionID = cushionID;
}

void UserStorage::SetCatItems(int catID, Ids catItems) {
    EditCat(catID).items = std::move(catItems);
}

void UserStorage::SetStickers(int catID, std::vector<CatStickerData> stickers) {
    EditCat(catID).stickers = std::move(stickers);
}

void UserStorage::SetCatIdShowedProfile(int catID) {
    Collection().catIdShowedProfile = catID;
}

void UserStorage::SetCatFeelCheckStartDate(Engine::DateTime time) {
    Collection().catFeelCheckStartDate = time.ToShortDateString();
}
