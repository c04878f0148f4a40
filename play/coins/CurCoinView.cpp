/*
 * Copies UserStorage::Coin into a label on activation and again on each ChangeCoinCount event
 * until deactivation.
 */
#include "play/coins/CurCoinView.h"

#include "engine/scene/Fields.h"
#include "foundation/events/EventBus.h"
#include "foundation/math/NumericExtension.h"
#include "puzzle/profile/UserStorage.h"

static const Engine::Registration<CurCoinView> registration;

void CurCoinView::OnCreated() {
    lblCoin = Object().GetBelow<Engine::Label>(Engine::Search::All);
}

void CurCoinView::OnActivated() {
    // Changes made while the object was inactive were not heard, so the label is brought up to
    // date before listening resumes.
    UpdateCoin();
    EventBus::Subscribe(this, &CurCoinView::OnGameEvent_NoParam);
}

void CurCoinView::OnDeactivated() {
    EventBus::Unsubscribe(this, &CurCoinView::OnGameEvent_NoParam);
}

void CurCoinView::OnGameEvent_NoParam(GameEventType type) {
    if (type == GameEventType::ChangeCoinCount)
        UpdateCoin();
}

void CurCoinView::UpdateCoin() {
    Tarnex::NumericExtension::ShowNumber(*lblCoin, UserStorage::Coin);
}
