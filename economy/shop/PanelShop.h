#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/events/GameEventType.h"
#include "play/reward/PanelHintStageReward.h"
#include "shell/framework/PopupBase.h"

#include <array>

namespace Engine {
class ScrollView;
}
class RewardAdButton;
class ShopItem;
class TabView;

// The shop: a tab of hint packs, a tab of coin packs, a video offer on each, and the ad-free option.
// In this build the popup stack refuses to open it.
class PanelShop : public PopupBase {
public:
    enum class TabType { hint, coin };

    void Init(PopupType type) override;
    void Open(Action onFinishOpening, Action onClose) override;

    void SetTab(TabType tab);

    // Grants what the store has handed over. A key that is not the shop's changes nothing.
    void OnSuccessPurchase(std::string_view key);

private:
    // What each tab has of its own.
    struct Shelf {
        std::vector<Engine::Handle<ShopItem>> items;
        Engine::Handle<RewardAdButton> rewardButton;
        Engine::Handle<Engine::Label> lblCur;
        Engine::Handle<Engine::SceneObject> curRoot;
    };

    void DeclareFields(Engine::Fields& fields) override;
    void OnGameEvent(GameEventType type);

    void InitShelf(Shelf& shelf, PuzzleRewardType type);
    static void SetShelf(const Shelf& shelf, PuzzleRewardType type);
    void SetNoAdsButton();
    void SetCurGoodsInfo();

    void OnClick_Tab(int tab);
    void OnClick_NoAds();
    void OnClick_Item(PuzzleRewardType type, int index);
    void OnClick_AD(PuzzleRewardType rewardType);
    void Grant(PuzzleRewardType type, int amount, PanelHintStageReward::Mode mode);

    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<Engine::UiButton> btnNoAds;
    Engine::Handle<Engine::Label> lblNoAdsPrice;
    Shelf hints;
    Shelf coins;
    Engine::Handle<TabView> tabView;
    std::vector<Engine::Handle<Engine::ScrollView>> scrollViews;

    std::vector<Engine::Vec3> scrollViewOriginLocalPosList;
    TabType curTapType = TabType::hint;
};
