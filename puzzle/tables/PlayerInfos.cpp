/*
 * Finds a cat's number, template and eye picture by building or splitting names, and takes the two
 * lists of cats from scene data. Init fills the condition texts and seeds the random generator.
 */
#include "puzzle/tables/PlayerInfos.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/FieldText.h"
#include "puzzle/time/TimeUtil.h"

using Tarnex::PlayerEyeType;

static const Engine::Registration<PlayerInfos> registration;

std::string PlayerInfos::PlayerFixableInfo::GetPlayerNumberString() const {
    const std::vector<std::string> pieces = FieldText::Split(sprite, '_');
    // The number is read only to check it; the piece itself is returned, with its zeros. "cat_007"
    // gives "007", which GetPrefabPath needs, while GetPlayerNumber makes 7 of it.
    if (int number = 0; pieces.size() < 2 || !FieldText::Read(pieces[1], number))
        throw Engine::Error("the picture \"{}\" names no cat", sprite);
    return pieces[1];
}

int PlayerInfos::PlayerFixableInfo::GetPlayerNumber() const {
    return std::stoi(GetPlayerNumberString());
}

void PlayerInfos::Init() {
    InitConditionString();
    // The cast keeps the low 32 bits of the ticks, the part that changes fastest.
    Engine::Random::Seed(static_cast<std::int32_t>(TimeUtil::Now().Ticks()));
}

std::optional<Engine::Template> PlayerInfos::GetPlayerTemplate(int id) {
    // The id is padded to three digits, so 7 looks for "Cat/Cat_007". Without such a template the
    // result is empty.
    const Engine::Template cat(fmt::format("Cat/Cat_{:03}", id));
    return cat.Exists() ? std::optional(cat) : std::nullopt;
}

bool PlayerInfos::HasPlayer(int id) {
    return UserStorage::HasPlayer(id);
}

std::string PlayerInfos::GetEyeSpritePrefix(PlayerEyeType eyeType) {
    // A value outside the enum falls back to eye 0, so the name always ends in a number from 00 to
    // 13.
    const bool known = eyeType >= PlayerEyeType::eye_0 && eyeType <= PlayerEyeType::eye_13;
    return fmt::format("Tamblo_Face_Eye_{:02}", known ? static_cast<int>(eyeType) : 0);
}

void PlayerInfos::DeclareFields(Engine::Fields& fields) {
    Component::DeclareFields(fields);
    fields.Add("playerIdListForSelectOrder", playerIdListForSelectOrder);
    fields.Add("playerIdListForSubs", playerIdListForSubs);
}

void PlayerInfos::InitConditionString() {
    using enum Tarnex::PlayerGetType;
    // The type none gets no entry.
    conditionStrings = {
        {playGames, "QJ_UI_0029"},      {stars, "QJ_UI_0030"},        {openLevel, "QJ_UI_0031"},
        {pushTimes, "QJ_UI_0035"},      {playDays, "QJ_UI_0032"},     {hintUseTimes, "QJ_UI_0033"},
        {myPlayerNum, "QJ_UI_0034"},    {perfect, "QJ_UI_0068"},      {onlyCoin, "QJ_UI_0069"},
        {modeStageClear, "QJ_UI_0096"}, {subscription, "QJ_UI_0174"},
    };
}
