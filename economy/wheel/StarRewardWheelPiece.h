#pragma once

#include "economy/wheel/SpinWheelPiece.h"
#include "puzzle/database/PuzzleRewardType.h"

// A slice that pays hints or coins. Its item id is the reward's type.
class StarRewardWheelPiece final : public SpinWheelPiece {
public:
    void Init(int id) override;

    // Empty for a type that has no picture.
    std::string_view GetIconSpriteName() const;

private:
    void DeclareFields(Engine::Fields& fields) override;

    PuzzleRewardType itemType = PuzzleRewardType::Coin;
};
