#include "play/stage/SceneGame.h"

#include "engine/host/Application.h"
#include "engine/scene/Fields.h"
#include "play/stage/GameController.h"
#include "play/touch/TouchChecker.h"
#include "shell/manager/GameManager.h"

static const Engine::Registration<SceneGame> registration;

void SceneGame::DeclareFields(Engine::Fields& fields) {
    SceneBase::DeclareFields(fields);
    fields.Add("gameController", gameController);
}

void SceneGame::Init() {
    SceneBase::Init();
    if (!gameController)
        gameController = Object().GetBelow<GameController>(Engine::Search::All);
    gameController->Init();
}

void SceneGame::Enter() {
    SceneBase::Enter();
    Engine::Application::GetPacing().keepScreenAwake = true;
    gameController->Enter();
    AnnounceEntered();
    enter = true;
}

void SceneGame::Exit() {
    SceneBase::Exit();
    gameController->Exit();
    GameManager::instance->ClearBlocks();
    GameManager::instance->ClearCoins();
    enter = false;
}

void SceneGame::OnFrame() {
    if (!tutorial)
        TouchChecker::instance().SetActive(!GameManager::instance->IsPopupOpening());
}

void SceneGame::OnGameEvent_NoParam(GameEventType type) {
    if (type == GameEventType::Tutorial_Start) {
        TouchChecker::instance().SetActive(false);
        tutorial = true;
    } else if (type == GameEventType::Tutorial_End) {
        tutorial = false;
    }
}

void SceneGame::OnApplicationPause(bool paused) {
    if (!paused && enter)
        EventBus::Dispatch(GameEventType::ApplicationResume);
}
