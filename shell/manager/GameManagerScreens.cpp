// Screens and popups: the game manager hands these on to the screen changer and the popup stack.
#include "shell/manager/GameManager.h"

#include "economy/daily/DailyPuzzleChecker.h"
#include "economy/daily/DailyPuzzleController.h"
#include "play/stage/GameControllerBase.h"
#include "shell/framework/PopupControl.h"
#include "shell/framework/SceneChanger.h"
#include "shell/popups/PanelNotice.h"

// Passes scene changes to sceneChanger and everything about popups, blocking and loading screens
// to popupControl, so that callers need only the game manager. Decisions are few: which controller
// pauses the game, whether a popup closes with its tween, and what to do when a notice is not
// there to take its text.
void GameManager::ChangeTo(SceneType type) {
    sceneChanger->ChangeTo(type);
}

void GameManager::ChangeToPrev() {
    sceneChanger->ChangeToPrev();
}

void GameManager::ChangeToSelectStage(int levelID) {
    sceneChanger->ChangeToSelectStage(levelID);
}

void GameManager::ChangeToGame(int puzzleID) {
    sceneChanger->ChangeToGame(puzzleID);
}

void GameManager::ChangeToDailyPuzzle() {
    sceneChanger->ChangeToDailyPuzzle();
}

SceneType GameManager::GetCurSceneType() const {
    return sceneChanger->GetCurSceneType();
}

void GameManager::TurnDailyPuzzle(bool on) {
    if (on)
        dailyPuzzleChecker->TurnOn();
    else
        dailyPuzzleChecker->TurnOff();
}

void GameManager::OpenPausePanel() {
    // The current scene decides: DailyPuzzle has a controller of its own, and any other scene
    // falls to gameController.
    if (GetCurSceneType() == SceneType::DailyPuzzle)
        dailyPuzzleController->OpenPausePanel();
    else
        gameController->OpenPausePanel();
}

PopupBase* GameManager::OpenAnyPopup(PopupType type, Action onClose) {
    return popupControl->Open(type, std::move(onClose));
}

PopupBase* GameManager::GetAnyOpeningPopup(PopupType type) const {
    return popupControl->GetOpeningPopup(type);
}

PopupType GameManager::GetTopPopupType() const {
    return popupControl->GetTopPopupType();
}

bool GameManager::IsScreenBlocked() const {
    return popupControl->IsBlocked();
}

bool GameManager::IsPopupOpening() const {
    return popupControl->IsPopupOpening();
}

void GameManager::ClosePopupWithoutTween(PopupType type) {
    // The flag says whether the closing tween plays. HandleClearStage closes its popup this way
    // once the player has chosen to move to the level select.
    popupControl->Close(type, false);
}

void GameManager::ClosePopup(PopupType type) {
    popupControl->Close(type, true);
}

void GameManager::OpenBlock() {
    // Nothing here lifts the block again by itself, so the caller has to see to CloseBlock on each
    // of its paths.
    popupControl->OpenBlock();
}

void GameManager::CloseBlock() {
    popupControl->CloseBlock();
}

void GameManager::OpenLoading() {
    popupControl->OpenLoading();
}

void GameManager::CloseLoading() {
    popupControl->CloseLoading();
}

void GameManager::OpenLoading_DataSave() {
    // Saving and loading have their own pairs of calls, apart from the plain loading screen, so an
    // opening needs the closing of the same kind.
    popupControl->OpenLoading_Save();
}

void GameManager::CloseLoading_DataSave() {
    popupControl->CloseLoading_Save();
}

void GameManager::OpenLoading_DataLoad() {
    popupControl->OpenLoading_Load();
}

void GameManager::CloseLoading_DataLoad() {
    popupControl->CloseLoading_Load();
}

void GameManager::OpenNotice(std::string text) {
    OpenPopup(PopupType::notice);
    // The notice is looked up after the opening, and if none is open the text is dropped without
    // an error.
    if (auto* notice = GetOpeningPopup<PanelNotice>(PopupType::notice))
        notice->Set(std::move(text));
}
