/*
 * Offers one item and ends in one of three ways: declined, video failed or video watched. The
 * caller's onEnd is taken out of the member on each way, then either called here or handed to the
 * confirm popup. That popup, not this one, adds the item to the profile.
 */
#include "economy/items/PanelItemReward.h"

#include "economy/cats/CatItemImageView.h"
#include "economy/items/PanelItemRewardConfirm.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "foundation/settings/Constants.h"
#include "platform/ads/AdButton.h"
#include "platform/trace/Vendor.h"
#include "puzzle/tables/TableCatItem.h"
#include "shell/manager/GameManager.h"

namespace {

const Engine::Registration<PanelItemReward> registration;

// Maps an item's obtain type to the text that tells how it was earned. A new obtain type needs a
// branch here to have a text of its own.
std::string_view ConditionKey(std::string_view obtainType) {
    if (obtainType == Constants::ITEM_OBTAIN_TYPE_CAT_COUNT)
        return "@getitem.condition.catcount";
    if (obtainType == Constants::ITEM_OBTAIN_TYPE_CLEAR_COUNT)
        return "@getitem.condition.clearcount";
    if (obtainType == Constants::ITEM_OBTAIN_TYPE_COIN)
        return "@getitem.condition.coin";
    return "";
}

} // namespace

void PanelItemReward::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
    fields.Add("btnAd", btnAd);
    fields.Add("itemImageView", itemImageView);
    fields.Add("lblCondition", lblCondition);
}

void PanelItemReward::Init(PopupType type) {
    PopupBase::Init(type);
    btnAd->onCompleteAD = [this](bool success) { OnCompleteAD(success); };
    btnClose->onClick = [this] { OnClick_Close(); };
}

void PanelItemReward::Set(int itemId, Action onEnd) {
    this->itemId = itemId;
    this->onEnd = std::move(onEnd);
    itemImageView->Set(itemId);
    lblCondition->SetKey(ConditionKey(TableCatItem::instance().GetData(itemId).ObtainType));
}

void PanelItemReward::OnClick_Close() {
    CloseSelf();
    // The member is emptied before the callback runs. So a second press has nothing left to call,
    // and a callback that sets up this popup again does not lose its new onEnd.
    Engine::Call(std::exchange(onEnd, {}));
    Vendor::TraceEvent(TraceEvent::decoration_reward, {{"claimed", 0}});
}

void PanelItemReward::OnCompleteAD(bool success) {
    CloseSelf();
    const Action next = std::exchange(onEnd, {});
    // Without the video there is no item, but the caller's flow still has to go on, so the
    // callback is run at once.
    if (!success) {
        Engine::Call(next);
        return;
    }
    // On success the callback travels with the confirm popup instead of being called here, so the
    // caller goes on after the player has seen the item.
    if (auto* panel =
            GameManager::instance->OpenPopupOrGoOn<PanelItemRewardConfirm>(PopupType::itemRewardConfirm, next))
        panel->Set(itemId);
    // Traced for a watched video; a failed one has returned above, and a decline is traced with 0.
    Vendor::TraceEvent(TraceEvent::decoration_reward, {{"claimed", 1}});
}
