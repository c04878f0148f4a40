/*
 * Wires a button to one of two popups, chosen by the stored membership flag at the moment of the
 * tap; other code can call the static opener directly and pass its own close callback.
 */
#include "economy/membership/MembershipButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<MembershipButton> registration;

void MembershipButton::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnMembership", btnMembership);
}

void MembershipButton::OnCreated() {
    btnMembership->onClick = [] { OpenSubscription({}); };
}

void MembershipButton::OpenSubscription(Action onClose) {
    GameManager::instance->OpenPopup(
        UserStorage::IsMembership ? PopupType::subscriptionReward : PopupType::subscription, std::move(onClose));
}
