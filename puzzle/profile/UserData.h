#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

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

    // In order of first appearance, and of gain.
    std::vector<CatData> catDatas;
    std::vector<int> itemIds;
    int clearCount = 0;
    int catIdShowedProfile = -1;
    // Lasts only for the run.
    std::string catFeelCheckStartDate;
};
