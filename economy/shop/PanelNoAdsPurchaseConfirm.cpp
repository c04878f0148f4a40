/*
 * Wires up a plain confirmation popup, whose one control is a button that closes it.
 */
#include "economy/shop/PanelNoAdsPurchaseConfirm.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"

static const Engine::Registration<PanelNoAdsPurchaseConfirm> registration;

void PanelNoAdsPurchaseConfirm::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
}

void PanelNoAdsPurchaseConfirm::Init(PopupType type) {
    PopupBase::Init(type);
    CloseOnClick(*btnClose);
}
