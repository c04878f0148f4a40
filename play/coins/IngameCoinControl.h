#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/events/EventBus.h"

class IngameCoin;
class IngameCoinPlus;

// Hides up to three coins under the blocks of a new stage, and counts those found in GlobalData::SearchedCoin. The
// clear popup pays them out.
// Fields: coinTemplate, coinPlusList.
class IngameCoinControl final : public Engine::Component {
public:
    // Once a stage controller has set up the grid.
    void Init();
    void Clear();

    static void PutCoin(IngameCoin& coin, int row, int col, Engine::Vec3 position);

    void DeclareFields(Engine::Fields& fields) override;

private:
    static constexpr int COIN_PLUS_COUNT = 1;
    static constexpr int COIN_MAX = 3;
    static constexpr int ROW_COUNT = 6;
    static constexpr int POW_COUNT = 6;

    void OnGameEvent_NoParam(GameEventType type);
    void OnGameEvent(GameEventType type, const EventParam& param);

    void PutCoins();
    // Cells count row by row from the top left.
    void PutCoinOnCell(IngameCoin& coin, int cell) const;
    void OnClickCoin(IngameCoin& coin);
    void PlayCoinPlus(IngameCoin& coin);

    Engine::Template coinTemplate;
    std::vector<Engine::Handle<IngameCoinPlus>> coinPlusList;
    std::vector<Engine::Handle<IngameCoin>> coins;
    // The centre of each cell.
    std::vector<Engine::Vec2> coinPosList;
};
