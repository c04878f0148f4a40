/*
 * Takes a stage controller through the life of its scene and sets, frame by frame, whether the
 * board takes touches. Init has to come before Enter and Exit, since they use the controller it
 * finds without a check.
 */
#include "play/stage/SceneStageBase.h"

#include "engine/host/Application.h"
#include "engine/scene/Fields.h"
#include "play/stage/GameControllerBase.h"
#include "play/touch/TouchChecker.h"
#include "shell/manager/GameManager.h"

void SceneStageBase::DeclareFields(Engine::Fields& fields) {
    SceneBase::DeclareFields(fields);
    fields.Add("gameController", gameController);
}

void SceneStageBase::Init() {
    SceneBase::Init();
    if (!gameController)
        gameController = Object().GetBelow<GameControllerBase>(Engine::Search::All);
    gameController->Init();
}

void SceneStageBase::Enter() {
    SceneBase::Enter();
    Engine::Application::GetPacing().keepScreenAwake = true;
    gameController->Enter();
    AnnounceEntered();
    enter = true;
}

void SceneStageBase::Exit() {
    SceneBase::Exit();
    gameController->Exit();
    GameManager::instance->ClearBlocks();
    GameManager::instance->ClearCoins();
    enter = false;
}

void SceneStageBase::OnFrame() {
    TouchChecker::instance().SetActive(!GameManager::instance->IsPopupOpening());
}

void SceneStageBase::OnApplicationPause(bool paused) {
    // The flag limits the resume event to the time between Enter and Exit.
    if (!paused && enter)
        EventBus::Dispatch(GameEventType::ApplicationResume);
}
