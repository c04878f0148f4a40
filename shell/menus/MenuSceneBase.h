#pragma once

#include "shell/framework/SceneBase.h"

namespace Engine {
class UiButton;
}

// A screen on the way from the title to a stage, with the buttons of its top bar.
class MenuSceneBase : public SceneBase {
public:
    void Init() override;

protected:
    void DeclareFields(Engine::Fields& fields) override;

    // Where the back button leads.
    virtual SceneType GetPrevSceneType() const = 0;

private:
    Engine::Handle<Engine::UiButton> btnPrev;
    Engine::Handle<Engine::UiButton> btnShop;
    Engine::Handle<Engine::UiButton> btnOption;
};
