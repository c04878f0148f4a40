// The half of UserStorage that keeps the cat collection.

#include "engine/core/DateTime.h"
#include "engine/core/Error.h"
#include "foundation/events/EventBus.h"
#include "puzzle/profile/GameAuthority.h"
#include "puzzle/profile/UserStorage.h"

namespace {

// Empty means not loaded yet, which is different from a loaded collection with no cats.
std::optional<UserData> userData;

// Saving before the load would wipe the player's cats, so every use comes through here.
UserData& Collection() {
    if (!userData)
        throw Engine::Error("the cat collection is used before UserStorage::Init");
    return *userData;
}

} // namespace

void UserStorage::Init() {
    // A second call replaces the collection in memory, and changes not yet saved are lost.
    userData = UserData::FromJson(GetString(Constants::KEY_USERDATA));
}

bool UserStorage::DidCatAppearance(int catID) {
    return Collection().DidCatAppearance(catID);
}

bool UserStorage::HasCat(int catID) {
    return Collection().HasCat(catID);
}

std::vector<int> UserStorage::GetMyCatIDs() {
    return Collection().GetMyCatIDs();
}

std::vector<int> UserStorage::GetMyCatIDsExceptRunAway() {
    return Collection().GetMyCatIDsExceptRunAway();
}

std::vector<int> UserStorage::GetRunAwayCatsIDs() {
    return Collection().GetRunAwayCatsIDs();
}

int UserStorage::GetTotalMyCatCount() {
    return Collection().GetTotalMyCatCount();
}

int UserStorage::GetFriendShip(int catID) {
    return Collection().GetFriendShip(catID);
}

int UserStorage::GetCatLevel(int catID) {
    return Collection().GetLevel(catID);
}

bool UserStorage::IsCatLevelMax(int catID) {
    // A level above the maximum counts too: with a maximum of 5, level 4 gives false, 5 and 6 give
    // true.
    return GetCatLevel(catID) >= GameAuthority::Current().CatMaxLevel();
}

int UserStorage::GetCatFeel(int catID) {
    return Collection().GetCatFeel(catID);
}

bool UserStorage::IsRunAway(int catID) {
    return Collection().IsRunAway(catID);
}

int UserStorage::GetCatCushion(int catID) {
    return Collection().GetCatCushion(catID);
}

std::vector<int> UserStorage::GetCatItems(int catID) {
    return Collection().GetCatItems(catID);
}

std::vector<CatStickerData> UserStorage::GetCatStickerDatas(int catID) {
    return Collection().GetCatStickerDatas(catID);
}

int UserStorage::GetCatIdShowedProfile() {
    return Collection().catIdShowedProfile;
}

std::string UserStorage::GetCatFeelCheckStartDate() {
    return Collection().GetCatFeelCheckStartDate();
}

bool UserStorage::HasItem(int itemID) {
    // With the switch on, the collection is not consulted at all and its item list is left alone,
    // so switching it off brings back the real answer.
    return AllItem || Collection().HasItem(itemID);
}

int UserStorage::GetClearCount() {
    return Collection().clearCount;
}

void UserStorage::SaveUserData() {
    // Writes everything held in memory, so it also carries earlier changes that did not save
    // themselves. A cushion set by SetCatCushion is stored when, say, LevelUpCat saves next.
    SetString(Constants::KEY_USERDATA, Collection().ToJson());
}

void UserStorage::SetCatAppearance(int catID) {
    Collection().SetCatAppearance(catID);
    SaveUserData();
}

void UserStorage::AddMyCat(int catID) {
    // Must be asked before the cat is added, since HasCat is true from then on. A cat who has only
    // appeared has a record but is not owned, so it still counts as new.
    if (!HasCat(catID))
        NewCatExist = true;
    Collection().AddMyCat(catID);
    SaveUserData();
    // Starts over on each call, even when the player already had the cat.
    ClearedNumAfterGettingCat = 0;
}

void UserStorage::AddCatFriendShip(int catID, int addFriendShip) {
    // UserData announces the change inside this call, before the save below.
    Collection().AddFriendShip(catID, addFriendShip);
    SaveUserData();
}

void UserStorage::MinusCatFriendShip(int catID, int minusFriendShip) {
    // Pass a positive amount: 3 is turned into an addition of -3.
    Collection().MinusFriendShip(catID, minusFriendShip);
    SaveUserData();
}

void UserStorage::LevelUpCat(int catID) {
    // The new level and the refilled feel go into the same save.
    Collection().LevelUp(catID);
    SaveUserData();
}

void UserStorage::SetRunAway(int catID, bool runAway) {
    Collection().SetRunAway(catID, runAway);
    SaveUserData();
}

void UserStorage::AddItem(int itemID) {
    Collection().AddItem(itemID);
    SaveUserData();
    // Sent last, so a listener that calls HasItem finds the item already in the collection and
    // saved. It is sent on each call, whether or not the item was there before.
    EventBus::Dispatch(Event::OnAddItem, itemID);
}

void UserStorage::AddClearCount() {
    Collection().AddClearCount();
    SaveUserData();
}

void UserStorage::MinusClearCount(int minus) {
    Collection().MinusClearCount(minus);
    SaveUserData();
}

void UserStorage::AddCatFeel(int catID, int value) {
    // Not saved here, so feel can change often without writing the whole collection each time.
    // Call SaveUserData when the value must be kept.
    Collection().AddCatFeel(catID, value);
}

void UserStorage::MinusCatFeel(int catID, int value) {
    Collection().MinusCatFeel(catID, value);
}

void UserStorage::SetCatCushion(int catID, int cushionID) {
    Collection().SetCatCushion(catID, cushionID);
}

void UserStorage::SetCatItems(int catID, Ids catItems) {
    // The given list replaces the cat's earlier one, so it must hold all the items to keep, not
    // just the new ones.
    Collection().SetCatItems(catID, std::move(catItems));
}

void UserStorage::SetStickers(int catID, std::vector<CatStickerData> stickers) {
    Collection().SetStickers(catID, std::move(stickers));
}

void UserStorage::SetCatIdShowedProfile(int catID) {
    // Sets a single value for the whole collection, so no cat record is added and the id is not
    // checked.
    Collection().catIdShowedProfile = catID;
}

void UserStorage::SetCatFeelCheckStartDate(Engine::DateTime time) {
    Collection().SetCatFeelCheckStartDate(time);
}
