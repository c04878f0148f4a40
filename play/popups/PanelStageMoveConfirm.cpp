/*
 * Runs the stored action if the player confirms, and merely closes on cancel.
 */
#include "play/popups/PanelStageMoveConfirm.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"

static const Engine::Registration<PanelStageMoveConfirm> registration;

void PanelStageMoveConfirm::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnCancel", btnCancel);
    fields.Add("btnOK", btnOK);
}

void PanelStageMoveConfirm::Init(PopupType type) {
    PopupBase::Init(type);
    CloseOnClick(*btnCancel);
    btnOK->onClick = [this] { OnClick_OK(); };
}

// Replaces the action left from an earlier opening, which may never have run if the player
// cancelled.
void PanelStageMoveConfirm::Set(Action onClickOk) {
    this->onClickOk = std::move(onClickOk);
}

void PanelStageMoveConfirm::OnClick_OK() {
    CloseSelf();
    Engine::Call(onClickOk);
}
