/*
 * Gives the screens their shared visit steps: Show and Hide switch the screen's object and its UI
 * root together, while Enter and Exit join and leave the event bus.
 */
#include "shell/framework/SceneBase.h"

#include "engine/host/Application.h"
#include "engine/scene/Fields.h"

void SceneBase::DeclareFields(Engine::Fields& fields) {
    fields.Add("uiRoot", uiRoot);
}

void SceneBase::Init() {
    uiRoot->Hide();
}

void SceneBase::Show() {
    Object().Show();
    uiRoot->Show();
}

void SceneBase::Hide() {
    Object().Hide();
    uiRoot->Hide();
}

void SceneBase::Enter() {
    // Each visit starts with this off; an override that wants the screen kept awake sets it after
    // the base call.
    Engine::Application::GetPacing().keepScreenAwake = false;
    EventBus::Subscribe(this, &SceneBase::OnGameEvent_NoParam);
    EventBus::Subscribe(this, &SceneBase::OnGameEvent);
}

void SceneBase::Exit() {
    EventBus::Unsubscribe(this, &SceneBase::OnGameEvent_NoParam);
    EventBus::Unsubscribe(this, &SceneBase::OnGameEvent);
}

void SceneBase::AnnounceEntered() const {
    EventBus::Dispatch(GameEventType::ChangeScene, GetSceneType());
}
