/*
 * Fills the part that the pack popups share. The owner declares the fields, binds the buttons and
 * sets gaugeColor before the first Show call; ShowStars and ShowPrice then both write the text and
 * the gauge through SetCondition.
 */
#include "economy/packs/UnlockOffer.h"

#include "economy/shop/PanelShop.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/UiButton.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"

void UnlockOffer::DeclareFields(Engine::Fields& fields) {
    fields.Add("lblCondition", lblCondition);
    fields.Add("lblConditionState", lblConditionState);
    fields.Add("conditionBar", conditionBar);
    fields.Add("btnBuy", btnBuy);
    fields.Add("buyOff", buyOff);
    fields.Add("btnShop", btnShop);
}

void UnlockOffer::BindButtons(Action onBuy) const {
    btnBuy->onClick = std::move(onBuy);
    btnShop->onClick = [] {
        if (auto* shop = GameManager::instance->OpenPopup<PanelShop>(PopupType::shop))
            shop->SetTab(PanelShop::TabType::coin);
    };
}

void UnlockOffer::ShowStars(int needed) const {
    SetCondition("QJ_UI_0030", UserStorage::TotalStar, needed);
}

void UnlockOffer::ShowPrice(int price) const {
    const int coins = UserStorage::Coin;
    SetCondition("QJ_UI_0069", coins, price);
    // Coins equal to the price are enough, and exactly one of btnBuy and buyOff shows.
    btnBuy->Show(coins >= price);
    buyOff->SetActive(coins < price);
}

void UnlockOffer::SetCondition(std::string_view textKey, int current, int needed) const {
    const bool met = current >= needed;
    lblCondition->SetKey(textKey, needed);
    lblConditionState->SetText(fmt::format("({} / {})", current, needed));
    // 30 of 40 gives 0.75. Once met, the value is fixed at 1, so 50 of 40 does not overshoot, and
    // a need of 0 never reaches the division.
    conditionBar->SetValue(met ? 1 : static_cast<float>(current) / static_cast<float>(needed));
    conditionBar->Foreground().color = met ? GAUGE_COLOR_FULL : gaugeColor;
}
