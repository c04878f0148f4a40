/*
 * Shows the picture of the item it is given and closes on its button. Unlike the reward popups it
 * gives nothing, so opening it leaves the player's items as they are.
 */
#include "economy/items/PanelItemGainCondition.h"

#include "economy/cats/CatItemImageView.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"

static const Engine::Registration<PanelItemGainCondition> registration;

void PanelItemGainCondition::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
    fields.Add("lblCondition", lblCondition);
    fields.Add("itemImageView", itemImageView);
}

void PanelItemGainCondition::Init(PopupType type) {
    PopupBase::Init(type);
    CloseOnClick(*btnClose);
}

void PanelItemGainCondition::Set(int itemID) {
    itemImageView->Set(itemID);
}
