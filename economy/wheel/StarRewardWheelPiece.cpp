/*
 * Adds a reward type to a wheel piece, read as a field and used both as the item id and to pick
 * the icon's name.
 */
#include "economy/wheel/StarRewardWheelPiece.h"

#include "engine/scene/Fields.h"

static const Engine::Registration<StarRewardWheelPiece> registration;

void StarRewardWheelPiece::DeclareFields(Engine::Fields& fields) {
    SpinWheelPiece::DeclareFields(fields);
    fields.AddEnum("itemType", itemType, {"Hint", "Coin"});
}

void StarRewardWheelPiece::Init(int id) {
    SpinWheelPiece::Init(id);
    // ItemID returns this, and the wheel passes it to onSelect.
    itemID = static_cast<int>(itemType);
}

std::string_view StarRewardWheelPiece::GetIconSpriteName() const {
    switch (itemType) {
    case PuzzleRewardType::Hint:
        return "UI_Spin_Hint";
    case PuzzleRewardType::Coin:
        return "UI_Spin_Coin";
    default:
        return "";
    }
}
