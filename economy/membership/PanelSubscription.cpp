/*
 * Offers the plans in PLANS and turns a successful purchase into a membership. Init gives each
 * cell its position as id, Open uses that id to look up the price, and a tap uses it again to
 * start the purchase, so the cells must match PLANS in order and number. The purchase comes back
 * as a product key, and the reward popup that follows closes this one.
 */
#include "economy/membership/PanelSubscription.h"

#include "economy/shop/Product.h"
#include "economy/shop/ShopItem.h"
#include "engine/host/Phone.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/time/TimeUtil.h"
#include "shell/manager/GameManager.h"

namespace {

const Engine::Registration<PanelSubscription> registration;

// In the order of their cells.
const std::vector<Product> PLANS{
    {Constants::PID_SUBS_W_1, "Subs_W1"},
    {Constants::PID_SUBS_M_1, "Subs_M1"},
    {Constants::PID_SUBS_Y_1, "Subs_Y1"},
};

// Says what the first plan costs.
constexpr std::string_view GUIDE_KEY = "QJ_UI_0175";

void OpenLink(std::string_view textKey) {
    Engine::Phone::Current().OpenUrl(Engine::Localization::Get(textKey));
}

} // namespace

void PanelSubscription::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
    fields.Add("btnRestore", btnRestore);
    fields.Add("btnEULA", btnEULA);
    fields.Add("btnPrivacy", btnPrivacy);
    fields.Add("items", items);
    fields.Add("lblGuide", lblGuide);
}

void PanelSubscription::Init(PopupType type) {
    PopupBase::Init(type);
    btnRestore->Hide();
    btnEULA->onClick = [] { OpenLink("QJ_UI_0168"); };
    btnPrivacy->onClick = [] { OpenLink("QJ_UI_0169"); };
    for (int index = 0; const auto& item : items)
        item->Init(index++, [this](int id) { OnClick_Item(id); });
    CloseOnClick(*btnClose);
}

void PanelSubscription::Open(Action onFinishOpening, Action onClose) {
    PopupBase::Open(std::move(onFinishOpening), std::move(onClose));
    UserStorage::SubsPopupOpenDate = TimeUtil::Now().ToShortTimeString();
    lblGuide->SetTextFrom([] { return Engine::Localization::Format(GUIDE_KEY, PLANS.front().PriceInSentence()); });
    for (const auto& item : items)
        item->SetPrice(PLANS.at(item->GetID()));
}

// The index is the cell's id from Init: the second cell sends 1 and takes the monthly plan. A
// fourth cell would send 3, and at() would throw.
void PanelSubscription::OnClick_Item(int index) {
    PLANS.at(index).Take([this](std::string_view key) { OnSuccessPurchase(key); });
}

void PanelSubscription::OnSuccessPurchase(std::string_view key) {
    if (!Product::IsPlan(key))
        return;
    UserStorage::NoAds = true;
    GameManager::instance->HideBanner();
    UserStorage::IsMembership = true;
    // The membership flag is set before this, and this popup closes only from the callback handed
    // to the reward popup.
    GameManager::instance->OpenPopup(PopupType::subscriptionReward, [this] { CloseSelf(); });
}
