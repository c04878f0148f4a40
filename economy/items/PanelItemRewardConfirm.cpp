/*
 * Shows an item the player has just gained and puts it into the profile.
 */
#include "economy/items/PanelItemRewardConfirm.h"

#include "economy/cats/CatItemImageView.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "puzzle/profile/UserStorage.h"

static const Engine::Registration<PanelItemRewardConfirm> registration;

void PanelItemRewardConfirm::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
    fields.Add("itemImageView", itemImageView);
}

void PanelItemRewardConfirm::Init(PopupType type) {
    PopupBase::Init(type);
    CloseOnClick(*btnClose);
}

void PanelItemRewardConfirm::Set(int itemId) {
    itemImageView->Set(itemId);
    // The item is handed over as soon as Set is called, not when the popup closes, so Set must be
    // called only for an item that was really gained.
    UserStorage::AddItem(itemId);
}
