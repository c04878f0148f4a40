/*
 * Turns a press of the back key into at most one action. OnUpdate asks CanExit: when nothing
 * covers the screen, LeaveScreen picks the way out by screen type, and otherwise the key is
 * offered to the top popup. While the screen is blocked, both ways are shut and the press is
 * dropped.
 */
#include "shell/framework/BackButtonControl.h"

#include "engine/input/Input.h"
#include "shell/framework/PopupBase.h"
#include "shell/manager/GameManager.h"

void BackButtonControl::OnUpdate() {
    if (screen == SceneType::none || !Engine::Input::KeyWentDown(Engine::Input::Key::Back))
        return;
    if (CanExit())
        LeaveScreen();
    else
        CloseTopPopup();
}

bool BackButtonControl::IsScreenBlocked() {
    return GameManager::instance->IsScreenBlocked();
}

bool BackButtonControl::CanExit() {
    return !IsScreenBlocked() && GameManager::instance->GetTopPopupType() == PopupType::none;
}

void BackButtonControl::CloseTopPopup() {
    const GameManager& manager = *GameManager::instance;
    // A blocked screen also leads here, possibly with no popup open, so the pointer is tested
    // before use.
    if (PopupBase* top = manager.GetOpeningPopup(manager.GetTopPopupType()); top && !IsScreenBlocked())
        top->OnBackKey();
}

void BackButtonControl::HandleBackBtn_Option() {
    if (CanExit())
        GameManager::instance->ChangeTo(SceneType::title);
    else
        CloseTopPopup();
}

void BackButtonControl::LeaveScreen() const {
    GameManager& manager = *GameManager::instance;
    switch (screen) {
    case SceneType::title:
        manager.OpenPopup(PopupType::exitGame);
        break;
    case SceneType::SelectLevel:
        manager.ChangeTo(SceneType::title);
        break;
    case SceneType::SelectStage:
        manager.ChangeTo(SceneType::SelectLevel);
        break;
    case SceneType::Game:
    case SceneType::DailyPuzzle:
        manager.OpenPausePanel();
        break;
    case SceneType::none:
        break;
    }
}
