/*
 * Keeps one current screen and swaps it for another behind the transition popup. The calls that
 * take a screen type or ids end in ChangeTo(SceneBase&), which hands SwitchTo to the cover as a
 * callback; curScene and prevScene change only there. Init has to collect the screens before a
 * switch by type can find one.
 */
#include "shell/framework/SceneChanger.h"

#include "engine/draw/Renderer.h"
#include "engine/scene/Fields.h"
#include "foundation/settings/Constants.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/framework/GlobalData.h"
#include "shell/framework/PanelTransition.h"
#include "shell/framework/SceneBase.h"
#include "shell/manager/GameManager.h"

#include <algorithm>

static const Engine::Registration<SceneChanger> registration;

void SceneChanger::Init() {
    for (const Engine::SceneObject* child : Object().Children())
        scenes.emplace_back(child->Get<SceneBase>());
    for (const auto& scene : scenes) {
        scene->Init();
        scene->Hide();
    }
}

SceneType SceneChanger::GetCurSceneType() const {
    return curScene ? curScene->GetSceneType() : SceneType::none;
}

void SceneChanger::ChangeTo(SceneType type) {
    const auto found = std::ranges::find(scenes, type, &SceneBase::GetSceneType);
    if (found == scenes.end())
        throw Engine::Error("the scene has no screen \"{}\"", NameOf(type));
    ChangeTo(**found);
}

void SceneChanger::ChangeTo(SceneBase& scene) {
    // Without a cover nothing is switched, and curScene stays as it is.
    if (auto* cover = GameManager::instance->OpenPopup<PanelTransition>(PopupType::transition))
        cover->Set([this, next = Engine::Handle(scene)] { SwitchTo(*next); });
}

void SceneChanger::SwitchTo(SceneBase& scene) {
    if (curScene) {
        prevScene = curScene;
        // The old screen leaves the event bus before the new one joins it in Enter.
        curScene->Exit();
        curScene->Hide();
    }
    // Set before Enter, so that GetCurSceneType already gives the new screen there.
    curScene = scene;
    scene.Show();
    scene.Enter();
}

void SceneChanger::ChangeToPrev() {
    // One step of memory, not a history: after SelectLevel, SelectStage and a step back, the next
    // step back leads to SelectStage again.
    if (prevScene)
        ChangeTo(*prevScene);
}

void SceneChanger::ChangeToSelectStage(int levelID) {
    GlobalData::CurLevelID = levelID;
    ChangeTo(SceneType::SelectStage);
}

void SceneChanger::ChangeToGame(int puzzleID) {
    GlobalData::CurPuzzleID = puzzleID;
    // Copies the level set beforehand, so GlobalData::CurLevelID has to be right before this call;
    // the overload with two arguments sees to that.
    UserStorage::CurLevelID = GlobalData::CurLevelID;
    ChangeTo(SceneType::Game);
}

void SceneChanger::ChangeToGame(int levelID, int stageID) {
    GlobalData::CurLevelID = levelID;
    ChangeToGame(stageID);
}

void SceneChanger::ChangeToDailyPuzzle() {
    // UserStorage::CurLevelID keeps its value here, unlike in ChangeToGame.
    GlobalData::CurLevelID = Constants::LEVEL_ID_DAILY;
    ChangeTo(SceneType::DailyPuzzle);
}

void SceneChanger::ChangeToLobby() {
    ChangeTo("ZZ_Lobby");
}

void SceneChanger::ChangeTo(std::string sceneName) {
    Engine::Scene::Load(std::move(sceneName));
    Engine::Renderer::ReleaseUnused();
}
