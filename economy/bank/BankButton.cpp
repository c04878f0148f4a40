/*
 * Shows the bank's count on a button and opens the bank's popup. Init must come before Set, since
 * it finds the collider that Set switches on. After that the button follows the popup through the
 * event bus, and takes clicks only while the bank is closed.
 */
#include "economy/bank/BankButton.h"

#include "economy/bank/Bank.h"
#include "engine/input/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/UiButton.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<BankButton> registration;

void BankButton::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnBanck", btnBanck);
    fields.Add("lblConditionState", lblConditionState);
    fields.Add("conditionBar", conditionBar);
}

void BankButton::Init() {
    btnBanck->onClick = [] { GameManager::instance->OpenPopup(PopupType::bank); };
    boxCollider = btnBanck->Object().Get<Engine::BoxCollider>();
    EventBus::Subscribe(this, &BankButton::OnGameEvent);
}

void BankButton::Set() {
    boxCollider->SetEnabled(true);
    // BankNoFirst turns true when the bank opens for the first time, so until then the button
    // stays hidden.
    Show(UserStorage::BankNoFirst);
    Bank::ShowCount(UserStorage::PerfectNumInTime, *lblConditionState, *conditionBar);
}

void BankButton::OnGameEvent(GameEventType type, const EventParam& param) {
    // The type is tested first, so that the parameter is read as a PopupType for these two events
    // alone. The collider comes back with CloseEndPanel.
    if ((type == GameEventType::OpenPanel || type == GameEventType::CloseEndPanel) &&
        param.As<PopupType>() == PopupType::bank)
        boxCollider->SetEnabled(type == GameEventType::CloseEndPanel);
}
