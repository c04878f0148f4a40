/*
 * Holds the board's touches off from Tutorial_Start until Tutorial_End: the flag suspends the base
 * OnFrame, which would otherwise set the switch again on the next frame.
 */
#include "play/stage/SceneGame.h"

#include "engine/scene/Fields.h"
#include "play/touch/TouchChecker.h"

static const Engine::Registration<SceneGame> registration;

void SceneGame::OnFrame() {
    if (!tutorial)
        SceneStageBase::OnFrame();
}

void SceneGame::OnGameEvent_NoParam(GameEventType type) {
    if (type == GameEventType::Tutorial_Start) {
        TouchChecker::instance().SetActive(false);
        tutorial = true;
    } else if (type == GameEventType::Tutorial_End) {
        tutorial = false;
    }
}
