#pragma once

#include "shell/framework/PopupBase.h"

namespace Engine {
class Label;
}

// Welcomes a new cat to the collection.
class PanelPlayerReward : public PopupBase {
public:
    void Init(PopupType type) override;

    // Grants the cat at once, and takes `obtainValue` from its friendship.
    void Set(int playerID, int obtainValue);

private:
    void DeclareFields(Engine::Fields& fields) override;
    void ShowCat();

    Engine::Handle<Engine::UiButton> btnOK;
    Engine::Handle<Engine::Label> lblCondition;
    Engine::Handle<Engine::SceneObject> catPivot;
    std::string sound;
    int playerID = -1;
};
