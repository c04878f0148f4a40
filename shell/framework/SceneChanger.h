#pragma once

#include "engine/scene/Component.h"
#include "shell/framework/SceneType.h"

#include <string>

class SceneBase;

// Switches screens behind the transition cover. Nothing is loaded: one screen is hidden and another shown.
// A switch that is asked for while another is under way is dropped.
class SceneChanger : public Engine::Component {
public:
    // Takes as screens the children of its object.
    void Init();

    SceneType GetCurSceneType() const;

    void ChangeTo(SceneType type);
    void ChangeTo(SceneBase& scene);
    void ChangeToPrev();

    // These set the run's values first, even when the switch is then dropped.
    void ChangeToSelectStage(int levelID);
    void ChangeToGame(int puzzleID);
    void ChangeToGame(int levelID, int stageID);
    void ChangeToDailyPuzzle();

    // These replace the whole engine scene, as the splash does once.
    static void ChangeToLobby();
    static void ChangeTo(std::string sceneName);

private:
    void SwitchTo(SceneBase& scene);

    std::vector<Engine::Handle<SceneBase>> scenes;
    Engine::Handle<SceneBase> prevScene;
    Engine::Handle<SceneBase> curScene;
};
