/*
 * Leaves the player one way on: the OK button first asks for the change to the pack list, then
 * closes the popup.
 */
#include "economy/packs/PanelNoticeAllLevelClear.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<PanelNoticeAllLevelClear> registration;

void PanelNoticeAllLevelClear::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnOK", btnOK);
}

void PanelNoticeAllLevelClear::Init(PopupType type) {
    PopupBase::Init(type);
    btnOK->onClick = [this] { OnClick_OK(); };
}

void PanelNoticeAllLevelClear::OnClick_OK() {
    GameManager::instance->ChangeTo(SceneType::SelectLevel);
    CloseSelf();
}
