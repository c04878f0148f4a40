/*
 * Shows and ends a tutorial overlay, with an event at either end. Init hides it and wires the
 * close button; Show runs the subclass hooks, and a click leads to End unless an override holds it
 * back.
 */
#include "play/tutorials/TutorialBase.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "foundation/events/EventBus.h"
#include "foundation/settings/Constants.h"
#include "shell/framework/GlobalData.h"

namespace {

constexpr int TUTORIAL_STAGE_COUNT = 3;

} // namespace

bool TutorialBase::IsTutorialStage() {
    // Puzzles 1 to 3 pass; 0 and 4 do not.
    return GlobalData::CurLevelID == Constants::LEVEL_ID_BEGIN && GlobalData::CurPuzzleID > 0 &&
           GlobalData::CurPuzzleID <= TUTORIAL_STAGE_COUNT;
}

void TutorialBase::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnClose", btnClose);
}

void TutorialBase::Init() {
    Hide();
    btnClose->onClick = [this] { OnClick_Close(); };
    // The method is virtual, so the event reaches the subclass's override.
    EventBus::Subscribe(this, &TutorialBase::OnGameEvent_NoParam);
}

void TutorialBase::Show() {
    EventBus::Dispatch(GameEventType::Tutorial_Start);
    Object().Show();
    SetPosition();
    CheckTutorialPlaying();
}

void TutorialBase::End() {
    Hide();
    EventBus::Dispatch(GameEventType::Tutorial_End);
}
