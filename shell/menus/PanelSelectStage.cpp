/*
 * Shows the current pack's id as a number and prepares the stage list. The id is read during Init,
 * so GlobalData::CurLevelID must be set before that.
 */
#include "shell/menus/PanelSelectStage.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "shell/framework/GlobalData.h"
#include "shell/menus/StageScrollView.h"

static const Engine::Registration<PanelSelectStage> registration;

void PanelSelectStage::DeclareFields(Engine::Fields& fields) {
    fields.Add("lblLevel", lblLevel);
    fields.Add("stageScrollView", stageScrollView);
}

void PanelSelectStage::Init() {
    lblLevel->SetText(std::to_string(GlobalData::CurLevelID));
    stageScrollView->Init();
}
