#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "puzzle/profile/PlayerGetType.h"

#include <map>
#include <optional>
#include <string>

namespace Tarnex {

enum class PlayerEyeType {
    eye_0,
    eye_1,
    eye_2,
    eye_3,
    eye_4,
    eye_5,
    eye_6,
    eye_7,
    eye_8,
    eye_9,
    eye_10,
    eye_11,
    eye_12,
    eye_13
};

} // namespace Tarnex

// The lists of cats that scene data sets, and where each cat's template lies. "Cat/PlayerInfos" holds the game's own.
// Fields: playerIdListForSelectOrder, playerIdListForSubs.
class PlayerInfos final : public Engine::Component {
public:
    // A cat described by hand rather than by the cat table.
    struct PlayerFixableInfo {
        // The name of its picture, such as "cat_007".
        std::string sprite;
        Tarnex::PlayerGetType getType = Tarnex::PlayerGetType::none;
        int modeType = -1;
        int getValue = 0;
        std::string title;
        Tarnex::PlayerEyeType eyeType = Tarnex::PlayerEyeType::eye_0;
        int sortNum = 0;
        bool IsUsed = true;
        int ID = 0;

        // All three throw Error for a picture without a number after its first underscore.
        std::string GetPlayerNumberString() const;
        int GetPlayerNumber() const;
        std::string GetPrefabPath() const { return "Cat/Cat_" + GetPlayerNumberString(); }
    };

    // Also gives the engine's generator its seed for the run, from the trusted time.
    void Init();

    const std::vector<int>& GetPlayerIdListForSelectOrder() const { return playerIdListForSelectOrder; }
    const std::vector<int>& GetSubscriptionPlayerIdList() const { return playerIdListForSubs; }
    static std::optional<Engine::Template> GetPlayerTemplate(int id);
    static bool HasPlayer(int id);
    static std::string GetEyeSpritePrefix(Tarnex::PlayerEyeType eyeType);

private:
    void DeclareFields(Engine::Fields& fields) override;
    void InitConditionString();

    std::vector<int> playerIdListForSelectOrder;
    std::vector<int> playerIdListForSubs;
    std::map<Tarnex::PlayerGetType, std::string> conditionStrings;
};
