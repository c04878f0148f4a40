/*
 * Wires the cloud dialog: one button closes it, and the other two pass the request to the game
 * manager, which is looked up at the click.
 */
#include "shell/cloud/PanelSelectSaveLoad.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<PanelSelectSaveLoad> registration;

void PanelSelectSaveLoad::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
    fields.Add("btnSave", btnSave);
    fields.Add("btnLoad", btnLoad);
}

void PanelSelectSaveLoad::Init(PopupType type) {
    PopupBase::Init(type);
    CloseOnClick(*btnClose);
    btnSave->onClick = [] { GameManager::instance->SaveData(); };
    btnLoad->onClick = [] { GameManager::instance->LoadData(); };
}
