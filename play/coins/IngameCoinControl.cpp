/*
 * Keeps a fixed pool of coins and spreads some of them over covered cells when a puzzle is
 * created. Init fills the pool and the table of cell centres before it subscribes, since the event
 * handlers use both. A found coin calls back into OnClickCoin, which raises
 * GlobalData::SearchedCoin and starts a floating label.
 */
#include "play/coins/IngameCoinControl.h"

#include "engine/scene/Fields.h"
#include "foundation/math/MathUtil.h"
#include "play/coins/IngameCoin.h"
#include "play/coins/IngameCoinPlus.h"
#include "play/stage/GameControllerBase.h"
#include "play/touch/TapticManager.h"
#include "play/tutorials/TutorialBase.h"
#include "shell/framework/GlobalData.h"

#include <algorithm>

static const Engine::Registration<IngameCoinControl> registration;

// How often a stage hides no coin, one, two and three.
static constexpr int COIN_COUNT_RATES[] = {50, 20, 20, 10};

void IngameCoinControl::Init() {
    for (int i = 0; i < COIN_MAX; ++i) {
        auto& coin = coinTemplate.Instantiate(&Object()).Get<IngameCoin>();
        coin.Init([this](IngameCoin& found) { OnClickCoin(found); });
        coins.emplace_back(coin);
    }
    for (int row = 0; row < ROW_COUNT; ++row) {
        for (int col = 0; col < POW_COUNT; ++col) {
            // Half a cell leads from the corner to the centre, and y is negated because rows run
            // downwards: row 2, column 3 lies at (3.5, -2.5) cells from the top left.
            const Engine::Vec2 cells(col + 0.5f, -(row + 0.5f));
            coinPosList.push_back(GameControllerBase::LeftTopPositon + cells * GameControllerBase::CellPitch());
        }
    }
    for (const auto& label : coinPlusList)
        label->Init();

    EventBus::Subscribe(this, &IngameCoinControl::OnGameEvent_NoParam);
    EventBus::Subscribe(this, &IngameCoinControl::OnGameEvent);
}

void IngameCoinControl::Clear() {
    for (const auto& coin : coins)
        coin->Hide();
}

void IngameCoinControl::PutCoin(IngameCoin& coin, int row, int col, Engine::Vec3 position) {
    coin.Show(row, col, position);
}

void IngameCoinControl::PutCoinOnCell(IngameCoin& coin, int cell) const {
    // Matches the order in which Init filled coinPosList: cell 15 is row 2, column 3.
    PutCoin(coin, cell / POW_COUNT, cell % POW_COUNT, {coinPosList.at(cell), 0});
}

void IngameCoinControl::DeclareFields(Engine::Fields& fields) {
    fields.Add("coinTemplate", coinTemplate);
    fields.Add("coinPlusList", coinPlusList);
}

void IngameCoinControl::OnGameEvent_NoParam(GameEventType type) {
    if (type != GameEventType::CreatePuzzle)
        return;
    Clear();
    // Reading the permission also uses it up, so creating a puzzle again places no coins until it
    // is granted anew.
    if (std::exchange(GlobalData::CanPutCoin, false))
        PutCoins();
    // Sent even if no coin was placed, so a listener can rely on it after each CreatePuzzle.
    EventBus::Dispatch(GameEventType::FinishPuttingCoinStep);
}

void IngameCoinControl::OnGameEvent(GameEventType type, const EventParam& param) {
    if (type == GameEventType::RequestPutCoin)
        PutCoinOnCell(*coins.front(), param.As<int>());
}

void IngameCoinControl::PutCoins() {
    if (TutorialBase::IsTutorialStage())
        return;

    std::vector<int> covered;
    for (int cell = 0; cell < ROW_COUNT * POW_COUNT; ++cell) {
        if (GameControllerBase::CheckBlock(cell / POW_COUNT, cell % POW_COUNT))
            covered.push_back(cell);
    }
    // The drawn index is itself the number of coins, 0 to 3. The table must not outgrow COIN_MAX,
    // or coins.at would throw.
    const int count = MathUtil::GetRandom(COIN_COUNT_RATES, 0);
    for (int i = 0; i < count && !covered.empty(); ++i) {
        const auto drawn = covered.begin() + MathUtil::GetRandom(0, static_cast<int>(covered.size()));
        PutCoinOnCell(*coins.at(i), *drawn);
        // Removed so that two coins cannot share a cell; the loop also ends early if the covered
        // cells run out.
        covered.erase(drawn);
    }
}

void IngameCoinControl::OnClickCoin(IngameCoin& coin) {
    GlobalData::SearchedCoin += COIN_PLUS_COUNT;
    PlayCoinPlus(coin);
    TapticManager::Selection();
}

void IngameCoinControl::PlayCoinPlus(IngameCoin& coin) {
    // If all labels are busy, the coin still counts but no text floats up.
    const auto idle = std::ranges::find_if(coinPlusList, [](const auto& label) { return !label->IsActing(); });
    if (idle != coinPlusList.end())
        (*idle)->Play(coin.Object(), COIN_PLUS_COUNT);
}
