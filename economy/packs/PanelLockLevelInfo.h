#pragma once

#include "economy/packs/UnlockOffer.h"
#include "foundation/events/GameEventType.h"
#include "shell/framework/PopupBase.h"

namespace Engine {
class Sprite;
}

// Says what a locked pack takes: stars, with which it opens by itself, or coins, for which it is sold here.
class PanelLockLevelInfo : public PopupBase {
public:
    void Init(PopupType type) override;

    void Set(int levelID);

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

    void OnGameEvent_NoParam(GameEventType type);
    void UpdateOffer();
    void OnClick_Buy();

    Engine::Handle<Engine::Label> lblLevelName;
    Engine::Handle<Engine::Sprite> texLevel;
    UnlockOffer offer;
    Engine::Handle<Engine::SceneObject> statePaw;
    Engine::Handle<Engine::UiButton> btnClose_Paw;
    Engine::Handle<Engine::SceneObject> stateCoin;
    Engine::Handle<Engine::UiButton> btnClose_Coin;
    Engine::Handle<Engine::UiButton> btnClose_Coin2;

    int levelID = -1;
};
