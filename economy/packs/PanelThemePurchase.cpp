/*
 * Sells one pack for coins and lets the player earn coins by watching videos. Set keeps the pack's
 * id, here called stageType, fills in what stays fixed and leaves the price, the gauge and the
 * video count to Refresh. A finished video leads through GrantAdReward to a reward popup, whose
 * callback refreshes the offer. Buying closes this popup first, then announces the unlock and
 * takes the price.
 */
#include "economy/packs/PanelThemePurchase.h"

#include "economy/packs/LevelPacks.h"
#include "economy/packs/PanelLevelUnlockConfirm.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/UiButton.h"
#include "foundation/events/EventBus.h"
#include "platform/ads/RewardAdButton.h"
#include "platform/ads/RewardVideo.h"
#include "platform/trace/Vendor.h"
#include "play/reward/PanelHintStageReward.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/EnumUtil.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<PanelThemePurchase> registration;

void PanelThemePurchase::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
    fields.Add("sprPlate", sprPlate);
    fields.Add("lblName", lblName);
    fields.Add("lblStageCount", lblStageCount);
    fields.Add("marksTheme", marksTheme);
    fields.Add("marksHard", marksHard);
    offer.DeclareFields(fields);
    fields.Add("rewardAdButton", rewardAdButton);
    fields.Add("lblAdCount", lblAdCount);
}

void PanelThemePurchase::Init(PopupType type) {
    PopupBase::Init(type);
    CloseOnClick(*btnClose);
    offer.BindButtons([this] { OnClick_Buy(); });
    offer.gaugeColor = GAUGE_COLOR_NORMAL;
    rewardAdButton->Init(PuzzleRewardType::Coin, [this](PuzzleRewardType rewardType) { OnClick_Ad(rewardType); });
}

void PanelThemePurchase::Set(int stageType) {
    this->stageType = stageType;
    sprPlate->SetPictureNamed(GameManager::GetSpriteName_Plate(stageType));
    lblName->SetText(GameManager::GetModeName(stageType));
    lblStageCount->SetText(std::to_string(LevelPacks::GetProgress(stageType).total));
    // Whatever is neither a level nor a theme counts as hard, so exactly one of the two groups of
    // marks shows.
    const bool isHard = !Tarnex::EnumUtil::IsLevel(stageType) && !Tarnex::EnumUtil::IsTheme(stageType);
    marksTheme->SetActive(!isHard);
    marksHard->SetActive(isHard);
    Refresh();
}

void PanelThemePurchase::Refresh() {
    offer.ShowPrice(GameManager::GetThemePrice(stageType));
    // A stored count below zero is treated as none: -1 shows "0" and no video button, while 2
    // shows "2" with the button.
    const int videosLeft = std::max(UserStorage::AdCountForCoin.Get(), 0);
    lblAdCount->SetText(std::to_string(videosLeft));
    rewardAdButton->Show(videosLeft > 0);
}

void PanelThemePurchase::OnClick_Buy() {
    // The callbacks run after this popup has closed, when stageType may already belong to another
    // pack. They therefore capture this copy and not the popup.
    const int levelID = stageType;
    const int price = GameManager::GetThemePrice(levelID);
    const auto goThere = [levelID](bool goNow) {
        if (goNow)
            LevelPacks::GoTo(levelID);
    };
    CloseSelf();
    // Going to the pack hangs on the answer, while the purchase event is tied to the closing of
    // the confirmation, whatever the answer was.
    PanelLevelUnlockConfirm::Announce(levelID, goThere,
                                      [levelID] { EventBus::Dispatch(GameEventType::PurchaseTheme, levelID); });
    UserStorage::Coin -= price;
    Vendor::TraceEvent(TraceEvent::cost_coin, {{"count", price}, {"source", "PanelThemePurchase"}});
}

void PanelThemePurchase::OnClick_Ad(PuzzleRewardType rewardType) {
    const std::string tag = fmt::format("themePurchase_{}", rewardType == PuzzleRewardType::Hint ? "Hint" : "Coin");
    PlayRewardVideo(tag, AdLocation::unknown, [this, rewardType] { GrantAdReward(rewardType); });
}

void PanelThemePurchase::GrantAdReward(PuzzleRewardType rewardType) {
    const int amount = GameManager::instance->GetRewardNumRandomly(rewardType);
    // A video is used up only if Give reports success: with 3 left, a reward that is not given
    // leaves 3.
    if (PanelHintStageReward::Give(rewardType, amount, [this] { Refresh(); }))
        UserStorage::AdCountForCoin -= 1;
}
