#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class DateTime;
}

// A sticker, and where it sits in the cat view's own space.
struct CatStickerData {
    int id = 0;
    Engine::Vec3 localPos{0};

    bool operator==(const CatStickerData&) const = default;
};

// All that is known of a cat who has appeared in a stage or has joined the player.
struct CatData {
    explicit CatData(int id = 0) : id(id) {}

    int id;
    int friendShip = 0;
    int level = 1;
    // Zero or less means the basic cushion.
    int cushionID = -1;
    int feel = 0;
    bool has = false;
    bool isRunAway = false;
    std::vector<int> items;
    std::vector<CatStickerData> stickers;
};

// The player's cats and decoration items, saved as one JSON text. The game reaches it through UserStorage.
struct UserData {
    // A text that is not such a record gives an empty collection; a missing key keeps its initial value.
    static UserData FromJson(std::string_view text);
    std::string ToJson() const;

    // Null for a cat without a record.
    const CatData* GetCatData(int id) const;
    // The cat's record, which is added when there is none.
    CatData& SetCatAppearance(int id);

    // A cat without a record reads as a new one.
    bool DidCatAppearance(int id) const { return GetCatData(id) != nullptr; }
    bool HasCat(int id) const { return Cat(id).has; }
    int GetFriendShip(int id) const { return Cat(id).friendShip; }
    int GetLevel(int id) const { return Cat(id).level; }
    int GetCatFeel(int id) const { return Cat(id).feel; }
    bool IsRunAway(int id) const { return Cat(id).isRunAway; }
    int GetCatCushion(int id) const;
    std::vector<int> GetCatItems(int id) const { return Cat(id).items; }
    std::vector<CatStickerData> GetCatStickerDatas(int id) const { return Cat(id).stickers; }
    // Cats who are away still belong to the player.
    std::vector<int> GetMyCatIDs() const;
    std::vector<int> GetMyCatIDsExceptRunAway() const;
    std::vector<int> GetRunAwayCatsIDs() const;
    int GetTotalMyCatCount() const { return static_cast<int>(GetMyCatIDs().size()); }
    bool HasItem(int itemID) const;

    // A cat gets a record when it is changed. Saving is left to the caller.
    void AddMyCat(int id) { SetCatAppearance(id).has = true; }
    // Both announce OnChangeFriendShip.
    void AddFriendShip(int id, int amount);
    void MinusFriendShip(int id, int amount) { AddFriendShip(id, -amount); }
    // A new level, like coming home, fills the cat's feel.
    void LevelUp(int id);
    void SetRunAway(int id, bool runAway);
    void AddCatFeel(int id, int value);
    void MinusCatFeel(int id, int value);
    void SetCatCushion(int id, int cushionID) { SetCatAppearance(id).cushionID = cushionID; }
    void SetCatItems(int id, std::vector<int> items) { SetCatAppearance(id).items = std::move(items); }
    void SetStickers(int id, std::vector<CatStickerData> stickers);
    void AddItem(int itemID);
    void AddClearCount();
    // Announces OnChangeClearCount.
    void MinusClearCount(int minus);

    const std::string& GetCatFeelCheckStartDate() const { return catFeelCheckStartDate; }
    // Only the date is kept.
    void SetCatFeelCheckStartDate(Engine::DateTime time);

    // In order of first appearance, and of gain.
    std::vector<CatData> catDatas;
    std::vector<int> itemIds;
    int clearCount = 0;
    int catIdShowedProfile = -1;
    // Lasts only for the run.
    std::string catFeelCheckStartDate;

private:
    const CatData& Cat(int id) const;
    std::vector<int> OwnedCats(bool (*wanted)(const CatData&)) const;
};
