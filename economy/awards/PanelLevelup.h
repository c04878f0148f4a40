#pragma once

#include "shell/framework/PopupBase.h"

namespace Engine {
class Animation;
class Label;
} // namespace Engine

class CatProfileView;

// Celebrates a cat's next level.
class PanelLevelup : public PopupBase {
public:
    void Init(PopupType type) override;

    // Raises the level at once. It costs `conditionValue` of the cat's friendship; the rest counts towards the next.
    void Set(int catID, int conditionValue);

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnActivated() override;
    void OnFinishOpening() override;

    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<Engine::Label> lblLevel;
    Engine::Handle<CatProfileView> catProfileView;
    Engine::Handle<Engine::SceneObject> catProfilePivot;
    Engine::Handle<Engine::Animation> anim;
    std::string sound;
};
