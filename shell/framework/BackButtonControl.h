#pragma once

#include "engine/scene/Component.h"
#include "shell/framework/SceneType.h"

// Answers the back key: it goes to the top popup when there is one, and otherwise leads out of the current screen.
class BackButtonControl : public Engine::Component {
public:
    // Until a screen has been named, the key does nothing.
    void Init(SceneType type) { screen = type; }

    // Nothing covers the screen.
    static bool CanExit();
    static bool IsScreenBlocked();
    static void CloseTopPopup();

    // The back key of a screen of options: the top popup closes, or else the title comes back. No screen is one yet.
    static void HandleBackBtn_Option();

private:
    void OnUpdate() override;
    void LeaveScreen() const;

    SceneType screen = SceneType::none;
};
