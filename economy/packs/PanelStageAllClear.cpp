/*
 * Shows a pack's title and picture, and closes on its one button.
 */
#include "economy/packs/PanelStageAllClear.h"

#include "economy/packs/LevelPacks.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<PanelStageAllClear> registration;

void PanelStageAllClear::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
    fields.Add("lblLevelName", lblLevelName);
    fields.Add("texLevel", texLevel);
}

void PanelStageAllClear::Init(PopupType type) {
    PopupBase::Init(type);
    CloseOnClick(*btnClose);
}

void PanelStageAllClear::Set(int levelID) {
    LevelPacks::ShowTitle(*lblLevelName, levelID);
    LevelPacks::ShowPicture(*texLevel, levelID);
    // The unlock comes with filling the popup, not with closing it, so whoever opens it must call
    // Set for the pack to be unlocked.
    GameManager::instance->UnlockLevel(levelID);
}
