/*
 * Gives the tip two ways out, close and equip. Each ends the tutorial through the base class first
 * and then runs the callback stored for its button, so the callback finds the overlay hidden.
 */
#include "play/tutorials/TutorialUndoStep.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"

static const Engine::Registration<TutorialUndoStep> registration;

void TutorialUndoStep::DeclareFields(Engine::Fields& fields) {
    TutorialBase::DeclareFields(fields);
    fields.Add("btnEquip", btnEquip);
}

void TutorialUndoStep::Init() {
    TutorialBase::Init();
    btnEquip->onClick = [this] { OnClick_Equip(); };
}

void TutorialUndoStep::SetActionCallback(Action equipAction, Action closeAction) {
    // A later call replaces both callbacks.
    equipCallback = std::move(equipAction);
    closeCallback = std::move(closeAction);
}

void TutorialUndoStep::OnClick_Close() {
    TutorialBase::OnClick_Close();
    Engine::Call(closeCallback);
}

void TutorialUndoStep::OnClick_Equip() {
    TutorialBase::OnClick_Equip();
    Engine::Call(equipCallback);
}
